// Login sessions and failed logins: LoginSession with its privilege names,
// login time and logged-in account, and LoginFailedUser.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "LoginFailedUser.h"
#include "LoginSession.h"
#include "RecordTestSupport.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Checks how a login session is written and read. Its number and time are attributes, its
// privilege names a value list under PrivilegesList, and the account a LoginUser child carrying
// its own privilege list. fillSession presets every part so read cases can tell reset fields from
// kept ones, and withTime builds a session for the time formatting checks. Reading an empty
// element resets number and time but keeps the names and the account. A present LoginUser replaces
// the account and logs each missing attribute. A failed-login record resets all three of its
// fields when read from an empty element.
void fillSession(LoginSession& s)
{
    s.setSessionId(9);
    s.setPrivileges({"p1", "p2"});
    s.setTime(2.25);
    PrivilegeUser u;
    u.setUserName("operator");
    Privilege p;
    p.setPrivilege("view");
    u.setPrivilegeList({p});
    s.setLoginUser(u);
}

LoginSession withTime(double time)
{
    LoginSession s;
    s.setTime(time);
    return s;
}

// The attribute text of a default account, in written order. It is shared by the default write
// case and the first-LoginUser read case.
constexpr const char* kUserAttributes =
    "UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"false\" LockTime=\"0\" MultiLoginFlag=\"false\" "
    "Desc=\"\"";
} // namespace

TEST(LoginRecords, EdgeCases)
{
    runWriteCases<LoginSession>({
        {"number, privilege names, time and the account under LoginUser",
         [] {
             LoginSession s;
             // 65535 is the largest session number that is written as given; larger values wrap,
             // as the reads below show.
             s.setSessionId(65535);
             s.setPrivileges({"p1", "p2"});
             s.setTime(1.5);
             PrivilegeUser u;
             u.setUserName("operator");
             u.setGroupName("Operator");
             u.setMultiLoginFlag(true);
             s.setLoginUser(u);
             return s;
         },
         "<LoginSession SessionId=\"65535\" Time=\"1.500000\">\n"
         "\t<PrivilegesList>\n\t\t<Privileges Privileges=\"p1\" />\n\t\t<Privileges Privileges=\"p2\" />\n"
         "\t</PrivilegesList>\n"
         "\t<LoginUser UserName=\"operator\" Password=\"\" GroupName=\"Operator\" LockFlag=\"false\" "
         "LockTime=\"0\" MultiLoginFlag=\"true\" Desc=\"\">\n"
         "\t\t<PrivilegeList />\n\t</LoginUser>\n"
         "</LoginSession>\n"},
        {"a default session: empty PrivilegesList, the LoginUser always written", [] { return LoginSession(); },
         std::string("<LoginSession SessionId=\"0\" Time=\"0.000000\">\n\t<PrivilegesList />\n\t<LoginUser ") +
             kUserAttributes + ">\n\t\t<PrivilegeList />\n\t</LoginUser>\n</LoginSession>\n"},
    });

    // The time keeps six decimals and is written at whatever length it takes.
    EXPECT_EQ(ut::attribute(written(withTime(0.0000001)), "Time"), "0.000000");
    // A negative time keeps its sign and six decimals.
    EXPECT_EQ(ut::attribute(written(withTime(-3.0)), "Time"), "-3.000000");
    // "%f" of 1e120 prints every integer digit, well over 100 characters, so the 400-byte buffer
    // holds it. Matching it shows that the writer does not shorten long values.
    char huge[400];
    std::snprintf(huge, sizeof huge, "%f", 1e120);
    ASSERT_GT(std::string(huge).size(), 100u);
    EXPECT_EQ(ut::attribute(written(withTime(1e120)), "Time"), huge);

    // Names come only from the first PrivilegesList and only from Privileges items. A bare item
    // adds nothing, Privileges="" adds an empty name, and a list with no such item keeps the old
    // names. Likewise only the first LoginUser is read, so the second one's UserName is ignored.
    runReadCases<LoginSession>({
        {"an empty element: number and time reset, privileges and account kept, silently", fillSession,
         "<LoginSession />", true,
         [](const LoginSession& s) {
             // The preset 9 and 2.25 both fall to 0 because their attributes are missing.
             EXPECT_EQ(s.getSessionId(), 0);
             EXPECT_EQ(s.getTime(), 0.0);
             EXPECT_EQ(s.getPrivileges(), (std::vector<std::string>{"p1", "p2"}));
             EXPECT_EQ(s.getLoginUser().getUserName(), "operator");
             EXPECT_EQ(s.getLoginUser().getPrivilegeList().size(), 1u);
         }},
        {"a bare LoginUser prints the account's nine lines and empties its privileges", fillSession,
         "<LoginSession SessionId=\"65536\" Time=\"2.5\"><LoginUser /></LoginSession>", true,
         [](const LoginSession& s) {
             // 65536 wraps to 0, yet the read still reports success.
             EXPECT_EQ(s.getSessionId(), 0);
             EXPECT_EQ(s.getTime(), 2.5);
             EXPECT_EQ(s.getLoginUser().getUserName(), "");
             EXPECT_TRUE(s.getLoginUser().getPrivilegeList().empty());
             // The replacement account keeps domain type 228 even with none of its attributes
             // present. The expected log has one line per missing account field and two for the
             // missing PrivilegeList, and LockTime's line has a different wording from the others.
             EXPECT_EQ(s.getLoginUser().getDomainType(), 228);
         },
         "getProperty get UserName failed \n"
         "getProperty get Password failed \n"
         "getProperty get GroupName failed \n"
         "getProperty get LockFlag failed \n"
         "PrivilegeUserXml::parseDomainXmlNode get LockTime failed \n"
         "getProperty get MultiLoginFlag failed \n"
         "getProperty get Desc failed \n"
         "getConfigNode NODE_PRIVILEGE_LIST failed\n"
         "parseDomainXmlNode objPrivilegeList failed\n"},
        {"-1 reads as 65535; a time that is no number reads 0", {},
         "<LoginSession SessionId=\"-1\" Time=\"later\" />", true,
         [](const LoginSession& s) {
             // -1 wraps to 65535, and "later" gives 0 without failing the read.
             EXPECT_EQ(s.getSessionId(), 65535);
             EXPECT_EQ(s.getTime(), 0.0);
         }},
        {"a PrivilegesList without Privileges items keeps the names", fillSession,
         "<LoginSession><PrivilegesList><Privilege Privileges=\"x\" /></PrivilegesList></LoginSession>", true,
         [](const LoginSession& s) { EXPECT_EQ(s.getPrivileges(), (std::vector<std::string>{"p1", "p2"})); }},
        {"names replaced from the first PrivilegesList; items without the attribute add nothing", fillSession,
         "<LoginSession><PrivilegesList><Privileges /><Privileges Privileges=\"\" /><Other Privileges=\"o\" />"
         "<Privileges Privileges=\"p3\" /></PrivilegesList>"
         "<PrivilegesList><Privileges Privileges=\"p4\" /></PrivilegesList></LoginSession>",
         true,
         [](const LoginSession& s) { EXPECT_EQ(s.getPrivileges(), (std::vector<std::string>{"", "p3"})); }},
        {"only the first LoginUser counts", {},
         std::string("<LoginSession><LoginUser ") + kUserAttributes +
             "><PrivilegeList /></LoginUser><LoginUser UserName=\"second\" /></LoginSession>",
         true, [](const LoginSession& s) { EXPECT_EQ(s.getLoginUser().getUserName(), ""); }},
    });
    // Every field is preset, so the empty element shows each one is reset to empty or 0.
    runReadCases<LoginFailedUser>({
        {"an empty element reads as an empty name and two zeros, silently",
         [](LoginFailedUser& u) {
             u.setUserName("u");
             u.setLoginFailedCount(3);
             u.setLoginTime(100);
         },
         "<LoginFailedUser />", true,
         [](const LoginFailedUser& u) {
             EXPECT_EQ(u.getUserName(), "");
             EXPECT_EQ(u.getLoginFailedCount(), 0);
             EXPECT_EQ(u.getLoginTime(), 0);
         }},
    });
}
