// Head counting: ability, rule, query and results.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "HCNTAbility.h"
#include "HCNTItem.h"
#include "HCNTParam.h"
#include "HCNTQueryCondition.h"
#include "HCNTQueryResult.h"
#include "HCNTRegionParam.h"
#include "RecordTestSupport.h"

using namespace rt;
using analyticstest::defaultEvent;
using analyticstest::eventInput;

namespace
{
// 32 and 48 characters are the longest DeviceId and DeviceIp that a query condition stores; one
// more character is refused.
const std::string kHcntId32(32, 'd');
const std::string kHcntIp48(48, '1');

// The query-condition attributes before BeginTime, shared by the read cases that vary only the
// times.
const char* const kHcntConditionAttrs = "Type=\"1\" Interval=\"2\" DeviceId=\"dev\" DeviceIp=\"10.0.0.1\" CameraId=\"3\"";

// Presets the fields the read cases probe (SaveInterval 60, SourceName "old" and two counting
// lines), so a case can tell what a read overwrote.
HCNTParam hcntRule()
{
    HCNTParam r;
    r.setSaveInterval(60);
    r.setSourceName("old");
    r.setHCNTRegionParamList(std::vector<HCNTRegionParam>(2));
    return r;
}
} // namespace

TEST(AnalyticsHeadCounting, EdgeCases)
{
    runWriteCases<HCNTQueryCondition>({
        {"times as full 64-bit decimals", [] {
             HCNTQueryCondition c;
             // 2^32 + 5 = 4294967301 is written whole and -1 stays -1, so neither time is cut to
             // 32 bits.
             c.setBeginTime((std::int64_t{1} << 32) + 5);
             c.setEndTime(-1);
             return c;
         },
         "<HCNTQueryCondition Type=\"0\" Interval=\"0\" DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" "
         "BeginTime=\"4294967301\" EndTime=\"-1\" />\n"},
    });
    // -4294967296, that is -(2^32), reads back exactly. With EndTime missing, CameraId and
    // BeginTime are already stored and EndTime stays 0. Too-long texts are refused by the setters,
    // yet the read still succeeds with "keep" in place.
    runReadCases<HCNTQueryCondition>({
        {"times back whole", nullptr,
         std::string("<C ") + kHcntConditionAttrs + " BeginTime=\"4294967301\" EndTime=\"-4294967296\" />", true,
         [](const HCNTQueryCondition& c) {
             EXPECT_EQ(c.getBeginTime(), (std::int64_t{1} << 32) + 5);
             EXPECT_EQ(c.getEndTime(), -(std::int64_t{1} << 32));
             EXPECT_STREQ(c.getDeviceIp(), "10.0.0.1");
         }},
        {"no EndTime: false, no line, everything before it stored", nullptr,
         std::string("<C ") + kHcntConditionAttrs + " BeginTime=\"7\" />", false,
         [](const HCNTQueryCondition& c) {
             EXPECT_EQ(c.getCameraId(), 3);
             EXPECT_EQ(c.getBeginTime(), 7);
             EXPECT_EQ(c.getEndTime(), 0);
         }},
        {"the longest texts stored whole", nullptr,
         "<C Type=\"0\" Interval=\"0\" DeviceId=\"" + kHcntId32 + "\" DeviceIp=\"" + kHcntIp48 +
             "\" CameraId=\"0\" BeginTime=\"0\" EndTime=\"0\" />",
         true,
         [](const HCNTQueryCondition& c) {
             EXPECT_EQ(c.getDeviceId(), kHcntId32);
             EXPECT_EQ(c.getDeviceIp(), kHcntIp48);
         }},
        {"one character more: refused, the read succeeds with the fields unchanged",
         [](HCNTQueryCondition& c) {
             c.setDeviceId("keep");
             c.setDeviceIp("keep too");
         },
         "<C Type=\"0\" Interval=\"0\" DeviceId=\"" + kHcntId32 + "d\" DeviceIp=\"" + kHcntIp48 +
             "1\" CameraId=\"0\" BeginTime=\"0\" EndTime=\"0\" />",
         true,
         [](const HCNTQueryCondition& c) {
             EXPECT_STREQ(c.getDeviceId(), "keep");
             EXPECT_STREQ(c.getDeviceIp(), "keep too");
         }},
        {"no DeviceIp: its line", nullptr, "<C Type=\"0\" Interval=\"0\" DeviceId=\"\" />", false,
         [](const HCNTQueryCondition&) {}, "HCNTQueryConditionXml::parseDomainXmlNode get DeviceIp failed \n"},
    });
    // A fresh condition starts with both times at 0. The setters return false for a 33-character
    // DeviceId and for a null DeviceIp.
    HCNTQueryCondition fresh;
    EXPECT_EQ(fresh.getBeginTime(), 0);
    EXPECT_EQ(fresh.getEndTime(), 0);
    EXPECT_FALSE(fresh.setDeviceId((kHcntId32 + "d").c_str()));
    EXPECT_FALSE(fresh.setDeviceIp(nullptr));

    runWriteCases<HCNTItem>({
        {"a time whose low 32 bits are all ones stays whole", [] {
             HCNTItem item;
             // 0xFFFFFFFF is 4294967295; written as a 64-bit value, it does not wrap to -1.
             item.setTime(0xFFFFFFFFLL);
             item.setNumIn(3);
             return item;
         },
         "<HCNTItem Time=\"4294967295\" NumIn=\"3\" NumOut=\"0\" DeviceId=\"\" DeviceIp=\"\" CameraId=\"0\" />\n"},
    });
    // The missing-Time line names the field nTime, not Time. NumIn stays 0, so the read stopped at
    // Time, before NumIn.
    runReadCases<HCNTItem>({
        {"no Time: the line names nTime", nullptr, "<HCNTItem NumIn=\"1\" />", false,
         [](const HCNTItem& item) { EXPECT_EQ(item.getNumIn(), 0); },
         "HCNTItemXml::parseDomainXmlNode get nTime failed \n"},
        {"a negative time", nullptr,
         "<HCNTItem Time=\"-1\" NumIn=\"1\" NumOut=\"2\" DeviceId=\"d\" DeviceIp=\"i\" CameraId=\"4\" />", true,
         [](const HCNTItem& item) {
             EXPECT_EQ(item.getTime(), -1);
             EXPECT_EQ(item.getCameraId(), 4);
         }},
    });

    // The IntelligentEvent child is written from the rule's base with SourceType 20, then the
    // region list, each item holding a TripWireLine of zero coordinates.
    runWriteCases<HCNTParam>({
        {"the base child first, the three values, the counting lines", [] {
             HCNTParam r;
             r.setMAXHCount(9);
             r.setHCNTRegionParamList(std::vector<HCNTRegionParam>(1));
             return r;
         },
         "<HCNTParam SaveInterval=\"0\" MAXHCount=\"9\" IsGetDetail=\"false\">\n" + defaultEvent(20) +
             "\t<HCNTRegionParamList>\n"
             "\t\t<HCNTRegionParam TriggerDirection=\"0\">\n"
             "\t\t\t<TripWireLine LineCrossStartX=\"0\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" "
             "LineCrossEndY=\"0\" />\n"
             "\t\t</HCNTRegionParam>\n\t</HCNTRegionParamList>\n</HCNTParam>\n"},
    });
    // Each read case starts from hcntRule, so whatever keeps its preset value shows where the read
    // stopped.
    const auto rule = [](HCNTParam& r) { r = hcntRule(); };
    const std::string values = "SaveInterval=\"5\" MAXHCount=\"6\" IsGetDetail=\"true\"";
    // Reads go values first, then the IntelligentEvent base, then the region list. A missing value
    // stops before the base, so SourceType stays 20 and SourceName stays "old". A missing base or
    // list fails after the steps before it. A base whose own read fails for lack of AlarmInterval
    // only logs its line, and the rule still reads its list.
    runReadCases<HCNTParam>({
        {"no line list: false, no line; the values and the base stored, the lines kept", rule,
         "<R " + values + ">" + eventInput() + "</R>", false,
         [](const HCNTParam& r) {
             EXPECT_EQ(r.getSaveInterval(), 5);
             EXPECT_TRUE(r.getIsGetDetail());
             EXPECT_EQ(r.getSourceType(), 3);
             EXPECT_EQ(r.getHCNTRegionParamList().size(), 2u);
         }},
        {"an empty line list: no counting lines", rule,
         "<R " + values + ">" + eventInput() + "<HCNTRegionParamList /></R>", true,
         [](const HCNTParam& r) { EXPECT_TRUE(r.getHCNTRegionParamList().empty()); }},
        {"a base that fails its own read does not fail the rule", rule,
         "<R " + values + ">" + eventInput("SourceName=\"n\"") + "<HCNTRegionParamList><X TriggerDirection=\"2\" />"
             "</HCNTRegionParamList></R>",
         true,
         [](const HCNTParam& r) {
             EXPECT_EQ(r.getSourceName(), "n");
             ASSERT_EQ(r.getHCNTRegionParamList().size(), 1u);
             EXPECT_EQ(r.getHCNTRegionParamList()[0].getTriggerDirection(), 2);
         },
         "IntelligentEventXml::parseDomainXmlNode get AlarmInterval failed \n"},
        {"the values come first: a missing one stops before the base", rule,
         "<R SaveInterval=\"5\" IsGetDetail=\"true\">" + eventInput() + "<HCNTRegionParamList /></R>", false,
         [](const HCNTParam& r) {
             EXPECT_EQ(r.getSaveInterval(), 5);
             EXPECT_EQ(r.getSourceType(), 20);
             EXPECT_EQ(r.getSourceName(), "old");
         },
         "HCNTParamXml::parseDomainXmlNode get MAXHCount failed \n"},
        {"no base child: false, no line, after the values", rule,
         "<R " + values + "><HCNTRegionParamList /></R>", false,
         [](const HCNTParam& r) {
             EXPECT_EQ(r.getMAXHCount(), 6);
             EXPECT_EQ(r.getHCNTRegionParamList().size(), 2u);
         }},
    });
    // A missing TripWireLine leaves the held line's end X of 7, while a missing TriggerDirection
    // fails with its line.
    runReadCases<HCNTRegionParam>({
        {"no TripWireLine: the line kept",
         [](HCNTRegionParam& r) {
             LineCross line;
             line.setLineCrossEndX(7);
             r.setTripWireLine(line);
         },
         "<R TriggerDirection=\"1\" />", true,
         [](const HCNTRegionParam& r) { EXPECT_EQ(r.getTripWireLine().getLineCrossEndX(), 7.0f); }},
        {"no TriggerDirection: its line", nullptr, "<R />", false, [](const HCNTRegionParam&) {},
         "HCNTRegionParamXml::parseDomainXmlNode get TriggerDirection failed \n"},
    });

    // MaxHCNT is written with enable, min and max only; no unit attribute is written, though the
    // read input below carries one.
    runWriteCases<HCNTAbility>({
        {"the head count's range without unit", [] {
             HCNTAbility a;
             a.setLibId(2);
             a.setMaxHCNTEnable(true);
             a.setMaxHCNTMin(1);
             a.setMaxHCNTMax(9);
             return a;
         },
         "<HCNTAbility LibId=\"2\" enable=\"false\">\n"
         "\t<Region enable=\"false\" edgeNum=\"0\" maxRegionNum=\"0\" />\n"
         "\t<DetailGet enable=\"false\" />\n\t<TriggerDirection enable=\"false\" />\n"
         "\t<MaxHCNT enable=\"true\" min=\"1\" max=\"9\" />\n</HCNTAbility>\n"},
    });
    const std::string abilityChildren =
        "<Region enable=\"true\" edgeNum=\"4\" maxRegionNum=\"2\" /><DetailGet enable=\"true\" />"
        "<TriggerDirection enable=\"true\" /><MaxHCNT enable=\"true\" min=\"1\" max=\"9\" unit=\"x\" />";
    // A missing Region or DetailGet child logs a line and resets its fields to false and 0,
    // overriding the preset values, yet the read succeeds. A missing enable attribute fails only
    // after LibId is stored.
    runReadCases<HCNTAbility>({
        {"every child", nullptr, "<A LibId=\"1\" enable=\"true\">" + abilityChildren + "</A>", true,
         [](const HCNTAbility& a) {
             EXPECT_TRUE(a.getRegionEnable());
             EXPECT_EQ(a.getRegionMaxRegionNum(), 2);
             EXPECT_TRUE(a.getTriggerDirectionEnable());
             EXPECT_EQ(a.getMaxHCNTMin(), 1);
             EXPECT_EQ(a.getMaxHCNTMax(), 9);
         }},
        {"no enable: its line after LibId was stored", nullptr, "<A LibId=\"1\">" + abilityChildren + "</A>", false,
         [](const HCNTAbility& a) {
             EXPECT_EQ(a.getLibId(), 1);
             EXPECT_FALSE(a.getRegionEnable());
         },
         "HCNTAbilityXml::parseDomainXmlNode get Enable failed \n"},
        {"no Region and no DetailGet: their lines, defaults, success",
         [](HCNTAbility& a) {
             a.setRegionEnable(true);
             a.setRegionEdgeNum(3);
             a.setDetailGetEnable(true);
         },
         "<A LibId=\"1\" enable=\"true\"><TriggerDirection enable=\"true\" /><MaxHCNT enable=\"true\" min=\"1\" "
         "max=\"9\" /></A>",
         true,
         [](const HCNTAbility& a) {
             EXPECT_FALSE(a.getRegionEnable());
             EXPECT_EQ(a.getRegionEdgeNum(), 0);
             EXPECT_FALSE(a.getDetailGetEnable());
         },
         "IntelligenceAnalyseAbilityXml::getRegionParam get Region Node In A Node Failed! \n"
         "IntelligenceAnalyseAbilityXml Failed! get DetailGet Node In A Node failed! can not find this node! \n"},
    });

    // The item list child is required: without it the read fails and keeps the held item, while an
    // empty one clears the list.
    runReadCases<HCNTQueryResult>({
        {"no item list: false, no line, the items kept",
         [](HCNTQueryResult& r) { r.setHCNTItemList(std::vector<HCNTItem>(1)); }, "<R />", false,
         [](const HCNTQueryResult& r) { EXPECT_EQ(r.getHCNTItemList().size(), 1u); }},
        {"an empty item list: no items", [](HCNTQueryResult& r) { r.setHCNTItemList(std::vector<HCNTItem>(1)); },
         "<R><HCNTItemList /></R>", true, [](const HCNTQueryResult& r) { EXPECT_TRUE(r.getHCNTItemList().empty()); }},
    });
    // An empty result still writes an empty HCNTItemList, the child that a read requires.
    runWriteCases<HCNTQueryResult>({
        {"an empty item list is written", [] { return HCNTQueryResult(); },
         "<HCNTQueryResult>\n\t<HCNTItemList />\n</HCNTQueryResult>\n"},
    });
}
