// Fisheye mounting and dewarping: FisheyeAbility, FisheyeMountAbility,
// FisheyeVideoAbility, FisheyeDewarpMode, FisheyeParam, FisheyeDewarpModeParam,
// FisheyeMountParam, FisheyePTZPreset, FisheyeRegionDewarp and RegionDewarp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FisheyeAbility.h"
#include "FisheyePTZPreset.h"
#include "FisheyeParam.h"
#include "FisheyeRegionDewarp.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace
{
// Builds a mount ability from a list of mount type numbers.
FisheyeMountAbility mounts(std::vector<int32_t> types)
{
    FisheyeMountAbility m;
    m.setFisheyeMountTypeList(types);
    return m;
}

// Holds two mount types and two video abilities, so a read that keeps or clears either can be told
// apart.
void holdMountsAndVideo(FisheyeAbility& a)
{
    a.setFishMountAbility(mounts({2, 4}));
    a.setFisheyeVideoAbilityList(std::vector<FisheyeVideoAbility>(2));
}

// Names of 33 and 34 characters: the largest length the setter accepts, and one more.
const std::string k33(33, 'n');
const std::string k34(34, 'n');
} // namespace

TEST(Fisheye, EdgeCases)
{
    // The support flag is written in lowercase. Each mount type becomes a FisheyeMountType element
    // carrying an attribute of the same name, and the empty video list is still written as an
    // element.
    runWriteCases<FisheyeAbility>({
        {"supported, mount types 1 and 3, no video abilities",
         [] {
             FisheyeAbility a;
             a.setFisheyeSupportFlag(true);
             a.setFishMountAbility(mounts({1, 3}));
             return a;
         },
         "<FisheyeAbility FisheyeSupportFlag=\"true\">\n"
         "\t<FishMountAbility>\n"
         "\t\t<FisheyeMountTypeList>\n"
         "\t\t\t<FisheyeMountType FisheyeMountType=\"1\" />\n"
         "\t\t\t<FisheyeMountType FisheyeMountType=\"3\" />\n"
         "\t\t</FisheyeMountTypeList>\n"
         "\t</FishMountAbility>\n"
         "\t<FisheyeVideoAbilityList />\n"
         "</FisheyeAbility>\n"},
    });

    runReadCases<FisheyeAbility>({
        {"a mount ability under its own name is not the child", holdMountsAndVideo,
         "<FisheyeAbility><FisheyeMountAbility><FisheyeMountTypeList><FisheyeMountType FisheyeMountType=\"9\" />"
         "</FisheyeMountTypeList></FisheyeMountAbility></FisheyeAbility>",
         true,
         [](const FisheyeAbility& a) {
             // The composite looks for the child under "FishMountAbility". A FisheyeMountAbility
             // child is skipped, so the held types 2 and 4 stay, while the absent video list is
             // cleared.
             EXPECT_EQ(a.getFishMountAbility().getFisheyeMountTypeList(), (std::vector<int32_t>{2, 4}));
             EXPECT_TRUE(a.getFisheyeVideoAbilityList().empty());
         }},
        {"an empty FishMountAbility empties the mount types", holdMountsAndVideo,
         "<FisheyeAbility FisheyeSupportFlag=\"TRUE\"><FishMountAbility /></FisheyeAbility>", true,
         [](const FisheyeAbility& a) {
             EXPECT_TRUE(a.getFisheyeSupportFlag());
             // Inside the composite, an empty FishMountAbility clears the mount types. The
             // standalone mount reader below, by contrast, keeps its list when the list element is
             // missing.
             EXPECT_TRUE(a.getFishMountAbility().getFisheyeMountTypeList().empty());
         }},
        {"video abilities and their dewarp modes of any tag", {},
         "<FisheyeAbility><FisheyeVideoAbilityList><FisheyeVideoAbility FisheyeVideoMode=\"2\"><DewarpModeList>"
         "<Mode DewarpMode=\"5\" Moveable=\"TRUE\" /><FisheyeDewarpMode DewarpMode=\"6\" Moveable=\"yes\" />"
         "</DewarpModeList></FisheyeVideoAbility><Other /></FisheyeVideoAbilityList></FisheyeAbility>",
         true,
         [](const FisheyeAbility& a) {
             // The "Other" child counts as a second video ability and has no dewarp modes. A
             // dewarp mode tagged "Mode" is read, and Moveable "yes" reads false.
             ASSERT_EQ(a.getFisheyeVideoAbilityList().size(), 2u);
             const FisheyeVideoAbility& v = a.getFisheyeVideoAbilityList()[0];
             EXPECT_EQ(v.getFisheyeVideoMode(), 2);
             ASSERT_EQ(v.getDewarpModeList().size(), 2u);
             EXPECT_EQ(v.getDewarpModeList()[0].getDewarpMode(), 5);
             EXPECT_TRUE(v.getDewarpModeList()[0].getMoveable());
             EXPECT_FALSE(v.getDewarpModeList()[1].getMoveable());
             EXPECT_TRUE(a.getFisheyeVideoAbilityList()[1].getDewarpModeList().empty());
         }},
    });
    // A missing list, or a list whose items are all of another tag, keeps the held types.
    // Attribute-less FisheyeMountType items are skipped, yet a list holding only such items
    // empties the types.
    runReadCases<FisheyeMountAbility>({
        {"no list: kept", [](FisheyeMountAbility& m) { m = mounts({1}); }, "<FisheyeMountAbility />", true,
         [](const FisheyeMountAbility& m) { EXPECT_EQ(m.getFisheyeMountTypeList(), (std::vector<int32_t>{1})); }},
        {"a list without FisheyeMountType items: kept", [](FisheyeMountAbility& m) { m = mounts({1}); },
         "<FisheyeMountAbility><FisheyeMountTypeList><Type FisheyeMountType=\"4\" /></FisheyeMountTypeList>"
         "</FisheyeMountAbility>",
         true,
         [](const FisheyeMountAbility& m) { EXPECT_EQ(m.getFisheyeMountTypeList(), (std::vector<int32_t>{1})); }},
        {"items without the attribute skipped, other tags ignored, junk reads 0, duplicates stay",
         [](FisheyeMountAbility& m) { m = mounts({1}); },
         "<FisheyeMountAbility><FisheyeMountTypeList><FisheyeMountType FisheyeMountType=\"3\" /><FisheyeMountType />"
         "<Type FisheyeMountType=\"8\" /><FisheyeMountType FisheyeMountType=\"abc\" />"
         "<FisheyeMountType FisheyeMountType=\"3\" /></FisheyeMountTypeList></FisheyeMountAbility>",
         true,
         [](const FisheyeMountAbility& m) {
             // The input is 3, a skip, a foreign tag, "abc" and 3 again, which gives {3, 0, 3}.
             // Junk text reads 0, and duplicates are kept.
             EXPECT_EQ(m.getFisheyeMountTypeList(), (std::vector<int32_t>{3, 0, 3}));
         }},
        {"only items without the attribute: the list empties", [](FisheyeMountAbility& m) { m = mounts({1}); },
         "<FisheyeMountAbility><FisheyeMountTypeList><FisheyeMountType /></FisheyeMountTypeList>"
         "</FisheyeMountAbility>",
         true, [](const FisheyeMountAbility& m) { EXPECT_TRUE(m.getFisheyeMountTypeList().empty()); }},
    });
    // A missing Moveable resets the held true to false.
    runReadCases<FisheyeDewarpMode>({
        {"a missing Moveable resets it", [](FisheyeDewarpMode& d) { d.setMoveable(true); },
         "<FisheyeDewarpMode DewarpMode=\"1\" />", true,
         [](const FisheyeDewarpMode& d) { EXPECT_FALSE(d.getMoveable()); }},
    });

    // The preset name: at most 33 characters.
    FisheyePTZPreset preset;
    // The setter returns true for 33 characters and false for 34 or for null. A refused name
    // leaves the stored 33-character name unchanged.
    EXPECT_TRUE(preset.setPresetName(k33.c_str()));
    EXPECT_EQ(preset.getPresetName(), k33);
    EXPECT_FALSE(preset.setPresetName(k34.c_str()));
    EXPECT_FALSE(preset.setPresetName(nullptr));
    EXPECT_EQ(preset.getPresetName(), k33);
    // A refused 34-character name still lets the read return true and read the other fields, such
    // as PresetId 4. A missing name empties the name, and a missing PtzId resets the held 3 to 0.
    runReadCases<FisheyePTZPreset>({
        {"33 characters are stored", {}, "<FisheyePTZPreset PresetName=\"" + k33 + "\" />", true,
         [](const FisheyePTZPreset& p) { EXPECT_EQ(p.getPresetName(), k33); }},
        {"34 characters are refused; the name and the read stay",
         [](FisheyePTZPreset& p) { p.setPresetName("door"); },
         "<FisheyePTZPreset PresetId=\"4\" PresetName=\"" + k34 + "\" />", true,
         [](const FisheyePTZPreset& p) {
             EXPECT_STREQ(p.getPresetName(), "door");
             EXPECT_EQ(p.getPresetId(), 4);
         }},
        {"no name empties it", [](FisheyePTZPreset& p) { p.setPresetName("door"); p.setPtzId(3); },
         "<FisheyePTZPreset CameraId=\"1\" />", true,
         [](const FisheyePTZPreset& p) {
             EXPECT_STREQ(p.getPresetName(), "");
             EXPECT_EQ(p.getPtzId(), 0);
         }},
    });
    // The copy keeps the name, and the type id is compared as a raw number.
    FisheyePTZPreset copied(preset);
    EXPECT_EQ(copied.getPresetName(), k33);
    EXPECT_EQ(copied.getDomainType(), 4505);

    runReadCases<FisheyeParam>({
        {"no children: both settings stay",
         [](FisheyeParam& p) {
             FisheyeMountParam m;
             m.setFisheyeMountType(2);
             p.setFisheyeMountParam(m);
             FisheyeDewarpModeParam d;
             d.setDewarpMode(5);
             p.setFisheyeDewarpModeParam(d);
         },
         "<FisheyeParam />", true,
         [](const FisheyeParam& p) {
             // With no child elements, both nested settings keep their held values.
             EXPECT_EQ(p.getFisheyeMountParam().getFisheyeMountType(), 2);
             EXPECT_EQ(p.getFisheyeDewarpModeParam().getDewarpMode(), 5);
         }},
        {"a dewarp child without attributes sets its three numbers to 0",
         [](FisheyeParam& p) {
             FisheyeDewarpModeParam d;
             d.setVersionId(1);
             d.setFisheyeVideoMode(2);
             d.setDewarpMode(3);
             p.setFisheyeDewarpModeParam(d);
         },
         "<FisheyeParam><FisheyeDewarpModeParam /></FisheyeParam>", true,
         [](const FisheyeParam& p) {
             const FisheyeDewarpModeParam& d = p.getFisheyeDewarpModeParam();
             // A present dewarp child without attributes resets all three numbers. The OR is 0
             // only when each one is 0.
             EXPECT_EQ(d.getVersionId() | d.getFisheyeVideoMode() | d.getDewarpMode(), 0);
         }},
    });
    runReadCases<FisheyeRegionDewarp>({
        {"no region list empties the regions",
         [](FisheyeRegionDewarp& r) { r.setRegionDewarpList(std::vector<RegionDewarp>(2)); },
         "<FisheyeRegionDewarp DewarpMode=\"3\" />", true,
         [](const FisheyeRegionDewarp& r) {
             // The mode is read, and the missing region list clears the two held regions.
             EXPECT_EQ(r.getDewarpMode(), 3);
             EXPECT_TRUE(r.getRegionDewarpList().empty());
         }},
    });
    // No regions: an empty list element, read back empty.
    const std::string noRegions = written(FisheyeRegionDewarp());
    // A default record writes DewarpMode 0 and an empty list element. Reading that text back
    // clears the one region held beforehand.
    EXPECT_EQ(noRegions, "<FisheyeRegionDewarp DewarpMode=\"0\">\n\t<RegionDewarpList />\n</FisheyeRegionDewarp>\n");
    FisheyeRegionDewarp back;
    back.setRegionDewarpList(std::vector<RegionDewarp>(1));
    ASSERT_TRUE(readInto(noRegions, back));
    EXPECT_TRUE(back.getRegionDewarpList().empty());

    // Type ids and deep copies.
    FisheyeAbility ability;
    holdMountsAndVideo(ability);
    FisheyeAbility abilityCopy;
    // After the assignment, the copy's mount ability is replaced. The original must still hold its
    // two types, so the two objects do not share that member.
    abilityCopy = ability;
    abilityCopy.setFishMountAbility(mounts({}));
    EXPECT_EQ(ability.getFishMountAbility().getFisheyeMountTypeList().size(), 2u);
    // The type ids of the composite, its nested mount ability and two other records are compared
    // as raw numbers.
    EXPECT_EQ(abilityCopy.getDomainType(), 4510);
    EXPECT_EQ(abilityCopy.getFishMountAbility().getDomainType(), 4503);
    EXPECT_EQ(FisheyeParam().getDomainType(), 4513);
    EXPECT_EQ(RegionDewarp().getDomainType(), 4509);
}
