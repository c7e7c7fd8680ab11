// Serial ports: RS232Param, RS232DeviceInfo, RS485Device, RS485DeviceInfo,
// RS485Info and UARTParam.

#include <gtest/gtest.h>

#include "DomainVectorContainer.h"
#include "RS232DeviceInfo.h"
#include "RS232Param.h"
#include "RS485Device.h"
#include "RS485DeviceInfo.h"
#include "RS485Info.h"
#include "RecordTestSupport.h"
#include "UARTParam.h"

using namespace rt;

TEST(SerialPorts, EdgeCases)
{
    // RS485Device writes seven attributes in a fixed order. Negative numbers such as ComId -5 and
    // Parity -1 are written with their sign.
    runWriteCases<RS485Device>({
        {"default: seven attributes in order", [] { return RS485Device(); },
         "<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" "
         "FlowControl=\"0\" />\n"},
        {"negative numbers as they are",
         [] {
             RS485Device d;
             d.setComId(-5);
             d.setParity(-1);
             return d;
         },
         "<RS485Device ComId=\"-5\" ComName=\"\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"-1\" "
         "FlowControl=\"0\" />\n"},
    });
    // RS232Param writes six numbers, RS232DeviceInfo writes Name before ComId, and RS485Info
    // writes DataLen and Type.
    runWriteCases<RS232Param>({
        {"six numbers", [] { return RS232Param(); },
         "<RS232Param ComId=\"0\" Function=\"0\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"},
    });
    runWriteCases<RS232DeviceInfo>({{"name, then port", [] { return RS232DeviceInfo(); },
                                     "<RS232DeviceInfo Name=\"\" ComId=\"0\" />\n"}});
    runWriteCases<RS485Info>({{"two numbers", [] { return RS485Info(); }, "<RS485Info DataLen=\"0\" Type=\"0\" />\n"}});

    // The presets show which fields a read with absent attributes clears.
    const auto holds = [](RS485Device& d) {
        d.setComName("COM2");
        d.setFlowControl(3);
        d.setBaudRate(4800);
    };
    // An absent ComName or FlowControl resets it to an empty string or 0 rather than keeping the
    // preset, and BaudRate 9600 replaces 4800.
    runReadCases<RS485Device>({
        {"no ComName and no FlowControl reset them", holds, "<RS485Device BaudRate=\"9600\" />", true,
         [](const RS485Device& d) {
             EXPECT_EQ(d.getComName(), "");
             EXPECT_EQ(d.getFlowControl(), 0);
             EXPECT_EQ(d.getBaudRate(), 9600);
         }},
        {"negative numbers read back", {}, "<RS485Device ComId=\"-5\" Parity=\"-1\" />", true,
         [](const RS485Device& d) {
             EXPECT_EQ(d.getComId(), -5);
             EXPECT_EQ(d.getParity(), -1);
         }},
    });

    // The two device-info records have the same shape but types of their own.
    RS232DeviceInfo rs232;
    RS485DeviceInfo rs485;
    Node node = newNode("X");
    // Each device-info mapper checks the concrete type, so writing one record through the other's
    // mapper fails and leaves the node untouched.
    EXPECT_FALSE(virtualWrite<RS485DeviceInfo>(rs232, node));
    EXPECT_FALSE(virtualWrite<RS232DeviceInfo>(rs485, node));
    EXPECT_EQ(print(node), "<X />\n");
    // A read through the wrong mapper fails and leaves the name empty. The same text through the
    // matching mapper fills both fields.
    EXPECT_FALSE(virtualRead<RS485DeviceInfo>("<RS485DeviceInfo Name=\"a\" />", rs232));
    EXPECT_EQ(rs232.getName(), "");
    EXPECT_TRUE(virtualRead<RS485DeviceInfo>("<RS485DeviceInfo Name=\"a\" ComId=\"2\" />", rs485));
    EXPECT_EQ(rs485.getName(), "a");
    EXPECT_EQ(rs485.getComId(), 2);
}

TEST(SerialPorts, Lists)
{
    DomainVectorContainer<RS232Param> list;
    // List children are not matched by tag, so A and B each become an RS232Param, and attributes
    // they lack read as 0.
    ASSERT_TRUE(virtualRead<RS232Param>(
        "<RS232ParamList><RS232Param ComId=\"1\" /><A ComId=\"2\" /><B Function=\"3\" /></RS232ParamList>", list));
    ASSERT_EQ(list.domainList().size(), 3u);
    EXPECT_EQ(list.domainList()[1].getComId(), 2);
    EXPECT_EQ(list.domainList()[2].getFunction(), 3);
    // An empty list element clears the three entries already held.
    ASSERT_TRUE(virtualRead<RS232Param>("<RS232ParamList />", list));
    EXPECT_TRUE(list.domainList().empty());

    std::vector<UARTParam> uarts(2);
    uarts[0].setDeviceName("/dev/ttyS0");
    uarts[0].setBaudRate(9600);
    uarts[1].setDeviceName("/dev/ttyS1");
    uarts[1].setStopBits(2);
    uarts[1].setParity(-1);
    // Writes two UARTParam records under the given list name, in vector order, as a round-trip
    // source.
    const std::string text = writtenList(uarts, "UARTParamList");
    EXPECT_EQ(text,
              "<UARTParamList>\n"
              "\t<UARTParam DeviceName=\"/dev/ttyS0\" BaudRate=\"9600\" DataBits=\"0\" StopBits=\"0\" Parity=\"0\" />\n"
              "\t<UARTParam DeviceName=\"/dev/ttyS1\" BaudRate=\"0\" DataBits=\"0\" StopBits=\"2\" Parity=\"-1\" />\n"
              "</UARTParamList>\n");
    std::vector<UARTParam> back;
    Node node = element(text);
    // Reading into a plain vector rebuilds the entries in document order, and the loop compares
    // every written field pairwise.
    ASSERT_TRUE(UARTParamXml().parseDomainXmlNode(node, back));
    ASSERT_EQ(back.size(), 2u);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].getDeviceName(), uarts[i].getDeviceName());
        EXPECT_EQ(back[i].getBaudRate(), uarts[i].getBaudRate());
        EXPECT_EQ(back[i].getDataBits(), uarts[i].getDataBits());
        EXPECT_EQ(back[i].getStopBits(), uarts[i].getStopBits());
        EXPECT_EQ(back[i].getParity(), uarts[i].getParity());
    }
}
