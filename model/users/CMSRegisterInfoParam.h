#pragma once
// The registration with a central management server, list form: the
// protocol's state, name and version, then four lists, each in a child whose
// tag has no "List" in it: the servers ("CMSRegisterServerParam", items
// "CMSRegisterServerParamV2"), the device IDs ("CMSDeviceRegisterInfoParam"),
// the camera IDs ("CMSCameraRegisterInfoParam") and the extra settings
// ("CMSExternConfigParam", items "CMSExternConfigParamV2"). Two of these tags
// are element names of records of the fixed-slot form; here they only hold
// list items. A missing list child empties its list.

#include "CMSCameraRegisterInfoParam.h"
#include "CMSDeviceRegisterInfoParam.h"
#include "CMSExternConfigParamV2.h"
#include "CMSRegisterServerParamV2.h"
#include "RecordDecl.h"

#define KV_CMSRegisterInfoParam_FIELDS(F)                                                       \
    F(std::string, DeviceProtocolState)                                                         \
    F(std::string, ProtocolName)                                                                \
    F(std::string, ProtocolVersion)                                                             \
    F(std::vector<CMSRegisterServerParamV2>, RegisterServerList, kv::name("CMSRegisterServerParam")) \
    F(std::vector<CMSDeviceRegisterInfoParam>, DeviceRegisterInfoList,                          \
      kv::name("CMSDeviceRegisterInfoParam"))                                                   \
    F(std::vector<CMSCameraRegisterInfoParam>, CameraRegisterInfoList,                          \
      kv::name("CMSCameraRegisterInfoParam"))                                                   \
    F(std::vector<CMSExternConfigParamV2>, ExternConfigList, kv::name("CMSExternConfigParam"))

KV_RECORD(CMSRegisterInfoParam, BaseDomain, 74, KV_CMSRegisterInfoParam_FIELDS)
