#pragma once
// One screen layout a recorder offers: the model id and its number of
// pictures.

#include "RecordDecl.h"

#define KV_LayoutModel_FIELDS(F) \
    F(int32_t, ModelId)          \
    F(int32_t, PicNumber)

KV_RECORD(LayoutModel, BaseDomain, 161, KV_LayoutModel_FIELDS)
