// Scene calibration: ability, parameters with their calibrations, points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdvancedAbility.h"
#include "AdvancedParam.h"
#include "AnalyticsTestSupport.h"
#include "CLBRParam.h"
#include "PixelToRealSize.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Checks XML writing and reading of the scene calibration records: AdvancedParam with its list of
// PixelToRealSize calibrations, PixelToRealSize on its own, the AdvancedAbility capability record,
// and CLBRParam with its point and doubles. sceneCalibration gives each calibration SegmentLayType
// 1 and a segment with the given start x and an end y of 100.7. These fractional values show, in
// the written text, that segment coordinates are cut to whole numbers. sceneHeld preloads two
// calibrations, so read cases can tell a kept list from a replaced one. Write cases compare exact
// text, float formatting included. Read cases check the return value, which fields were stored
// before a failure, and the lines logged.
PixelToRealSize sceneCalibration(int realSize, float x)
{
    PixelToRealSize p;
    p.setRealSize(realSize);
    p.setSegmentLayType(1);
    LineCross segment;
    segment.setLineCrossStartX(x);
    segment.setLineCrossEndY(100.7f);
    p.setSegment(segment);
    return p;
}

// Every AdvancedParam attribute is present, so a read case built from this text can fail only
// through its children. The Angle of 30.5 checks that a fractional float is read exactly.
const char* const kSceneValues =
    "Scene=\"1\" Hight=\"300\" Angle=\"30.5\" FOV=\"60\" CameraShake=\"1\" HighNoise=\"0\" LowContrast=\"1\" "
    "PeriodMotion=\"0\" PeriodMotionTime=\"5\"";

// Preloads two calibrations with RealSize 1 and 2, so a list size of 2 after a read means the list
// was kept.
void sceneHeld(AdvancedParam& r)
{
    r.setPixelToRealSizeList({sceneCalibration(1, 0), sceneCalibration(2, 0)});
}
} // namespace

TEST(AnalyticsSceneCalibration, EdgeCases)
{
    // Segment coordinates are written cut toward zero: 10.9 becomes 10, -3.2 becomes -3 and 100.7
    // becomes 100. Angle and FOV are written with six decimals.
    runWriteCases<AdvancedParam>({
        {"two calibrations, their segments as whole numbers", [] {
             AdvancedParam r;
             r.setHight(250);
             r.setAngle(12.5f);
             r.setPixelToRealSizeList({sceneCalibration(170, 10.9f), sceneCalibration(50, -3.2f)});
             return r;
         },
         "<AdvancedParam Scene=\"0\" Hight=\"250\" Angle=\"12.500000\" FOV=\"0.000000\" CameraShake=\"0\" "
         "HighNoise=\"0\" LowContrast=\"0\" PeriodMotion=\"0\" PeriodMotionTime=\"0\">\n"
         "\t<PixelToRealSizeList>\n"
         "\t\t<PixelToRealSize RealSize=\"170\" SegmentLayType=\"1\">\n"
         "\t\t\t<Segment LineCrossStartX=\"10\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"100\" />\n"
         "\t\t</PixelToRealSize>\n"
         "\t\t<PixelToRealSize RealSize=\"50\" SegmentLayType=\"1\">\n"
         "\t\t\t<Segment LineCrossStartX=\"-3\" LineCrossStartY=\"0\" LineCrossEndX=\"0\" LineCrossEndY=\"100\" />\n"
         "\t\t</PixelToRealSize>\n"
         "\t</PixelToRealSizeList>\n</AdvancedParam>\n"},
        {"no calibrations: an empty list element", [] { return AdvancedParam(); },
         "<AdvancedParam Scene=\"0\" Hight=\"0\" Angle=\"0.000000\" FOV=\"0.000000\" CameraShake=\"0\" "
         "HighNoise=\"0\" LowContrast=\"0\" PeriodMotion=\"0\" PeriodMotionTime=\"0\">\n"
         "\t<PixelToRealSizeList />\n</AdvancedParam>\n"},
    });
    runReadCases<AdvancedParam>({
        {"no calibration list: kept", sceneHeld, std::string("<P ") + kSceneValues + " />", true,
         [](const AdvancedParam& r) {
             // With no PixelToRealSizeList child the attributes are read, the read succeeds and
             // both held calibrations stay.
             EXPECT_EQ(r.getHight(), 300);
             EXPECT_EQ(r.getAngle(), 30.5f);
             EXPECT_EQ(r.getPixelToRealSizeList().size(), 2u);
         }},
        {"a calibration without Segment fails the read; the list kept", sceneHeld,
         std::string("<P ") + kSceneValues +
             "><PixelToRealSizeList><PixelToRealSize RealSize=\"1\" SegmentLayType=\"2\" /></PixelToRealSizeList></P>",
         false, [](const AdvancedParam& r) { EXPECT_EQ(r.getPixelToRealSizeList().size(), 2u); }},
        {"a list read whole replaces it", sceneHeld,
         std::string("<P ") + kSceneValues +
             "><PixelToRealSizeList><X RealSize=\"9\" SegmentLayType=\"2\"><Segment LineCrossEndX=\"4\" /></X>"
             "</PixelToRealSizeList></P>",
         true,
         [](const AdvancedParam& r) {
             // A list child tagged X is still read as a calibration, and the new list replaces
             // both held ones. A Segment that gives only LineCrossEndX still reads.
             ASSERT_EQ(r.getPixelToRealSizeList().size(), 1u);
             EXPECT_EQ(r.getPixelToRealSizeList()[0].getRealSize(), 9);
             EXPECT_EQ(r.getPixelToRealSizeList()[0].getSegment().getLineCrossEndX(), 4.0f);
         }},
        {"no FOV: its line after Scene, Hight and Angle", nullptr,
         "<P Scene=\"1\" Hight=\"2\" Angle=\"3\" CameraShake=\"4\" />", false,
         [](const AdvancedParam& r) {
             // Attributes are read in the order Scene, Hight, Angle, FOV. Angle 3 is stored before
             // FOV fails, while CameraShake, which comes later, stays 0 even though it is present.
             EXPECT_EQ(r.getAngle(), 3.0f);
             EXPECT_EQ(r.getCameraShake(), 0);
         },
         "AdvancedParamXml::parseDomainXmlNode get FOV failed \n"},
    });
    // RealSize is stored before the missing SegmentLayType fails the read.
    runReadCases<PixelToRealSize>({
        {"no SegmentLayType: its line", nullptr, "<P RealSize=\"1\"><Segment /></P>", false,
         [](const PixelToRealSize& p) { EXPECT_EQ(p.getRealSize(), 1); },
         "PixelToRealSizeXml::parseDomainXmlNode get SegmentLayType failed \n"},
    });

    // A unit attribute is written only when a unit is set. Hight, Angle and FOV carry only enable,
    // and the PixelToRealSize group with its three children is always written last.
    runWriteCases<AdvancedAbility>({
        {"defaults: units left out; the calibration group last", [] { return AdvancedAbility(); },
         "<AdvancedAbility enable=\"false\" LibId=\"0\">\n"
         "\t<Scene enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<Hight enable=\"false\" />\n\t<Angle enable=\"false\" />\n\t<FOV enable=\"false\" />\n"
         "\t<CameraShake enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<HighNoise enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<LowContrast enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<PeriodMotion enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<PeriodMotionTime enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<PixelToRealSize enable=\"false\">\n"
         "\t\t<RealSize enable=\"false\" />\n\t\t<SegmentLayType enable=\"false\" />\n"
         "\t\t<Segment enable=\"false\" />\n"
         "\t</PixelToRealSize>\n</AdvancedAbility>\n"},
        {"units where the record keeps them", [] {
             AdvancedAbility a;
             a.setSceneUnit("type");
             a.setHightUnit("cm");
             a.setRealSizeUnit("mm");
             a.setPeriodMotionTimeUnit("s");
             a.setSegmentEnable(true);
             a.setPixelToRealSizeEnable(true);
             return a;
         },
         "<AdvancedAbility enable=\"false\" LibId=\"0\">\n"
         "\t<Scene enable=\"false\" min=\"0\" max=\"0\" unit=\"type\" />\n"
         "\t<Hight enable=\"false\" unit=\"cm\" />\n\t<Angle enable=\"false\" />\n\t<FOV enable=\"false\" />\n"
         "\t<CameraShake enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<HighNoise enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<LowContrast enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<PeriodMotion enable=\"false\" min=\"0\" max=\"0\" />\n"
         "\t<PeriodMotionTime enable=\"false\" min=\"0\" max=\"0\" unit=\"s\" />\n"
         "\t<PixelToRealSize enable=\"true\">\n"
         "\t\t<RealSize enable=\"false\" unit=\"mm\" />\n\t\t<SegmentLayType enable=\"false\" />\n"
         "\t\t<Segment enable=\"true\" />\n"
         "\t</PixelToRealSize>\n</AdvancedAbility>\n"},
    });
    // HighNoise, LowContrast and PeriodMotion are bare elements. Each produces three default lines
    // (Enable, Min, Max) in rangeLines, yet the whole read still succeeds.
    const std::string ranges = "<CameraShake enable=\"true\" min=\"1\" max=\"3\" /><HighNoise /><LowContrast />"
                               "<PeriodMotion /><PeriodMotionTime enable=\"true\" min=\"2\" max=\"9\" unit=\"min\" />";
    const std::string switches = "<Hight enable=\"true\" unit=\"m\" /><Angle enable=\"true\" /><FOV enable=\"true\" />";
    const std::string rangeLines =
        "IntelligenceAnalyseAbilityXml Failed! get Enable of HighNoise Node In A Node failed! Default false! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Min of HighNoise Node In A Node failed! Default 0! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Max of HighNoise Node In A Node failed! Default 0! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Enable of LowContrast Node In A Node failed! Default false! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Min of LowContrast Node In A Node failed! Default 0! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Max of LowContrast Node In A Node failed! Default 0! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Enable of PeriodMotion Node In A Node failed! Default false! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Min of PeriodMotion Node In A Node failed! Default 0! \n"
        "IntelligenceAnalyseAbilityXml Failed! get Max of PeriodMotion Node In A Node failed! Default 0! \n";
    // Preloads a Scene unit and every calibration value, so each case shows whether the read
    // overwrites, keeps or resets them.
    const auto calibrated = [](AdvancedAbility& a) {
        a.setSceneUnit("old");
        a.setPixelToRealSizeEnable(true);
        a.setRealSizeEnable(true);
        a.setRealSizeUnit("mm");
        a.setSegmentEnable(true);
    };
    runReadCases<AdvancedAbility>({
        {"a Scene unit of 11 characters leaves the unit; the calibration group read inside its child", calibrated,
         "<A enable=\"true\" LibId=\"2\"><Scene enable=\"true\" min=\"1\" max=\"4\" unit=\"12345678901\" />" +
             switches + ranges +
             "<PixelToRealSize enable=\"yes\"><RealSize enable=\"true\" unit=\"cm\" /><Segment enable=\"true\" />"
             "</PixelToRealSize></A>",
         true,
         [](const AdvancedAbility& a) {
             // The 11-character Scene unit is refused and "old" is kept, while Hight takes "m".
             // The group's enable of "yes" reads as false. RealSize takes "cm", and the missing
             // SegmentLayType child logs a line and reads as false.
             EXPECT_TRUE(a.getSceneEnable());
             EXPECT_EQ(a.getSceneMax(), 4);
             EXPECT_STREQ(a.getSceneUnit(), "old");
             EXPECT_STREQ(a.getHightUnit(), "m");
             EXPECT_EQ(a.getCameraShakeMax(), 3);
             EXPECT_STREQ(a.getPeriodMotionTimeUnit(), "min");
             EXPECT_FALSE(a.getPixelToRealSizeEnable());
             EXPECT_TRUE(a.getRealSizeEnable());
             EXPECT_STREQ(a.getRealSizeUnit(), "cm");
             EXPECT_FALSE(a.getSegmentLayTypeEnable());
             EXPECT_TRUE(a.getSegmentEnable());
         },
         rangeLines + analyticstest::missingCapabilityLine("SegmentLayType", "PixelToRealSize")},
        {"no calibration group: its values reset silently", calibrated,
         "<A enable=\"true\" LibId=\"2\"><Scene enable=\"true\" min=\"1\" max=\"4\" />" + switches + ranges + "</A>",
         true,
         [](const AdvancedAbility& a) {
             // A Scene without a unit empties the unit. With no PixelToRealSize child, every
             // calibration enable and the RealSize unit reset to false or empty, and nothing is
             // logged beyond rangeLines.
             EXPECT_STREQ(a.getSceneUnit(), "");
             EXPECT_FALSE(a.getPixelToRealSizeEnable());
             EXPECT_FALSE(a.getRealSizeEnable());
             EXPECT_STREQ(a.getRealSizeUnit(), "");
             EXPECT_FALSE(a.getSegmentEnable());
         },
         rangeLines},
        {"no enable: false without a line", nullptr, "<A LibId=\"2\" />", false,
         [](const AdvancedAbility& a) { EXPECT_EQ(a.getLibId(), 0); }},
        {"no LibId: false without a line, enable stored", nullptr, "<A enable=\"true\" />", false,
         [](const AdvancedAbility& a) { EXPECT_TRUE(a.getenable()); }},
    });

    // The doubles are written with six decimals: 1/3 becomes 0.333333 and 1e6 becomes
    // 1000000.000000. Pos is written as a child element.
    runWriteCases<CLBRParam>({
        {"the point first, then the doubles", [] {
             CLBRParam c;
             c.setPos(KVPoint(1.25f, -2));
             c.setArea(0.5);
             c.setRatio(1.0 / 3.0);
             c.setHeight(1e6);
             return c;
         },
         "<CLBRParam Area=\"0.500000\" Ratio=\"0.333333\" Width=\"0.000000\" Height=\"1000000.000000\">\n"
         "\t<Pos Xval=\"1.250000\" Yval=\"-2.000000\" />\n</CLBRParam>\n"},
    });
    // Pos is checked before any double. A missing Pos fails with Area still at the prepared 9, and
    // a missing Width fails after Area and Ratio were stored.
    runReadCases<CLBRParam>({
        {"a point without Yval: y is 0", nullptr,
         "<C Area=\"1\" Ratio=\"2\" Width=\"3\" Height=\"4.5\"><Pos Xval=\"7\" /></C>", true,
         [](const CLBRParam& c) {
             // A Pos without Yval gives a y of 0, and the read still succeeds.
             EXPECT_EQ(c.getPos(), KVPoint(7, 0));
             EXPECT_EQ(c.getHeight(), 4.5);
         }},
        {"no Pos: false before any double is read", [](CLBRParam& c) { c.setArea(9); },
         "<C Area=\"1\" Ratio=\"2\" Width=\"3\" Height=\"4\" />", false,
         [](const CLBRParam& c) { EXPECT_EQ(c.getArea(), 9.0); }},
        {"no Width: its line", nullptr, "<C Area=\"1\" Ratio=\"2\"><Pos /></C>", false,
         [](const CLBRParam& c) { EXPECT_EQ(c.getRatio(), 2.0); },
         "CLBRParamXml::parseDomainXmlNode get Width failed \n"},
    });
}
