// Camera groups and cycles: flat records linked only by equal numbers. All
// silent.

#include "CameraGroup.h"
#include "CameraGroupRelation.h"
#include "CycleCameraGroupRelation.h"
#include "CycleGroup.h"
#include "CyclePictureParam.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(CameraGroup, KV_CameraGroup_FIELDS)
KV_RECORD_IMPL(CameraGroupRelation, KV_CameraGroupRelation_FIELDS)
KV_RECORD_IMPL(CycleGroup, KV_CycleGroup_FIELDS)
KV_RECORD_IMPL(CyclePictureParam, KV_CyclePictureParam_FIELDS)
KV_RECORD_IMPL(CycleCameraGroupRelation, KV_CycleCameraGroupRelation_FIELDS)
