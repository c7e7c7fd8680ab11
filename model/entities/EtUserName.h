/*
 * Declares a record with one string field through the macro below.
 */
#pragma once
// A user name.

#include "RecordDecl.h"

#define KV_EtUserName_FIELDS(F) \
    F(std::string, Name)

KV_RECORD(EtUserName, BaseDomain, 1006, KV_EtUserName_FIELDS)
