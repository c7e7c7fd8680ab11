#include "UsersDomains.h"

#include "CMSCameraRegisterInfoParam.h"
#include "CMSDeviceRegisterInfoParam.h"
#include "CMSExternConfigParam.h"
#include "CMSExternConfigParamV2.h"
#include "CMSProtocolParam.h"
#include "CMSRegisterInfoParam.h"
#include "CMSRegisterParam.h"
#include "CMSRegisterServerParam.h"
#include "CMSRegisterServerParamV2.h"
#include "CommunicationSecurityParam.h"
#include "DeviceSecurityParam.h"
#include "LoginFailedUser.h"
#include "LoginSession.h"
#include "Privilege.h"
#include "PrivilegeGroup.h"
#include "PrivilegeModule.h"
#include "PrivilegeUser.h"
#include "ProtocolConfigAbility.h"
#include "ProtocolConfigParam.h"
#include "ProtocolConfigParamItem.h"
#include "ProtocolInfo.h"
#include "ProtocolSecurityParam.h"
#include "ProtocolType.h"
#include "ProtocolTypeInfo.h"
#include "RegisterParam.h"
#include "SecurityParam.h"
#include "SystemUser.h"
#include "SystemUserParam.h"
#include "UserPasswordLevel.h"

void registerUsersDomains(std::vector<DomainRegistration>& out)
{
    // In type-id order.
    appendDomainRegistrations<CMSCameraRegisterInfoParam, CMSDeviceRegisterInfoParam,
                              CMSExternConfigParam, CMSExternConfigParamV2, CMSProtocolParam,
                              CMSRegisterInfoParam, CMSRegisterParam, CMSRegisterServerParam,
                              CMSRegisterServerParamV2, CommunicationSecurityParam,
                              DeviceSecurityParam, LoginFailedUser, LoginSession, Privilege,
                              PrivilegeGroup, PrivilegeModule, PrivilegeUser,
                              ProtocolConfigAbility, ProtocolConfigParam, ProtocolConfigParamItem,
                              ProtocolInfo, ProtocolSecurityParam, ProtocolType, ProtocolTypeInfo,
                              RegisterParam, SecurityParam, SystemUser, SystemUserParam,
                              UserPasswordLevel>(out);
}
