#pragma once
// A camera maker the recorder can detect: a flag, a port and the maker's name
// (at most 32 characters; setManufacturerName refuses a null or longer text
// with false and keeps the name). Read strictly: a missing attribute is
// reported and fails the read, while a name that is too long is passed over.

#include "RecordDecl.h"

#define KV_NVRManufacturer_FIELDS(F) \
    F(int32_t, ManufacturerFlag)     \
    F(int32_t, ManufacturerPort)     \
    F(kv::FixedText<33>, ManufacturerName)

KV_RECORD(NVRManufacturer, BaseDomain, 5321, KV_NVRManufacturer_FIELDS)
