#pragma once
// What the device search knows about one device that answered.

#include "RecordDecl.h"

#define KV_DeviceSummaryInfo_FIELDS(F) \
    F(std::string, DeviceId)           \
    F(int32_t, DeviceType)             \
    F(std::string, DeviceName)         \
    F(std::string, DeviceIP)           \
    F(uint16_t, DevicePort)            \
    F(std::string, MACAddr)            \
    F(std::string, ManufacturerName)   \
    F(std::string, ManufacturerId)     \
    F(std::string, ProductModel)       \
    F(std::string, SN)                 \
    F(std::string, SoftWareInfo)       \
    F(std::string, HardWareInfo)

KV_RECORD_BEGIN(DeviceSummaryInfo, BaseDomain, 409, KV_DeviceSummaryInfo_FIELDS)
    // Same type id and all twelve fields equal (texts byte for byte).
    bool operator==(const DeviceSummaryInfo& other) const;
KV_RECORD_END(DeviceSummaryInfo)
