// Stream parameters: AVStreamParam, SVCStreamParam, ChannelStreamParam,
// CameraSVCStreamParam, DeviceAVStreamParam and StreamId, and the mapping
// pattern they share (type test, list forms, empty nodes, copies).

#include <gtest/gtest.h>

#include <vector>

#include "AVStreamParam.h"
#include "CameraSVCStreamParam.h"
#include "ChannelStreamParam.h"
#include "DeviceAVStreamParam.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"
#include "SVCStreamParam.h"
#include "StreamId.h"

using namespace rt;

namespace {

// Varies only the bit rate, which the list cases use as a marker of each item's position.
AVStreamParam streamParamWithRate(int bitRate)
{
    AVStreamParam p;
    p.setBitRate(bitRate);
    return p;
}

// Fixes source stream 1 and skip interval 2, so the expected text changes only with the id and the
// name.
SVCStreamParam streamParamSvc(int id, const char* name)
{
    SVCStreamParam s;
    s.setSourceStreamID(1);
    s.setSVCStreamID(id);
    s.setFrameSkipInterval(2);
    s.setSVCStreamName(name);
    return s;
}

// The default AVStreamParam in its written order: VideoHeight comes before VideoWidth, and
// StreamName is empty.
const char* const kStreamParamDefault =
    "<AVStreamParam ChannelId=\"0\" StreamId=\"0\" StreamName=\"\" VideoHeight=\"0\" VideoWidth=\"0\" "
    "FrameRate=\"0\" BitRateType=\"0\" BitRate=\"0\" Quality=\"0\" IFrameInterval=\"0\" IFrameIntervalUnit=\"0\" "
    "VideoEncoderType=\"0\" VideoEncodeLevel=\"0\" AudioEncoderType=\"0\" />\n";

} // namespace

TEST(StreamParams, EdgeCases)
{
    runWriteCases<AVStreamParam>({
        {"default: fourteen attributes, height before width", [] { return AVStreamParam(); },
         kStreamParamDefault},
    });
    // Both list wrappers are written even when empty, so the element always has two children.
    runWriteCases<ChannelStreamParam>({
        {"empty lists still write both wrappers", [] { return ChannelStreamParam(); },
         "<ChannelStreamParam ChannelID=\"0\">\n\t<AVStreamParamVec />\n\t<SVCStreamParamVec />\n"
         "</ChannelStreamParam>\n"},
    });
    // Same layout as CameraROIInfoParam: the channel id stays an attribute, and the list is nested
    // in an SVCStreamParamList wrapper, whatever order the setters ran in.
    runWriteCases<CameraSVCStreamParam>({
        {"the list comes first, the channel id stays on the element",
         [] {
             CameraSVCStreamParam c;
             c.setSVCStreamParamList({streamParamSvc(5, "sub")});
             c.setChannelID(4);
             return c;
         },
         "<CameraSVCStreamParam ChannelID=\"4\">\n\t<SVCStreamParamList>\n"
         "\t\t<SVCStreamParam SourceStreamID=\"1\" SVCStreamID=\"5\" FrameSkipInterval=\"2\" SVCStreamName=\"sub\" />\n"
         "\t</SVCStreamParamList>\n</CameraSVCStreamParam>\n"},
    });
    // A negative id is written with its sign.
    runWriteCases<StreamId>({
        {"the number alone", [] {
             StreamId s;
             s.setId(-3);
             return s;
         },
         "<StreamId Id=\"-3\" />\n"},
    });

    // Every absent attribute reads 0, so the StreamId 2 and BitRate 4096 set beforehand are lost.
    // The later cases show FrameRate as an integer: text such as abc reads 0 even over an earlier
    // 30.
    runReadCases<AVStreamParam>({
        {"missing attributes read 0, not the old value",
         [](AVStreamParam& p) {
             p.setStreamId(2);
             p.setBitRate(4096);
         },
         "<AVStreamParam ChannelId=\"3\" StreamName=\"main\" />", true,
         [](const AVStreamParam& p) {
             EXPECT_EQ(p.getChannelId(), 3);
             EXPECT_EQ(p.getStreamName(), "main");
             EXPECT_EQ(p.getStreamId(), 0);
             EXPECT_EQ(p.getBitRate(), 0);
         }},
        {"an int frame rate takes the leading digits", nullptr, "<AVStreamParam FrameRate=\"25.5\" Quality=\"12abc\" />",
         true,
         [](const AVStreamParam& p) {
             // The number is taken from the leading digits: 25.5 gives 25 and 12abc gives 12.
             EXPECT_EQ(p.getFrameRate(), 25);
             EXPECT_EQ(p.getQuality(), 12);
         }},
        {"text that is no number reads 0", [](AVStreamParam& p) { p.setFrameRate(30); },
         "<AVStreamParam FrameRate=\"abc\" />", true, [](const AVStreamParam& p) { EXPECT_EQ(p.getFrameRate(), 0); }},
    });

    // Sets channel id 9, two AV streams with rates 1 and 2, and one SVC stream named a.
    const auto holdsTwoStreams = [](auto& r) {
        r.setChannelID(9);
        r.setAVStreamParamVec({streamParamWithRate(1), streamParamWithRate(2)});
        r.setSVCStreamParamVec({streamParamSvc(3, "a")});
    };
    // Unlike the ROI records, ChannelStreamParam keeps a list whose wrapper is missing; only the
    // channel id is replaced here.
    runReadCases<ChannelStreamParam>({
        {"missing wrappers keep their lists", holdsTwoStreams, "<ChannelStreamParam ChannelID=\"1\" />", true,
         [](const ChannelStreamParam& c) {
             EXPECT_EQ(c.getChannelID(), 1);
             ASSERT_EQ(c.getAVStreamParamVec().size(), 2u);
             EXPECT_EQ(c.getAVStreamParamVec()[1].getBitRate(), 2);
             EXPECT_EQ(c.getSVCStreamParamVec().size(), 1u);
         }},
        {"a present wrapper replaces; only the first of two counts; letter case matters", holdsTwoStreams,
         "<ChannelStreamParam><AVStreamParamVec><AVStreamParam BitRate=\"7\" /></AVStreamParamVec>"
         "<AVStreamParamVec><AVStreamParam /><AVStreamParam /></AVStreamParamVec>"
         "<svcStreamParamVec><SVCStreamParam /></svcStreamParamVec></ChannelStreamParam>",
         true,
         [](const ChannelStreamParam& c) {
             // Only the first AVStreamParamVec counts, giving one item with BitRate 7; the second
             // wrapper's two items are ignored. The lowercase svcStreamParamVec does not match, so
             // the SVC list keeps its old item a. The absent ChannelID resets 9 to 0.
             EXPECT_EQ(c.getChannelID(), 0);
             ASSERT_EQ(c.getAVStreamParamVec().size(), 1u);
             EXPECT_EQ(c.getAVStreamParamVec()[0].getBitRate(), 7);
             ASSERT_EQ(c.getSVCStreamParamVec().size(), 1u);
             EXPECT_EQ(c.getSVCStreamParamVec()[0].getSVCStreamName(), "a");
         }},
        {"an empty wrapper empties its list", holdsTwoStreams,
         "<ChannelStreamParam><SVCStreamParamVec /></ChannelStreamParam>", true,
         [](const ChannelStreamParam& c) {
             // A present but empty SVCStreamParamVec empties the SVC list, while the absent AV
             // wrapper leaves both AV items in place.
             EXPECT_EQ(c.getAVStreamParamVec().size(), 2u);
             EXPECT_TRUE(c.getSVCStreamParamVec().empty());
         }},
    });
    // DeviceAVStreamParam follows the emptying rule: the missing wrapper clears both items, and
    // the absent DeviceId clears to empty.
    runReadCases<DeviceAVStreamParam>({
        {"a missing wrapper empties the list",
         [](DeviceAVStreamParam& d) {
             d.setDeviceId("dev");
             d.setAVStreamParamList({streamParamWithRate(1), streamParamWithRate(2)});
         },
         "<DeviceAVStreamParam />", true,
         [](const DeviceAVStreamParam& d) {
             EXPECT_EQ(d.getDeviceId(), "");
             EXPECT_TRUE(d.getAVStreamParamList().empty());
         }},
    });
    runReadCases<CameraSVCStreamParam>({
        {"a missing wrapper empties the list; the channel id is still read",
         [](CameraSVCStreamParam& c) { c.setSVCStreamParamList({streamParamSvc(1, "x")}); },
         "<CameraSVCStreamParam ChannelID=\"6\" />", true,
         [](const CameraSVCStreamParam& c) {
             // The channel id is read even though the missing list wrapper empties the list.
             EXPECT_EQ(c.getChannelID(), 6);
             EXPECT_TRUE(c.getSVCStreamParamList().empty());
         }},
    });
}

// The mapping pattern, shown on AVStreamParam: the type test of both virtual
// operations, the list forms of a container, empty node handles and copies.
TEST(StreamParams, MappingPattern)
{
    // A record or list of another type: false, node and record untouched.
    SVCStreamParam other = streamParamSvc(2, "keep");
    // Holds one item so that, after the refused read, an unchanged size shows the list was not
    // cleared.
    DomainVectorContainer<SVCStreamParam> otherList;
    otherList.domainList().resize(1);
    // A single record and a container, both of another type, are passed as BaseDomain. The
    // mapper's type test refuses each one, returning false with the node X left bare.
    for (const BaseDomain* foreign : {static_cast<const BaseDomain*>(&other), static_cast<const BaseDomain*>(&otherList)}) {
        Node node = newNode("X");
        EXPECT_FALSE(virtualWrite<AVStreamParam>(*foreign, node));
        EXPECT_EQ(print(node), "<X />\n");
    }
    // Reads are refused the same way: the name stays keep and the list keeps its one item.
    EXPECT_FALSE(virtualRead<AVStreamParam>("<SVCStreamParam SVCStreamName=\"new\" />", other));
    EXPECT_EQ(other.getSVCStreamName(), "keep");
    EXPECT_FALSE(virtualRead<AVStreamParam>("<L><SVCStreamParam /></L>", otherList));
    EXPECT_EQ(otherList.domainList().size(), 1u);

    // A container of three writes three items in order; an empty one none.
    DomainVectorContainer<AVStreamParam> list;
    // Rates 1 to 3 mark the items, so reading BitRate back from each child checks that the write
    // kept their order and tag.
    list.domainList() = {streamParamWithRate(1), streamParamWithRate(2), streamParamWithRate(3)};
    Node node = newNode("AVStreamParamList");
    ASSERT_TRUE(virtualWrite<AVStreamParam>(list, node));
    std::vector<Node> children;
    node->getChildNodes(children);
    ASSERT_EQ(children.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        std::string tag;
        children[static_cast<std::size_t>(i)]->getName(tag);
        EXPECT_EQ(tag, "AVStreamParam");
        int rate = 0;
        children[static_cast<std::size_t>(i)]->getProperty("BitRate", rate);
        EXPECT_EQ(rate, i + 1);
    }
    // An empty container writes nothing inside the wrapper but still returns true.
    DomainVectorContainer<AVStreamParam> none;
    Node empty = newNode("AVStreamParamList");
    EXPECT_TRUE(virtualWrite<AVStreamParam>(none, empty));
    EXPECT_EQ(print(empty), "<AVStreamParamList />\n");

    // Every element child is an item, whatever its tag; text is passed over;
    // the container's old items are dropped.
    list.domainList().resize(5);
    // The list is first grown to 5 to show its old items are dropped; only 2 remain. The text
    // between elements is skipped, the bare first child reads BitRate 0, and the child tagged
    // Other is still read as an item, with 9.
    ASSERT_TRUE(virtualRead<AVStreamParam>("<L><AVStreamParam />some text<Other BitRate=\"9\" /></L>", list));
    ASSERT_EQ(list.domainList().size(), 2u);
    EXPECT_EQ(list.domainList()[0].getBitRate(), 0);
    EXPECT_EQ(list.domainList()[1].getBitRate(), 9);

    // An empty node handle: every single and list operation returns false.
    const AVStreamParamXml mapper;
    // A default Node is an empty handle. All four mapper calls return false and leave the record
    // at rate 5 and the vector at one item.
    Node nothing;
    AVStreamParam record = streamParamWithRate(5);
    std::vector<AVStreamParam> records{record};
    EXPECT_FALSE(mapper.createDomainXmlNode(record, nothing));
    EXPECT_FALSE(mapper.parseDomainXmlNode(nothing, record));
    EXPECT_FALSE(mapper.createDomainXmlNode(records, nothing));
    EXPECT_FALSE(mapper.parseDomainXmlNode(nothing, records));
    EXPECT_EQ(record.getBitRate(), 5);
    EXPECT_EQ(records.size(), 1u);

    // Copies take every member and list; the type id stays the class's own.
    ChannelStreamParam source;
    source.setChannelID(3);
    source.setAVStreamParamVec({streamParamWithRate(8)});
    ChannelStreamParam target;
    // Both copy assignment and copy construction are checked. Each keeps the class's own type id
    // and takes the channel id and the list.
    target = source;
    const ChannelStreamParam copy(source);
    for (const ChannelStreamParam* c : {static_cast<const ChannelStreamParam*>(&target), &copy}) {
        EXPECT_EQ(c->getDomainType(), 5007);
        EXPECT_EQ(c->getChannelID(), 3);
        ASSERT_EQ(c->getAVStreamParamVec().size(), 1u);
        EXPECT_EQ(c->getAVStreamParamVec()[0].getBitRate(), 8);
    }
}
