#pragma once
// One derived (SVC) stream that a channel offers: its stream id, and the id
// of its source stream and a divisor, both as text.

#include "RecordDecl.h"

#define KV_SVCStreamAbility_FIELDS(F) \
    F(int32_t, StreamId)              \
    F(std::string, SourceStreamId)    \
    F(std::string, Divisor)

KV_RECORD(SVCStreamAbility, BaseDomain, 1859, KV_SVCStreamAbility_FIELDS)
