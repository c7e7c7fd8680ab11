#pragma once
// Sending a mail (ActionType 2 after construction). The recipients travel as
// the child "RecipientEmailAddressList" with one "RecipientEmailAddress" item
// per address.

#include "AlarmActionParam.h"

#define KV_SMTPActionParam_FIELDS(F)                                                  \
    F(std::string, SMTPServerAddr)                                                    \
    F(uint16_t, SMTPServerPort)                                                       \
    F(std::string, SMTPUserName)                                                      \
    F(std::string, SMTPPassword)                                                      \
    F(std::string, SenderEmailAddress)                                                \
    F(std::vector<std::string>, RecipientEmailAddressList, kv::itemTag("RecipientEmailAddress")) \
    F(int32_t, AttachmentImageQuality)                                                \
    F(int32_t, TransportMode)

KV_RECORD(SMTPActionParam, AlarmActionParam, 5062, KV_SMTPActionParam_FIELDS)
