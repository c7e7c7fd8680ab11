// Serial peripherals with on-screen overlay: CashRegistersParam and
// ScanRegistersParam.

#include <gtest/gtest.h>

#include "CashRegistersParam.h"
#include "RecordTestSupport.h"
#include "ScanRegistersParam.h"

using namespace rt;

namespace {
// Builds an ExternInterface with the given type and an RS485Device that has a port name and baud
// 19200; the other port fields stay at their defaults.
ExternInterface interfaceOn(const char* comName, int type)
{
    ExternInterface e;
    e.setInterfaceType(type);
    RS485Device d;
    d.setComName(comName);
    d.setBaudRate(19200);
    e.setRS485Device(d);
    return e;
}
} // namespace

TEST(SerialPeripherals, EdgeCases)
{
    // Even at defaults, the record writes five attributes, an empty OSDCameraList and a full
    // ExternInterface with its nested RS485Device.
    runWriteCases<CashRegistersParam>({
        {"default", [] { return CashRegistersParam(); },
         "<CashRegistersParam EnableFlag=\"false\" OSDTopX=\"0\" OSDTopY=\"0\" OSDLanguage=\"0\" Model=\"0\">\n"
         "\t<OSDCameraList />\n"
         "\t<ExternInterface InterfaceType=\"0\">\n"
         "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
         "FlowControl=\"0\" />\n"
         "\t</ExternInterface>\n"
         "</CashRegistersParam>\n"},
    });
    // ScanRegistersParam has DisplayNum where CashRegistersParam has OSDLanguage and Model. Each
    // camera number becomes an OSDCamera element with an attribute of the same name, in list
    // order.
    runWriteCases<ScanRegistersParam>({
        {"cameras 1, 2 and 5 in order",
         [] {
             ScanRegistersParam s;
             s.setEnableFlag(true);
             s.setDisplayNum(4);
             s.setOSDCameraList({1, 2, 5});
             return s;
         },
         "<ScanRegistersParam EnableFlag=\"true\" OSDTopX=\"0\" OSDTopY=\"0\" DisplayNum=\"4\">\n"
         "\t<OSDCameraList>\n"
         "\t\t<OSDCamera OSDCamera=\"1\" />\n"
         "\t\t<OSDCamera OSDCamera=\"2\" />\n"
         "\t\t<OSDCamera OSDCamera=\"5\" />\n"
         "\t</OSDCameraList>\n"
         "\t<ExternInterface InterfaceType=\"0\">\n"
         "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
         "FlowControl=\"0\" />\n"
         "\t</ExternInterface>\n"
         "</ScanRegistersParam>\n"},
    });

    // Preloading cameras {3, 4} shows whether each read keeps or replaces them.
    const auto holdsCameras = [](ScanRegistersParam& s) { s.setOSDCameraList({3, 4}); };
    // A missing or empty OSDCameraList keeps the cameras, but OSDCamera elements that all lack the
    // attribute empty the list.
    runReadCases<ScanRegistersParam>({
        {"cameras read back in order", {},
         "<ScanRegistersParam><OSDCameraList><OSDCamera OSDCamera=\"1\" /><OSDCamera OSDCamera=\"2\" />"
         "<OSDCamera OSDCamera=\"5\" /></OSDCameraList></ScanRegistersParam>",
         true,
         [](const ScanRegistersParam& s) { EXPECT_EQ(s.getOSDCameraList(), (std::vector<int32_t>{1, 2, 5})); }},
        {"no OSDCameraList keeps the cameras", holdsCameras, "<ScanRegistersParam DisplayNum=\"2\" />", true,
         [](const ScanRegistersParam& s) {
             EXPECT_EQ(s.getDisplayNum(), 2);
             EXPECT_EQ(s.getOSDCameraList(), (std::vector<int32_t>{3, 4}));
         }},
        {"an empty OSDCameraList keeps the cameras", holdsCameras,
         "<ScanRegistersParam><OSDCameraList /></ScanRegistersParam>", true,
         [](const ScanRegistersParam& s) { EXPECT_EQ(s.getOSDCameraList(), (std::vector<int32_t>{3, 4})); }},
        {"items that all lack the attribute empty it", holdsCameras,
         "<ScanRegistersParam><OSDCameraList><OSDCamera /><OSDCamera /></OSDCameraList></ScanRegistersParam>", true,
         [](const ScanRegistersParam& s) { EXPECT_TRUE(s.getOSDCameraList().empty()); }},
    });

    const auto attached = [](CashRegistersParam& c) { c.setExternInterface(interfaceOn("COM1", 3)); };
    // A missing ExternInterface keeps the whole member. EnableFlag "TRUE" reads as true regardless
    // of case, while "1" reads as false and clears a preset true.
    runReadCases<CashRegistersParam>({
        {"no ExternInterface keeps the whole member", attached, "<CashRegistersParam Model=\"2\" />", true,
         [](const CashRegistersParam& c) {
             EXPECT_EQ(c.getModel(), 2);
             EXPECT_EQ(c.getExternInterface().getInterfaceType(), 3);
             EXPECT_EQ(c.getExternInterface().getRS485Device().getComName(), "COM1");
             EXPECT_EQ(c.getExternInterface().getRS485Device().getBaudRate(), 19200);
         }},
        {"an ExternInterface without RS485Device resets the port", attached,
         "<CashRegistersParam><ExternInterface InterfaceType=\"7\" /></CashRegistersParam>", true,
         [](const CashRegistersParam& c) {
             // A present ExternInterface replaces the member as a whole, so without an RS485Device
             // child the port falls back to an empty name and 0 baud, while the member's type id
             // stays 131.
             EXPECT_EQ(c.getExternInterface().getInterfaceType(), 7);
             EXPECT_EQ(c.getExternInterface().getRS485Device().getComName(), "");
             EXPECT_EQ(c.getExternInterface().getRS485Device().getBaudRate(), 0);
             EXPECT_EQ(c.getExternInterface().getDomainType(), 131);
         }},
        {"EnableFlag in capitals", {}, "<CashRegistersParam EnableFlag=\"TRUE\" />", true,
         [](const CashRegistersParam& c) { EXPECT_TRUE(c.getEnableFlag()); }},
        {"EnableFlag 1 is false", [](CashRegistersParam& c) { c.setEnableFlag(true); },
         "<CashRegistersParam EnableFlag=\"1\" />", true,
         [](const CashRegistersParam& c) { EXPECT_FALSE(c.getEnableFlag()); }},
    });

    CashRegistersParam cash;
    ScanRegistersParam scan;
    Node node = newNode("X");
    // Each mapper rejects the other record type, and a rejected write leaves the node untouched.
    EXPECT_FALSE(virtualWrite<CashRegistersParam>(scan, node));
    EXPECT_FALSE(virtualWrite<ScanRegistersParam>(cash, node));
    EXPECT_EQ(print(node), "<X />\n");

    // Assignment keeps the member's own type id.
    cash.setExternInterface(interfaceOn("COM9", 1));
    CashRegistersParam copy;
    // The copy keeps its own type id 66 and copies the nested interface with its type id 131 and
    // its port name.
    copy = cash;
    EXPECT_EQ(copy.getDomainType(), 66);
    EXPECT_EQ(copy.getExternInterface().getDomainType(), 131);
    EXPECT_EQ(copy.getExternInterface().getRS485Device().getComName(), "COM9");
}
