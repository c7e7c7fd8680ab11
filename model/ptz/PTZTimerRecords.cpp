// PTZ timers, keeper and north: PTZTimer, PTZTimerTimeSegment, PTZKeeper and
// PTZNorth.

#include "PTZKeeper.h"
#include "PTZNorth.h"
#include "PTZTimer.h"
#include "PTZTimerTimeSegment.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(PTZTimerTimeSegment, KV_PTZTimerTimeSegment_FIELDS)
KV_RECORD_IMPL(PTZTimer, KV_PTZTimer_FIELDS)
KV_RECORD_IMPL(PTZKeeper, KV_PTZKeeper_FIELDS)
KV_RECORD_IMPL(PTZNorth, KV_PTZNorth_FIELDS)
