// The analytics rules: each an IntelligentEvent written as the child
// "IntelligentEvent" before its own values, with its SourceType preset by the
// constructor; own values read strictly, every child write guarded.

#include "AbnormalSpeedParam.h"
#include "CameraTamperParam.h"
#include "ConverseParam.h"
#include "LoiterParam.h"
#include "MultiLoiterParam.h"
#include "MultiTripWireParam.h"
#include "NoParkingParam.h"
#include "ObjLeftParam.h"
#include "ObjMovedParam.h"
#include "PerimeterParam.h"
#include "SignalBadParam.h"
#include "TripWireParam.h"

#include "RecordImpl.h"

// The hooks specialization comes first in the expansion because C++ requires an explicit
// specialization to be declared before any use that would instantiate it. Deriving from
// ConstructPreset ties each rule to IntelligentEvent::setSourceType with its own number. The
// rule's fields are then implemented with kv::strictReadWrite.
#define KV_ANALYTICS_RULE(Name, SourceType)                                                        \
    template <>                                                                                    \
    struct kv::rec::RecordHooks<Name>                                                              \
        : kv::rec::ConstructPreset<Name, &IntelligentEvent::setSourceType, SourceType>             \
    {                                                                                              \
    };                                                                                             \
    KV_RECORD_IMPL(Name, KV_##Name##_FIELDS, kv::strictReadWrite)

// Each rule gets a distinct SourceType from 8 to 19, matching its header comment. For example, a
// freshly constructed PerimeterParam already carries 8 and a CameraTamperParam 19, with no setter
// call. Changing a number here changes what every new instance of that rule carries.
KV_ANALYTICS_RULE(PerimeterParam, 8)
KV_ANALYTICS_RULE(TripWireParam, 9)
KV_ANALYTICS_RULE(MultiTripWireParam, 10)
KV_ANALYTICS_RULE(LoiterParam, 11)
KV_ANALYTICS_RULE(MultiLoiterParam, 12)
KV_ANALYTICS_RULE(ObjLeftParam, 13)
KV_ANALYTICS_RULE(ObjMovedParam, 14)
KV_ANALYTICS_RULE(AbnormalSpeedParam, 15)
KV_ANALYTICS_RULE(ConverseParam, 16)
KV_ANALYTICS_RULE(NoParkingParam, 17)
KV_ANALYTICS_RULE(SignalBadParam, 18)
KV_ANALYTICS_RULE(CameraTamperParam, 19)

#undef KV_ANALYTICS_RULE
