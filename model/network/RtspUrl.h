#pragma once
// The rule by which a device forms its RTSP URLs, and an example URL.

#include "RecordDecl.h"

#define KV_RtspUrl_FIELDS(F)   \
    F(std::string, UrlRule)    \
    F(std::string, UrlExample)

KV_RECORD(RtspUrl, BaseDomain, 1924, KV_RtspUrl_FIELDS)
