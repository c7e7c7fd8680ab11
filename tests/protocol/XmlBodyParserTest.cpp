/*
 * Checks SDKNormalXmlBodyParser in both directions. createCommandBody turns a list of records into
 * XML text made of a declaration and a Parameters root. parseCommandBody reads elements from a
 * ByteBuffer and appends records to a CommandBodyList. The encode and decode helpers build a fresh
 * codec for each call, so no state carries from one case to the next. The cases fix exact output
 * bytes and buffer sizes, element naming, which records are skipped and which fail the body,
 * bounds on unterminated or cut-off input, and credential masking when tracing is raised.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProtocolTestRecords.h"
#include "ProtocolTestUtil.h"
#include "SDKNormalXmlBodyParser.h"
#include "StdoutCapture.h"

namespace {

// The declaration ends in CRLF, while the lines after it end in a bare LF, as the byte table below
// shows.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// A failed encode is recorded as a test failure, but the text of out is still returned, so the
// caller's comparison also runs.
std::string encode(const CommandBodyList& body) {
    SDKNormalXmlBodyParser codec;
    ByteBuffer out;
    EXPECT_TRUE(codec.createCommandBody(body, out));
    return bufferText(out);
}

// The capacity is one byte past the payload, so a terminating zero fits after the text. The
// codec's own result is returned, so cases can check failures as well.
bool decode(const std::string& text, CommandBodyList& body) {
    SDKNormalXmlBodyParser codec;
    ByteBuffer in;
    // As the command parser hands it over: the payload and one zero byte more.
    EXPECT_TRUE(in.allocate(static_cast<int>(text.size()) + 1));
    // Empty text appends nothing, which leaves an allocated buffer of length 0; the not-XML case
    // expects that buffer to fail.
    if (!text.empty()) {
        EXPECT_TRUE(in.append(text.data(), static_cast<uint32_t>(text.size())));
    }
    return codec.parseCommandBody(in, body);
}

// Even an empty list gives the declaration and a self-closing root. That is 40 bytes of
// declaration including CRLF plus 27 bytes of root line including LF, 67 in all.
TEST(XmlBody, EmptyListIsTheDeclarationAndAnEmptyRoot) {
    SDKNormalXmlBodyParser codec;
    ByteBuffer out;
    ASSERT_TRUE(codec.createCommandBody({}, out));
    const Bytes expected = {
        '<', '?', 'x', 'm', 'l', ' ', 'v', 'e', 'r', 's', 'i', 'o', 'n', '=', '"', '1', '.', '0', '"', ' ',
        'e', 'n', 'c', 'o', 'd', 'i', 'n', 'g', '=', '"', 'U', 'T', 'F', '-', '8', '"', '?', '>', 0x0D, 0x0A,
        '<', 'P', 'a', 'r', 'a', 'm', 'e', 't', 'e', 'r', 's', ' ', 'V', 'e', 'r', 's', 'i', 'o', 'n', '=',
        '"', '1', '"', ' ', '/', '>', 0x0A};
    ASSERT_EQ(expected.size(), 67u);
    EXPECT_EQ(bufferBytes(out), expected);
    // The length counts only the text. The capacity is one more, so the output stays
    // zero-terminated.
    EXPECT_EQ(out.length(), 67u);
    EXPECT_EQ(out.capacity(), 68u);  // one spare zero byte
}

// One record becomes one tab-indented, self-closing element between an opening and a closing root
// tag.
TEST(XmlBody, ResultRecordIsWrittenAsResult) {
    EXPECT_EQ(encode({resultRecord(0)}),
              kDeclaration + "<Parameters Version=\"1\">\n\t<Result Code=\"0\" />\n</Parameters>\n");
}

TEST(XmlBody, RecordsAndListsInListOrder) {
    auto* list = new DomainVectorContainer<HostNetwork>();
    SafePointer<BaseDomain> listRecord(list);
    // The two entries differ only in NetId and LocalIp. The other attributes in the expected text
    // come out the same for both.
    list->domainList().push_back(hostNetwork(1, "192.168.1.10"));
    list->domainList().push_back(hostNetwork(2, "10.0.0.2"));
    // Records are written in list order. A container becomes an element whose name ends in List,
    // holding one element per entry indented by two tabs.
    EXPECT_EQ(encode({resultRecord(-402), listRecord}),
              kDeclaration +
                  "<Parameters Version=\"1\">\n"
                  "\t<Result Code=\"-402\" />\n"
                  "\t<HostNetworkList>\n"
                  "\t\t<HostNetwork NetId=\"1\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"192.168.1.10\" "
                  "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" "
                  "IPProtoVer=\"1\" />\n"
                  "\t\t<HostNetwork NetId=\"2\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"10.0.0.2\" "
                  "LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"\" SpareDNSIp=\"\" "
                  "IPProtoVer=\"1\" />\n"
                  "\t</HostNetworkList>\n"
                  "</Parameters>\n");
}

TEST(XmlBody, ElementNamesComeFromTheTableThenTheRegistry) {
    SDKNormalXmlBodyParser codec;
    std::string name = "old";
    // A successful lookup replaces the previous text of name.
    EXPECT_TRUE(codec.findElementName(resultRecord(0), name));
    EXPECT_EQ(name, "Result");
    EXPECT_TRUE(codec.findElementName(SafePointer<BaseDomain>(new DomainVectorContainer<EtResult>()), name));
    EXPECT_EQ(name, "ResultList");
    EXPECT_TRUE(codec.findElementName(userParamRecord("a", "b"), name));
    EXPECT_EQ(name, "UserParam");
    name = "kept";
    // Type id 58 has no element name; the failed lookup leaves name as it was.
    EXPECT_FALSE(codec.findElementName(SafePointer<BaseDomain>(new AnyTypeRecord(58)), name));
    EXPECT_EQ(name, "kept");
}

TEST(XmlBody, UnnamedRecordsAreLeftOut) {
    // Records with no element name, here type 58 and a DataBuffer, are dropped and the body still
    // succeeds. Only the Result is written.
    EXPECT_EQ(encode({SafePointer<BaseDomain>(new AnyTypeRecord(58)), resultRecord(1),
                      SafePointer<BaseDomain>(new DataBuffer())}),
              kDeclaration + "<Parameters Version=\"1\">\n\t<Result Code=\"1\" />\n</Parameters>\n");
}

// A codec that names a record type the registry has no row, and so no
// mapper, for.
class PhantomNamingCodec : public SDKNormalXmlBodyParser
{
public:
    // The id needs only a name row here; nothing else about it is registered.
    static constexpr int kPhantomTypeId = 5555;
    // addElementName gives kPhantomTypeId a name, so findElementName succeeds even though nothing
    // can map the record.
    PhantomNamingCodec() { addElementName({kPhantomTypeId, 0, "Phantom"}); }
};

// Unlike an unnamed record, a record that has a name but cannot be mapped is not skipped. It fails
// the whole body.
TEST(XmlBody, ANamedRecordWithoutMapperFailsTheBody) {
    PhantomNamingCodec codec;
    const SafePointer<BaseDomain> phantom(new AnyTypeRecord(PhantomNamingCodec::kPhantomTypeId));
    std::string name;
    ASSERT_TRUE(codec.findElementName(phantom, name));
    EXPECT_EQ(name, "Phantom");
    ByteBuffer out;
    EXPECT_FALSE(codec.createCommandBody({resultRecord(0), phantom}, out));
    // Without it, the same codec writes the body.
    EXPECT_TRUE(codec.createCommandBody({resultRecord(0)}, out));
}

TEST(XmlBody, DecodesRecordsAndListsInDocumentOrder) {
    CommandBodyList body;
    body.push_back(resultRecord(99));  // decoding appends; it does not clear
    // Only the attributes given are checked afterwards; WorkingType, the mask and the gateway are
    // left out of the element.
    ASSERT_TRUE(decode(kDeclaration +
                           "<Parameters Version=\"1\">\n"
                           "\t<Result Code=\"-7\" />\n"
                           "\t<HostNetworkList>\n"
                           "\t\t<HostNetwork NetId=\"3\" DHCP=\"true\" LocalIp=\"10.1.1.1\" />\n"
                           "\t</HostNetworkList>\n"
                           "\t<SessionId SessionId=\"12\" />\n"
                           "</Parameters>\n",
                       body));
    // Four records: the one seeded before the call plus three decoded ones. Decoded records
    // therefore start at index 1, in document order.
    ASSERT_EQ(body.size(), 4u);
    ASSERT_NE(recordAs<EtResult>(body, 1), nullptr);
    EXPECT_EQ(recordAs<EtResult>(body, 1)->getCode(), -7);
    auto* list = recordAs<DomainVectorContainer<HostNetwork>>(body, 2);
    ASSERT_NE(list, nullptr);
    // The container reports the list type id 99999 as its own type, while getElementDomainType
    // gives the entry type 410.
    EXPECT_EQ(list->getDomainType(), 99999);
    EXPECT_EQ(list->getElementDomainType(), 410);
    ASSERT_EQ(list->domainList().size(), 1u);
    EXPECT_EQ(list->domainList()[0].getNetId(), 3);
    EXPECT_TRUE(list->domainList()[0].getDHCP());
    EXPECT_EQ(list->domainList()[0].getLocalIp(), "10.1.1.1");
    ASSERT_NE(recordAs<EtSessionId>(body, 3), nullptr);
    EXPECT_EQ(recordAs<EtSessionId>(body, 3)->getSessionId(), 12);
}

TEST(XmlBody, RootNameVersionAndDeclarationAreNotRequired) {
    // The root's name, its Version and the declaration are all ignored; only the child elements
    // become records.
    for (const std::string& text : {kDeclaration + "<Parameters Version=\"1\"><Result Code=\"5\"/></Parameters>",
                                   kDeclaration + "<Other><Result Code=\"5\"/></Other>",
                                   std::string("<Parameters Version=\"2\"><Result Code=\"5\"/></Parameters>"),
                                   std::string("<Parameters><Result Code=\"5\"/></Parameters>")}) {
        CommandBodyList body;
        ASSERT_TRUE(decode(text, body)) << text;
        ASSERT_EQ(body.size(), 1u) << text;
        EXPECT_EQ(recordAs<EtResult>(body, 0)->getCode(), 5);
    }
}

TEST(XmlBody, UnknownElementsAreSkipped) {
    CommandBodyList body;
    // NoSuchRecord, the EtResult spelling and DataBuffer are each skipped without failing, which
    // leaves only the Result with code 2.
    ASSERT_TRUE(decode("<Parameters Version=\"1\"><NoSuchRecord A=\"1\"/><Result Code=\"2\"/>"
                       "<EtResult Code=\"3\"/><DataBuffer/></Parameters>",
                       body));
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(recordAs<EtResult>(body, 0)->getCode(), 2);
}

TEST(XmlBody, EmptyRootGivesNoRecords) {
    CommandBodyList body;
    // An empty root decodes successfully and appends nothing.
    EXPECT_TRUE(decode(kDeclaration + "<Parameters Version=\"1\" />\n", body));
    EXPECT_TRUE(body.empty());
}

TEST(XmlBody, TextThatIsNotXmlFailsAndAppendsNothing) {
    // The cases are empty text, blanks, an unclosed root, plain text, a declaration alone and
    // mismatched tags. Each fails before any record is appended.
    for (const std::string& text : {std::string(), std::string("   "), std::string("<Parameters><Result Code=\"1\"/>"),
                                   std::string("plain text"), kDeclaration,
                                   std::string("<Parameters><Result Code=\"1\"></Parameters>")}) {
        CommandBodyList body;
        EXPECT_FALSE(decode(text, body)) << text;
        EXPECT_TRUE(body.empty()) << text;
    }
}

TEST(XmlBody, AZeroByteEndsTheText) {
    // Appending '\0' keeps the zero byte inside the std::string, and decode copies all of it.
    // Parsing stops at that byte, so the unbalanced tail is never read.
    const std::string text = std::string("<Parameters><Result Code=\"1\"/></Parameters>") + '\0' + "garbage<";
    CommandBodyList body;
    ASSERT_TRUE(decode(text, body));
    EXPECT_EQ(body.size(), 1u);
}

TEST(XmlBody, TextWithoutTerminatorIsReadOnlyUpToTheUnreadBytes) {
    const std::string text = "<Parameters><Result Code=\"4\"/></Parameters>";
    ByteBuffer in;
    // Here the buffer is exactly the text's size, with no spare byte for a terminator.
    ASSERT_TRUE(in.allocate(static_cast<int>(text.size())));
    ASSERT_TRUE(in.assign(text.data(), static_cast<uint32_t>(text.size())));
    SDKNormalXmlBodyParser codec;
    CommandBodyList body;
    // Parsing is bounded by the buffer's length, not by a zero byte.
    ASSERT_TRUE(codec.parseCommandBody(in, body));
    EXPECT_EQ(recordAs<EtResult>(body, 0)->getCode(), 4);
    in.setLength(static_cast<uint32_t>(text.size()) - 1);  // the last '>' is not part of the input
    body.clear();
    // Shortening the length by one drops the closing '>', which leaves an unclosed tag. The parse
    // fails even though the byte is still in memory.
    EXPECT_FALSE(codec.parseCommandBody(in, body));
}

// A text that ends inside a multi-byte UTF-8 sequence made the XML parser step over
// the terminator and read memory behind the text (found by the body fuzz target,
// which catches a regression; these inputs come from it).
TEST(XmlBody, TextEndingInsideAUtf8SequenceStaysInBounds) {
    const std::string texts[] = {
        "<?xml vers\xE9on?>\r\n<Para\xED" "eters Version=\"1\">\" encoisdi\xED" "eters Version=\"1\">\" ennt>\ng\xD2",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\">\n\t<Result Code=\"1\" />\n\xF0",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\"><Result Code=\"\xE4",
        "\xEF\xBB\xBF<Parameters><R\xC3",
    };
    for (const std::string& text : texts) {
        SDKNormalXmlBodyParser codec;
        ByteBuffer in;
        // Each text is allocated at its exact size, so no zero byte follows its last byte.
        ASSERT_TRUE(in.allocate(static_cast<int>(text.size())));
        ASSERT_TRUE(in.assign(text.data(), static_cast<uint32_t>(text.size())));
        CommandBodyList body;
        codec.parseCommandBody(in, body);  // must not read past the text; the result does not matter
    }
}

// A codec that makes a record of its own for one element name.
class RecordHookCodec : public SDKNormalXmlBodyParser
{
public:
    bool createBodyDomain(const std::string& name, SafePointer<BaseDomain>& record) override {
        // Names other than Payload return false, so the Result elements below are still created as
        // usual.
        if (name != "Payload") return false;
        record = SafePointer<BaseDomain>(new DataBuffer());  // a record without a mapper
        return true;
    }
};

// Decoding stops at the first record that cannot be mapped. The Result before Payload stays
// appended, the one after it is never read, and the call returns false.
TEST(XmlBody, AMappingFailureFailsTheBodyAndKeepsEarlierRecords) {
    RecordHookCodec codec;
    const std::string text = "<Parameters><Result Code=\"1\"/><Payload/><Result Code=\"2\"/></Parameters>";
    ByteBuffer in;
    ASSERT_TRUE(in.allocate(static_cast<int>(text.size())));
    ASSERT_TRUE(in.assign(text.data(), static_cast<uint32_t>(text.size())));
    CommandBodyList body;
    EXPECT_FALSE(codec.parseCommandBody(in, body));
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(recordAs<EtResult>(body, 0)->getCode(), 1);
}

TEST(XmlBody, RoundTripOfALoginBody) {
    CommandBodyList body;
    // The user name and password are carried as opaque text and must come back unchanged.
    ASSERT_TRUE(decode(encode({userParamRecord("YWRtaW4=", "c2VjcmV0")}), body));
    ASSERT_EQ(body.size(), 1u);
    auto* param = recordAs<UserParam>(body, 0);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->getUserName(), "YWRtaW4=");
    EXPECT_EQ(param->getPassword(), "c2VjcmV0");
}

// At threshold 3 the encoder prints the body without the declaration, with UserName and Password
// masked as *** and Desc empty, followed by a blank and a newline.
TEST(XmlBody, TracedBodiesMaskCredentials) {
    TraceSettingsGuard guard;
    setTraceThreshold(3);
    StdoutCapture output;
    // Only stdout is checked here, not the encoded buffer.
    encode({userParamRecord("admin", "secret")});
    const std::string printed = output.take();
    EXPECT_EQ(printed,
              "<Parameters Version=\"1\">\n\t<UserParam UserName=\"***\" Password=\"***\" Desc=\"\" />\n"
              "</Parameters>\n \n");
}

TEST(XmlBody, NothingIsTracedAtTheDefaultLevel) {
    TraceSettingsGuard guard;
    StdoutCapture output;
    // At the default trace settings, encoding prints nothing.
    encode({userParamRecord("admin", "secret")});
    EXPECT_EQ(output.take(), "");
}

}  // namespace
