#pragma once
// The abilities of a device's extension UARTs: the COM port types (a missing
// "ExternComInfoList" empties them) and the baud rates, data bits, stop bits
// and parity settings on offer (value lists that a missing or empty list
// element leaves as they were; stop bits and parity are texts).

#include "ExternComInfo.h"
#include "RecordDecl.h"

#define KV_ExternUARTAbility_FIELDS(F)                                   \
    F(std::vector<ExternComInfo>, ExternComInfoList)                     \
    F(std::vector<int32_t>, BaudRateList, kv::itemTag("BaudRate"))       \
    F(std::vector<int32_t>, DataBitsList, kv::itemTag("DataBits"))       \
    F(std::vector<std::string>, StopBitsList, kv::itemTag("StopBits"))   \
    F(std::vector<std::string>, ParityList, kv::itemTag("Parity"))

KV_RECORD(ExternUARTAbility, BaseDomain, 1916, KV_ExternUARTAbility_FIELDS)
