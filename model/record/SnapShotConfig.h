#pragma once
// The stream used for snapshots. Also the child "SnapShotConfig" of the
// user video settings.

#include "RecordDecl.h"

#define KV_SnapShotConfig_FIELDS(F) \
    F(int32_t, SnapShotStreamId)

KV_RECORD(SnapShotConfig, BaseDomain, 320, KV_SnapShotConfig_FIELDS)
