// Bounds on what one received body may hold: a body over one is refused
// whole, with one trace line, before any of its records is handed on, and
// the codec goes on decoding the bodies after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DomainFactory.h"
#include "DomainRegistry.h"
#include "DomainTypeTable.h"
#include "DomainXmlDepth.h"
#include "DomainXmlNode.h"
#include "PrintGate.h"
#include "ProtocolTestRecords.h"
#include "ProtocolTestUtil.h"
#include "SDKNormalXmlBodyParser.h"
#include "StdoutCapture.h"

namespace {

const std::string kRootOpen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Parameters Version=\"1\">\n";
const std::string kRootClose = "</Parameters>\n";

// The payload as the command parser hands it over: the text and one zero byte.
void fill(ByteBuffer& in, const std::string& text) {
    ASSERT_TRUE(in.allocate(static_cast<int>(text.size()) + 1));
    ASSERT_TRUE(in.append(text.data(), static_cast<uint32_t>(text.size())));
}

bool decodeWith(SDKNormalXmlBodyParser& codec, const std::string& text, CommandBodyList& body) {
    ByteBuffer in;
    fill(in, text);
    return codec.parseCommandBody(in, body);
}

std::string repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

std::string adapterList(int count) {
    return "\t<HostNetworkList>\n" + repeat("\t\t<HostNetwork NetId=\"1\" LocalIp=\"10.0.0.1\" />\n", count) +
           "\t</HostNetworkList>\n";
}

// A result record, then elements that no record answers to nested so that
// the deepest is at `depth` (the root is level 1).
std::string nestedTo(int depth) {
    std::string open;
    std::string close;
    for (int level = 2; level <= depth; ++level) {
        open += "<s>";
        close = "</s>" + close;
    }
    return kRootOpen + "<Result Code=\"1\"/>" + open + close + kRootClose;
}

// Limits that leave every bound but the one a case sets out of the way.
XmlBodyLimits roomy() { return XmlBodyLimits{1000000, 1000, 1000000, 1000, 64u << 20}; }

struct RefusalCase {
    const char* what;
    XmlBodyLimits limits;
    std::string body;       // refused
    std::string justUnder;  // the same shape just inside the bound: decoded (empty: no body fits)
    BodyRefusal refusal;
};

std::vector<RefusalCase> refusalCases() {
    std::vector<RefusalCase> cases;
    {
        XmlBodyLimits l = roomy();
        l.maxElements = 4;  // the root, the list and two items
        cases.push_back({"elements", l, kRootOpen + adapterList(3) + kRootClose,
                         kRootOpen + adapterList(2) + kRootClose, BodyRefusal::Elements});
    }
    {
        XmlBodyLimits l = roomy();
        l.maxAttributesPerElement = 2;
        cases.push_back({"attributes of one element", l,
                         kRootOpen + "\t<Result Code=\"1\" A=\"2\" B=\"3\" />\n" + kRootClose,
                         kRootOpen + "\t<Result Code=\"1\" A=\"2\" />\n" + kRootClose, BodyRefusal::Attributes});
    }
    {
        XmlBodyLimits l = roomy();
        l.maxListItems = 2;
        cases.push_back({"items of a list", l, kRootOpen + adapterList(3) + kRootClose,
                         kRootOpen + adapterList(2) + kRootClose, BodyRefusal::ListItems});
        cases.push_back({"records of the body", l, kRootOpen + repeat("\t<Result Code=\"4\" />\n", 3) + kRootClose,
                         kRootOpen + repeat("\t<Result Code=\"4\" />\n", 2) + kRootClose, BodyRefusal::ListItems});
    }
    {
        // The text's own copies alone take 3 bytes per byte: no body fits 2.
        XmlBodyLimits l = roomy();
        l.memoryPerByte = 2;
        l.memoryFloor = 0;
        cases.push_back({"memory of the text's copies", l, kRootOpen + "<Result Code=\"1\"/>" + kRootClose, "",
                         BodyRefusal::Memory});
    }
    {
        XmlBodyLimits l = roomy();
        l.maxDepth = 4;
        cases.push_back({"depth", l, nestedTo(5), nestedTo(4), BodyRefusal::Depth});
        // Over the bound of every parse, the bound is that one.
        l.maxDepth = 0;
        cases.push_back({"depth, unset", l, nestedTo(DomainXmlNode::kMaxDepth + 1), nestedTo(DomainXmlNode::kMaxDepth),
                         BodyRefusal::Depth});
        l.maxDepth = DomainXmlNode::kMaxDepth + 1;
        cases.push_back({"depth, over every parse's", l, nestedTo(DomainXmlNode::kMaxDepth + 1),
                         nestedTo(DomainXmlNode::kMaxDepth), BodyRefusal::Depth});
    }
    {
        // The tree alone: many elements that no record answers to.
        XmlBodyLimits l = roomy();
        l.memoryPerByte = 12;
        l.memoryFloor = 0;
        cases.push_back({"memory of the tree", l, kRootOpen + repeat("<u/>", 200) + kRootClose,
                         kRootOpen + "<Result Code=\"1\"/>" + repeat("<unknown-element-of-a-longer-name/>", 20) +
                             kRootClose,
                         BodyRefusal::Memory});
    }
    {
        // The records: every empty item makes a whole default record of the
        // largest kind; the tree fits, the records do not.
        XmlBodyLimits l = roomy();
        l.memoryPerByte = 0;
        l.memoryFloor = 96u << 10;
        cases.push_back({"memory of the records", l,
                         kRootOpen + "<Result Code=\"1\"/><HardwareInfoList>" + repeat("<x/>", 100) +
                             "</HardwareInfoList>" + kRootClose,
                         kRootOpen + "<Result Code=\"1\"/><HardwareInfoList>" + repeat("<x/>", 20) +
                             "</HardwareInfoList>" + kRootClose,
                         BodyRefusal::Memory});
        // The same through a list inside a record.
        cases.push_back({"memory of a nested list", l,
                         kRootOpen + "<Result Code=\"1\"/><AVAbilityConfig><AVAbilityList>" + repeat("<x/>", 400) +
                             "</AVAbilityList></AVAbilityConfig>" + kRootClose,
                         kRootOpen + "<Result Code=\"1\"/><AVAbilityConfig><AVAbilityList>" + repeat("<x/>", 20) +
                             "</AVAbilityList></AVAbilityConfig>" + kRootClose,
                         BodyRefusal::Memory});
        // And through records of the body itself.
        cases.push_back({"memory of the body's records", l,
                         kRootOpen + repeat("<HardwareInfo/>", 100) + kRootClose,
                         kRootOpen + repeat("<HardwareInfo/>", 20) + kRootClose, BodyRefusal::Memory});
    }
    return cases;
}

TEST(XmlBodyLimits, ABodyOverABoundIsRefusedWholeWithOneTraceLine) {
    for (const RefusalCase& c : refusalCases()) {
        SCOPED_TRACE(c.what);
        SDKNormalXmlBodyParser codec;
        codec.setLimits(c.limits);

        TraceSettingsGuard guard;
        setTraceThreshold(1);
        CommandBodyList body;
        body.push_back(resultRecord(99));  // what the caller held stays, and nothing joins it
        const std::string printed = captured([&] { EXPECT_FALSE(decodeWith(codec, c.body, body)); });
        EXPECT_EQ(codec.refusal(), c.refusal);
        EXPECT_EQ(body.size(), 1u);
        if (!body.empty()) {
            EXPECT_EQ(recordAs<EtResult>(body, 0)->getCode(), 99);
        }
        EXPECT_EQ(printed.find("SDKNormalXmlBodyParser::parseCommandBody refused a body of " +
                               std::to_string(c.body.size()) + " bytes: more than "),
                  0u)
            << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;

        // The same codec decodes the next body, and the bound is where it says.
        if (c.justUnder.empty()) continue;
        CommandBodyList next;
        EXPECT_TRUE(decodeWith(codec, c.justUnder, next));
        EXPECT_EQ(codec.refusal(), BodyRefusal::None);
        EXPECT_FALSE(next.empty());
    }
}

TEST(XmlBodyLimits, TheLineNamesTheBound) {
    const struct {
        XmlBodyLimits limits;
        std::string body;
        std::string line;
    } cases[] = {
        {XmlBodyLimits{3, 64, 65536, 20, 256u << 10}, kRootOpen + adapterList(2) + kRootClose,
         "more than 3 elements in the body\n"},
        {XmlBodyLimits{100, 1, 65536, 20, 256u << 10}, kRootOpen + "<Result Code=\"1\" A=\"2\"/>" + kRootClose,
         "more than 1 attributes in one element\n"},
        {XmlBodyLimits{100, 64, 1, 20, 256u << 10}, kRootOpen + adapterList(2) + kRootClose,
         "more than 1 items in one list\n"},
        {XmlBodyLimits{100, 64, 100, 0, 1000}, kRootOpen + adapterList(2) + kRootClose,
         "more than 1000 bytes to decode it\n"},
        {XmlBodyLimits{100, 64, 100, 24, 256u << 10, 3}, nestedTo(4), "more than 3 levels of nesting\n"},
        {XmlBodyLimits{1000, 64, 100, 24, 256u << 10, 0}, nestedTo(300), "more than 256 levels of nesting\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SDKNormalXmlBodyParser codec;
        codec.setLimits(c.limits);
        TraceSettingsGuard guard;
        setTraceThreshold(1);
        CommandBodyList body;
        const std::string printed = captured([&] { EXPECT_FALSE(decodeWith(codec, c.body, body)); });
        EXPECT_EQ(printed, "SDKNormalXmlBodyParser::parseCommandBody refused a body of " +
                               std::to_string(c.body.size()) + " bytes: " + c.line);
    }
}

// ---- what a body's records print ------------------------------------------------------------

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, next - at));
        at = next;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i];
    return text;
}

// What decoding `text` prints, with at most `maxLines` lines of the records.
std::string printedBy(const std::string& text, std::size_t maxLines, bool* decoded = nullptr,
                      std::size_t* records = nullptr) {
    XmlBodyLimits limits = SDKNormalXmlBodyParser::defaultLimits();
    limits.maxPrintedLines = maxLines;
    SDKNormalXmlBodyParser codec;
    codec.setLimits(limits);
    CommandBodyList body;
    bool ok = false;
    const std::string printed = captured([&] { ok = decodeWith(codec, text, body); });
    if (decoded != nullptr) *decoded = ok;
    if (records != nullptr) *records = body.size();
    return printed;
}

std::string leftOutLine(std::size_t count) {
    return "SDKNormalXmlBodyParser::parseCommandBody left out " + std::to_string(count) +
           " more lines of the body's records\n";
}

// Empty records of a kind that prints a line for every attribute it misses.
const std::string kReportingRecords = kRootOpen + repeat("<HardwareCapability/>", 3) + kRootClose;

TEST(XmlBodyLimits, WhatABodysRecordsPrintIsBoundedAndTheRestCounted) {
    // Lines of the record engine, and of mappers of their own.
    const struct {
        const char* what;
        std::string body;
        std::size_t records;
    } bodies[] = {
        {"engine", kReportingRecords, 3},
        {"mapper of its own",
         kRootOpen + repeat("<IntelligenceLibInfo Version=\"1\"><LIB/></IntelligenceLibInfo>", 3) + kRootClose, 3},
        {"capabilities", kRootOpen + repeat("<LoiterAbility LibId=\"1\" enable=\"true\"/>", 2) + kRootClose, 2},
        {"list items",
         kRootOpen + "<OperatorTypeList>" + repeat("<OperatorType/>", 8) + "</OperatorTypeList>" + kRootClose, 1},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.what);
        const std::vector<std::string> all = linesOf(printedBy(b.body, SIZE_MAX));
        EXPECT_GT(all.size(), 5u);
        const struct {
            std::size_t maxLines;
            std::string printed;
        } cases[] = {
            // 0 is no bound of our own, as for every bound.
            {0, joined(all, all.size())},
            {5, joined(all, 5) + leftOutLine(all.size() - 5)},
            {all.size() - 1, joined(all, all.size() - 1) + leftOutLine(1)},
            // Up to the bound, every line and nothing more, as without one.
            {all.size(), joined(all, all.size())},
            {SDKNormalXmlBodyParser::defaultLimits().maxPrintedLines, joined(all, all.size())},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.maxLines);
            bool decoded = false;
            std::size_t records = 0;
            EXPECT_EQ(printedBy(b.body, c.maxLines, &decoded, &records), c.printed);
            // The lines left out change nothing else.
            EXPECT_TRUE(decoded);
            EXPECT_EQ(records, b.records);
        }
    }
    const std::vector<std::string> all = linesOf(printedBy(kReportingRecords, SIZE_MAX));

    // The bound holds for one body at a time: the next starts afresh, and
    // outside a decode everything prints.
    XmlBodyLimits limits = SDKNormalXmlBodyParser::defaultLimits();
    limits.maxPrintedLines = 5;
    SDKNormalXmlBodyParser codec;
    codec.setLimits(limits);
    for (int round = 0; round < 2; ++round) {
        CommandBodyList body;
        EXPECT_EQ(captured([&] { decodeWith(codec, kReportingRecords, body); }),
                  joined(all, 5) + leftOutLine(all.size() - 5));
    }
    EXPECT_TRUE(PrintGate::admit());
}

// Lines that go through the trace count only when the trace prints them:
// their level is on and the trace's file filter lets them through.
TEST(XmlBodyLimits, TracedLinesCountWhenTheTracePrintsThem) {
    const std::string body = kRootOpen + repeat("<PIRAlarmEvent/>", 3) + kRootClose;
    TraceSettingsGuard guard;
    EXPECT_EQ(printedBy(body, 1), "");  // the trace is off: nothing to leave out
    setTraceThreshold(1);
    const std::vector<std::string> all = linesOf(printedBy(body, SIZE_MAX));
    ASSERT_GT(all.size(), 2u);
    EXPECT_EQ(printedBy(body, 2), joined(all, 2) + leftOutLine(all.size() - 2));

    setTraceFilter({".\\SomeOtherSource"});
    EXPECT_EQ(printedBy(body, 1), "");  // filtered out: nothing to leave out
    setTraceFilter({".\\SomeOtherSource", ".\\PIRAlarmEventXml"});
    EXPECT_EQ(printedBy(body, 2), joined(all, 2) + leftOutLine(all.size() - 2));
}

// The registry's trace lines of elements that no record answers to are lines
// of the body's decode like the records' own.
TEST(XmlBodyLimits, TheRegistrysLinesOfUnknownElementsPassTheGate) {
    TraceSettingsGuard guard;
    setTraceThreshold(3);
    const std::string body = kRootOpen + "<Result Code=\"1\"/>" + repeat("<ZzUnknown/>", 5100) + kRootClose;
    const std::string line = "DomainFactory not have Domain(ZzUnknown)!! \n";
    bool decoded = false;
    std::size_t records = 0;
    EXPECT_EQ(printedBy(body, 10, &decoded, &records), repeat(line, 10) + leftOutLine(5090));
    EXPECT_TRUE(decoded);
    EXPECT_EQ(records, 1u);
    // Filtered out, they are no lines of the body's.
    setTraceFilter({".\\SomeOtherSource"});
    EXPECT_EQ(printedBy(body, 10), "");
}

// A codec whose own record maker throws for one element name, as a record
// that fails hard would.
class ThrowingCodec : public SDKNormalXmlBodyParser {
public:
    bool createBodyDomain(const std::string& name, SafePointer<BaseDomain>& /*record*/) override {
        if (name == "Boom") throw std::runtime_error("boom");
        return false;
    }
};

// A decode that ends by an exception still tells, after its records' lines,
// how many it left out.
TEST(XmlBodyLimits, TheLinesLeftOutAreToldWhenTheDecodeEndsByAnException) {
    const std::vector<std::string> all = linesOf(printedBy(kReportingRecords, SIZE_MAX));
    ASSERT_GT(all.size(), 5u);
    XmlBodyLimits limits = SDKNormalXmlBodyParser::defaultLimits();
    limits.maxPrintedLines = 5;
    ThrowingCodec codec;
    codec.setLimits(limits);
    const std::string text =
        kRootOpen + repeat("<HardwareCapability/>", 3) + "<Boom/>" + repeat("<HardwareCapability/>", 3) + kRootClose;
    CommandBodyList body;
    const std::string printed = captured([&] { EXPECT_THROW(decodeWith(codec, text, body), std::runtime_error); });
    EXPECT_EQ(printed, joined(all, 5) + leftOutLine(all.size() - 5));
    EXPECT_TRUE(body.empty());
    EXPECT_TRUE(PrintGate::admit());  // the gate is gone with the decode
}

// The line of the lines left out comes before the refusal's.
TEST(XmlBodyLimits, TheLinesLeftOutAreToldBeforeARefusal) {
    XmlBodyLimits limits = roomy();
    limits.maxPrintedLines = 1;
    limits.memoryPerByte = 0;
    limits.memoryFloor = 48u << 10;
    SDKNormalXmlBodyParser codec;
    codec.setLimits(limits);
    TraceSettingsGuard guard;
    setTraceThreshold(1);
    const std::string text = kRootOpen + repeat("<HardwareCapability/>", 100) + kRootClose;
    CommandBodyList body;
    const std::vector<std::string> printed =
        linesOf(captured([&] { EXPECT_FALSE(decodeWith(codec, text, body)); }));
    EXPECT_EQ(codec.refusal(), BodyRefusal::Memory);
    ASSERT_EQ(printed.size(), 3u) << joined(printed, printed.size());
    EXPECT_EQ(printed[1].find("SDKNormalXmlBodyParser::parseCommandBody left out "), 0u) << printed[1];
    EXPECT_EQ(printed[2].find("SDKNormalXmlBodyParser::parseCommandBody refused a body of "), 0u) << printed[2];
}

// The default bound on printed lines lies far above what one empty record of
// any kind prints (a body of only such records is what prints the most for
// its length).
TEST(XmlBodyLimits, AnEmptyRecordOfAnyKindPrintsFarFewerLinesThanTheBound) {
    const std::size_t bound = SDKNormalXmlBodyParser::defaultLimits().maxPrintedLines;
    std::size_t most = 0;
    std::string talkiest;
    int checked = 0;
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        if (entry == nullptr || entry->createMapper == nullptr) continue;
        const SafePointer<BaseDomain> record(entry->createRecord());
        std::string name;
        if (!DomainFactory::getDomainObjectName(record.get(), name)) continue;
        const std::string printed = printedBy(kRootOpen + "<" + name + "/>" + kRootClose, SIZE_MAX);
        const auto lines = static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\n'));
        if (lines > most) {
            most = lines;
            talkiest = name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 600);
    EXPECT_GT(most, 10u);
    EXPECT_LE(most * 20, bound) << talkiest << " prints " << most << " lines";
}

// ---- the default bounds ---------------------------------------------------------------------

// `count` elements that no record answers to, each `width` bytes long.
std::string unknownElements(std::size_t count, std::size_t width = 12) {
    return repeat("<" + std::string(width - 3, 'u') + "/>", static_cast<int>(count));
}

std::string resultHolding(const std::string& children) {
    return "<Result Code=\"1\">" + children + "</Result>";
}

// A body of `count` elements, the root included: two records whose unknown
// children make up the rest (so that no element holds more children than
// the default bound on list items).
std::string bodyOfElements(std::size_t count) {
    const std::size_t children = count - 3;
    const std::size_t first = std::min<std::size_t>(children, 60000);
    return kRootOpen + resultHolding(unknownElements(first)) + resultHolding(unknownElements(children - first)) +
           kRootClose;
}

// A record of `count` attributes.
std::string bodyOfAttributes(std::size_t count) {
    std::string attributes = "Code=\"1\"";
    for (std::size_t i = 1; i < count; ++i) attributes += " a" + std::to_string(i) + "=\"0\"";
    return kRootOpen + "<Result " + attributes + "/>" + kRootClose;
}

// A record with `count` element children.
std::string bodyOfListItems(std::size_t count) {
    return kRootOpen + resultHolding(unknownElements(count)) + kRootClose;
}

// Records that print one line each: an empty "GroupId" reports its missing Id
// (each written with room to spare, so that the bound on memory is not what
// they meet).
std::string bodyOfPrintedLines(std::size_t count) {
    return kRootOpen + repeat("<GroupId" + std::string(40, ' ') + "/>", static_cast<int>(count)) + kRootClose;
}
const std::string kGroupIdLine = "getProperty get Id failed \n";

// A body of `count` short unknown elements, whose parsed tree takes far more
// per byte than its text.
std::string bodyOfDenseElements(std::size_t count) { return kRootOpen + unknownElements(count, 4) + kRootClose; }

// The most dense elements that the default bound on memory takes, 24 bytes
// per byte of the body plus 128 KiB: the text's three copies and the tree
// that the parse would make must fit (the elements make no records).
std::size_t mostDenseElementsByDefault() {
    const auto fits = [](std::size_t count) {
        const std::string text = bodyOfDenseElements(count);
        SafePointer<DomainXmlNode> root;
        kv::xmltext::TextShape shape;
        if (!DomainXmlNode::fromReceivedText(text, kv::xmltext::ShapeLimits{}, root, shape)) return false;
        const std::size_t budget = 24 * text.size() + (128u << 10);
        return 3 * text.size() + shape.treeBytes <= budget;
    };
    std::size_t low = 1;  // fits
    std::size_t high = 1;
    while (fits(high)) high *= 2;  // does not fit
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

struct BoundRow {
    const char* what;
    std::function<std::string()> body;
    BodyRefusal refusal;
    std::string printed;  // what the decode prints (trace off)
};

// What a body on either side of a bound gives; `limits` for the codec.
void checkRows(const XmlBodyLimits& limits, const std::vector<BoundRow>& rows) {
    for (const BoundRow& row : rows) {
        SCOPED_TRACE(row.what);
        SDKNormalXmlBodyParser codec;
        codec.setLimits(limits);
        const std::string text = row.body();
        CommandBodyList body;
        bool ok = false;
        const std::string printed = captured([&] { ok = decodeWith(codec, text, body); });
        EXPECT_EQ(codec.refusal(), row.refusal);
        EXPECT_EQ(ok, row.refusal == BodyRefusal::None);
        if (row.refusal != BodyRefusal::None) {
            EXPECT_TRUE(body.empty());
        }
        EXPECT_EQ(printed, row.printed);
    }
}

// The defaults hold: a body just inside each bound decodes, one just over it
// is refused (or, for the printed lines, has the rest counted).
TEST(XmlBodyLimits, EachDefaultBoundHoldsWhereItSays) {
    const XmlBodyLimits defaults = SDKNormalXmlBodyParser::defaultLimits();
    const std::size_t dense = mostDenseElementsByDefault();
    const auto nested = [](int depth) { return [depth] { return nestedTo(depth); }; };
    const std::vector<BoundRow> rows = {
        {"24 levels of nesting", nested(24), BodyRefusal::None, ""},
        {"25 levels of nesting", nested(25), BodyRefusal::Depth, ""},
        {"100000 elements", [] { return bodyOfElements(100000); }, BodyRefusal::None, ""},
        {"100001 elements", [] { return bodyOfElements(100001); }, BodyRefusal::Elements, ""},
        {"64 attributes", [] { return bodyOfAttributes(64); }, BodyRefusal::None, ""},
        {"65 attributes", [] { return bodyOfAttributes(65); }, BodyRefusal::Attributes, ""},
        {"65536 items of one list", [] { return bodyOfListItems(65536); }, BodyRefusal::None, ""},
        {"65537 items of one list", [] { return bodyOfListItems(65537); }, BodyRefusal::ListItems, ""},
        {"the most that 24 bytes per byte and 128 KiB take", [dense] { return bodyOfDenseElements(dense); },
         BodyRefusal::None, ""},
        {"one element more", [dense] { return bodyOfDenseElements(dense + 1); }, BodyRefusal::Memory, ""},
        {"1000 printed lines", [] { return bodyOfPrintedLines(1000); }, BodyRefusal::None,
         repeat(kGroupIdLine, 1000)},
        {"1001 printed lines", [] { return bodyOfPrintedLines(1001); }, BodyRefusal::None,
         repeat(kGroupIdLine, 1000) + leftOutLine(1)},
    };
    checkRows(defaults, rows);
}

// 0 means no bound of our own for every bound; the parse's own bound on
// nesting still holds.
TEST(XmlBodyLimits, ZeroIsNoBoundOfOurOwn) {
    const XmlBodyLimits defaults = SDKNormalXmlBodyParser::defaultLimits();
    const std::size_t dense = mostDenseElementsByDefault();
    const struct {
        const char* what;
        std::function<void(XmlBodyLimits&)> unbound;
        std::vector<BoundRow> rows;
    } cases[] = {
        {"nesting", [](XmlBodyLimits& l) { l.maxDepth = 0; },
         {{"25 levels", [] { return nestedTo(25); }, BodyRefusal::None, ""},
          {"256 levels", [] { return nestedTo(DomainXmlNode::kMaxDepth); }, BodyRefusal::None, ""},
          {"257 levels", [] { return nestedTo(DomainXmlNode::kMaxDepth + 1); }, BodyRefusal::Depth, ""}}},
        {"elements", [](XmlBodyLimits& l) { l.maxElements = 0; },
         {{"100001 elements", [] { return bodyOfElements(100001); }, BodyRefusal::None, ""}}},
        {"attributes", [](XmlBodyLimits& l) { l.maxAttributesPerElement = 0; },
         {{"65 attributes", [] { return bodyOfAttributes(65); }, BodyRefusal::None, ""}}},
        {"list items", [](XmlBodyLimits& l) { l.maxListItems = 0; },
         {{"65537 items", [] { return bodyOfListItems(65537); }, BodyRefusal::None, ""}}},
        {"memory", [](XmlBodyLimits& l) { l.memoryPerByte = 0; l.memoryFloor = 0; },
         {{"one dense element more", [dense] { return bodyOfDenseElements(dense + 1); }, BodyRefusal::None, ""}}},
        {"printed lines", [](XmlBodyLimits& l) { l.maxPrintedLines = 0; },
         {{"1001 printed lines", [] { return bodyOfPrintedLines(1001); }, BodyRefusal::None,
           repeat(kGroupIdLine, 1001)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        XmlBodyLimits limits = defaults;
        c.unbound(limits);
        checkRows(limits, c.rows);
    }
}

TEST(XmlBodyLimits, NewCodecsTakeTheProcessDefaults) {
    const XmlBodyLimits before = SDKNormalXmlBodyParser::defaultLimits();
    XmlBodyLimits small = before;
    small.maxListItems = 2;
    SDKNormalXmlBodyParser::setDefaultLimits(small);
    SDKNormalXmlBodyParser codec;
    SDKNormalXmlBodyParser::setDefaultLimits(before);
    EXPECT_EQ(codec.limits().maxListItems, 2u);
    CommandBodyList body;
    EXPECT_FALSE(decodeWith(codec, kRootOpen + adapterList(3) + kRootClose, body));
    EXPECT_EQ(codec.refusal(), BodyRefusal::ListItems);
    EXPECT_EQ(SDKNormalXmlBodyParser().limits().maxListItems, before.maxListItems);
}

TEST(XmlBodyLimits, AMalformedBodyIsNoRefusal) {
    SDKNormalXmlBodyParser codec;
    CommandBodyList body;
    EXPECT_FALSE(decodeWith(codec, "<Parameters><Result Code=\"1\"></Parameters>", body));
    EXPECT_EQ(codec.refusal(), BodyRefusal::None);
}

// The defaults take an ordinary 1 MB list of host network records.
TEST(XmlBodyLimits, TheDefaultsTakeAMegabyteOfAdapters) {
    std::string items;
    int count = 0;
    while (items.size() < (1u << 20)) {
        items += "\t\t<HostNetwork NetId=\"" + std::to_string(count) +
                 "\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"10.0." + std::to_string(count / 250 % 256) + "." +
                 std::to_string(count % 250 + 1) +
                 "\" LocalSubnetMask=\"255.255.255.0\" Gateway=\"10.0.0.1\" PrimaryDNSIp=\"10.0.0.1\" "
                 "SpareDNSIp=\"10.0.0.2\" IPProtoVer=\"1\" />\n";
        ++count;
    }
    EXPECT_GT(count, 5000);
    SDKNormalXmlBodyParser codec;
    CommandBodyList body;
    ASSERT_TRUE(decodeWith(codec, kRootOpen + "\t<HostNetworkList>\n" + items + "\t</HostNetworkList>\n" + kRootClose,
                           body));
    auto* list = recordAs<DomainVectorContainer<HostNetwork>>(body, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->domainList().size(), static_cast<std::size_t>(count));
    EXPECT_EQ(list->domainList().back().getNetId(), count - 1);
}

// What the device side writes for any record kind passes the reckoning per
// byte on its own (no floor): a list of default records, whose every
// attribute is present and as short as it gets.
TEST(XmlBodyLimits, ListsOfEveryKindPassTheReckoningPerByte) {
    XmlBodyLimits limits = SDKNormalXmlBodyParser::defaultLimits();
    limits.memoryFloor = 0;
    int checked = 0;
    for (const DomainTypeRow& row : domainTypeRows()) {
        const DomainRegistration* entry = findDomainRegistration(row.typeId);
        if (entry == nullptr || entry->createMapper == nullptr) continue;
        const SafePointer<BaseDomain> record(entry->createRecord());
        SDKNormalXmlBodyParser writer;
        ByteBuffer out;
        if (!writer.createCommandBody({record}, out)) continue;
        // The record's element: the lines between the root's.
        const std::string text = bufferText(out);
        const auto begin = text.find('\n', text.find("<Parameters")) + 1;
        const auto end = text.rfind("</Parameters>");
        if (begin == 0 || end == std::string::npos || end <= begin) continue;
        const std::string element = text.substr(begin, end - begin);
        std::string name;
        ASSERT_TRUE(DomainFactory::getDomainObjectName(record.get(), name));
        const std::string body = kRootOpen + "<" + name + "List>\n" + repeat(element, 40) + "</" + name + "List>\n" +
                                 kRootClose;
        SDKNormalXmlBodyParser codec;
        codec.setLimits(limits);
        CommandBodyList records;
        decodeWith(codec, body, records);
        EXPECT_EQ(codec.refusal(), BodyRefusal::None) << row.elementName << " (" << body.size() << " bytes)";
        ++checked;
    }
    EXPECT_GT(checked, 600);
}

}  // namespace
