#pragma once
// The analytics libraries of a device: a version, a stream id (1 unless told
// otherwise) and one entry per library, written as "LIB" children with the
// children "Resolution" and "Common". The mapper is written by hand: it reads
// the entries leniently, with a line for every value it has to default, and
// prints a trace line of the stream id on every write and read.

#include <vector>

#include "LibCommonAbility.h"
#include "RecordDecl.h"

#define KV_IntelligenceLibInfo_FIELDS(F) \
    F(int32_t, Version)                  \
    F(int32_t, StreamID, kv::def(1))     \
    F(std::vector<LibCommonAbility>, LibCommonAbilityList)

KV_RECORD(IntelligenceLibInfo, BaseDomain, 145, KV_IntelligenceLibInfo_FIELDS)
