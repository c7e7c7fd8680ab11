// The area's registration and a round trip of every record of the area
// through the registry (RegistryAreaTestSupport.h), from samples written out
// by hand. Several records of the area report missing attributes and lists:
// complete elements print nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistryAreaTestSupport.h"
#include "UsersDomains.h"

using namespace rt;

namespace {

// A privilege with two devices.
const std::string kPrivilege =
    "<Privilege Privilege=\"p1\" Desc=\"view\" HasDeviceFlag=\"true\" AllDeviceFlag=\"false\">\n"
    "\t<DeviceList>\n\t\t<Device Device=\"d1\" />\n\t\t<Device Device=\"\" />\n\t</DeviceList>\n"
    "</Privilege>\n";

// Each sample pairs a number with a record name and the exact text that record writes. The entries
// are in ascending order of number. A local static builds the table once, on the first call, and
// both tests below share it. Indentation is one tab per nesting level and every element ends in a
// newline, so a changed writer format means updating these strings.
const std::vector<RegistrySample>& usersSamples()
{
    // Samples 170, 226 and 228 embed kPrivilege through indentedLines at depth 3 or 2, so its
    // lines get the indentation of the level they sit at. kPrivilege's Device="" entry survives
    // because an empty attribute text still adds a device. Sample 228's second privilege uses the
    // self-closing DeviceList that an empty device list writes. Every attribute in each sample is
    // present, so a read prints no reports.
    static const std::vector<RegistrySample> all = {
        {69, "CMSCameraRegisterInfoParam", "<CMSCameraRegisterInfoParam ChannelId=\"3\" CameraRegisterID=\"30003\" />\n"},
        {70, "CMSDeviceRegisterInfoParam", "<CMSDeviceRegisterInfoParam DeviceRegisterID=\"100001\" />\n"},
        {71, "CMSExternConfigParam",
         "<CMSExternConfigParam ExternConfig1=\"North\" ExternConfig2=\"Area\" ExternConfig3=\"Main\" />\n"},
        {72, "CMSExternConfigParamV2", "<CMSExternConfigParamV2 ExternConfigName=\"Area\" ExternConfigValue=\"North\" />\n"},
        {73, "CMSProtocolParam",
         "<CMSProtocolParam ProtocolName=\"Main\" ProtocolVersion=\"2.0\" ProtocolSoftwareVersion=\"V1.0.3\" />\n"},
        {74, "CMSRegisterInfoParam",
         "<CMSRegisterInfoParam DeviceProtocolState=\"1\" ProtocolName=\"Main\" ProtocolVersion=\"2.0\">\n"
         "\t<CMSRegisterServerParam>\n"
         "\t\t<CMSRegisterServerParamV2 RegisterSrvName=\"manager\" RegisterSrvIP=\"192.168.0.1\" "
         "RegisterSrvPort=\"7660\" />\n"
         "\t\t<CMSRegisterServerParamV2 RegisterSrvName=\"spare\" RegisterSrvIP=\"fe80::1\" "
         "RegisterSrvPort=\"65535\" />\n"
         "\t</CMSRegisterServerParam>\n"
         "\t<CMSDeviceRegisterInfoParam>\n\t\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"100001\" />\n"
         "\t</CMSDeviceRegisterInfoParam>\n"
         "\t<CMSCameraRegisterInfoParam>\n"
         "\t\t<CMSCameraRegisterInfoParam ChannelId=\"1\" CameraRegisterID=\"30001\" />\n"
         "\t\t<CMSCameraRegisterInfoParam ChannelId=\"2\" CameraRegisterID=\"30002\" />\n"
         "\t</CMSCameraRegisterInfoParam>\n"
         "\t<CMSExternConfigParam>\n"
         "\t\t<CMSExternConfigParamV2 ExternConfigName=\"Area\" ExternConfigValue=\"North\" />\n"
         "\t</CMSExternConfigParam>\n"
         "</CMSRegisterInfoParam>\n"},
        {75, "CMSRegisterParam",
         "<CMSRegisterParam>\n"
         "\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"100001\" />\n"
         "\t<CMSExternConfigParam ExternConfig1=\"North\" ExternConfig2=\"Area\" ExternConfig3=\"Main\" />\n"
         "\t<CMSRegisterServerParam RegisterSrvIP1=\"192.168.0.1\" RegisterSrvPort1=\"7660\" "
         "RegisterSrvIP2=\"192.168.0.2\" RegisterSrvPort2=\"7661\" RegisterSrvIP3=\"\" RegisterSrvPort3=\"0\" "
         "RegisterSrvIP4=\"10.0.0.4\" RegisterSrvPort4=\"1\" />\n"
         "\t<CMSCameraRegisterInfoParamList>\n"
         "\t\t<CMSCameraRegisterInfoParam ChannelId=\"1\" CameraRegisterID=\"30001\" />\n"
         "\t</CMSCameraRegisterInfoParamList>\n"
         "</CMSRegisterParam>\n"},
        {76, "CMSRegisterServerParam",
         "<CMSRegisterServerParam RegisterSrvIP1=\"10.0.0.1\" RegisterSrvPort1=\"1\" RegisterSrvIP2=\"10.0.0.2\" "
         "RegisterSrvPort2=\"2\" RegisterSrvIP3=\"10.0.0.3\" RegisterSrvPort3=\"3\" RegisterSrvIP4=\"10.0.0.4\" "
         "RegisterSrvPort4=\"65535\" />\n"},
        {77, "CMSRegisterServerParamV2",
         "<CMSRegisterServerParamV2 RegisterSrvName=\"manager\" RegisterSrvIP=\"192.168.0.1\" "
         "RegisterSrvPort=\"7660\" />\n"},
        {82, "CommunicationSecurityParam",
         "<CommunicationSecurityParam WebMode=\"1\" CommunicationEncryptFlag=\"true\" />\n"},
        {117, "DeviceSecurityParam",
         "<DeviceSecurityParam>\n\t<CommunicationSecurityParam WebMode=\"2\" CommunicationEncryptFlag=\"true\" />\n"
         "</DeviceSecurityParam>\n"},
        {167, "LoginFailedUser", "<LoginFailedUser UserName=\"guest\" LoginFailedCount=\"3\" LoginTime=\"1400000000\" />\n"},
        {170, "LoginSession",
         "<LoginSession SessionId=\"40000\" Time=\"1400000000.250000\">\n"
         "\t<PrivilegesList>\n\t\t<Privileges Privileges=\"view\" />\n\t\t<Privileges Privileges=\"ptz\" />\n"
         "\t</PrivilegesList>\n"
         "\t<LoginUser UserName=\"operator\" Password=\"pw\" GroupName=\"Operator\" LockFlag=\"false\" "
         "LockTime=\"0\" MultiLoginFlag=\"true\" Desc=\"manager\">\n"
         "\t\t<PrivilegeList>\n" + indentedLines(kPrivilege, 3) + "\t\t</PrivilegeList>\n"
         "\t</LoginUser>\n"
         "</LoginSession>\n"},
        {225, "Privilege", kPrivilege},
        {226, "PrivilegeGroup",
         "<PrivilegeGroup GroupName=\"Operator\" Desc=\"operators\" SupGroupName=\"Administrator\">\n"
         "\t<PrivilegeList>\n" + indentedLines(kPrivilege, 2) + "\t</PrivilegeList>\n"
         "</PrivilegeGroup>\n"},
        {227, "PrivilegeModule", "<PrivilegeModule ModuleName=\"Playback\" PrivilegeID=\"0012\" />\n"},
        {228, "PrivilegeUser",
         "<PrivilegeUser UserName=\"operator\" Password=\"pw\" GroupName=\"Operator\" LockFlag=\"true\" "
         "LockTime=\"300\" MultiLoginFlag=\"true\" Desc=\"manager\">\n"
         "\t<PrivilegeList>\n" + indentedLines(kPrivilege, 2) +
             "\t\t<Privilege Privilege=\"p2\" Desc=\"\" HasDeviceFlag=\"false\" AllDeviceFlag=\"true\">\n"
             "\t\t\t<DeviceList />\n\t\t</Privilege>\n"
             "\t</PrivilegeList>\n"
             "</PrivilegeUser>\n"},
        {229, "ProtocolConfigAbility",
         "<ProtocolConfigAbility>\n\t<ProtocolTypeList>\n"
         "\t\t<ProtocolType EnableFlag=\"true\" Protocol=\"2\" ProtocolName=\"Platform\" DefaultVersion=\"2.0\">\n"
         "\t\t\t<ProtocolInfoList>\n"
         "\t\t\t\t<ProtocolInfo ProtocolFileName=\"default\" ProtocolVersion=\"1.0\" />\n"
         "\t\t\t\t<ProtocolInfo ProtocolFileName=\"Platform\" ProtocolVersion=\"2.0\" />\n"
         "\t\t\t</ProtocolInfoList>\n"
         "\t\t</ProtocolType>\n"
         "\t</ProtocolTypeList>\n</ProtocolConfigAbility>\n"},
        {230, "ProtocolConfigParam",
         "<ProtocolConfigParam>\n"
         "\t<ProtocolConfigParam EnableFlag=\"true\" Protocol=\"2\" ProtocolName=\"Platform\" ProtocolVersion=\"2.0\" />\n"
         "</ProtocolConfigParam>\n"},
        {231, "ProtocolConfigParamItem",
         "<ProtocolConfigParamItem EnableFlag=\"true\" Protocol=\"3\" ProtocolName=\"Other\" ProtocolVersion=\"1.1\" />\n"},
        {232, "ProtocolInfo", "<ProtocolInfo ProtocolFileName=\"platform.xml\" ProtocolVersion=\"2.0\" />\n"},
        {233, "ProtocolSecurityParam", "<ProtocolSecurityParam SecurityVerificationType=\"2\" UserVerificationFlag=\"true\" />\n"},
        {234, "ProtocolType",
         "<ProtocolType EnableFlag=\"true\" Protocol=\"1\" ProtocolName=\"Main\" DefaultVersion=\"1.0\">\n"
         "\t<ProtocolInfoList>\n\t\t<ProtocolInfo ProtocolFileName=\"main\" ProtocolVersion=\"1.0\" />\n"
         "\t</ProtocolInfoList>\n</ProtocolType>\n"},
        {235, "ProtocolTypeInfo",
         "<ProtocolTypeInfo ProtocolName=\"Platform\" ProtocolId=\"007\" ConfigType=\"2\" Enable=\"true\" />\n"},
        {288, "RegisterParam",
         "<RegisterParam RegisterEnableFlag=\"true\" RegisterServerIP=\"192.168.0.1\" RegisterServerPort=\"7660\" "
         "IPProtoVer=\"1\" />\n"},
        {311, "SecurityParam",
         "<SecurityParam LoginMode=\"1\" WebMode=\"2\" CommunicationEncryptFlag=\"true\" AccountsLockTime=\"30\" "
         "AccountsUnlockTime=\"60\" MaxSeriesLoginErrorCount=\"5\" AccountsLockEnableFlag=\"true\" "
         "PasswordVerifyMode=\"1\" PasswordLeastLength=\"8\" PasswordLevel=\"3\" ModifyPasswordFlag=\"true\" />\n"},
        {348, "SystemUser", "<SystemUser UserName=\"admin\" Password=\"pw\" />\n"},
        {349, "SystemUserParam",
         "<SystemUserParam NewPassword=\"pw2\">\n\t<SystemUser UserName=\"admin\" Password=\"pw\" />\n"
         "</SystemUserParam>\n"},
        {424, "UserPasswordLevel", "<UserPasswordLevel UserPasswordLevel=\"2\" />\n"},
    };
    // Returns a reference to the static table, so repeated calls do not rebuild or copy it.
    return all;
}

// entries is 29, which equals the number of samples in usersSamples, counted from 69 through 424.
const RegistryArea kUsersArea{
    .area = DomainArea::Users,
    .registerDomains = registerUsersDomains,
    .entries = 29,
};

} // namespace

TEST(UsersRegistry, RegistrationMatchesTheTypeTable)
{
    // Uses the same sample table as the round-trip test, so one list of numbers and names feeds
    // both tests.
    expectAreaRegistration(kUsersArea, usersSamples());
}

TEST(UsersRegistry, EveryRecordRoundTrips)
{
    // Every sample goes through the registry. That includes nested ones: LoginSession with its
    // fractional Time and embedded account, ProtocolConfigParam with its same-tagged item, and
    // ProtocolTypeInfo, whose "007" relies on the id being kept as text.
    expectAreaRoundTrips(kUsersArea, usersSamples());
}
