#pragma once
// Occlusion (tamper) detection over rectangles. The rectangles travel as the
// child "DetectionAreaList"; a missing child empties them.

#include "DetectionArea.h"
#include "RecordDecl.h"

#define KV_OcclusionDetectionParam_FIELDS(F) \
    F(int32_t, Sensitivity)                  \
    F(std::vector<DetectionArea>, DetectionAreaList)

KV_RECORD(OcclusionDetectionParam, BaseDomain, 210, KV_OcclusionDetectionParam_FIELDS)
