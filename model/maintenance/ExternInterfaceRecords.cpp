// Extension interfaces and UART abilities: ExternInterface, ExternComInfo and
// ExternUARTAbility.

#include "ExternComInfo.h"
#include "ExternInterface.h"
#include "ExternUARTAbility.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(ExternInterface, KV_ExternInterface_FIELDS)
KV_RECORD_IMPL(ExternComInfo, KV_ExternComInfo_FIELDS)
KV_RECORD_IMPL(ExternUARTAbility, KV_ExternUARTAbility_FIELDS)
