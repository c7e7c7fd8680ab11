/*
 * Declares a six-field record through one field-list macro, which the implementation file also
 * hands to KV_RECORD_IMPL, so the two stay in step.
 */
#pragma once
// The snapshot settings of one channel.

#include "RecordDecl.h"

#define KV_SnapshotParam_FIELDS(F)  \
    F(int32_t, ChannelId)           \
    F(bool, SnapshotEnableFlag)     \
    F(int32_t, ImageFormatId)       \
    F(int32_t, Quality)             \
    F(int32_t, ShootTimes)          \
    F(int32_t, PhotoFormat)

KV_RECORD(SnapshotParam, BaseDomain, 322, KV_SnapshotParam_FIELDS)
