// MachineInfo: fifteen attributes, every one required on reading.

#include <gtest/gtest.h>

#include <string>

#include "DomainVectorContainer.h"
#include "MachineInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Every attribute of a machine element but `left` (none left out for null).
std::string machineElement(const char* left = nullptr, const char* deviceType = "7")
{
    // The attributes in the order the reader takes them. The missing-attribute cases depend on
    // this order to show which fields were already read.
    const std::pair<const char*, std::string> attributes[] = {
        {"DeviceType", deviceType},      {"ManufacturerId", "m1"},  {"ManufacturerName", "maker"},
        {"ProductModel", "IPC-1"},       {"ProductDescription", "camera"},
        {"HardwareModel", "hw"},         {"HardwareCode", "c"},     {"HardwareDescription", "d"},
        {"ProgramDir", "/opt/app"},      {"LogDir", "/var/log"},    {"MACAddress1", "00:11:22:33:44:55"},
        {"MACAddress2", ""},             {"BarCode", ""},           {"SN", "S123"},
        {"ProductionTime", "2014-01-02"},
    };
    // Appends every attribute except the one named by `left`. For example, machineElement("SN")
    // has the other fourteen. The default deviceType of "7" lets a case tell a read value from the
    // held 1.
    std::string text = "<MachineInfo";
    for (const auto& [name, value] : attributes)
        if (left == nullptr || std::string(name) != left)
            text += std::string(" ") + name + "=\"" + value + "\"";
    return text + " />";
}

// Sets four fields to values the read cases can recognise. A field still holding one of these
// values after a read was not overwritten.
void machineHeld(MachineInfo& r)
{
    r.setDeviceType(1);
    r.setBarCode("old-bar");
    r.setSerialNumber("old-sn");
    r.setProductionTime("old-time");
}
} // namespace

TEST(MachineInfo, EdgeCases)
{
    // The default record writes all fifteen attributes, with DeviceType 0 and empty text for the
    // other fourteen.
    const std::string defaults =
        "<MachineInfo DeviceType=\"0\" ManufacturerId=\"\" ManufacturerName=\"\" ProductModel=\"\" "
        "ProductDescription=\"\" HardwareModel=\"\" HardwareCode=\"\" HardwareDescription=\"\" ProgramDir=\"\" "
        "LogDir=\"\" MACAddress1=\"\" MACAddress2=\"\" BarCode=\"\" SN=\"\" ProductionTime=\"\" />\n";
    runWriteCases<MachineInfo>({
        {"default: type 0 and fourteen empty texts", [] { return MachineInfo(); }, defaults},
    });

    // A read that succeeds must reproduce the default text. Empty text values count as present,
    // not as missing.
    runReadCases<MachineInfo>({
        {"the default element reads back", machineHeld, defaults, true,
         [&defaults](const MachineInfo& r) { EXPECT_EQ(written(r), defaults); }},
        {"all present, empty texts accepted", machineHeld, machineElement(), true,
         [](const MachineInfo& r) {
             EXPECT_EQ(r.getDeviceType(), 7);
             EXPECT_EQ(r.getMACAddress1(), "00:11:22:33:44:55");
             EXPECT_EQ(r.getBarCode(), "");
             EXPECT_EQ(r.getSerialNumber(), "S123");
             EXPECT_EQ(r.getProductionTime(), "2014-01-02");
         }},
        {"no SN: the fields before it are read, the rest kept", machineHeld, machineElement("SN"), false,
         [](const MachineInfo& r) {
             // Reading stops at the first missing attribute. Fields before SN are overwritten, so
             // BarCode goes from "old-bar" to "". SN and ProductionTime keep their held values,
             // the result is false and one line is printed.
             EXPECT_EQ(r.getDeviceType(), 7);
             EXPECT_EQ(r.getLogDir(), "/var/log");
             EXPECT_EQ(r.getBarCode(), "");
             EXPECT_EQ(r.getSerialNumber(), "old-sn");
             EXPECT_EQ(r.getProductionTime(), "old-time");
         },
         "MachineInfoXml::parseDomainXmlNode get SN failed \n"},
        {"no DeviceType: fails at once, nothing changed", machineHeld, machineElement("DeviceType"), false,
         [](const MachineInfo& r) {
             // DeviceType comes first, so the read fails before any field changes. DeviceType
             // stays 1, BarCode stays "old-bar" and ManufacturerId stays at its default.
             EXPECT_EQ(r.getDeviceType(), 1);
             EXPECT_EQ(r.getManufacturerId(), "");
             EXPECT_EQ(r.getBarCode(), "old-bar");
         },
         "MachineInfoXml::parseDomainXmlNode get DeviceType failed \n"},
        {"a DeviceType without digits reads 0 and the read goes on", machineHeld,
         machineElement(nullptr, "abc"), true,
         [](const MachineInfo& r) {
             // A DeviceType with no digits does not count as missing. It reads as 0 and the later
             // attributes are still read.
             EXPECT_EQ(r.getDeviceType(), 0);
             EXPECT_EQ(r.getProductionTime(), "2014-01-02");
         }},
        {"\"SerialNumber\" is not the attribute", machineHeld,
         "<MachineInfo DeviceType=\"1\" ManufacturerId=\"\" ManufacturerName=\"\" ProductModel=\"\" "
         "ProductDescription=\"\" HardwareModel=\"\" HardwareCode=\"\" HardwareDescription=\"\" ProgramDir=\"\" "
         "LogDir=\"\" MACAddress1=\"\" MACAddress2=\"\" BarCode=\"\" SerialNumber=\"x\" ProductionTime=\"\" />",
         false, [](const MachineInfo& r) { EXPECT_EQ(r.getSerialNumber(), "old-sn"); },
         "MachineInfoXml::parseDomainXmlNode get SN failed \n"},
    });

    // A list whose second item lacks LogDir: one line, false, the container
    // keeps what it held.
    DomainVectorContainer<MachineInfo> list;
    // The container starts with one record marked "kept". The second item lacks LogDir, so the
    // list read fails and prints one line. The container keeps its single original record rather
    // than taking the first parsed item.
    list.domainList().resize(1);
    list.domainList()[0].setBarCode("kept");
    std::string printed;
    bool ok = virtualReadPrinted<MachineInfo>("<MachineInfoList>" + machineElement() + machineElement("LogDir") +
                                      machineElement() + "</MachineInfoList>",
                                  list, printed);
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, "MachineInfoXml::parseDomainXmlNode get LogDir failed \n");
    ASSERT_EQ(list.domainList().size(), 1u);
    EXPECT_EQ(list.domainList()[0].getBarCode(), "kept");
}
