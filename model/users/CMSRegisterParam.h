#pragma once
// The registration with a central management server, fixed-slot form: the
// device's ID (child "CMSDeviceRegisterInfoParam"), three extra texts
// ("CMSExternConfigParam"), four server slots ("CMSRegisterServerParam") and
// the cameras' IDs (list child "CMSCameraRegisterInfoParamList"). A missing
// record child keeps its field; a missing list child empties the list.

#include "CMSCameraRegisterInfoParam.h"
#include "CMSDeviceRegisterInfoParam.h"
#include "CMSExternConfigParam.h"
#include "CMSRegisterServerParam.h"
#include "RecordDecl.h"

#define KV_CMSRegisterParam_FIELDS(F)                                                     \
    F(CMSDeviceRegisterInfoParam, DeviceRegisterInfo, kv::name("CMSDeviceRegisterInfoParam")) \
    F(CMSExternConfigParam, ExternConfig, kv::name("CMSExternConfigParam"))               \
    F(CMSRegisterServerParam, RegisterServer, kv::name("CMSRegisterServerParam"))         \
    F(std::vector<CMSCameraRegisterInfoParam>, CameraRegisterInfoList,                    \
      kv::name("CMSCameraRegisterInfoParamList"))

KV_RECORD(CMSRegisterParam, BaseDomain, 75, KV_CMSRegisterParam_FIELDS)
