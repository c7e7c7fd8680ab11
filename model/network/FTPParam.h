#pragma once
// An FTP upload: an alarm action (type 7, id 1 unless set) with the server's
// account and how many images are sent, at which quality and interval. The
// action's attributes are written first. The working path is "/" unless
// set, but an element without it reads empty, as every other missing value
// reads 0 or empty.

#include "RecordDecl.h"
#include "AlarmActionParam.h"

#define KV_FTPParam_FIELDS(F)                                       \
    F(bool, FTPEnableFlag)                                          \
    F(std::string, FTPServerAddr)                                   \
    F(uint16_t, FTPServerPort)                                      \
    F(std::string, FTPUserName)                                     \
    F(std::string, FTPPassword)                                     \
    F(std::string, FTPServerWorkPath, kv::def("/"))                 \
    F(int32_t, IPProtoVer, kv::def(1))                              \
    F(int32_t, ImageQuality, kv::def(2))                            \
    F(int32_t, ImageNum, kv::def(1))                                \
    F(int32_t, ImageInterval, kv::def(1))

KV_RECORD(FTPParam, AlarmActionParam, 134, KV_FTPParam_FIELDS)
