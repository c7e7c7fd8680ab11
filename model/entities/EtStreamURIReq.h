#pragma once
// A stream URI request: the device address (child "InetAddr", written
// first), the credentials as the device expects them, camera, stream and RTSP
// transfer protocol ("CameraID" and "StreamID" as spelt).

#include "InetAddr.h"
#include "RecordDecl.h"

#define KV_EtStreamURIReq_FIELDS(F)  \
    F(InetAddr, InetAddr)            \
    F(std::string, UserName)         \
    F(std::string, Password)         \
    F(int32_t, CameraID)             \
    F(int32_t, StreamID)             \
    F(int32_t, RtspTransferProtocol)

KV_RECORD(EtStreamURIReq, BaseDomain, 1027, KV_EtStreamURIReq_FIELDS)
