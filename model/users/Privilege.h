#pragma once
// One privilege of an account or group: its name and description, whether it
// is bound to devices and whether it covers them all, and the devices it
// covers (child "DeviceList" with one "Device" per entry). Missing attributes
// print "getProperty get <name> failed \n" and read as empty or false; a
// missing "DeviceList", or one without "Device" items, keeps the devices.

#include "RecordDecl.h"

#define KV_Privilege_FIELDS(F)   \
    F(std::string, Privilege)    \
    F(std::string, Desc)         \
    F(bool, HasDeviceFlag)       \
    F(bool, AllDeviceFlag)       \
    F(std::vector<std::string>, DeviceList, kv::itemTag("Device"))

KV_RECORD(Privilege, BaseDomain, 225, KV_Privilege_FIELDS)
