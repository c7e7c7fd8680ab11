#pragma once
// The id of a group, in the attribute "Id". A missing "Id" reads 0 and prints
// "getProperty get Id failed \n".

#include "RecordDecl.h"

#define KV_GroupId_FIELDS(F) \
    F(int32_t, Id)

KV_RECORD(GroupId, BaseDomain, 5095, KV_GroupId_FIELDS)
