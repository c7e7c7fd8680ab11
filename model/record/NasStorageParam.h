#pragma once
// A network-attached storage target with its credentials. The password
// travels in the device's own clear form; message-body traces mask it.

#include "RecordDecl.h"

#define KV_NasStorageParam_FIELDS(F) \
    F(std::string, NasIpAddress)     \
    F(std::string, NasUserName)      \
    F(std::string, NasPassword)      \
    F(std::string, NasPath)

KV_RECORD(NasStorageParam, BaseDomain, 198, KV_NasStorageParam_FIELDS)
