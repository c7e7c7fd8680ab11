// Alarm linkage and action policies: AlarmLinkagePolicy, AlarmActionPolicy
// and NVRAlarmAction.

#include <gtest/gtest.h>

#include <memory>

#include "AlarmActionPolicy.h"
#include "AlarmLinkagePolicy.h"
#include "AlarmTestSupport.h"
#include "DomainFactory.h"
#include "DomainVectorContainer.h"
#include "NVRAlarmAction.h"
#include "RecordTestSupport.h"

using namespace rt;
using Tags = std::vector<std::string>;

TEST(AlarmPolicies, EdgeCases)
{
    // Each write case pairs a name, a factory for the record and the exact text it must write. In
    // the defaults case every id is written as "0" except ActionOwnerID, which is written as an
    // empty text, so that field holds a string and not a number.
    runWriteCases<AlarmLinkagePolicy>({
        {"defaults; the owner is a text", [] { return AlarmLinkagePolicy(); },
         "<AlarmLinkagePolicy PolicyID=\"0\" SourceType=\"0\" SourceID=\"0\" MajorType=\"0\" MinorType=\"0\" "
         "ActionOwnerID=\"\" ActionType=\"0\" ActionID=\"0\" />\n"},
    });
    // A default policy still writes its NVRAlarmActionList child, self-closed because it has no
    // actions, so the list element is present even when it is empty.
    runWriteCases<AlarmActionPolicy>({
        {"defaults: an empty action list", [] { return AlarmActionPolicy(); },
         "<AlarmActionPolicy AlarmType=\"0\" AlarmId=\"0\">\n\t<NVRAlarmActionList />\n</AlarmActionPolicy>\n"},
    });
    runWriteCases<NVRAlarmAction>({
        {"identifiers and parameters as children",
         [] {
             // ActionType is never set, so the expected text carries ActionType="0". The
             // identifiers 3 and 5 each become their own ActiveId child, in the order they were
             // given.
             NVRAlarmAction r;
             r.setActiveIdList({3, 5});
             r.setEnableFlag(true);
             // The parameter list nests one level deeper than the identifiers.
             // NVRAlarmActionParamList carries the sequence name as an attribute, and each
             // name/value pair becomes an Attribute element under an AttributeSequence child.
             KVAttributeList params;
             params.setAttributeSequenceName("mail");
             params.setAttributeSequence({{"to", "a@x"}});
             r.setNVRAlarmActionParamList(params);
             return r;
         },
         "<NVRAlarmAction ActionType=\"0\" EnableFlag=\"true\">\n"
         "\t<ActiveIdList>\n\t\t<ActiveId ActiveId=\"3\" />\n\t\t<ActiveId ActiveId=\"5\" />\n\t</ActiveIdList>\n"
         "\t<NVRAlarmActionParamList AttributeSequenceName=\"mail\">\n"
         "\t\t<AttributeSequence>\n\t\t\t<Attribute AttributeName=\"to\" AttributeValue=\"a@x\" />\n"
         "\t\t</AttributeSequence>\n"
         "\t</NVRAlarmActionParamList>\n"
         "</NVRAlarmAction>\n"},
    });

    // Each read case gives a name, an optional setup that seeds the record before reading (nullptr
    // for none), the input text, the expected result of the read and a check on the record
    // afterwards.
    runReadCases<AlarmActionPolicy>({
        {"no action list empties the actions", [](AlarmActionPolicy& r) { r.setNVRAlarmActionList({{}, {}}); },
         "<AlarmActionPolicy AlarmType=\"2\" />", true,
         [](const AlarmActionPolicy& r) {
             EXPECT_EQ(r.getAlarmType(), 2);
             // The setup seeded two default actions. The input has no list child, yet they are
             // gone, so for this record a missing list clears the actions rather than keeping
             // them.
             EXPECT_TRUE(r.getNVRAlarmActionList().empty());
         }},
        {"items of any tag", nullptr,
         "<AlarmActionPolicy><NVRAlarmActionList><Action ActionType=\"4\" /><Action /></NVRAlarmActionList>"
         "</AlarmActionPolicy>",
         true,
         [](const AlarmActionPolicy& r) {
             // The list children are tagged Action, not NVRAlarmAction, and both are still read,
             // so the item tag is not checked. The second item has no attributes but still counts,
             // which gives a size of 2.
             ASSERT_EQ(r.getNVRAlarmActionList().size(), 2u);
             EXPECT_EQ(r.getNVRAlarmActionList()[0].getActionType(), 4);
         }},
    });

    // Seeds one identifier (9) and a parameter list named "kept", so the cases below can show
    // which inputs replace them and which leave them as they were.
    const auto holding = [](NVRAlarmAction& r) {
        r.setActiveIdList({9});
        KVAttributeList params;
        params.setAttributeSequenceName("kept");
        r.setNVRAlarmActionParamList(params);
    };
    // This shared check passes only when both seeded values survive the read unchanged.
    const auto keeps = [](const NVRAlarmAction& r) {
        EXPECT_EQ(r.getActiveIdList(), std::vector<int32_t>{9});
        EXPECT_EQ(r.getNVRAlarmActionParamList().getAttributeSequenceName(), "kept");
    };
    // Unlike the action list of AlarmActionPolicy, a missing list here keeps the values already
    // held instead of clearing them.
    runReadCases<NVRAlarmAction>({
        {"an identifier without the attribute is skipped; text gives 0", holding,
         "<A><ActiveIdList><ActiveId ActiveId=\"1\" /><ActiveId /><ActiveId ActiveId=\"x\" /></ActiveIdList>"
         "<NVRAlarmActionParamList AttributeSequenceName=\"new\" /></A>",
         true,
         [](const NVRAlarmAction& r) {
             // Trace: ActiveId="1" gives 1, the bare ActiveId has no attribute and is skipped, and
             // "x" is not a number and gives 0. The result is {1, 0}, and the seeded 9 is
             // replaced.
             EXPECT_EQ(r.getActiveIdList(), (std::vector<int32_t>{1, 0}));
             EXPECT_EQ(r.getNVRAlarmActionParamList().getAttributeSequenceName(), "new");
         }},
        {"no lists at all keep both", holding, "<A />", true, keeps},
        {"identifier items of another tag keep the identifiers", holding,
         "<A><ActiveIdList><Id ActiveId=\"2\" /></ActiveIdList></A>", true, keeps},
    });

    // A container of policies: one element per policy, each with its list.
    DomainVectorContainer<AlarmActionPolicy> policies;
    // Two default policies are added, so the expected text repeats the same default element twice.
    policies.domainList().resize(2);
    Node node = newNode("AlarmActionPolicyList");
    // The template argument names the record type of the container's elements. Each element is
    // written as a child of the node, under the record's own tag and not the node's tag.
    ASSERT_TRUE(virtualWrite<AlarmActionPolicy>(policies, node));
    EXPECT_EQ(print(node), "<AlarmActionPolicyList>\n"
                           "\t<AlarmActionPolicy AlarmType=\"0\" AlarmId=\"0\">\n\t\t<NVRAlarmActionList />\n"
                           "\t</AlarmActionPolicy>\n"
                           "\t<AlarmActionPolicy AlarmType=\"0\" AlarmId=\"0\">\n\t\t<NVRAlarmActionList />\n"
                           "\t</AlarmActionPolicy>\n"
                           "</AlarmActionPolicyList>\n");

    // NVRAlarmAction is known by no name of a message body.
    EXPECT_EQ(std::unique_ptr<BaseDomain>(DomainFactory::createDomain("NVRAlarmAction")), nullptr);
}
