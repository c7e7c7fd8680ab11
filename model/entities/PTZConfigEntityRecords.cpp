// PTZ configuration entities: the PTZ channel request, the operator type with
// its logged fallbacks, and the strict last-state and user configurations.

#include <cstddef>

#include "EtOperatorType.h"
#include "EtPTZChannelReq.h"
#include "EtPTZLastStateConfig.h"
#include "EtPTZUserConfig.h"
#include "PrintGate.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(EtPTZChannelReq, KV_EtPTZChannelReq_FIELDS)

// A list read of operator types reports each item's index before reading it.
template <>
struct kv::rec::RecordHooks<EtOperatorType> : kv::rec::DefaultRecordHooks<EtOperatorType>
{
    static void beforeListItem(std::size_t index)
    {
        PrintGate::printGated("   i= %d \n", static_cast<int>(index));
    }
};
KV_RECORD_IMPL(EtOperatorType, KV_EtOperatorType_FIELDS)

KV_RECORD_IMPL(EtPTZLastStateConfig, KV_EtPTZLastStateConfig_FIELDS, kv::strictReadWrite,
               kv::listItemTag("PTZLastStateConfig"))
KV_RECORD_IMPL(EtPTZUserConfig, KV_EtPTZUserConfig_FIELDS, kv::strictReadWrite,
               kv::listItemTag("PTZUserConfig"))
