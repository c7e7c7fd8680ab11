// The system account, its password change and password levels: SystemUser,
// SystemUserParam with its nested account, and UserPasswordLevel.

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "SystemUser.h"
#include "SystemUserParam.h"
#include "UserPasswordLevel.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Prefills the nested account and the new password, so the cases can see which of them a read
// keeps.
void fillParam(SystemUserParam& p)
{
    SystemUser u;
    u.setUserName("admin");
    u.setPassword("old");
    p.setSystemUser(u);
    p.setNewPassword("new");
}
} // namespace

TEST(SystemUser, EdgeCases)
{
    // The nested account is always written, also when it is empty.
    const std::string param = written(SystemUserParam());
    EXPECT_EQ(ut::childTags(param), std::vector<std::string>{"SystemUser"});
    // NewPassword is written as an empty attribute even when it was never set.
    EXPECT_EQ(ut::attribute(param, "NewPassword"), "");

    runReadCases<SystemUserParam>({
        {"no SystemUser child keeps the account; NewPassword is still read", fillParam,
         "<SystemUserParam NewPassword=\"n2\" />", true,
         [](const SystemUserParam& p) {
             EXPECT_EQ(p.getSystemUser().getUserName(), "admin");
             EXPECT_EQ(p.getSystemUser().getPassword(), "old");
             // With no SystemUser child the account keeps admin and old, but the NewPassword
             // attribute still replaces "new" with "n2".
             EXPECT_EQ(p.getNewPassword(), "n2");
         }},
        {"a SystemUser child without attributes empties the account; only the first child counts",
         fillParam, "<SystemUserParam><SystemUser /><SystemUser UserName=\"x\" /></SystemUserParam>", true,
         [](const SystemUserParam& p) {
             // The first, empty SystemUser child clears both texts, and the second child with
             // UserName "x" is ignored. NewPassword is missing, so it also reads as empty.
             EXPECT_EQ(p.getSystemUser().getUserName(), "");
             EXPECT_EQ(p.getSystemUser().getPassword(), "");
             // The registry sample table lists 348 for SystemUser.
             EXPECT_EQ(p.getSystemUser().getDomainType(), 348);
             EXPECT_EQ(p.getNewPassword(), "");
         }},
    });
    runReadCases<SystemUser>({
        {"an empty element reads as two empty texts",
         [](SystemUser& u) {
             u.setUserName("a");
             u.setPassword("b");
         },
         "<SystemUser />", true,
         [](const SystemUser& u) {
             EXPECT_EQ(u.getUserName(), "");
             EXPECT_EQ(u.getPassword(), "");
         }},
    });
    // A missing value and the non-number "high" both read as 0, overwriting the prefilled 3. Only
    // a real number such as 2 is kept.
    runReadCases<UserPasswordLevel>({
        {"missing reads 0", [](UserPasswordLevel& l) { l.setUserPasswordLevel(3); }, "<UserPasswordLevel />", true,
         [](const UserPasswordLevel& l) { EXPECT_EQ(l.getUserPasswordLevel(), 0); }},
        {"no number reads 0", [](UserPasswordLevel& l) { l.setUserPasswordLevel(3); },
         "<UserPasswordLevel UserPasswordLevel=\"high\" />", true,
         [](const UserPasswordLevel& l) { EXPECT_EQ(l.getUserPasswordLevel(), 0); }},
        {"a number", {}, "<UserPasswordLevel UserPasswordLevel=\"2\" />", true,
         [](const UserPasswordLevel& l) { EXPECT_EQ(l.getUserPasswordLevel(), 2); }},
    });
}
