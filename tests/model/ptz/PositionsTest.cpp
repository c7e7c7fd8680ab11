// PTZ positions, presets and operation info (PTZPointParam, PTZOperationInfo,
// PTZPreset, PTZSpeed), and the mappings of the PTZ user objects: those four,
// PTZNorth, PTZKeeper, PTZScan and PTZSpeedParam.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DomainVectorContainer.h"
#include "PTZKeeper.h"
#include "PTZNorth.h"
#include "PTZOperationInfo.h"
#include "PTZPointParam.h"
#include "PTZPreset.h"
#include "PTZScan.h"
#include "PTZSpeed.h"
#include "PTZSpeedParam.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
using States = std::array<std::uint8_t, 3>;

// Reads the three alarm IO states into a fixed array. A capacity of 3 is the smallest the getter
// accepts (see the getter checks in Records), and the EXPECT_TRUE reports a refused read at the
// calling test.
States statesOf(const PTZOperationInfo& info)
{
    // Zero-initialised, so a refused read still gives {0, 0, 0} and not undefined bytes.
    States s{};
    EXPECT_TRUE(info.getAlarmIOState(s.data(), 3));
    return s;
}

// Builds an info record whose three states are exactly the given ones. The setter succeeds because
// the count is 3 and the source is not null.
PTZOperationInfo withStates(States s)
{
    PTZOperationInfo info;
    EXPECT_TRUE(info.setAlarmIOState(s.data(), 3));
    return info;
}

// Builds a preset with only its id and name set. Its operation info keeps its defaults.
PTZPreset namedPreset(int id, const char* name)
{
    PTZPreset p;
    p.setPresetId(id);
    p.setPresetName(name);
    return p;
}
} // namespace

// Covers defaults and copies of the speed and operation info records, the bounds of the
// alarm-state setter and getter, deep copies of a preset, assignment, and the position's own XML
// mapping.
TEST(PtzPositions, Records)
{
    // Defaults and copies.
    PTZSpeed speed;
    EXPECT_EQ(speed.getDomainType(), 253);
    EXPECT_EQ(speed.getChannelId(), 0);
    // A new record starts with speed 32. A read without a Speed attribute gives 0 instead (see
    // PtzUserObjects), so the 32 comes from construction alone.
    EXPECT_EQ(speed.getSpeed(), 32);
    speed.setChannelId(4);
    const PTZSpeed speedCopy(speed);
    EXPECT_EQ(speedCopy.getDomainType(), 253);
    EXPECT_EQ(speedCopy.getChannelId(), 4);
    EXPECT_EQ(speedCopy.getSpeed(), 32);

    const PTZOperationInfo info;
    EXPECT_EQ(info.getDomainType(), 243);
    // The embedded position reports type id 247, the same as a standalone PTZPointParam.
    EXPECT_EQ(info.getPTZPointParamV2().getDomainType(), 247);
    const PTZPointParam& point = info.getPTZPointParamV2();
    // All seven position values start at 0. Gathering them in one initializer list lets a single
    // check cover each of them.
    for (int v : {point.getPanPosion(), point.getTiltPosion(), point.getZoomValue(), point.getDZoomValue(),
                  point.getDayFocusValue(), point.getNightFocusValue(), point.getPTZID()})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(statesOf(info), (States{0, 0, 0}));
    EXPECT_EQ(info.getPTZVersion(), "");
    EXPECT_EQ(info.getMCUTemperature(), 0.0);
    EXPECT_EQ(info.getVerticalMaxPosition(), 0);

    // The alarm state setter: a count above 3 or a null source changes nothing.
    const std::uint8_t source[4] = {7, 8, 9, 10};
    // Each case starts from states {1, 2, 3}, so any slot the setter leaves alone still shows its
    // starting value.
    struct SetCase
    {
        const char* name;
        const std::uint8_t* source;
        int count;
        bool result;
        States after;
    };
    // With count 2, source[0] and source[1] are copied: {7, 8, 3}. Counts 0 and -1 return true but
    // copy nothing. Count 4 is more than the three slots and returns false, as does a null source;
    // both leave {1, 2, 3}.
    for (const SetCase& c : std::vector<SetCase>{
             {"three replace all", source, 3, true, {7, 8, 9}},
             {"two replace the first two", source, 2, true, {7, 8, 3}},
             {"zero copies nothing", source, 0, true, {1, 2, 3}},
             {"minus one copies nothing", source, -1, true, {1, 2, 3}},
             {"four are refused", source, 4, false, {1, 2, 3}},
             {"a null source is refused", nullptr, 3, false, {1, 2, 3}},
         }) {
        // The case name is attached to any failure inside this iteration.
        SCOPED_TRACE(c.name);
        PTZOperationInfo r = withStates({1, 2, 3});
        EXPECT_EQ(r.setAlarmIOState(c.source, c.count), c.result);
        EXPECT_EQ(statesOf(r), c.after);
    }
    // The getter: a capacity below 3 or a null buffer writes nothing.
    const PTZOperationInfo filled = withStates({5, 6, 255});
    // The buffer is filled with 9s so that any write, or any write past the three states, would
    // show.
    std::uint8_t buffer[5] = {9, 9, 9, 9, 9};
    EXPECT_FALSE(filled.getAlarmIOState(buffer, 2));
    // A refused get leaves the buffer as it was.
    EXPECT_EQ(buffer[0], 9);
    EXPECT_FALSE(filled.getAlarmIOState(nullptr, 3));
    // With capacity 5 the getter succeeds and writes exactly three bytes: 5, 6 and 255. buffer[3]
    // stays 9.
    EXPECT_TRUE(filled.getAlarmIOState(buffer, 5));
    EXPECT_EQ(buffer[0], 5);
    EXPECT_EQ(buffer[1], 6);
    EXPECT_EQ(buffer[2], 255);
    EXPECT_EQ(buffer[3], 9);

    // A preset's copy is deep.
    PTZPreset preset = namedPreset(3, "gate");
    PTZOperationInfo presetInfo = withStates({1, 1, 1});
    presetInfo.setPTZVersion("v1");
    preset.setPTZOperationInfo(presetInfo);
    // Below, the copy's name, version and first alarm state are changed. The original keeps
    // "gate", "v1" and {1, 1, 1}, so none of these parts are shared.
    PTZPreset presetCopy(preset);
    presetCopy.setPresetName("door");
    PTZOperationInfo changed = presetCopy.getPTZOperationInfo();
    changed.setPTZVersion("v2");
    // A count of 1 overwrites only the first state, with source[0] = 7.
    changed.setAlarmIOState(source, 1);
    presetCopy.setPTZOperationInfo(changed);
    EXPECT_EQ(preset.getPresetName(), "gate");
    EXPECT_EQ(preset.getPTZOperationInfo().getPTZVersion(), "v1");
    EXPECT_EQ(statesOf(preset.getPTZOperationInfo()), (States{1, 1, 1}));
    // The copied preset keeps the preset type id 248.
    EXPECT_EQ(presetCopy.getDomainType(), 248);

    // Assignment copies every part and keeps the target's type id.
    PTZOperationInfo from = withStates({10, 20, 30});
    PTZPointParam at;
    at.setPanPosion(-100);
    at.setPTZID(2);
    from.setPTZPointParamV2(at);
    from.setPTZVersion("1.2");
    from.setMCUTemperature(41.25);
    from.setVerticalMaxPosition(90);
    // `to` starts as a default record, so every value checked after the assignment came from
    // `from`.
    PTZOperationInfo to;
    to = from;
    EXPECT_EQ(to.getDomainType(), 243);
    EXPECT_EQ(to.getPTZPointParamV2().getPanPosion(), -100);
    EXPECT_EQ(to.getPTZPointParamV2().getPTZID(), 2);
    EXPECT_EQ(statesOf(to), (States{10, 20, 30}));
    EXPECT_EQ(to.getPTZVersion(), "1.2");
    EXPECT_EQ(to.getMCUTemperature(), 41.25);
    EXPECT_EQ(to.getVerticalMaxPosition(), 90);
    const PTZOperationInfo& self = to;
    // Reading through a const reference to the same object makes this a true self-assignment. The
    // checks that follow show the states and the version survive it.
    to = self;  // self-assignment changes nothing
    EXPECT_EQ(statesOf(to), (States{10, 20, 30}));
    EXPECT_EQ(to.getPTZVersion(), "1.2");

    // The position keeps all seven values through its mapper, PTZID included.
    PTZPointParam p;
    p.setPanPosion(1);
    p.setTiltPosion(-2);
    p.setZoomValue(3);
    p.setDZoomValue(4);
    p.setDayFocusValue(5);
    p.setNightFocusValue(6);
    p.setPTZID(7);
    PTZPointParam back;
    // p is written, read back and written again. The second text must equal the first, so the
    // reader and writer agree on all seven attribute names.
    ASSERT_TRUE(readInto(written(p), back));
    EXPECT_EQ(written(back), written(p));
    EXPECT_EQ(back.getTiltPosion(), -2);
    EXPECT_EQ(back.getPTZID(), 7);
    // The mapper uses the spellings PanPosion and TiltPosion. PanPosition is not among them and is
    // ignored, so PanPosion is reset from 9 to 0 while TiltPosion reads 6.
    runReadCases<PTZPointParam>({
        {"the spellings PanPosion and TiltPosion; PanPosition is another attribute",
         [](PTZPointParam& r) { r.setPanPosion(9); },
         "<PTZPointParam PanPosition=\"5\" TiltPosion=\"6\" />", true,
         [](const PTZPointParam& r) {
             EXPECT_EQ(r.getPanPosion(), 0);
             EXPECT_EQ(r.getTiltPosion(), 6);
         }},
    });
}

// Checks the XML mappings of the PTZ user objects. runWriteCases builds each record and compares
// its written text; runReadCases sets a record up, reads the XML into it and checks the result.
TEST(PtzUserObjects, Mappings)
{
    // The alarm states: three items of unsigned values between the position
    // and the version; six decimals for the temperature.
    runWriteCases<PTZPreset>({
        {"a preset with its snapshot, alarm states and temperature",
         [] {
             // The states 255, 0 and 7 cover both ends of a byte. The expected text shows them as
             // unsigned numbers, and 36.5 is written with six decimals as 36.500000.
             PTZPreset p = namedPreset(2, "Gate A");
             PTZOperationInfo info = withStates({255, 0, 7});
             info.setType(1);
             info.setPTZVersion("V2.1");
             info.setMCUTemperature(36.5);
             p.setPTZOperationInfo(info);
             return p;
         },
         "<PTZPreset PresetId=\"2\" PresetName=\"Gate A\" DNMode=\"0\">\n"
         "\t<PTZOperationInfo CommonID=\"0\" PanSpeed=\"0\" TiltSpeed=\"0\" ZoomSpeedValue=\"0\" "
         "FocusSpeedValue=\"0\" DirectionValue=\"0\" StopTime=\"0\" Type=\"1\" PTZVersion=\"V2.1\" "
         "MCUTemperature=\"36.500000\" VerticalMaxPosition=\"0\">\n"
         "\t\t<PTZPointParamV2 PanPosion=\"0\" TiltPosion=\"0\" ZoomValue=\"0\" DZoomValue=\"0\" "
         "DayFocusValue=\"0\" NightFocusValue=\"0\" PTZID=\"0\" />\n"
         "\t\t<AlarmIOStateList>\n"
         "\t\t\t<AlarmIOState AlarmIOState=\"255\" />\n"
         "\t\t\t<AlarmIOState AlarmIOState=\"0\" />\n"
         "\t\t\t<AlarmIOState AlarmIOState=\"7\" />\n"
         "\t\t</AlarmIOStateList>\n"
         "\t</PTZOperationInfo>\n"
         "</PTZPreset>\n"},
    });

    // At most three AlarmIOState items are kept; any beyond the third are dropped, and missing
    // ones give 0. Values are stored as bytes: 300 keeps its low byte (300 - 256 = 44), and -1
    // becomes 255. Items under another tag such as State are skipped, so the 4 after one lands in
    // the first slot.
    runReadCases<PTZOperationInfo>({
        {"five items: the first three count", {},
         "<PTZOperationInfo><AlarmIOStateList><AlarmIOState AlarmIOState=\"1\" /><AlarmIOState AlarmIOState=\"2\" />"
         "<AlarmIOState AlarmIOState=\"3\" /><AlarmIOState AlarmIOState=\"4\" /><AlarmIOState AlarmIOState=\"5\" />"
         "</AlarmIOStateList></PTZOperationInfo>",
         true, [](const PTZOperationInfo& r) { EXPECT_EQ(statesOf(r), (States{1, 2, 3})); }},
        {"one item: the other two become 0", [](PTZOperationInfo& r) { r = withStates({9, 9, 9}); },
         "<PTZOperationInfo><AlarmIOStateList><AlarmIOState AlarmIOState=\"6\" /></AlarmIOStateList>"
         "</PTZOperationInfo>",
         true, [](const PTZOperationInfo& r) { EXPECT_EQ(statesOf(r), (States{6, 0, 0})); }},
        {"300 keeps its low byte, -1 is 255, a missing attribute 0",
         [](PTZOperationInfo& r) { r = withStates({9, 9, 9}); },
         "<PTZOperationInfo><AlarmIOStateList><AlarmIOState AlarmIOState=\"300\" />"
         "<AlarmIOState AlarmIOState=\"-1\" /><AlarmIOState /></AlarmIOStateList></PTZOperationInfo>",
         true, [](const PTZOperationInfo& r) { EXPECT_EQ(statesOf(r), (States{44, 255, 0})); }},
        {"items of another tag are not states", {},
         "<PTZOperationInfo><AlarmIOStateList><State AlarmIOState=\"8\" /><AlarmIOState AlarmIOState=\"4\" />"
         "</AlarmIOStateList></PTZOperationInfo>",
         true, [](const PTZOperationInfo& r) { EXPECT_EQ(statesOf(r), (States{4, 0, 0})); }},
        {"no list: all three become 0; missing attributes reset, the position stays",
         [](PTZOperationInfo& r) {
             // The setup puts values in the states, the version, the temperature and the position.
             // The XML gives only StopTime, so each check below shows whether a missing part is
             // reset or kept.
             r = withStates({9, 9, 9});
             r.setPTZVersion("old");
             r.setMCUTemperature(12.0);
             PTZPointParam p;
             p.setZoomValue(5);
             r.setPTZPointParamV2(p);
         },
         "<PTZOperationInfo StopTime=\"4\" />", true,
         [](const PTZOperationInfo& r) {
             // No list zeroes all three states, and the missing attributes reset. The zoom value 5
             // survives because the XML has no PTZPointParamV2 child to read the position from.
             EXPECT_EQ(statesOf(r), (States{0, 0, 0}));
             EXPECT_EQ(r.getStopTime(), 4);
             EXPECT_EQ(r.getPTZVersion(), "");
             EXPECT_EQ(r.getMCUTemperature(), 0.0);
             EXPECT_EQ(r.getPTZPointParamV2().getZoomValue(), 5);
         }},
        {"the temperature and the position", {},
         "<PTZOperationInfo MCUTemperature=\"36.5\"><PTZPointParamV2 PTZID=\"3\" ZoomValue=\"12\" />"
         "</PTZOperationInfo>",
         true,
         [](const PTZOperationInfo& r) {
             // 36.5 can be represented exactly as a double, so an exact equality check is sound
             // here.
             EXPECT_EQ(r.getMCUTemperature(), 36.5);
             EXPECT_EQ(r.getPTZPointParamV2().getPTZID(), 3);
             EXPECT_EQ(r.getPTZPointParamV2().getZoomValue(), 12);
         }},
    });
    {
        // A stored 255 is written back as 255 after a read of -1.
        PTZOperationInfo r;
        // -1 is read into an unsigned byte as 255. The writer then prints that byte as 255, not as
        // -1.
        ASSERT_TRUE(readInto("<PTZOperationInfo><AlarmIOStateList><AlarmIOState AlarmIOState=\"-1\" />"
                             "</AlarmIOStateList></PTZOperationInfo>",
                             r));
        EXPECT_NE(written(r).find("<AlarmIOState AlarmIOState=\"255\" />"), std::string::npos);
    }

    // A read sets both the channel and the speed. A missing Speed gives 0, not the 32 a new record
    // starts with.
    runReadCases<PTZSpeed>({
        {"no Speed reads 0, not 32", {}, "<PTZSpeed ChannelId=\"2\" />", true,
         [](const PTZSpeed& r) {
             EXPECT_EQ(r.getChannelId(), 2);
             EXPECT_EQ(r.getSpeed(), 0);
         }},
        {"no attributes", [](PTZSpeed& r) { r.setChannelId(5); }, "<PTZSpeed />", true,
         [](const PTZSpeed& r) {
             EXPECT_EQ(r.getChannelId(), 0);
             EXPECT_EQ(r.getSpeed(), 0);
         }},
    });
    // A missing NorthPos resets the 180 set beforehand to 0.
    runReadCases<PTZNorth>({
        {"missing NorthPos", [](PTZNorth& r) { r.setNorthPos(180); }, "<PTZNorth />", true,
         [](const PTZNorth& r) { EXPECT_EQ(r.getNorthPos(), 0); }},
    });
    // KeeperType comes from the XML, and the missing WaitTime resets the 30 set beforehand.
    runReadCases<PTZKeeper>({
        {"missing values reset", [](PTZKeeper& r) { r.setWaitTime(30); }, "<PTZKeeper KeeperType=\"2\" />", true,
         [](const PTZKeeper& r) {
             EXPECT_EQ(r.getKeeperType(), 2);
             EXPECT_EQ(r.getWaitTime(), 0);
         }},
    });
    // With no PTZOperationInfo child, the preset's snapshot keeps its states {1, 2, 3}. The
    // missing PresetName still resets the name to empty.
    runReadCases<PTZPreset>({
        {"no snapshot child: the snapshot stays, the preset's own values are read",
         [](PTZPreset& r) {
             r = namedPreset(1, "old");
             r.setPTZOperationInfo(withStates({1, 2, 3}));
         },
         "<PTZPreset PresetId=\"4\" DNMode=\"1\" />", true,
         [](const PTZPreset& r) {
             EXPECT_EQ(r.getPresetId(), 4);
             EXPECT_EQ(r.getPresetName(), "");
             EXPECT_EQ(r.getDNMode(), 1);
             EXPECT_EQ(statesOf(r.getPTZOperationInfo()), (States{1, 2, 3}));
         }},
    });
    // Each read replaces the scan's preset list. Either no list element or an empty one leaves it
    // empty, and items are read as presets whatever their tag, in document order.
    runReadCases<PTZScan>({
        {"no preset list empties the presets",
         [](PTZScan& r) { r.setPTZPresetV2List({namedPreset(1, "a")}); }, "<PTZScan ScanId=\"2\" />", true,
         [](const PTZScan& r) {
             EXPECT_EQ(r.getScanId(), 2);
             EXPECT_TRUE(r.getPTZPresetV2List().empty());
         }},
        {"an empty preset list empties them too",
         [](PTZScan& r) { r.setPTZPresetV2List({namedPreset(1, "a")}); },
         "<PTZScan><PTZPresetV2List /></PTZScan>", true,
         [](const PTZScan& r) { EXPECT_TRUE(r.getPTZPresetV2List().empty()); }},
        {"items of any tag are presets, in order", {},
         "<PTZScan ScanName=\"s\"><PTZPresetV2List><PTZPreset PresetId=\"1\" /><Other PresetId=\"2\" />"
         "</PTZPresetV2List></PTZScan>",
         true,
         [](const PTZScan& r) {
             ASSERT_EQ(r.getPTZPresetV2List().size(), 2u);
             EXPECT_EQ(r.getPTZPresetV2List()[0].getPresetId(), 1);
             EXPECT_EQ(r.getPTZPresetV2List()[1].getPresetId(), 2);
         }},
    });
    // Enable is read like the other flags: "TRUE" gives true, and any other word gives false, even
    // over a true set beforehand. A missing SpeedList empties the two rows set up earlier.
    runReadCases<PTZSpeedParam>({
        {"Enable in capitals", {}, "<PTZSpeedParam Enable=\"TRUE\" />", true,
         [](const PTZSpeedParam& r) { EXPECT_TRUE(r.getEnable()); }},
        {"Enable as another word", [](PTZSpeedParam& r) { r.setEnable(true); },
         "<PTZSpeedParam Enable=\"yes\" />", true, [](const PTZSpeedParam& r) { EXPECT_FALSE(r.getEnable()); }},
        {"no SpeedList empties the rows",
         [](PTZSpeedParam& r) { r.setSpeedList(std::vector<PTZStageToSpeedParam>(2)); },
         "<PTZSpeedParam MaxSpeed=\"64\" />", true,
         [](const PTZSpeedParam& r) {
             EXPECT_EQ(r.getMaxSpeed(), 64);
             EXPECT_TRUE(r.getSpeedList().empty());
         }},
    });

    // A scan without presets keeps its (empty) list element.
    EXPECT_EQ(written(PTZScan()), "<PTZScan ScanId=\"0\" ScanName=\"\">\n\t<PTZPresetV2List />\n</PTZScan>\n");

    // The type test: a north record is no keeper; a list of north records is.
    PTZNorth north;
    // With PTZKeeper as the expected type, virtualWrite refuses a PTZNorth: it returns false and
    // leaves the node without attributes or children.
    Node node = newNode("PTZKeeper");
    EXPECT_FALSE(virtualWrite<PTZKeeper>(north, node));
    EXPECT_EQ(print(node), "<PTZKeeper />\n");
    // The container keeps its records in domainList. Written with PTZNorth as the type, it gives
    // one PTZNorth child per record, in order.
    DomainVectorContainer<PTZNorth> norths;
    norths.domainList().resize(2);
    norths.domainList()[0].setNorthPos(10);
    norths.domainList()[1].setNorthPos(20);
    Node list = newNode("PTZNorthList");
    ASSERT_TRUE(virtualWrite<PTZNorth>(norths, list));
    EXPECT_EQ(print(list),
              "<PTZNorthList>\n\t<PTZNorth NorthPos=\"10\" />\n\t<PTZNorth NorthPos=\"20\" />\n</PTZNorthList>\n");
}
