// Registration with a central management server, list form:
// CMSRegisterInfoParam with its entries CMSRegisterServerParamV2,
// CMSDeviceRegisterInfoParam, CMSCameraRegisterInfoParam and
// CMSExternConfigParamV2, and the stand-alone CMSProtocolParam.

#include "CMSCameraRegisterInfoParam.h"
#include "CMSDeviceRegisterInfoParam.h"
#include "CMSExternConfigParamV2.h"
#include "CMSProtocolParam.h"
#include "CMSRegisterInfoParam.h"
#include "CMSRegisterServerParamV2.h"
#include "RecordImpl.h"

KV_RECORD_IMPL(CMSCameraRegisterInfoParam, KV_CMSCameraRegisterInfoParam_FIELDS)
KV_RECORD_IMPL(CMSDeviceRegisterInfoParam, KV_CMSDeviceRegisterInfoParam_FIELDS)
KV_RECORD_IMPL(CMSExternConfigParamV2, KV_CMSExternConfigParamV2_FIELDS)
KV_RECORD_IMPL(CMSProtocolParam, KV_CMSProtocolParam_FIELDS)
KV_RECORD_IMPL(CMSRegisterInfoParam, KV_CMSRegisterInfoParam_FIELDS)
KV_RECORD_IMPL(CMSRegisterServerParamV2, KV_CMSRegisterServerParamV2_FIELDS)
