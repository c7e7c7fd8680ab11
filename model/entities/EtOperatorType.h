#pragma once
// The operator type of a PTZ operation with its camera and PTZ ids. A new
// record holds the ids 1. A read that misses an id prints a line and stores 1
// ("getProperty get nCameraID =1 failed \n", "getProperty get nPTZID = 1  failed \n")
// and goes on; a list read prints "   i= <index> \n" before each item.

#include "RecordDecl.h"

#define KV_EtOperatorType_FIELDS(F)                                                                   \
    F(int32_t, OperatorType)                                                                          \
    F(int32_t, CameraID, kv::def(1), kv::fallback(1), kv::message("getProperty get nCameraID =1 failed \n")) \
    F(int32_t, PTZID, kv::def(1), kv::fallback(1), kv::message("getProperty get nPTZID = 1  failed \n"))

KV_RECORD(EtOperatorType, BaseDomain, 1108, KV_EtOperatorType_FIELDS)
