#pragma once
// Motion detection as alarm source (SourceType 2 after construction). Its
// cell-grid settings travel as the child "MotionDetectionParam".

#include "AlarmSourceParam.h"
#include "MotionDetectionParamV2.h"

#define KV_MotionDetectSourceParam_FIELDS(F) F(MotionDetectionParamV2, MotionDetectionParam)

KV_RECORD(MotionDetectSourceParam, AlarmSourceParam, 5056, KV_MotionDetectSourceParam_FIELDS)
