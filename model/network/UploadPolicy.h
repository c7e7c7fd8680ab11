#pragma once
// A device's upload to a server: the switch, the server and its IP version.

#include "RecordDecl.h"

#define KV_UploadPolicy_FIELDS(F)  \
    F(bool, UploadEnableFlag)      \
    F(std::string, UploadServerIP) \
    F(uint16_t, UploadServerPort)  \
    F(int32_t, IPProtoVer)

KV_RECORD(UploadPolicy, BaseDomain, 362, KV_UploadPolicy_FIELDS)
