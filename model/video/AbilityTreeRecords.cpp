// The audio-video ability tree and the per-camera video parameters:
// VideoCaptureParam.

#include "RecordImpl.h"
#include "VideoCaptureParam.h"

KV_RECORD_IMPL(VideoCaptureParam, KV_VideoCaptureParam_FIELDS)
