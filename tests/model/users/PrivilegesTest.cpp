// User accounts and privileges: PrivilegeUser and PrivilegeGroup with their
// reported attributes and privilege lists, Privilege with its device list,
// and the silent PrivilegeModule.

#include <gtest/gtest.h>

#include "Privilege.h"
#include "PrivilegeGroup.h"
#include "PrivilegeModule.h"
#include "PrivilegeUser.h"
#include "RecordTestSupport.h"
#include "UsersTestSupport.h"

using namespace rt;

namespace {
// Builds a Privilege from a name and a device list only. Desc and both flags keep their defaults,
// so the written text shows Desc as empty and both flags as false, as the first write case
// expects.
Privilege privilege(const char* name, std::vector<std::string> devices)
{
    Privilege p;
    p.setPrivilege(name);
    p.setDeviceList(devices);
    return p;
}

// Gives every account field a non-default value and adds two privileges. A read case can then tell
// a field that was reset from one that was kept, which a default-built account could not show.
void fillUser(PrivilegeUser& u)
{
    u.setUserName("operator");
    u.setPassword("secret");
    u.setGroupName("Operator");
    u.setLockFlag(true);
    u.setLockTime(30);
    u.setMultiLoginFlag(true);
    u.setDesc("manager");
    u.setPrivilegeList({privilege("p1", {"d1"}), privilege("p2", {})});
}

// These are the two report lines a read prints when the PrivilegeList child is missing. The
// account case and the group case both append them after their own attribute lines, so the list is
// always reported last.
constexpr const char* kListMissing =
    "getConfigNode NODE_PRIVILEGE_LIST failed\n"
    "parseDomainXmlNode objPrivilegeList failed\n";
} // namespace

TEST(Privileges, EdgeCases)
{
    // Write cases compare the whole serialized text. Attribute order, tab indentation, trailing
    // newlines and the self-closing DeviceList form must all match exactly.
    runWriteCases<Privilege>({
        {"a privilege with two devices",
         [] {
             Privilege p = privilege("p1", {"d1", "d2"});
             p.setHasDeviceFlag(true);
             return p;
         },
         "<Privilege Privilege=\"p1\" Desc=\"\" HasDeviceFlag=\"true\" AllDeviceFlag=\"false\">\n"
         "\t<DeviceList>\n\t\t<Device Device=\"d1\" />\n\t\t<Device Device=\"d2\" />\n\t</DeviceList>\n"
         "</Privilege>\n"},
        {"without devices the DeviceList is still written", [] { return Privilege(); },
         "<Privilege Privilege=\"\" Desc=\"\" HasDeviceFlag=\"false\" AllDeviceFlag=\"false\">\n"
         "\t<DeviceList />\n</Privilege>\n"},
    });
    // Accounts and groups without privileges still write their list element.
    EXPECT_EQ(ut::childTags(written(PrivilegeUser())), std::vector<std::string>{"PrivilegeList"});
    EXPECT_EQ(ut::childTags(written(PrivilegeGroup())), std::vector<std::string>{"PrivilegeList"});

    // Each read case gives a name, an optional setup that fills the record first, the XML, the
    // expected result of the read, a check, and optionally the exact report text the read prints.
    runReadCases<PrivilegeUser>({
        {"an empty element: nine lines, everything reset, the privileges emptied", fillUser,
         "<PrivilegeUser />", true,
         [](const PrivilegeUser& u) {
             EXPECT_EQ(u.getUserName(), "");
             EXPECT_EQ(u.getPassword(), "");
             EXPECT_EQ(u.getGroupName(), "");
             EXPECT_FALSE(u.getLockFlag());
             EXPECT_EQ(u.getLockTime(), 0);
             EXPECT_FALSE(u.getMultiLoginFlag());
             EXPECT_EQ(u.getDesc(), "");
             // fillUser left two privileges here, so a missing PrivilegeList clears the list
             // instead of keeping it. That is why the expected report ends with kListMissing after
             // the seven attribute lines.
             EXPECT_TRUE(u.getPrivilegeList().empty());
         },
         std::string("getProperty get UserName failed \n"
                     "getProperty get Password failed \n"
                     "getProperty get GroupName failed \n"
                     "getProperty get LockFlag failed \n"
                     "PrivilegeUserXml::parseDomainXmlNode get LockTime failed \n"
                     "getProperty get MultiLoginFlag failed \n"
                     "getProperty get Desc failed \n") +
             kListMissing},
        {"an empty PrivilegeList empties the privileges silently", fillUser,
         "<PrivilegeUser UserName=\"a\" Password=\"\" GroupName=\"g\" LockFlag=\"TRUE\" LockTime=\"-7\" "
         "MultiLoginFlag=\"1\" Desc=\"\"><PrivilegeList /></PrivilegeUser>",
         true,
         [](const PrivilegeUser& u) {
             // The attributes read like this: LockFlag "TRUE" reads as true, LockTime "-7" keeps
             // its sign, and MultiLoginFlag "1" reads as false. So this flag does not take 1 as
             // true.
             EXPECT_EQ(u.getUserName(), "a");
             EXPECT_TRUE(u.getLockFlag());
             EXPECT_EQ(u.getLockTime(), -7);
             EXPECT_FALSE(u.getMultiLoginFlag());
             // An empty PrivilegeList element still replaces the two privileges fillUser set,
             // leaving none, and prints no report.
             EXPECT_TRUE(u.getPrivilegeList().empty());
         }},
        {"only LockTime missing: its class-named line alone", {},
         "<PrivilegeUser UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"false\" MultiLoginFlag=\"false\" "
         "Desc=\"\"><PrivilegeList /></PrivilegeUser>",
         true, [](const PrivilegeUser& u) { EXPECT_EQ(u.getLockTime(), 0); },
         "PrivilegeUserXml::parseDomainXmlNode get LockTime failed \n"},
        {"items of any tag are privileges; only the first PrivilegeList counts", {},
         "<PrivilegeUser UserName=\"\" Password=\"\" GroupName=\"\" LockFlag=\"false\" LockTime=\"0\" "
         "MultiLoginFlag=\"false\" Desc=\"\">"
         "<PrivilegeList><Privilege Privilege=\"a\" Desc=\"\" HasDeviceFlag=\"false\" AllDeviceFlag=\"true\" />"
         "<Entry Privilege=\"b\" Desc=\"x\" HasDeviceFlag=\"true\" AllDeviceFlag=\"false\" /></PrivilegeList>"
         "<PrivilegeList><Privilege Privilege=\"c\" /></PrivilegeList></PrivilegeUser>",
         true,
         [](const PrivilegeUser& u) {
             // The second PrivilegeList, which holds "c", is never read, and the item tagged Entry
             // still counts. That gives exactly two privileges.
             ASSERT_EQ(u.getPrivilegeList().size(), 2u);
             EXPECT_EQ(u.getPrivilegeList()[0].getPrivilege(), "a");
             EXPECT_TRUE(u.getPrivilegeList()[0].getAllDeviceFlag());
             EXPECT_EQ(u.getPrivilegeList()[1].getPrivilege(), "b");
             // The registry sample table in UsersRegistryTest lists 225 for Privilege. So the
             // Entry-tagged item is still read as a Privilege record.
             EXPECT_EQ(u.getPrivilegeList()[1].getDomainType(), 225);
         }},
    });
    // The group report has three attribute lines in a fixed order, GroupName, Desc and
    // SupGroupName, followed by the two list lines. Desc is reported even though the check below
    // never looks at it.
    runReadCases<PrivilegeGroup>({
        {"an empty group element: five lines, privileges emptied",
         [](PrivilegeGroup& g) {
             g.setGroupName("g");
             g.setSupGroupName("root");
             g.setPrivilegeList({privilege("p", {})});
         },
         "<PrivilegeGroup />", true,
         [](const PrivilegeGroup& g) {
             EXPECT_EQ(g.getGroupName(), "");
             EXPECT_EQ(g.getSupGroupName(), "");
             EXPECT_TRUE(g.getPrivilegeList().empty());
         },
         std::string("getProperty get GroupName failed \n"
                     "getProperty get Desc failed \n"
                     "getProperty get SupGroupName failed \n") +
             kListMissing},
    });

    // Prefills two devices so each case shows whether a read keeps, replaces or clears the device
    // list.
    const auto withDevices = [](Privilege& p) { p.setDeviceList({"old1", "old2"}); };
    // AllDeviceFlag is "yes", and the first case expects it to read as false. So this flag does
    // not take "yes" as true.
    constexpr const char* kAttributes = "Privilege=\"p\" Desc=\"d\" HasDeviceFlag=\"true\" AllDeviceFlag=\"yes\"";
    // Third case, traced: the bare Device item adds nothing, Other is skipped because of its tag,
    // Device="" adds an empty entry, and d3 is added. The second DeviceList with d4 is ignored.
    // The result is {"", "d3"}, which replaces old1 and old2. A DeviceList with no Device items
    // (the second case) keeps the old devices instead.
    runReadCases<Privilege>({
        {"no DeviceList keeps the devices, silently", withDevices,
         std::string("<Privilege ") + kAttributes + " />", true,
         [](const Privilege& p) {
             EXPECT_EQ(p.getPrivilege(), "p");
             EXPECT_EQ(p.getDesc(), "d");
             EXPECT_TRUE(p.getHasDeviceFlag());
             EXPECT_FALSE(p.getAllDeviceFlag());
             // With no DeviceList child the prefilled devices survive and nothing is printed.
             // PrivilegeUser differs: a missing PrivilegeList empties its list and prints a
             // report.
             EXPECT_EQ(p.getDeviceList(), (std::vector<std::string>{"old1", "old2"}));
         }},
        {"a DeviceList without Device items keeps the devices", withDevices,
         std::string("<Privilege ") + kAttributes + "><DeviceList><Other Device=\"x\" /></DeviceList></Privilege>",
         true,
         [](const Privilege& p) { EXPECT_EQ(p.getDeviceList(), (std::vector<std::string>{"old1", "old2"})); }},
        {"items without the attribute add nothing, an empty text adds an entry; first DeviceList only",
         withDevices,
         std::string("<Privilege ") + kAttributes +
             "><DeviceList><Device /><Other Device=\"x\" /><Device Device=\"\" /><Device Device=\"d3\" />"
             "</DeviceList><DeviceList><Device Device=\"d4\" /></DeviceList></Privilege>",
         true, [](const Privilege& p) { EXPECT_EQ(p.getDeviceList(), (std::vector<std::string>{"", "d3"})); }},
        {"missing attributes are reported", {}, "<Privilege />", true,
         [](const Privilege& p) { EXPECT_EQ(p.getPrivilege(), ""); },
         "getProperty get Privilege failed \ngetProperty get Desc failed \n"
         "getProperty get HasDeviceFlag failed \ngetProperty get AllDeviceFlag failed \n"},
    });
    runReadCases<PrivilegeModule>({
        {"an empty module element reads silently as two empty texts",
         [](PrivilegeModule& m) {
             m.setModuleName("m");
             m.setPrivilegeID("7");
         },
         "<PrivilegeModule />", true,
         [](const PrivilegeModule& m) {
             // The module prints no report even though both attributes are missing, so an empty
             // element quietly resets both texts to empty.
             EXPECT_EQ(m.getModuleName(), "");
             EXPECT_EQ(m.getPrivilegeID(), "");
         }},
    });
}
