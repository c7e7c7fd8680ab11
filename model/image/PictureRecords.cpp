// Picture adjustment, sensor, working modes and infrared power: VideoQuality,
// SensorAbility, WorkingMode, WorkingModeAbility, IRPowerItem and
// IRPowerParamV2. All read silently.

#include "IRPowerItem.h"
#include "IRPowerParamV2.h"
#include "RecordImpl.h"
#include "SensorAbility.h"
#include "VideoQuality.h"
#include "WorkingMode.h"
#include "WorkingModeAbility.h"

KV_RECORD_IMPL(VideoQuality, KV_VideoQuality_FIELDS)
KV_RECORD_IMPL(SensorAbility, KV_SensorAbility_FIELDS)
KV_RECORD_IMPL(WorkingMode, KV_WorkingMode_FIELDS)
KV_RECORD_IMPL(WorkingModeAbility, KV_WorkingModeAbility_FIELDS)
KV_RECORD_IMPL(IRPowerItem, KV_IRPowerItem_FIELDS)
KV_RECORD_IMPL(IRPowerParamV2, KV_IRPowerParamV2_FIELDS)
