// Hardware description items: GPIOSignalConfigItem, COMConfigItem,
// VirtualUARTItem and VirtualGPIOSignalItem.

#include "COMConfigItem.h"
#include "GPIOSignalConfigItem.h"
#include "RecordImpl.h"
#include "VirtualGPIOSignalItem.h"
#include "VirtualUARTItem.h"

// No policy is passed, so these four records use the default read and write behaviour, which other
// files here call silent, unlike those given kv::strictReadWrite.
KV_RECORD_IMPL(GPIOSignalConfigItem, KV_GPIOSignalConfigItem_FIELDS)
KV_RECORD_IMPL(COMConfigItem, KV_COMConfigItem_FIELDS)
KV_RECORD_IMPL(VirtualUARTItem, KV_VirtualUARTItem_FIELDS)
KV_RECORD_IMPL(VirtualGPIOSignalItem, KV_VirtualGPIOSignalItem_FIELDS)
