#pragma once
// The PTZ operation request (element "PTZOperation"). Its mapper reports
// missing attributes and traces its steps (EtPTZOperationXml.cpp).

#include "RecordDecl.h"

#define KV_EtPTZOperation_FIELDS(F)                                                        \
    F(int32_t, CameraId, kv::def(1), kv::fallback(1), kv::afterRead(ptzTraceCameraIdRead), \
      kv::beforeWrite(ptzTraceCameraIdWrite))                                              \
    F(int32_t, PTZId, kv::def(1), kv::fallback(1), kv::afterRead(ptzTracePTZIdRead),       \
      kv::beforeWrite(ptzTracePTZIdWrite))                                                 \
    F(std::string, PTZOperation)                                                           \
    F(std::string, Name)

KV_RECORD(EtPTZOperation, BaseDomain, 1009, KV_EtPTZOperation_FIELDS)
