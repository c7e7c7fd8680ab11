#pragma once
// One named picture of the cycle group SupGroupId.

#include "RecordDecl.h"

#define KV_CyclePictureParam_FIELDS(F) \
    F(int32_t, PictureId)              \
    F(std::string, PictureName)        \
    F(int32_t, SupGroupId)

KV_RECORD(CyclePictureParam, BaseDomain, 88, KV_CyclePictureParam_FIELDS)
