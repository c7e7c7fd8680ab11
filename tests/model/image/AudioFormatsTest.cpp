// Audio formats and audio types: AudioInfo and AudioEncodeQuality (one field
// list, two types), AudioInType and AudioOutType (volume bounds kept when
// absent), AudioEncodeType, AudioDecodeType and the two nested-only records
// of the ability tree.

#include <gtest/gtest.h>

#include "AudioDecodeType.h"
#include "AudioDecodeTypeParam.h"
#include "AudioEncodeQuality.h"
#include "AudioEncodeType.h"
#include "AudioEncodeTypeParam.h"
#include "AudioInType.h"
#include "AudioInfo.h"
#include "AudioOutType.h"
#include "DomainVectorContainer.h"
#include "RecordTestSupport.h"

using namespace rt;

TEST(AudioFormats, EdgeCases)
{
    runWriteCases<AudioInfo>({
        {"eight attributes in header order; 16-bit fields unsigned",
         [] {
             AudioInfo r;
             // 0xFFFF prints as 65535 because the 16-bit fields are unsigned, while EncodeType is
             // signed and prints -1. Unset fields write 0.
             r.setFormatTag(0xFFFF);
             r.setChannels(2);
             r.setSamplesPerSec(8000);
             r.setEncodeType(-1);
             return r;
         },
         "<AudioInfo FormatTag=\"65535\" Channels=\"2\" SamplesPerSec=\"8000\" AvgBytesPerSec=\"0\" "
         "BlockAlign=\"0\" BitsPerSample=\"0\" CBSize=\"0\" EncodeType=\"-1\" />\n"},
    });
    runReadCases<AudioEncodeQuality>({
        {"16-bit fields keep their low bits; missing ones read 0", nullptr,
         "<AudioEncodeQuality FormatTag=\"-1\" Channels=\"65537\" BlockAlign=\"99999999999\" />", true,
         [](const AudioEncodeQuality& r) {
             // FormatTag -1 keeps its low 16 bits, 0xFFFF = 65535. Channels 65537 = 65536 + 1
             // keeps 1. SamplesPerSec is absent and reads 0.
             EXPECT_EQ(r.getFormatTag(), 65535);
             EXPECT_EQ(r.getChannels(), 1);
             EXPECT_EQ(r.getBlockAlign(), 0xFFFF);  // saturated to int32 first: 0x7FFFFFFF
             EXPECT_EQ(r.getSamplesPerSec(), 0);
         }},
        {"70000 keeps 4464, 65536 keeps 0", nullptr,
         "<AudioEncodeQuality FormatTag=\"70000\" BlockAlign=\"65536\" Channels=\"-1\" />", true,
         [](const AudioEncodeQuality& r) {
             // 70000 - 65536 = 4464. 65536 is exactly 2^16, so its low 16 bits are 0. Channels -1
             // again gives 65535.
             EXPECT_EQ(r.getFormatTag(), 4464);
             EXPECT_EQ(r.getBlockAlign(), 0);
             EXPECT_EQ(r.getChannels(), 65535);
         }},
    });

    // A format read and written back attribute for attribute.
    const std::string format = "<AudioInfo FormatTag=\"1\" Channels=\"2\" SamplesPerSec=\"8000\" "
                               "AvgBytesPerSec=\"32000\" BlockAlign=\"4\" BitsPerSample=\"16\" CBSize=\"0\" "
                               "EncodeType=\"3\" />\n";
    // Values read from a full sample must print back as the same text, so reading and writing use
    // the same order and formatting.
    AudioInfo info;
    ASSERT_TRUE(readInto(format, info));
    EXPECT_EQ(info.getAvgBytesPerSec(), 32000);
    EXPECT_EQ(info.getBitsPerSample(), 16);
    EXPECT_EQ(written(info), format);
    // Setup fills the record from the sample. Reading an empty element then makes it print like a
    // default record, so every absent attribute resets.
    runReadCases<AudioInfo>({
        {"no attributes: all eight 0", [&format](AudioInfo& r) { (void)readInto(format, r); }, "<AudioInfo />", true,
         [](const AudioInfo& r) { EXPECT_EQ(written(r), written(AudioInfo())); }},
    });

    // The two share their fields but not their type.
    Node node = newNode("AudioInfo");
    // Writing an AudioEncodeQuality as an AudioInfo fails and leaves the node empty. The reverse
    // read also fails, and Channels stays at 2 from the earlier read.
    EXPECT_FALSE(virtualWrite<AudioInfo>(AudioEncodeQuality(), node));
    EXPECT_EQ(print(node), "<AudioInfo />\n");
    EXPECT_FALSE(virtualRead<AudioEncodeQuality>("<AudioEncodeQuality Channels=\"9\" />", info));
    EXPECT_EQ(info.getChannels(), 2);
}

TEST(AudioTypes, EdgeCases)
{
    // Setup sets a name and both bounds so the first case shows which absent attributes reset and
    // which are kept.
    const auto bounded = [](AudioInType& t) {
        t.setAudioInTypeName("mic");
        t.setAudioInVolMax(100);
        t.setAudioInVolMin(5);
    };
    runReadCases<AudioInType>({
        {"missing bounds are kept, the name is not", bounded, "<AudioInType AudioInTypeId=\"2\" />", true,
         [](const AudioInType& t) {
             EXPECT_EQ(t.getAudioInTypeId(), 2);
             // The absent name resets to empty, but the absent bounds keep 100 and 5.
             EXPECT_EQ(t.getAudioInTypeName(), "");
             EXPECT_EQ(t.getAudioInVolMax(), 100);
             EXPECT_EQ(t.getAudioInVolMin(), 5);
         }},
        {"present bounds are read", bounded, "<AudioInType AudioInVolMax=\"80\" AudioInVolMin=\"-3\" />", true,
         [](const AudioInType& t) {
             EXPECT_EQ(t.getAudioInVolMax(), 80);
             EXPECT_EQ(t.getAudioInVolMin(), -3);
         }},
    });
    runReadCases<AudioOutType>({
        {"a bound that is no number reads 0",
         [](AudioOutType& t) {
             t.setAudioOutVolMax(100);
             t.setAudioOutVolMin(7);
         },
         "<AudioOutType AudioOutVolMax=\"loud\" />", true,
         [](const AudioOutType& t) {
             // A present bound that is not a number converts to 0, while the absent minimum keeps
             // 7.
             EXPECT_EQ(t.getAudioOutVolMax(), 0);
             EXPECT_EQ(t.getAudioOutVolMin(), 7);
         }},
    });
    runReadCases<AudioEncodeType>({
        {"a missing mode reads 0", [](AudioEncodeType& t) { t.setAudioEncodeTypeMode(7); },
         "<AudioEncodeType AudioEncodeTypeId=\"1\" AudioEncodeTypeName=\"G711\" />", true,
         [](const AudioEncodeType& t) {
             // An absent mode resets the setup's 7 to 0, unlike the volume bounds of the in and
             // out types.
             EXPECT_EQ(t.getAudioEncodeTypeMode(), 0);
             EXPECT_EQ(t.getAudioEncodeTypeName(), "G711");
         }},
    });
    // The unset minimum still prints, as 0, last of the four attributes.
    runWriteCases<AudioInType>({
        {"four attributes in order",
         [] {
             AudioInType t;
             t.setAudioInTypeId(1);
             t.setAudioInTypeName("line");
             t.setAudioInVolMax(10);
             return t;
         },
         "<AudioInType AudioInTypeId=\"1\" AudioInTypeName=\"line\" AudioInVolMax=\"10\" AudioInVolMin=\"0\" />\n"},
    });
    // Attribute order here is id, mode, name.
    runWriteCases<AudioDecodeType>({
        {"number, mode, name", [] { return AudioDecodeType(); },
         "<AudioDecodeType AudioDecodeTypeId=\"0\" AudioDecodeTypeMode=\"0\" AudioDecodeTypeName=\"\" />\n"},
    });

    // The nested-only records of the ability tree, as their parent lists them.
    std::vector<AudioEncodeTypeParam> encoders(2);
    // Each vector element is written as an AudioEncodeTypeParam item inside the named wrapper, in
    // vector order.
    encoders[1].setDescription("AAC");
    EXPECT_EQ(writtenList(encoders, "AudioEncodeTypeParamList"),
              "<AudioEncodeTypeParamList>\n"
              "\t<AudioEncodeTypeParam Id=\"0\" Type=\"0\" Mode=\"0\" Description=\"\" />\n"
              "\t<AudioEncodeTypeParam Id=\"0\" Type=\"0\" Mode=\"0\" Description=\"AAC\" />\n"
              "</AudioEncodeTypeParamList>\n");
    // An empty vector gives a self-closing wrapper.
    EXPECT_EQ(writtenList(std::vector<AudioEncodeTypeParam>(), "AudioEncodeTypeParamList"),
              "<AudioEncodeTypeParamList />\n");
    std::vector<AudioDecodeTypeParam> decoders;
    Node params = element("<AudioDecodeTypeParamList><AudioDecodeTypeParam Id=\"1\" Type=\"2\" Mode=\"3\" "
                          "Description=\"G726\" /></AudioDecodeTypeParamList>");
    // A decode-param list is parsed straight into a vector. The type ids checked below, 1853 and
    // 1854, are among the ids the image registry test lists as nestedOnly.
    ASSERT_TRUE(AudioDecodeTypeParamXml().parseDomainXmlNode(params, decoders));
    ASSERT_EQ(decoders.size(), 1u);
    EXPECT_EQ(decoders[0].getMode(), 3);
    EXPECT_EQ(decoders[0].getDescription(), "G726");
    EXPECT_EQ(decoders[0].getDomainType(), 1853);
    EXPECT_EQ(AudioEncodeTypeParam().getDomainType(), 1854);

    // List parses take every element child; an empty list container stays empty.
    std::vector<AudioDecodeType> types;
    // The item tag is not checked: Other becomes the first type, with id 4, ahead of the
    // AudioDecodeType with id 5.
    Node two = element("<L><Other AudioDecodeTypeId=\"4\" /><AudioDecodeType AudioDecodeTypeId=\"5\" /></L>");
    ASSERT_TRUE(AudioDecodeTypeXml().parseDomainXmlNode(two, types));
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].getAudioDecodeTypeId(), 4);
    EXPECT_EQ(types[1].getAudioDecodeTypeId(), 5);
    DomainVectorContainer<AudioOutType> outs;
    // Three default items exist before the read. The empty wrapper leaves the container empty, so
    // the read replaces its contents rather than appending.
    outs.domainList().resize(3);
    EXPECT_TRUE(virtualRead<AudioOutType>("<AudioOutTypeList />", outs));
    EXPECT_TRUE(outs.domainList().empty());
}
