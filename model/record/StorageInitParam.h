/*
 * Declares a fourteen-field record of limits, timeouts, intervals, queue sizes and switches.
 * Twelve fields are 32-bit integers and two are bool flags.
 */
#pragma once
// The settings with which the recording service starts and manages its
// storage.

#include "RecordDecl.h"

// No field in this list bounds its value. RecordFileUsePercent is a plain int32_t, for example, so
// nothing here keeps it within 0 to 100.
#define KV_StorageInitParam_FIELDS(F)                 \
    F(int32_t, MaxChannelNum)                         \
    F(int32_t, MaxBackupNum)                          \
    F(int32_t, RecordServiceThreadMaxManageNum)       \
    F(int32_t, RecordServiceThreadRunTimeInterval)    \
    F(int32_t, RecordFileUsePercent)                  \
    F(int32_t, RecordFileUseMode)                     \
    F(int32_t, IndexReadTimeout)                      \
    F(int32_t, RecordReadTimeout)                     \
    F(int32_t, TSFrameQueuePrintInterval)             \
    F(bool, KeepSceneFlag)                            \
    F(int32_t, DualDiskStoragePolicy)                 \
    F(int32_t, DiskReferenceCountLimit)               \
    F(bool, DataSourceLongConnectFlag)                \
    F(int32_t, TSFrameQueueSize)

KV_RECORD(StorageInitParam, BaseDomain, 5087, KV_StorageInitParam_FIELDS)
