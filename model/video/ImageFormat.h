#pragma once
// One picture format: id and name. A received "ImageFormat" element always
// makes this record, never the protocol entity of the same element name.

#include "RecordDecl.h"

#define KV_ImageFormat_FIELDS(F)    \
    F(int32_t, ImageFormatId)       \
    F(std::string, ImageFormatName)

KV_RECORD(ImageFormat, BaseDomain, 143, KV_ImageFormat_FIELDS)
