// Serial PTZ lines and keyboards: PTZParam, PTZParamEx, PTZKeyboardParam and
// PTZProtocol.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PTZKeyboardParam.h"
#include "PTZParam.h"
#include "PTZParamEx.h"
#include "PTZProtocol.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Builds a line that sets only the channel and the baud rate, so lists can be told apart by
// channel.
PTZParam line(int channel, int baud)
{
    PTZParam p;
    p.setChannelId(channel);
    p.setBaudRate(baud);
    return p;
}

// Builds an interface with the given type and an RS485 device at the given baud rate. The device
// is filled before it is handed to the setter.
ExternInterface rs485(int interfaceType, int baud)
{
    ExternInterface e;
    e.setInterfaceType(interfaceType);
    RS485Device port;
    port.setBaudRate(baud);
    e.setRS485Device(port);
    return e;
}
} // namespace

TEST(SerialPtz, Records)
{
    const PTZParam p;
    EXPECT_EQ(p.getDomainType(), 245);
    EXPECT_FALSE(p.getPTZEnableFlag());
    // A bitwise OR of the eight getters is 0 only when every one of them is 0, so this one
    // expectation checks all the integer defaults.
    EXPECT_EQ(p.getChannelId() | p.getPTZDeviceId() | p.getPTZProtocol() | p.getComId() | p.getBaudRate() |
                  p.getDataBits() | p.getStopBits() | p.getParity(),
              0);
    EXPECT_EQ(PTZParamEx().getDomainType(), 246);

    PTZKeyboardParam keyboard;
    keyboard.setEnableFlag(true);
    keyboard.setExternInterface(rs485(2, 4800));
    PTZKeyboardParam other;
    // Assignment must carry the nested interface and its RS485 device, shown by type 2 and baud
    // 4800 on the target.
    other = keyboard;
    EXPECT_EQ(other.getDomainType(), 241);
    EXPECT_TRUE(other.getEnableFlag());
    EXPECT_EQ(other.getExternInterface().getInterfaceType(), 2);
    EXPECT_EQ(other.getExternInterface().getRS485Device().getBaudRate(), 4800);
}

TEST(SerialPtz, Mappings)
{
    // The setup stores three lines, so an empty list after reading shows that a missing
    // PTZParamList clears the lines. The two attributes are still read.
    runReadCases<PTZParamEx>({
        {"no line list: none left", [](PTZParamEx& e) { e.setPTZParamList({line(1, 1), line(2, 2), line(3, 3)}); },
         "<PTZParamEx InternalPTZId=\"2\" PTZType=\"1\" />", true,
         [](const PTZParamEx& e) {
             EXPECT_TRUE(e.getPTZParamList().empty());
             EXPECT_EQ(e.getInternalPTZId(), 2);
             EXPECT_EQ(e.getPTZType(), 1);
         }},
        {"lines of any tag; only the first line list is read", {},
         "<PTZParamEx><PTZParamList><PTZParam ChannelId=\"1\" /><Line ChannelId=\"2\" /></PTZParamList>"
         "<PTZParamList><PTZParam ChannelId=\"9\" /></PTZParamList></PTZParamEx>",
         true,
         [](const PTZParamEx& e) {
             // Two lines come from the first list, tagged PTZParam and Line; the second list with
             // ChannelId 9 is ignored.
             ASSERT_EQ(e.getPTZParamList().size(), 2u);
             EXPECT_EQ(e.getPTZParamList()[0].getChannelId(), 1);
             EXPECT_EQ(e.getPTZParamList()[1].getChannelId(), 2);
         }},
    });
    // No lines: the two attributes and an empty list element, read back empty.
    PTZParamEx empty;
    empty.setPTZType(3);
    const std::string emptyText = written(empty);
    // With no lines, the empty list element is still written as a child, so the record is not
    // written as a self-closing element.
    EXPECT_EQ(emptyText, "<PTZParamEx InternalPTZId=\"0\" PTZType=\"3\">\n\t<PTZParamList />\n</PTZParamEx>\n");
    PTZParamEx emptyBack;
    emptyBack.setPTZParamList({line(1, 1)});
    // The target already holds one line, so the empty list after reading comes from the empty list
    // element in the text.
    ASSERT_TRUE(readInto(emptyText, emptyBack));
    EXPECT_TRUE(emptyBack.getPTZParamList().empty());

    // The first case reads into an untouched record. The second case stores an enabled flag and an
    // interface, and expects the missing EnableFlag to read false while the interface stays as it
    // was.
    runReadCases<PTZKeyboardParam>({
        {"no interface child into a fresh record: the default interface", {},
         "<PTZKeyboardParam EnableFlag=\"true\" />", true,
         [](const PTZKeyboardParam& k) {
             EXPECT_TRUE(k.getEnableFlag());
             EXPECT_EQ(k.getExternInterface().getInterfaceType(), 0);
         }},
        {"no interface child: the interface stays",
         [](PTZKeyboardParam& k) {
             k.setEnableFlag(true);
             k.setExternInterface(rs485(3, 9600));
         },
         "<PTZKeyboardParam />", true,
         [](const PTZKeyboardParam& k) {
             EXPECT_FALSE(k.getEnableFlag());
             EXPECT_EQ(k.getExternInterface().getInterfaceType(), 3);
             EXPECT_EQ(k.getExternInterface().getRS485Device().getBaudRate(), 9600);
         }},
        {"an interface child replaces the interface; what it lacks takes its defaults",
         [](PTZKeyboardParam& k) { k.setExternInterface(rs485(3, 9600)); },
         "<PTZKeyboardParam><ExternInterface InterfaceType=\"1\" /></PTZKeyboardParam>", true,
         [](const PTZKeyboardParam& k) {
             // The third case expects the child to replace the whole interface, so the stored baud
             // of 9600 becomes 0 because the child has no RS485 device.
             EXPECT_EQ(k.getExternInterface().getInterfaceType(), 1);
             EXPECT_EQ(k.getExternInterface().getRS485Device().getBaudRate(), 0);
         }},
    });
    // The setup stores a name, so the empty name after reading comes from the missing attribute.
    // The name is then written as an empty attribute, not left out.
    runReadCases<PTZProtocol>({
        {"no name reads empty", [](PTZProtocol& p) { p.setProtocolName("PELCO"); },
         "<PTZProtocol ProtocolId=\"3\" />", true,
         [](const PTZProtocol& p) {
             EXPECT_EQ(p.getProtocolId(), 3);
             EXPECT_EQ(p.getProtocolName(), "");
             EXPECT_EQ(written(p), "<PTZProtocol ProtocolId=\"3\" ProtocolName=\"\" />\n");
         }},
    });
    // A line written and read back.
    PTZParam p = line(4, 9600);
    p.setPTZEnableFlag(true);
    const std::string text = written(p);
    // The attribute order is fixed, and the flag is written as the word true.
    EXPECT_EQ(text, "<PTZParam PTZEnableFlag=\"true\" ChannelId=\"4\" PTZDeviceId=\"0\" PTZProtocol=\"0\" "
                    "ComId=\"0\" BaudRate=\"9600\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n");
    PTZParam back;
    ASSERT_TRUE(readInto(text, back));
    // Comparing the written texts checks all nine attributes of the round trip at once.
    EXPECT_EQ(written(back), text);

    // A line set is no line.
    PTZParamEx set;
    Node node = newNode("PTZParamEx");
    // Writing through the PTZParam mapper with a PTZParamEx record fails and leaves the node with
    // no attributes and no children.
    EXPECT_FALSE(virtualWrite<PTZParam>(set, node));
    EXPECT_EQ(print(node), "<PTZParamEx />\n");
    EXPECT_FALSE(virtualRead<PTZParam>("<PTZParamEx PTZType=\"2\" />", set));
    // PTZType stays 0 rather than 2, so the refused read changed nothing.
    EXPECT_EQ(set.getPTZType(), 0);
}
