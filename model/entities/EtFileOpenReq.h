#pragma once
// A request to open a recorded file: its name, a time range, and the open
// mode and file type as bytes (decimal on the wire; a read keeps the low
// 8 bits).

#include "RecordDecl.h"

#define KV_EtFileOpenReq_FIELDS(F) \
    F(std::string, FileName)       \
    F(int32_t, BeginTime)          \
    F(int32_t, EndTime)            \
    F(uint8_t, FileOpenMode)       \
    F(uint8_t, FileType)

KV_RECORD(EtFileOpenReq, BaseDomain, 1086, KV_EtFileOpenReq_FIELDS)
