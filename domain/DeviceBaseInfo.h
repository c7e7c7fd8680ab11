/*
 * Declares the full device description record as one macro field list. It includes the Version and
 * ChannelInfo headers because the record embeds a Version and a list of ChannelInfo.
 */
#pragma once
// The full description of a device. The three Reserved fields have no
// settled meaning: they are kept and copied with the record but not mapped.

#include "ChannelInfo.h"
#include "RecordDecl.h"
#include "Version.h"

// Each F(type, Name) entry yields getName and setName accessors, as getCameraId in
// EtPTZOperationXml.cpp shows. Renaming an entry renames its accessors.
// DeviceDescriptionRecords.cpp expands this same list, so a change here changes both files.
#define KV_DeviceBaseInfo_FIELDS(F)                  \
    F(std::string, DeviceID)                         \
    F(std::string, DeviceName)                       \
    F(std::string, ReservedText, kv::unmapped)       \
    F(int32_t, DeviceType)                           \
    F(std::string, DeviceIP)                         \
    F(uint16_t, DevicePort)                          \
    F(uint16_t, ReservedNumber, kv::unmapped)        \
    F(int32_t, IPProtoVer)                           \
    F(std::string, UserID)                           \
    F(std::string, Password)                         \
    F(std::string, ManufacturerId)                   \
    F(std::string, ManufacturerName)                 \
    F(std::string, ProductModel)                     \
    F(std::string, ProductDescription)               \
    F(std::string, HardwareModel)                    \
    F(std::string, HardwareDescription)              \
    F(std::string, MACAddress)                       \
    F(std::string, BarCode)                          \
    F(std::string, ProductionTime)                   \
    F(Version, Version)                              \
    F(int32_t, CameraNum)                            \
    F(int32_t, AlarmInNum)                           \
    F(int32_t, AlarmOutNum)                          \
    F(int32_t, RS485Num)                             \
    F(uint8_t, ReservedFlag, kv::unmapped)           \
    F(int64_t, State)                                \
    F(std::vector<ChannelInfo>, ChannelInfoList)

// The record's implementation comes from KV_RECORD_IMPL in DeviceDescriptionRecords.cpp, using
// this field list.
KV_RECORD(DeviceBaseInfo, BaseDomain, 100, KV_DeviceBaseInfo_FIELDS)
