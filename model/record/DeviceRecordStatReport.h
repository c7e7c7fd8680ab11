#pragma once
// The recording statistics of one camera of a device, with a set of
// record-data texts (distinct, kept in byte order) under "RecordDataList".

#include <set>

#include "RecordDecl.h"

#define KV_DeviceRecordStatReport_FIELDS(F)                                   \
    F(std::string, DeviceId)                                                  \
    F(int32_t, CameraId)                                                      \
    F(int32_t, AvgDataSpeed)                                                  \
    F(bool, EnoughSpace)                                                      \
    F(bool, CycleWrite)                                                       \
    F(int32_t, RecordLeftDays)                                                \
    F(int32_t, DeviceGroupId)                                                 \
    F(int32_t, RecordSaveDays)                                                \
    F(std::set<std::string>, RecordDataList, kv::itemTag("RecordData"),       \
      kv::resetIfMissing, kv::itemsWithoutAttr(kv::Missing::Reset))           \
    F(int32_t, UpdateTime)

KV_RECORD(DeviceRecordStatReport, BaseDomain, 113, KV_DeviceRecordStatReport_FIELDS)
