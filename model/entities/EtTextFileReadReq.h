#pragma once
// A request to read a text file on the device.

#include "RecordDecl.h"

#define KV_EtTextFileReadReq_FIELDS(F) F(std::string, FileName)

KV_RECORD(EtTextFileReadReq, BaseDomain, 1034, KV_EtTextFileReadReq_FIELDS)
