// HardwareInfo: 22 child elements, each a record or a list of another area.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "HardwareInfo.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// The default form: nine empty lists and thirteen records with their own
// default attributes and children.
const std::string kHardwareDefault =
    "<HardwareInfo>\n"
    "\t<GPIOAlarmInList />\n"
    "\t<GPIOAlarmOutList />\n"
    "\t<GPIOLEDList />\n"
    "\t<PIRAlarmList />\n"
    "\t<GPIOABFList />\n"
    "\t<RS232List />\n"
    "\t<RS485List />\n"
    "\t<PTZParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\" "
    "CtrlType=\"0\">\n\t\t<PTZParamList />\n\t</PTZParam>\n"
    "\t<VirtualUARTList />\n"
    "\t<VirtualAlarmIn VirtualUARTId=\"0\">\n\t\t<GPIOSignalConfigItemList />\n\t</VirtualAlarmIn>\n"
    "\t<VirtualAlarmOut VirtualUARTId=\"0\">\n\t\t<GPIOSignalConfigItemList />\n\t</VirtualAlarmOut>\n"
    "\t<VirtualPTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\" "
    "VirtualPTZType=\"0\">\n\t\t<VirtualPTZParamList />\n\t</VirtualPTZ>\n"
    "\t<FisheyePTZ InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" OSDSupportFlag=\"false\">\n"
    "\t\t<FisheyePTZParamList />\n\t</FisheyePTZ>\n"
    "\t<GPIOHMotorOriginCheckList />\n"
    "\t<GPIOVMotorOriginCheckList />\n"
    "\t<PTZControlDeviceList />\n"
    "\t<PTZControlDeviceParam InternalFlag=\"false\" ThreeDimensionalPositioningFlag=\"false\" "
    "OSDSupportFlag=\"false\">\n\t\t<PTZControlDeviceParamList />\n\t</PTZControlDeviceParam>\n"
    "\t<AudioInterphoneConfigure SupportFlag=\"false\" ChannelId=\"0\" DoubleAudioFlag=\"false\" />\n"
    "\t<AudioInTypeAbility SupportFlag=\"false\">\n\t\t<AudioInTypeList />\n\t</AudioInTypeAbility>\n"
    "\t<AudioOutTypeAbility SupportFlag=\"false\">\n\t\t<AudioOutTypeList />\n\t</AudioOutTypeAbility>\n"
    "\t<DiskAbility>\n\t\t<FileSystemList />\n\t\t<DiskAttributeExList />\n\t\t<DiskSummaryInfoList />\n"
    "\t\t<RaidAbility SupportRaid=\"false\" SupportGlobalDisk=\"false\" MaxRaidNumber=\"0\" "
    "SupportDiskSleep=\"false\" AutoRebuild=\"false\">\n\t\t\t<RaidLevelList />\n\t\t</RaidAbility>\n"
    "\t</DiskAbility>\n"
    "\t<NetworkAbility NetworkCardNum=\"0\">\n\t\t<NetworkCardAbilityList />\n\t</NetworkAbility>\n"
    "</HardwareInfo>\n";

// Builds a signal item with only its id set. The round trip below uses these ids to tell the lists
// apart, so each call in hardwareFilled passes an id no other GPIO list uses.
GPIOSignalConfigItem hardwareSignal(int32_t id)
{
    GPIOSignalConfigItem g;
    g.setId(id);
    return g;
}

// Builds a serial port item with an id and a device path. The round-trip checks read the path back
// to confirm that RS232 and RS485 items stay in their own lists and keep their order.
COMConfigItem hardwarePort(int32_t id, const char* path)
{
    COMConfigItem c;
    c.setId(id);
    c.setPath(path);
    return c;
}

// A record whose nine lists hold items and whose single members differ from
// their defaults.
HardwareInfo hardwareFilled()
{
    // Ids by list: alarm in 1 and 2, alarm out 3, LED 4, PIR 5, ABF 6, horizontal motor 8,
    // vertical motor 9. Because they differ, an item read into the wrong list shows up as a wrong
    // id. The serial, UART and PTZ control lists each get their own item type.
    HardwareInfo r;
    r.setGPIOAlarmInList({hardwareSignal(1), hardwareSignal(2)});
    r.setGPIOAlarmOutList({hardwareSignal(3)});
    r.setGPIOLEDList({hardwareSignal(4)});
    r.setPIRAlarmList({hardwareSignal(5)});
    r.setGPIOABFList({hardwareSignal(6)});
    r.setRS232List({hardwarePort(1, "/dev/ttyS0")});
    r.setRS485List({hardwarePort(2, "/dev/ttyS1"), hardwarePort(3, "/dev/ttyS2")});
    VirtualUARTItem uart;
    uart.setID(7);
    r.setVirtualUARTList({uart});
    r.setGPIOHMotorOriginCheckList({hardwareSignal(8)});
    r.setGPIOVMotorOriginCheckList({hardwareSignal(9)});
    PTZControlDeviceItem device;
    device.setDevicePath("/dev/ptz");
    r.setPTZControlDeviceList({device});

    // Five of the single members get non-default values: PTZParam, both virtual alarms, the
    // intercom and NetworkAbility. The rest stay default, so the read cases can show whether a
    // member was kept or reset.
    InternalPTZParam ptz;
    ptz.setCtrlType(2);
    ptz.setInternalFlag(true);
    r.setPTZParam(ptz);
    VirtualGPIOSignalItem in;
    in.setVirtualUARTId(1);
    r.setVirtualAlarmIn(in);
    VirtualGPIOSignalItem out;
    out.setVirtualUARTId(2);
    r.setVirtualAlarmOut(out);
    AudioInterphoneConfigure intercom;
    intercom.setChannelId(4);
    r.setAudioInterphoneConfigure(intercom);
    NetworkAbility net;
    net.setNetworkCardNum(2);
    r.setNetworkAbility(net);
    return r;
}

// Collects ids in list order, so comparing the result with a vector checks both which items came
// back and their order.
std::vector<int32_t> hardwareIds(const std::vector<GPIOSignalConfigItem>& items)
{
    std::vector<int32_t> ids;
    for (const GPIOSignalConfigItem& g : items)
        ids.push_back(g.getId());
    return ids;
}
} // namespace

TEST(HardwareInfo, EdgeCases)
{
    // The expected text pins down the exact tabs, newlines and child order. Lists with no items
    // and nested records are still written as elements, which is why the default has 22 children.
    runWriteCases<HardwareInfo>({
        {"default: 22 children in order", [] { return HardwareInfo(); }, kHardwareDefault},
    });

    // Each read case starts from the filled record, so its check can tell a value the reader reset
    // from one it left in place.
    const auto filled = [](HardwareInfo& r) { r = hardwareFilled(); };
    runReadCases<HardwareInfo>({
        {"no children: the nine lists emptied, the thirteen records kept", filled, "<HardwareInfo />", true,
         [](const HardwareInfo& r) {
             // The expected state is the filled record with only its lists cleared. Comparing
             // written forms checks all 22 children at once, including the single members that an
             // element with no children must leave alone.
             HardwareInfo expected = hardwareFilled();
             // The seven signal lists share one setter signature, so they are cleared through
             // member pointers. The four lists with other item types are cleared one by one below.
             for (auto list : std::initializer_list<void (HardwareInfo::*)(const std::vector<GPIOSignalConfigItem>&)>{
                      &HardwareInfo::setGPIOAlarmInList, &HardwareInfo::setGPIOAlarmOutList,
                      &HardwareInfo::setGPIOLEDList, &HardwareInfo::setPIRAlarmList, &HardwareInfo::setGPIOABFList,
                      &HardwareInfo::setGPIOHMotorOriginCheckList, &HardwareInfo::setGPIOVMotorOriginCheckList})
                 (expected.*list)({});
             expected.setRS232List({});
             expected.setRS485List({});
             expected.setVirtualUARTList({});
             expected.setPTZControlDeviceList({});
             EXPECT_EQ(written(r), written(expected));
         }},
        {"an empty PTZParam child replaces the member; a missing one keeps it", filled,
         "<HardwareInfo><PTZParam /></HardwareInfo>", true,
         [](const HardwareInfo& r) {
             // The empty PTZParam child resets CtrlType (2 becomes 0) and InternalFlag (true
             // becomes false). VirtualAlarmIn (1) and the intercom channel (4) have no child in
             // the text, so they keep their filled values.
             EXPECT_EQ(r.getPTZParam().getCtrlType(), 0);
             EXPECT_FALSE(r.getPTZParam().getInternalFlag());
             EXPECT_EQ(r.getVirtualAlarmIn().getVirtualUARTId(), 1);
             EXPECT_EQ(r.getAudioInterphoneConfigure().getChannelId(), 4);
         }},
        {"children in another order, with extra children, read as in order", {},
         "<HardwareInfo><Extra /><GPIOAlarmOutList><X Id=\"3\" /></GPIOAlarmOutList>"
         "<NetworkAbility NetworkCardNum=\"2\" /><GPIOAlarmInList><GPIOSignalConfigItem Id=\"1\" />"
         "<GPIOSignalConfigItem Id=\"2\" /></GPIOAlarmInList><GPIOAlarmInList><GPIOSignalConfigItem Id=\"9\" />"
         "</GPIOAlarmInList></HardwareInfo>",
         true,
         [](const HardwareInfo& r) {
             // Children are found by name wherever they stand, and Extra is skipped. The item tag
             // "X" is accepted, giving id 3. With two GPIOAlarmInList children only the first one
             // counts: ids 1 and 2, not 9.
             EXPECT_EQ(hardwareIds(r.getGPIOAlarmInList()), (std::vector<int32_t>{1, 2}));
             EXPECT_EQ(hardwareIds(r.getGPIOAlarmOutList()), (std::vector<int32_t>{3}));
             EXPECT_EQ(r.getNetworkAbility().getNetworkCardNum(), 2);
         }},
    });

    // Lists sharing an item tag are told apart by their list element: every
    // list gets its own items back.
    const HardwareInfo source = hardwareFilled();
    // Writes the filled record and reads that text into a fresh record. Writing the result again
    // must give the same text.
    const std::string text = written(source);
    HardwareInfo back;
    ASSERT_TRUE(readInto(text, back));
    EXPECT_EQ(written(back), text);
    // Spot checks on three signal lists. An item placed in the wrong list would show here as a
    // wrong id, for example 9 turning up in the alarm-in list.
    EXPECT_EQ(hardwareIds(back.getGPIOAlarmInList()), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(hardwareIds(back.getGPIOAlarmOutList()), (std::vector<int32_t>{3}));
    EXPECT_EQ(hardwareIds(back.getGPIOVMotorOriginCheckList()), (std::vector<int32_t>{9}));
    // The size is asserted first so that index 1 below is never read on a shorter list.
    ASSERT_EQ(back.getRS485List().size(), 2u);
    EXPECT_EQ(back.getRS485List()[1].getPath(), "/dev/ttyS2");
    EXPECT_EQ(back.getRS232List()[0].getPath(), "/dev/ttyS0");

    // A list of two: one HardwareInfo element each, with its 22 children.
    DomainVectorContainer<HardwareInfo> two;
    // A default record and the filled one, so the list check covers both an all-empty item and a
    // full one.
    two.domainList() = {HardwareInfo(), source};
    Node node = newNode("HardwareInfoList");
    // Each item is written as one child of the list node.
    ASSERT_TRUE(virtualWrite<HardwareInfo>(two, node));
    std::vector<Node> items;
    node->getChildNodes(items);
    ASSERT_EQ(items.size(), 2u);
    for (Node& item : items) {
        std::string name;
        item->getName(name);
        EXPECT_EQ(name, "HardwareInfo");
        std::vector<Node> children;
        item->getChildNodes(children);
        // Even the default item has 22 children, because empty lists and default records are still
        // written.
        EXPECT_EQ(children.size(), 22u);
    }
    DomainVectorContainer<HardwareInfo> again;
    // The list is read back from its printed text. Each item must write exactly as it did before,
    // so the default one must match kHardwareDefault.
    ASSERT_TRUE(virtualRead<HardwareInfo>(print(node), again));
    ASSERT_EQ(again.domainList().size(), 2u);
    EXPECT_EQ(written(again.domainList()[0]), kHardwareDefault);
    EXPECT_EQ(written(again.domainList()[1]), text);
}
