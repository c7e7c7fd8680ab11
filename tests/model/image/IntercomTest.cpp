// Intercom, audio processing, loudhailer and tone arm: ToneArmParam,
// LoudhailerParam, InterPhoneRequestInfo, AudioInterphoneConfigure (reports a
// missing double-audio flag), AudioProcessAbility (requires its flag),
// AudioProcessInfo and AudioProcessParam.

#include <gtest/gtest.h>

#include "AudioInterphoneConfigure.h"
#include "AudioProcessAbility.h"
#include "AudioProcessInfo.h"
#include "DomainVectorContainer.h"
#include "InterPhoneRequestInfo.h"
#include "LoudhailerParam.h"
#include "RecordTestSupport.h"
#include "ToneArmParam.h"

using namespace rt;

namespace {

// The exact text printed when SupportFlag is absent, including the space before the newline. The
// cases compare printed output byte for byte, so any change to the message wording must be
// mirrored here.
const char* const kNoSupportFlag = "AudioProcessAbilityXml::parseDomainXmlNode get SupportFlag failed \n";

// Builds an ability with only the support flag set. It seeds the container and the single create
// call in the Lists test.
AudioProcessAbility supported(bool flag)
{
    AudioProcessAbility a;
    a.setSupportFlag(flag);
    return a;
}

} // namespace

TEST(Intercom, EdgeCases)
{
    // Only Volume is changed, yet the write emits every attribute with its default. Volume comes
    // last, after ChannelId, ToneArmEnableFlag and ToneArmType.
    runWriteCases<ToneArmParam>({
        {"Volume last",
         [] {
             ToneArmParam t;
             t.setVolume(7);
             return t;
         },
         "<ToneArmParam ChannelId=\"0\" ToneArmEnableFlag=\"false\" ToneArmType=\"0\" Volume=\"7\" />\n"},
    });
    // A default info still writes its ProcessParamList wrapper as a self-closing child, even with
    // no parameters.
    runWriteCases<AudioProcessInfo>({
        {"an empty list: an empty ProcessParamList", [] { return AudioProcessInfo(); },
         "<AudioProcessInfo ModuleId=\"0\" EnableFlag=\"false\">\n\t<ProcessParamList />\n</AudioProcessInfo>\n"},
    });
    runWriteCases<AudioInterphoneConfigure>({
        {"three attributes", [] { return AudioInterphoneConfigure(); },
         "<AudioInterphoneConfigure SupportFlag=\"false\" ChannelId=\"0\" DoubleAudioFlag=\"false\" />\n"},
    });

    // The setup gives every field a non-default value. Reading a bare element must return each one
    // to its default. This is checked by comparing the written form with that of a fresh record,
    // which covers every field at once.
    runReadCases<ToneArmParam>({
        {"no attributes: all reset",
         [](ToneArmParam& t) {
             t.setChannelId(1);
             t.setToneArmEnableFlag(true);
             t.setToneArmType(2);
             t.setVolume(3);
         },
         "<ToneArmParam />", true,
         [](const ToneArmParam& t) { EXPECT_EQ(written(t), written(ToneArmParam())); }},
    });
    // The same reset check for the loudhailer: a missing attribute clears its field rather than
    // keeping the earlier value.
    runReadCases<LoudhailerParam>({
        {"no attributes: all reset",
         [](LoudhailerParam& l) {
             l.setLoudhailerEnableFlag(true);
             l.setVolume(3);
         },
         "<LoudhailerParam />", true,
         [](const LoudhailerParam& l) { EXPECT_EQ(written(l), written(LoudhailerParam())); }},
    });
    // An empty setup means the record starts as default; both numeric attributes are parsed.
    runReadCases<InterPhoneRequestInfo>({
        {"both numbers", {}, "<InterPhoneRequestInfo DecodeType=\"2\" DataChannelId=\"5\" />", true,
         [](const InterPhoneRequestInfo& i) {
             EXPECT_EQ(i.getDecodeType(), 2);
             EXPECT_EQ(i.getDataChannelId(), 5);
         }},
    });

    // A missing SupportFlag makes the read return false and print kNoSupportFlag. The flag set
    // beforehand stays true, so nothing in the record is overwritten. A value that is not a
    // boolean counts as present and reads false, and that read succeeds.
    runReadCases<AudioProcessAbility>({
        {"no SupportFlag: a message, false, the record unchanged", [](AudioProcessAbility& a) { a.setSupportFlag(true); },
         "<AudioProcessAbility />", false, [](const AudioProcessAbility& a) { EXPECT_TRUE(a.getSupportFlag()); },
         kNoSupportFlag},
        {"a flag that is no boolean counts as present and reads false",
         [](AudioProcessAbility& a) { a.setSupportFlag(true); }, "<AudioProcessAbility SupportFlag=\"yes\" />", true,
         [](const AudioProcessAbility& a) { EXPECT_FALSE(a.getSupportFlag()); }},
    });
    // Printed as it stands whatever the trace level.
    runReadCases<AudioProcessAbility>(
        {{"raised trace", {}, "<AudioProcessAbility />", false, [](const AudioProcessAbility&) {}, kNoSupportFlag}}, 3);

    // A missing DoubleAudioFlag prints a message but the read still returns true. The flag is set
    // to false and the other attributes read normally. Upper-case TRUE is read as true.
    runReadCases<AudioInterphoneConfigure>({
        {"no DoubleAudioFlag: a message, false, the read succeeds",
         [](AudioInterphoneConfigure& c) { c.setDoubleAudioFlag(true); },
         "<AudioInterphoneConfigure SupportFlag=\"true\" ChannelId=\"2\" />", true,
         [](const AudioInterphoneConfigure& c) {
             EXPECT_TRUE(c.getSupportFlag());
             EXPECT_EQ(c.getChannelId(), 2);
             EXPECT_FALSE(c.getDoubleAudioFlag());
         },
         "getProperty get bDoubleAudioFlag failed \n"},
        {"a complete record is silent", {}, "<AudioInterphoneConfigure DoubleAudioFlag=\"TRUE\" />", true,
         [](const AudioInterphoneConfigure& c) { EXPECT_TRUE(c.getDoubleAudioFlag()); }},
    });

    // Seeds two parameters so each case can show the list being replaced rather than appended to.
    const auto twoParams = [](AudioProcessInfo& i) {
        i.setProcessParamList({AudioProcessParam(), AudioProcessParam()});
    };
    // Without a ProcessParamList child the list is emptied. With one, every element child becomes
    // a parameter whatever its tag, in document order. Attributes a child lacks keep the
    // parameter's defaults; the domain type of 1890 is never in the input.
    runReadCases<AudioProcessInfo>({
        {"no ProcessParamList empties the list", twoParams, "<AudioProcessInfo ModuleId=\"1\" />", true,
         [](const AudioProcessInfo& i) {
             EXPECT_EQ(i.getModuleId(), 1);
             EXPECT_TRUE(i.getProcessParamList().empty());
         }},
        {"every element child is a kind of processing, in order", twoParams,
         "<AudioProcessInfo EnableFlag=\"true\"><ProcessParamList><Param ProcessType=\"1\" />"
         "<AudioProcessParam ProcessType=\"2\" Enable=\"true\" /></ProcessParamList></AudioProcessInfo>",
         true,
         [](const AudioProcessInfo& i) {
             EXPECT_TRUE(i.getEnableFlag());
             ASSERT_EQ(i.getProcessParamList().size(), 2u);
             EXPECT_EQ(i.getProcessParamList()[0].getProcessType(), 1);
             EXPECT_FALSE(i.getProcessParamList()[0].getEnable());
             EXPECT_EQ(i.getProcessParamList()[1].getProcessType(), 2);
             EXPECT_TRUE(i.getProcessParamList()[1].getEnable());
             EXPECT_EQ(i.getProcessParamList()[1].getDomainType(), 1890);
         }},
    });
}

TEST(Intercom, Lists)
{
    // One item without SupportFlag fails the whole list; the container keeps
    // what it held.
    DomainVectorContainer<AudioProcessAbility> abilities;
    // The container starts with one supported item. The second of three items lacks SupportFlag,
    // so the whole read fails and the message appears exactly once. The container still holds only
    // its original item, not the first parsed one.
    abilities.domainList() = {supported(true)};
    std::string printed;
    bool ok = virtualReadPrinted<AudioProcessAbility>(
        "<AudioProcessAbilityList><AudioProcessAbility SupportFlag=\"false\" /><AudioProcessAbility />"
        "<AudioProcessAbility SupportFlag=\"false\" /></AudioProcessAbilityList>",
        abilities, printed);
    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, kNoSupportFlag);
    ASSERT_EQ(abilities.domainList().size(), 1u);
    EXPECT_TRUE(abilities.domainList()[0].getSupportFlag());

    // An empty list container writes nothing; reading no items empties it.
    DomainVectorContainer<LoudhailerParam> loudhailers;
    // A container with no items writes only the bare wrapper. Reading an empty wrapper into two
    // items then leaves the container empty, so list reads replace rather than merge.
    Node node = newNode("LoudhailerParamList");
    EXPECT_TRUE(virtualWrite<LoudhailerParam>(loudhailers, node));
    EXPECT_EQ(print(node), "<LoudhailerParamList />\n");
    loudhailers.domainList().resize(2);
    EXPECT_TRUE(virtualRead<LoudhailerParam>("<LoudhailerParamList />", loudhailers));
    EXPECT_TRUE(loudhailers.domainList().empty());

    // Twins refuse each other's records.
    ToneArmParam arm;
    // A ToneArmParam is passed where a LoudhailerParam is expected. The write returns false and
    // leaves the node bare. The read returns false and keeps Volume 4, even though the attribute
    // names overlap.
    arm.setVolume(4);
    Node foreign = newNode("LoudhailerParam");
    EXPECT_FALSE(virtualWrite<LoudhailerParam>(arm, foreign));
    EXPECT_EQ(print(foreign), "<LoudhailerParam />\n");
    EXPECT_FALSE(virtualRead<LoudhailerParam>("<LoudhailerParam Volume=\"9\" />", arm));
    EXPECT_EQ(arm.getVolume(), 4);

    // A single create on an empty handle fails.
    Node empty;
    // Creating from a record into a default-constructed, empty Node handle returns false.
    EXPECT_FALSE(AudioProcessAbilityXml().createDomainXmlNode(supported(true), empty));
}
