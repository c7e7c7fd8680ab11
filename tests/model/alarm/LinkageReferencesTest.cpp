// Alarm linkage references: AlarmLinkageParam, AlarmSourceID, AlarmActionID
// and AlarmOutId.

#include <gtest/gtest.h>

#include "AlarmActionID.h"
#include "AlarmLinkageParam.h"
#include "AlarmOutId.h"
#include "AlarmSourceID.h"
#include "RecordTestSupport.h"

using namespace rt;

namespace {
// Builds a linkage param with the given ActionType and ActionID, the two fields written for it.
AlarmLinkageParam linkage(int type, int id)
{
    AlarmLinkageParam r;
    r.setActionType(type);
    r.setActionID(id);
    return r;
}
} // namespace

TEST(LinkageReferences, EdgeCases)
{
    // Three params are written in order, and the negative ActionID prints with its sign. An empty
    // vector gives a self-closing list element.
    EXPECT_EQ(writtenList(std::vector<AlarmLinkageParam>{linkage(1, 2), linkage(3, 4), linkage(5, -6)},
                          "AlarmLinkageParamList"),
              "<AlarmLinkageParamList>\n"
              "\t<AlarmLinkageParam ActionType=\"1\" ActionID=\"2\" />\n"
              "\t<AlarmLinkageParam ActionType=\"3\" ActionID=\"4\" />\n"
              "\t<AlarmLinkageParam ActionType=\"5\" ActionID=\"-6\" />\n"
              "</AlarmLinkageParamList>\n");
    EXPECT_EQ(writtenList(std::vector<AlarmLinkageParam>{}, "AlarmLinkageParamList"), "<AlarmLinkageParamList />\n");

    // The input lacks ActionID, so the pre-set 9 resets to 0 instead of being kept.
    runReadCases<AlarmLinkageParam>({
        {"only ActionType", [](AlarmLinkageParam& r) { r.setActionID(9); }, "<AlarmLinkageParam ActionType=\"2\" />",
         true,
         [](const AlarmLinkageParam& r) {
             EXPECT_EQ(r.getActionType(), 2);
             EXPECT_EQ(r.getActionID(), 0);
         }},
    });
    // Attribute names match case-sensitively: ID is not read, so the pre-set 3 resets to 0.
    runReadCases<AlarmSourceID>({
        {"\"ID\" is not \"Id\"", [](AlarmSourceID& r) { r.setId(3); }, "<AlarmSourceID ID=\"5\" />", true,
         [](const AlarmSourceID& r) { EXPECT_EQ(r.getId(), 0); }},
    });
    runWriteCases<AlarmOutId>({
        {"one attribute Id", [] {
             AlarmOutId r;
             r.setId(8);
             return r;
         },
         "<AlarmOutId Id=\"8\" />\n"},
    });

    // Same single field, other type id: refused.
    AlarmActionID action;
    // The AlarmSourceID mapper refuses an AlarmActionID although both hold a single Id field.
    // Nothing is written or read, while the AlarmActionID mapper then reads Id 1 into the same
    // object.
    Node node = newNode("AlarmSourceID");
    EXPECT_FALSE(virtualWrite<AlarmSourceID>(action, node));
    EXPECT_FALSE(virtualRead<AlarmSourceID>("<AlarmSourceID Id=\"1\" />", action));
    EXPECT_EQ(print(node), "<AlarmSourceID />\n");
    EXPECT_EQ(action.getId(), 0);
    ASSERT_TRUE(virtualRead<AlarmActionID>("<AlarmActionID Id=\"1\" />", action));
    EXPECT_EQ(action.getId(), 1);
}
