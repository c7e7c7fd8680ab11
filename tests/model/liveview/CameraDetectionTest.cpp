// The recorder's camera detection: service orders, searches over IP ranges,
// camera makers and smart configuration items.

#include <gtest/gtest.h>

#include <string>

#include "DetectServiceCtrlParam.h"
#include "DeviceDetectSearchParam.h"
#include "DeviceSearchParam.h"
#include "DomainVectorContainer.h"
#include "NVRManufacturer.h"
#include "RecordTestSupport.h"
#include "SmartConfigureParam.h"

using namespace rt;

namespace {
// Checks the camera detection records: service orders, IP search ranges, camera makers and smart
// configuration pairs, both as exact XML and through seeded reads. NVRManufacturer and
// SmartConfigureParam reads are strict. When a required attribute is missing, the read fails and
// emits a message naming the coder and the field; fields read earlier are already stored, and
// later ones keep their old values. The range helper builds one DeviceSearchParam from a begin
// address, an end address and a port. k32 and k33 are names of 32 and 33 characters, on either
// side of the length the maker name accepts.
DeviceSearchParam range(const char* begin, const char* end, int32_t port)
{
    DeviceSearchParam r;
    r.setDeviceIPBegin(begin);
    r.setDeviceIPEnd(end);
    r.setSearchDevicePort(port);
    return r;
}

const std::string k32(32, 'm');
const std::string k33(33, 'n');
} // namespace

TEST(CameraDetection, EdgeCases)
{
    // With no ranges, the DeviceSearchParamList wrapper is still written, and NetworkCardName
    // follows the two mode flags as an attribute.
    runWriteCases<DeviceDetectSearchParam>({
        {"no ranges: an empty DeviceSearchParamList, the card name among the attributes",
         [] {
             DeviceDetectSearchParam p;
             p.setUseIPRangesDetectMode(true);
             p.setNetworkCardName("eth1");
             return p;
         },
         "<DeviceDetectSearchParam UseBroadcastDetectMode=\"false\" UseIPRangesDetectMode=\"true\" "
         "NetworkCardName=\"eth1\">\n"
         "\t<DeviceSearchParamList />\n"
         "</DeviceDetectSearchParam>\n"},
    });

    runReadCases<DetectServiceCtrlParam>({
        {"no attributes: 0 and 0",
         [](DetectServiceCtrlParam& p) {
             // The seeded mode 1 and action 2 both read back as 0 when their attributes are
             // absent.
             p.setDetectServiceMode(1);
             p.setActionType(2);
         },
         "<DetectServiceCtrlParam />", true,
         [](const DetectServiceCtrlParam& p) {
             EXPECT_EQ(p.getDetectServiceMode(), 0);
             EXPECT_EQ(p.getActionType(), 0);
         }},
    });
    // This seeds the broadcast flag, one range and the card name eth0, so each case shows what a
    // read clears.
    const auto holds = [](DeviceDetectSearchParam& p) {
        p.setUseBroadcastDetectMode(true);
        p.setDeviceSearchParamList({range("10.0.0.1", "10.0.0.9", 80)});
        p.setNetworkCardName("eth0");
    };
    runReadCases<DeviceDetectSearchParam>({
        {"no DeviceSearchParamList: no ranges", holds,
         "<DeviceDetectSearchParam UseBroadcastDetectMode=\"TRUE\" UseIPRangesDetectMode=\"yes\" />", true,
         [](const DeviceDetectSearchParam& p) {
             // "TRUE" counts as true but "yes" as false. The missing list and card name clear the
             // seeded range and eth0.
             EXPECT_TRUE(p.getUseBroadcastDetectMode());
             EXPECT_FALSE(p.getUseIPRangesDetectMode());
             EXPECT_TRUE(p.getDeviceSearchParamList().empty());
             EXPECT_EQ(p.getNetworkCardName(), "");
         }},
        {"ranges of any tag", holds,
         "<DeviceDetectSearchParam NetworkCardName=\"br0\"><DeviceSearchParamList>"
         "<R DeviceIPBegin=\"192.168.0.2\" DeviceIPEnd=\"192.168.0.254\" SearchDevicePort=\"8000\" />"
         "<DeviceSearchParam DeviceIPBegin=\"not an address\" /></DeviceSearchParamList></DeviceDetectSearchParam>",
         true,
         [](const DeviceDetectSearchParam& p) {
             // Ranges come from element children of any tag, and addresses are stored as given
             // with no check of their form. The missing broadcast flag resets the seeded true to
             // false.
             ASSERT_EQ(p.getDeviceSearchParamList().size(), 2u);
             EXPECT_EQ(p.getDeviceSearchParamList()[0].getDeviceIPEnd(), "192.168.0.254");
             EXPECT_EQ(p.getDeviceSearchParamList()[0].getSearchDevicePort(), 8000);
             EXPECT_EQ(p.getDeviceSearchParamList()[1].getDeviceIPBegin(), "not an address");
             EXPECT_FALSE(p.getUseBroadcastDetectMode());
             EXPECT_EQ(p.getNetworkCardName(), "br0");
         }},
    });

    const auto holdsMaker = [](NVRManufacturer& m) {
        m.setManufacturerFlag(1);
        m.setManufacturerPort(80);
        m.setManufacturerName("old");
    };
    runReadCases<NVRManufacturer>({
        {"a name of 32 characters is taken whole", holdsMaker,
         "<NVRManufacturer ManufacturerFlag=\"2\" ManufacturerPort=\"8000\" ManufacturerName=\"" + k32 + "\" />",
         true, [](const NVRManufacturer& m) { EXPECT_EQ(std::string(m.getManufacturerName()), k32); }},
        {"a name of 33 characters is passed over, the read succeeds", holdsMaker,
         "<NVRManufacturer ManufacturerFlag=\"2\" ManufacturerPort=\"8000\" ManufacturerName=\"" + k33 + "\" />",
         true,
         [](const NVRManufacturer& m) {
             // A 33-character name is skipped without failing the read, so the seeded "old" stays
             // while the port 8000 is still taken.
             EXPECT_STREQ(m.getManufacturerName(), "old");
             EXPECT_EQ(m.getManufacturerPort(), 8000);
         }},
        {"no port: fails, the flag already taken", holdsMaker,
         "<NVRManufacturer ManufacturerFlag=\"2\" ManufacturerName=\"new\" />", false,
         [](const NVRManufacturer& m) {
             // Fields are read in the order flag, port, name, and the first missing one stops the
             // read. Flag 2 is already stored, while the port and name keep their seeded 80 and
             // "old".
             EXPECT_EQ(m.getManufacturerFlag(), 2);
             EXPECT_EQ(m.getManufacturerPort(), 80);
             EXPECT_STREQ(m.getManufacturerName(), "old");
         },
         "NVRManufacturerXml::parseDomainXmlNode get ManufacturerPort failed \n"},
        {"no flag", holdsMaker, "<NVRManufacturer />", false,
         [](const NVRManufacturer& m) { EXPECT_EQ(m.getManufacturerFlag(), 1); },
         "NVRManufacturerXml::parseDomainXmlNode get ManufacturerFlag failed \n"},
        {"no name", holdsMaker, "<NVRManufacturer ManufacturerFlag=\"x\" ManufacturerPort=\"\" />", false,
         [](const NVRManufacturer& m) {
             // Flag "x" and an empty Port still count as present and read 0; only the missing name
             // fails the read.
             EXPECT_EQ(m.getManufacturerFlag(), 0);
             EXPECT_EQ(m.getManufacturerPort(), 0);
         },
         "NVRManufacturerXml::parseDomainXmlNode get ManufacturerName failed \n"},
    });
    runReadCases<SmartConfigureParam>({
        {"no Value: fails once, the name taken", {}, "<SmartConfigureParam Name=\"n\" />", false,
         [](const SmartConfigureParam& p) { EXPECT_EQ(p.getName(), "n"); },
         "SmartConfigureParamXml::parseDomainXmlNode get Value failed \n"},
        {"empty texts are there", {}, "<SmartConfigureParam Name=\"\" Value=\"\" />", true,
         [](const SmartConfigureParam&) {}},
    });
}

TEST(CameraDetection, MakerNameAndStrictLists)
{
    NVRManufacturer m;
    // The setter returns false for null and for a 33-character text, and keeps the previous name.
    // A copy carries that name into its printed form.
    EXPECT_TRUE(m.setManufacturerName("abc"));
    EXPECT_FALSE(m.setManufacturerName(nullptr));
    EXPECT_FALSE(m.setManufacturerName(k33.c_str()));
    EXPECT_STREQ(m.getManufacturerName(), "abc");
    NVRManufacturer copy(m);
    EXPECT_STREQ(copy.getManufacturerName(), "abc");
    EXPECT_EQ(written(copy),
              "<NVRManufacturer ManufacturerFlag=\"0\" ManufacturerPort=\"0\" ManufacturerName=\"abc\" />\n");

    // A list whose second item lacks Name fails as a whole: one message, the
    // container keeps what it held.
    DomainVectorContainer<SmartConfigureParam> list;
    list.domainList().resize(1);
    list.domainList()[0].setName("kept");
    {
        Output out;
        EXPECT_FALSE(virtualRead<SmartConfigureParam>(
            "<SmartConfigureParamList><SmartConfigureParam Name=\"a\" Value=\"1\" /><SmartConfigureParam Value=\"2\" />"
            "<SmartConfigureParam Name=\"c\" Value=\"3\" /></SmartConfigureParamList>",
            list));
        EXPECT_EQ(out.take(), "SmartConfigureParamXml::parseDomainXmlNode get Name failed \n");
    }
    // The first child parsed correctly, yet the container still holds only its seeded item, so
    // parsed items reach the container only when the whole list succeeds.
    ASSERT_EQ(list.domainList().size(), 1u);
    EXPECT_EQ(list.domainList()[0].getName(), "kept");

    // Through the virtual single path a failed read keeps what it took.
    SmartConfigureParam one;
    {
        Output out;
        EXPECT_FALSE(virtualRead<SmartConfigureParam>("<SmartConfigureParam Name=\"n\" />", one));
    }
    EXPECT_EQ(one.getName(), "n");

    // Copies own their ranges.
    DeviceDetectSearchParam p;
    p.setDeviceSearchParamList({range("a", "b", 1), range("c", "d", 2)});
    DeviceDetectSearchParam c(p);
    // Clearing the source after the copy leaves the copy's two ranges intact, together with its
    // own type id 5009.
    p.setDeviceSearchParamList({});
    ASSERT_EQ(c.getDeviceSearchParamList().size(), 2u);
    EXPECT_EQ(c.getDeviceSearchParamList()[1].getDeviceIPEnd(), "d");
    EXPECT_EQ(c.getDomainType(), 5009);
}
