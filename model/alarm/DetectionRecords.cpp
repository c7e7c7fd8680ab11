// Motion and occlusion detection parameters: DetectionArea,
// MotionDetectionParam, MotionDetectionParamV2, MotionDetectionAbility,
// MotionDetectionAbilityConfigure and OcclusionDetectionParam. All read
// silently, but a missing "MotionDetectionStreamID" reads as 1.

#include "DetectionArea.h"
#include "MotionDetectionAbility.h"
#include "MotionDetectionAbilityConfigure.h"
#include "MotionDetectionParam.h"
#include "MotionDetectionParamV2.h"
#include "OcclusionDetectionParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(DetectionArea, KV_DetectionArea_FIELDS)
KV_RECORD_IMPL(MotionDetectionParam, KV_MotionDetectionParam_FIELDS)
KV_RECORD_IMPL(MotionDetectionParamV2, KV_MotionDetectionParamV2_FIELDS)
KV_RECORD_IMPL(MotionDetectionAbility, KV_MotionDetectionAbility_FIELDS)
KV_RECORD_IMPL(MotionDetectionAbilityConfigure, KV_MotionDetectionAbilityConfigure_FIELDS)
KV_RECORD_IMPL(OcclusionDetectionParam, KV_OcclusionDetectionParam_FIELDS)
