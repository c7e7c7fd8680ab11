#pragma once
// One calibration of a scene: a line drawn in the picture ("Segment", which
// must be there) and the real size it stands for. RealSize and SegmentLayType
// are read strictly. Travels only inside AdvancedParam.

#include "LineCross.h"
#include "RecordDecl.h"

#define KV_PixelToRealSize_FIELDS(F) \
    F(int32_t, RealSize)             \
    F(int32_t, SegmentLayType)       \
    F(LineCross, Segment, kv::failIfMissing)

KV_RECORD(PixelToRealSize, BaseDomain, 2035, KV_PixelToRealSize_FIELDS)
