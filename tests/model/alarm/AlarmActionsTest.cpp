// Alarm action parameters: AlarmActionParam and the actions derived from it.

#include <gtest/gtest.h>

#include "AlarmActionParam.h"
#include "AlarmOutAction.h"
#include "AlarmRecordAction.h"
#include "DomainVectorContainer.h"
#include "IOAlarmOutActionParam.h"
#include "PTZActionParam.h"
#include "RecordActionParam.h"
#include "RecordTestSupport.h"
#include "SMTPActionParam.h"

using namespace rt;

// Each write case gives a name, a builder and the expected printed text. Each read case gives a
// name, an optional preset, the input text, the expected return value and a check on the result.
TEST(AlarmActions, EdgeCases)
{
    runWriteCases<AlarmActionParam>({
        {"kind, identifier, name",
         [] {
             AlarmActionParam r;
             r.setActionType(7);
             r.setActionID(1);
             r.setActionName("ftp");
             return r;
         },
         "<AlarmActionParam ActionType=\"7\" ActionID=\"1\" ActionName=\"ftp\" />\n"},
    });
    // A read sets every field from the text. The preset ActionType 4 is absent from the input and
    // comes back as 0, and "12x" reads as 12.
    runReadCases<AlarmActionParam>({
        {"silent read", [](AlarmActionParam& r) { r.setActionType(4); }, "<AlarmActionParam ActionID=\"12x\" />",
         true,
         [](const AlarmActionParam& r) {
             EXPECT_EQ(r.getActionType(), 0);
             EXPECT_EQ(r.getActionID(), 12);
             EXPECT_EQ(r.getActionName(), "");
         }},
    });

    // Base attributes first, presets included.
    runWriteCases<IOAlarmOutActionParam>({
        {"defaults: ActionType 1, AlarmOutSignal 1, the float with six decimals",
         [] { return IOAlarmOutActionParam(); },
         "<IOAlarmOutActionParam ActionType=\"1\" ActionID=\"0\" ActionName=\"\" AlarmOutSignal=\"1\" "
         "AlarmOutMode=\"0\" AlarmOutFrequency=\"0.000000\" AlarmTime=\"0\" />\n"},
    });
    runWriteCases<PTZActionParam>({
        {"defaults: ActionType 0, PTZActionID 3", [] { return PTZActionParam(); },
         "<PTZActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" PTZActionType=\"0\" PTZActionID=\"3\" "
         "PTZChannelID=\"0\" />\n"},
    });
    runWriteCases<RecordActionParam>({
        {"defaults: ActionType 4", [] { return RecordActionParam(); },
         "<RecordActionParam ActionType=\"4\" ActionID=\"0\" ActionName=\"\" PreRecordFlag=\"false\" "
         "DelayRecordTime=\"0\" />\n"},
    });
    runWriteCases<AlarmOutAction>({
        {"inherited attributes first", [] {
             AlarmOutAction r;
             r.setActionName("siren");
             r.setDeviceId("dev");
             r.setAlarmOutId(2);
             r.setAlarmTime(10);
             return r;
         },
         "<AlarmOutAction ActionType=\"0\" ActionID=\"0\" ActionName=\"siren\" DeviceId=\"dev\" AlarmOutId=\"2\" "
         "AlarmOutFlag=\"0\" EventTypeId=\"0\" AlarmTime=\"10\" />\n"},
    });
    runWriteCases<AlarmRecordAction>({
        {"defaults", [] { return AlarmRecordAction(); },
         "<AlarmRecordAction ActionType=\"0\" ActionID=\"0\" ActionName=\"\" DeviceId=\"\" CameraId=\"0\" "
         "PreRecordTime=\"0\" RecordTime=\"0\" EventTypeId=\"0\" EnableRecordAudio=\"false\" />\n"},
    });
    // The recipient list is written as a child element, so the start tag closes with '>' and the
    // list follows. An empty list still prints as a self-closing child, and an empty address still
    // gets its own item.
    runWriteCases<SMTPActionParam>({
        {"default: ActionType 2, an empty recipient list between the attributes",
         [] { return SMTPActionParam(); },
         "<SMTPActionParam ActionType=\"2\" ActionID=\"0\" ActionName=\"\" SMTPServerAddr=\"\" SMTPServerPort=\"0\" "
         "SMTPUserName=\"\" SMTPPassword=\"\" SenderEmailAddress=\"\" AttachmentImageQuality=\"0\" "
         "TransportMode=\"0\">\n\t<RecipientEmailAddressList />\n</SMTPActionParam>\n"},
        {"recipients in order; the port as its unsigned value",
         [] {
             SMTPActionParam r;
             r.setSMTPServerPort(65535);
             r.setRecipientEmailAddressList({"a@x", ""});
             return r;
         },
         "<SMTPActionParam ActionType=\"2\" ActionID=\"0\" ActionName=\"\" SMTPServerAddr=\"\" "
         "SMTPServerPort=\"65535\" SMTPUserName=\"\" SMTPPassword=\"\" SenderEmailAddress=\"\" "
         "AttachmentImageQuality=\"0\" TransportMode=\"0\">\n"
         "\t<RecipientEmailAddressList>\n"
         "\t\t<RecipientEmailAddress RecipientEmailAddress=\"a@x\" />\n"
         "\t\t<RecipientEmailAddress RecipientEmailAddress=\"\" />\n"
         "\t</RecipientEmailAddressList>\n</SMTPActionParam>\n"},
    });

    // Values preset by constructors are not kept on read, so an empty element gives ActionType and
    // AlarmOutSignal 0, not 1. The float field reads "2.5" exactly, while a non-numeric int
    // attribute reads 0.
    runReadCases<IOAlarmOutActionParam>({
        {"no attributes: presets give way to 0", nullptr, "<A />", true,
         [](const IOAlarmOutActionParam& r) {
             EXPECT_EQ(r.getActionType(), 0);
             EXPECT_EQ(r.getAlarmOutSignal(), 0);
             EXPECT_EQ(r.getAlarmOutFrequency(), 0.0f);
         }},
        {"a frequency with decimals; text that is no number gives 0", nullptr,
         "<A AlarmOutFrequency=\"2.5\" AlarmOutMode=\"fast\" />", true,
         [](const IOAlarmOutActionParam& r) {
             EXPECT_EQ(r.getAlarmOutFrequency(), 2.5f);
             EXPECT_EQ(r.getAlarmOutMode(), 0);
         }},
    });
    // Unlike the recipient list below, a missing PTZActionID does not keep its preset of 3.
    runReadCases<PTZActionParam>({
        {"a missing PTZActionID reads 0", nullptr, "<A PTZActionType=\"1\" />", true,
         [](const PTZActionParam& r) { EXPECT_EQ(r.getPTZActionID(), 0); }},
    });
    // "1" reads false because only true and false text is taken as a bool.
    runReadCases<AlarmRecordAction>({
        {"TRUE reads true", nullptr, "<A EnableRecordAudio=\"TRUE\" />", true,
         [](const AlarmRecordAction& r) { EXPECT_TRUE(r.getEnableRecordAudio()); }},
        {"1 reads false", nullptr, "<A EnableRecordAudio=\"1\" />", true,
         [](const AlarmRecordAction& r) { EXPECT_FALSE(r.getEnableRecordAudio()); }},
    });

    // held is the list preset before each read, and keeps checks that it came through unchanged.
    // These cases show which inputs leave the list alone.
    const std::vector<std::string> held = {"old@x"};
    const auto holding = [&held](SMTPActionParam& r) { r.setRecipientEmailAddressList(held); };
    const auto keeps = [&held](const SMTPActionParam& r) { EXPECT_EQ(r.getRecipientEmailAddressList(), held); };
    // The port keeps 16 bits: 70000 - 65536 = 4464, and -1 wraps to 65535. The list is kept when
    // it is missing, empty or holds only items of another tag. Items without the attribute are
    // skipped, and when every item lacks it the list becomes empty instead of being kept.
    runReadCases<SMTPActionParam>({
        {"port 70000 keeps its low 16 bits", nullptr, "<A SMTPServerPort=\"70000\" />", true,
         [](const SMTPActionParam& r) { EXPECT_EQ(r.getSMTPServerPort(), 4464); }},
        {"port -1 reads 65535", nullptr, "<A SMTPServerPort=\"-1\" />", true,
         [](const SMTPActionParam& r) { EXPECT_EQ(r.getSMTPServerPort(), 65535); }},
        {"no recipient list keeps the recipients", holding, "<A />", true, keeps},
        {"an empty recipient list keeps them", holding, "<A><RecipientEmailAddressList /></A>", true, keeps},
        {"items of another tag keep them", holding,
         "<A><RecipientEmailAddressList><Address RecipientEmailAddress=\"n@x\" /></RecipientEmailAddressList></A>",
         true, keeps},
        {"an item without the attribute is skipped", holding,
         "<A><RecipientEmailAddressList><RecipientEmailAddress RecipientEmailAddress=\"1@x\" />"
         "<RecipientEmailAddress /><RecipientEmailAddress RecipientEmailAddress=\"3@x\" />"
         "</RecipientEmailAddressList></A>",
         true,
         [](const SMTPActionParam& r) {
             EXPECT_EQ(r.getRecipientEmailAddressList(), (std::vector<std::string>{"1@x", "3@x"}));
         }},
        {"items that all lack the attribute empty the list", holding,
         "<A><RecipientEmailAddressList><RecipientEmailAddress /></RecipientEmailAddressList></A>", true,
         [](const SMTPActionParam& r) { EXPECT_TRUE(r.getRecipientEmailAddressList().empty()); }},
    });
    // Reading and then writing shows the stored port is the wrapped 4464, not the text from the
    // input.
    SMTPActionParam wrapped;
    ASSERT_TRUE(readInto("<A SMTPServerPort=\"70000\" />", wrapped));
    EXPECT_NE(written(wrapped).find("SMTPServerPort=\"4464\""), std::string::npos);

    // Copies keep the values, presets included, with their own type id.
    IOAlarmOutActionParam output;
    // The copy carries the set ActionType 9 and the domain type id that the derived class reports.
    output.setActionType(9);
    const IOAlarmOutActionParam copy(output);
    EXPECT_EQ(copy.getActionType(), 9);
    EXPECT_EQ(copy.getDomainType(), 5059);
}

TEST(AlarmActions, ListsAndTypeTest)
{
    // The base mapper refuses derived actions and their containers.
    IOAlarmOutActionParam output;
    DomainVectorContainer<RecordActionParam> records;
    Node node = newNode("AlarmActionParam");
    // The AlarmActionParam mapper returns false for a derived object and for a container of
    // another element type. The node is left without attributes or children.
    EXPECT_FALSE(virtualWrite<AlarmActionParam>(output, node));
    EXPECT_FALSE(virtualWrite<AlarmActionParam>(records, node));
    EXPECT_EQ(print(node), "<AlarmActionParam />\n");

    DomainVectorContainer<AlarmActionParam> actions;
    // resize(2) adds default-valued entries, and only the second one is given ActionID 5.
    actions.domainList().resize(2);
    actions.domainList()[1].setActionID(5);
    Node list = newNode("AlarmActionParamList");
    // Each element of the container becomes an AlarmActionParam child of the list node, in the
    // container's order.
    ASSERT_TRUE(virtualWrite<AlarmActionParam>(actions, list));
    EXPECT_EQ(print(list), "<AlarmActionParamList>\n"
                           "\t<AlarmActionParam ActionType=\"0\" ActionID=\"0\" ActionName=\"\" />\n"
                           "\t<AlarmActionParam ActionType=\"0\" ActionID=\"5\" ActionName=\"\" />\n"
                           "</AlarmActionParamList>\n");

    DomainVectorContainer<AlarmOutAction> outputs;
    // Item tag names are not checked when a list is read, so both Item children are read as
    // entries.
    ASSERT_TRUE(virtualRead<AlarmOutAction>("<L><Item AlarmOutId=\"1\" /><Item AlarmOutId=\"2\" /></L>", outputs));
    ASSERT_EQ(outputs.domainList().size(), 2u);
    EXPECT_EQ(outputs.domainList()[1].getAlarmOutId(), 2);
}
