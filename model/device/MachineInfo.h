#pragma once
// A device as a machine: type, manufacturer, product and hardware models and
// descriptions, program and log directories, two MAC addresses, bar code,
// serial number (attribute "SN") and production time. Read strictly: the
// first missing attribute prints
// "MachineInfoXml::parseDomainXmlNode get <name> failed \n" and fails the
// read, the fields before it keeping the values read.

#include "RecordDecl.h"

#define KV_MachineInfo_FIELDS(F)                 \
    F(int32_t, DeviceType)                       \
    F(std::string, ManufacturerId)               \
    F(std::string, ManufacturerName)             \
    F(std::string, ProductModel)                 \
    F(std::string, ProductDescription)           \
    F(std::string, HardwareModel)                \
    F(std::string, HardwareCode)                 \
    F(std::string, HardwareDescription)          \
    F(std::string, ProgramDir)                   \
    F(std::string, LogDir)                       \
    F(std::string, MACAddress1)                  \
    F(std::string, MACAddress2)                  \
    F(std::string, BarCode)                      \
    F(std::string, SerialNumber, kv::name("SN")) \
    F(std::string, ProductionTime)

KV_RECORD(MachineInfo, BaseDomain, 5089, KV_MachineInfo_FIELDS)
