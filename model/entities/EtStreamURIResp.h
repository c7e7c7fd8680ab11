#pragma once
// The URI of a stream.

#include "RecordDecl.h"

#define KV_EtStreamURIResp_FIELDS(F) \
    F(std::string, StreamURI)

KV_RECORD(EtStreamURIResp, BaseDomain, 1028, KV_EtStreamURIResp_FIELDS)
