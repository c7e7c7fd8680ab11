#pragma once
// The combined action of one alarm: mail, PTZ commands and alarm outputs.
// A missing "SendMailAction" child keeps the mail action; a missing
// "AlarmPTZList" empties the PTZ commands; "AlarmOutList" (values in "AlarmOut"
// items) is kept when it or its items are missing, and items without the
// value are skipped.

#include "AlarmPTZActionEx.h"
#include "RecordDecl.h"
#include "SendMailAction.h"

#define KV_AlarmAction_FIELDS(F)                                 \
    F(std::string, DeviceId)                                     \
    F(int32_t, MajorType)                                        \
    F(int32_t, MinorType)                                        \
    F(std::string, SourceId)                                     \
    F(SendMailAction, SendMailAction)                            \
    F(std::vector<AlarmPTZActionEx>, AlarmPTZList)               \
    F(std::vector<int32_t>, AlarmOutList, kv::itemTag("AlarmOut"))

KV_RECORD(AlarmAction, BaseDomain, 1, KV_AlarmAction_FIELDS)
