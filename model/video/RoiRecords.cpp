// Region-of-interest encoding: ROIInfoParam, ROIConfigure, CameraROIInfoParam,
// DeviceROIInfoParam, ROIAbility and ROILevelQP.

#include "CameraROIInfoParam.h"
#include "DeviceROIInfoParam.h"
#include "ROIAbility.h"
#include "ROIConfigure.h"
#include "ROIInfoParam.h"
#include "ROILevelQP.h"
#include "RecordImpl.h"

// Instantiates the six region-of-interest records from their headers' field lists. ROIInfoParam is
// the shared item: ROIConfigure, CameraROIInfoParam and DeviceROIInfoParam each hold a list of it,
// and ROIAbility holds ROILevelQP entries.
KV_RECORD_IMPL(ROIInfoParam, KV_ROIInfoParam_FIELDS)
KV_RECORD_IMPL(ROIConfigure, KV_ROIConfigure_FIELDS)
KV_RECORD_IMPL(CameraROIInfoParam, KV_CameraROIInfoParam_FIELDS)
KV_RECORD_IMPL(DeviceROIInfoParam, KV_DeviceROIInfoParam_FIELDS)
KV_RECORD_IMPL(ROIAbility, KV_ROIAbility_FIELDS)
KV_RECORD_IMPL(ROILevelQP, KV_ROILevelQP_FIELDS)
