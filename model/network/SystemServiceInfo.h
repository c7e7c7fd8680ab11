#pragma once
// The switches of a device's FTP and Telnet services and the language of its
// web pages.

#include "RecordDecl.h"

#define KV_SystemServiceInfo_FIELDS(F) \
    F(bool, FTPEnableFlag)             \
    F(bool, TelnetEnableFlag)          \
    F(int32_t, WebLanguageID)

KV_RECORD(SystemServiceInfo, BaseDomain, 347, KV_SystemServiceInfo_FIELDS)
