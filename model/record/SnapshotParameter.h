#pragma once
// The snapshot part of a recording policy and of a manual snapshot: duration,
// resolution (the child "VideoResolution"), quality, interval and number of
// pictures.

#include "RecordDecl.h"
#include "VideoResolution.h"

#define KV_SnapshotParameter_FIELDS(F)   \
    F(int32_t, Duration)                 \
    F(VideoResolution, VideoResolution)  \
    F(int32_t, Quality)                  \
    F(int32_t, Interval)                 \
    F(int32_t, ShootTimes)

KV_RECORD(SnapshotParameter, BaseDomain, 323, KV_SnapshotParameter_FIELDS)
