#pragma once
// One derived (SVC) stream: the stream it is taken from, its own stream id,
// its frame-skip interval and its name.

#include "RecordDecl.h"

#define KV_SVCStreamParam_FIELDS(F) \
    F(int32_t, SourceStreamID)      \
    F(int32_t, SVCStreamID)         \
    F(int32_t, FrameSkipInterval)   \
    F(std::string, SVCStreamName)

KV_RECORD(SVCStreamParam, BaseDomain, 346, KV_SVCStreamParam_FIELDS)
