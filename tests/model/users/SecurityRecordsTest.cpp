// Security settings: SecurityParam with its password level of 1,
// DeviceSecurityParam with its nested CommunicationSecurityParam, and
// ProtocolSecurityParam.

#include <gtest/gtest.h>

#include "CommunicationSecurityParam.h"
#include "DeviceSecurityParam.h"
#include "DomainVectorContainer.h"
#include "ProtocolSecurityParam.h"
#include "RecordTestSupport.h"
#include "SecurityParam.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Puts non-default values into the nested record, so each case can tell whether it was kept or
// replaced.
void fillNested(DeviceSecurityParam& d)
{
    CommunicationSecurityParam c;
    c.setWebMode(2);
    c.setCommunicationEncryptFlag(true);
    d.setCommunicationSecurityParam(c);
}
} // namespace

TEST(SecurityRecords, EdgeCases)
{
    // A new policy asks for password level 1; everything else is 0 or false.
    EXPECT_EQ(SecurityParam().getPasswordLevel(), 1);
    const std::string policy = written(SecurityParam());
    EXPECT_EQ(ut::attribute(policy, "PasswordLevel"), "1");
    // The attribute name is streamed into each failure message, so a mismatch shows which of these
    // defaults differs.
    for (const char* name : {"LoginMode", "WebMode", "AccountsLockTime", "AccountsUnlockTime",
                             "MaxSeriesLoginErrorCount", "PasswordVerifyMode", "PasswordLeastLength"})
        EXPECT_EQ(ut::attribute(policy, name), "0") << name;
    for (const char* name : {"CommunicationEncryptFlag", "AccountsLockEnableFlag", "ModifyPasswordFlag"})
        EXPECT_EQ(ut::attribute(policy, name), "false") << name;

    const std::string device = written(DeviceSecurityParam());
    // Even a new device record writes its nested CommunicationSecurityParam child.
    EXPECT_EQ(ut::childTags(device), std::vector<std::string>{"CommunicationSecurityParam"});

    runReadCases<SecurityParam>({
        {"without PasswordLevel the level reads 0, not 1", {},
         "<SecurityParam AccountsLockEnableFlag=\"TRUE\" MaxSeriesLoginErrorCount=\"five\" "
         "PasswordLeastLength=\"8\" />",
         true,
         [](const SecurityParam& p) {
             // The level of 1 is only the constructor's default: a read with PasswordLevel absent
             // sets it to 0. MaxSeriesLoginErrorCount "five" is not a number and reads as 0, while
             // AccountsLockEnableFlag "TRUE" reads as true.
             EXPECT_EQ(p.getPasswordLevel(), 0);
             EXPECT_TRUE(p.getAccountsLockEnableFlag());
             EXPECT_EQ(p.getMaxSeriesLoginErrorCount(), 0);
             EXPECT_EQ(p.getPasswordLeastLength(), 8);
         }},
    });
    runReadCases<DeviceSecurityParam>({
        {"no child keeps the nested record", fillNested, "<DeviceSecurityParam />", true,
         [](const DeviceSecurityParam& d) {
             // With no child, the prefilled nested values stay. The privilege lists in the account
             // and group records are cleared in the same situation.
             EXPECT_EQ(d.getCommunicationSecurityParam().getWebMode(), 2);
             EXPECT_TRUE(d.getCommunicationSecurityParam().getCommunicationEncryptFlag());
         }},
        {"a child without WebMode: WebMode 0, the flag from the child; the first child only", fillNested,
         "<DeviceSecurityParam><CommunicationSecurityParam CommunicationEncryptFlag=\"false\" />"
         "<CommunicationSecurityParam WebMode=\"5\" /></DeviceSecurityParam>",
         true,
         [](const DeviceSecurityParam& d) {
             // The first child has no WebMode, so WebMode reads 0 instead of keeping the prefilled
             // 2. The second child, with WebMode 5, is ignored.
             EXPECT_EQ(d.getCommunicationSecurityParam().getWebMode(), 0);
             EXPECT_FALSE(d.getCommunicationSecurityParam().getCommunicationEncryptFlag());
             // The registry sample table lists 82 for CommunicationSecurityParam, so the nested
             // record keeps its own type after the read.
             EXPECT_EQ(d.getCommunicationSecurityParam().getDomainType(), 82);
         }},
    });

    // An empty list element reads as an empty list.
    DomainVectorContainer<ProtocolSecurityParam> list;
    // Two prefilled entries show that an empty list element clears the list rather than appending
    // to it.
    list.domainList().resize(2);
    EXPECT_TRUE(virtualRead<ProtocolSecurityParam>("<ProtocolSecurityParamList />", list));
    EXPECT_TRUE(list.domainList().empty());
    runReadCases<ProtocolSecurityParam>({
        {"both attributes", {}, "<ProtocolSecurityParam SecurityVerificationType=\"3\" UserVerificationFlag=\"True\" />",
         true,
         [](const ProtocolSecurityParam& p) {
             EXPECT_EQ(p.getSecurityVerificationType(), 3);
             // The mixed-case "True" reads as true.
             EXPECT_TRUE(p.getUserVerificationFlag());
         }},
    });
}
