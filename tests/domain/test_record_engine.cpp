// The record engine: field kinds, missing-value styles, child and list rules,
// write order, base chaining, hooks. The records here exist only for the tests.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DomainXmlNode.h"
#include "LogPrint.h"
#include "RecordImpl.h"

// ---- records of the tests ------------------------------------------------------------

// One field of every attribute kind.
#define KV_EngKinds_FIELDS(F) \
    F(int32_t, I)             \
    F(bool, B)                \
    F(std::string, S)         \
    F(uint16_t, P)            \
    F(uint8_t, U8)            \
    F(int64_t, L)             \
    F(float, Fl)              \
    F(double, D)              \
    F(kv::FixedText<5>, T)
// Declares the record with type id 90001 on BaseDomain and expands the field list once for the
// class; KV_RECORD_IMPL below expands the same list again for the mapper, which the tests reach as
// EngKindsXml. Both expansions must get the same list.
KV_RECORD(EngKinds, BaseDomain, 90001, KV_EngKinds_FIELDS)
KV_RECORD_IMPL(EngKinds, KV_EngKinds_FIELDS)

// Three attributes under each reading style (the record option).
#define KV_EngStyle_FIELDS(F) \
    F(int32_t, A)             \
    F(int32_t, B)             \
    F(std::string, C)
#define ENG_STYLE_RECORD(Name, Id, ...)                       \
    KV_RECORD(Name, BaseDomain, Id, KV_EngStyle_FIELDS)       \
    KV_RECORD_IMPL(Name, KV_EngStyle_FIELDS, __VA_ARGS__)
ENG_STYLE_RECORD(EngSilent, 90010)  // the default style
ENG_STYLE_RECORD(EngIfPresent, 90011, kv::ifPresent)
ENG_STYLE_RECORD(EngReporting, 90012, kv::reporting)
ENG_STYLE_RECORD(EngReportingNamed, 90013, kv::reportingNamed)
ENG_STYLE_RECORD(EngStrict, 90014, kv::strict)
ENG_STYLE_RECORD(EngFailFast, 90016, kv::failFast)
ENG_STYLE_RECORD(EngMessage, 90017, kv::message("missing!\n"))
ENG_STYLE_RECORD(EngTraced, 90018, kv::reporting, kv::toTrace(3, ".\\EngTracedXml"))

// Per-field departures inside a silent record.
int g_afterReadCount = 0;
// The options are read per field. Fallback is built holding 7 but reads as -1 when missing. Strict
// stops the read and prints under the name nStrict. Named is looked up as "Attr-Name" and reports
// when missing. Hidden is never read or written. Hooked calls countRead after each read of the
// record.
#define KV_EngFieldOpts_FIELDS(F)                                                   \
    F(int32_t, Fallback, kv::def(7), kv::fallback(-1))                              \
    F(int32_t, Strict, kv::strict, kv::messageName("nStrict"))                      \
    F(bool, Flag, kv::def(true))                                                    \
    F(bool, Kept, kv::keepIfMissing)                                                \
    F(std::string, Named, kv::name("Attr-Name"), kv::reporting)                     \
    F(double, Ratio, kv::def(0.5))                                                  \
    F(int32_t, Hooked, kv::afterRead(countRead))                                    \
    F(int32_t, Hidden, kv::unmapped, kv::def(42))
// Type id 90020; this record keeps the default silent style, so only the fields that carry their
// own options depart from it.
KV_RECORD(EngFieldOpts, BaseDomain, 90020, KV_EngFieldOpts_FIELDS)
// Hooks named in a field list need only be declared before KV_RECORD_IMPL.
void countRead(const EngFieldOpts&)
{
    // The counter is zeroed by the test before a read, so it counts the afterRead calls of one
    // parse; the test expects exactly one call for one successful read.
    ++g_afterReadCount;
}
KV_RECORD_IMPL(EngFieldOpts, KV_EngFieldOpts_FIELDS)

// A child whose read fails when "Must" is missing and whose write fails when
// "Fail" is true (a field mapped by hand that writes and reads nothing).
#define KV_EngChild_FIELDS(F)          \
    F(int32_t, Other)                  \
    F(int32_t, Must, kv::failFast)     \
    F(bool, Fail, kv::custom(engChildWrite, engChildRead))
KV_RECORD(EngChild, BaseDomain, 90030, KV_EngChild_FIELDS)
bool engChildWrite(const EngChild& r, TiXmlElement&)
{
    // A false return is how a custom writer reports failure. Setting Fail makes every write of
    // this child fail, which the guarded-write and list-writer tests rely on.
    return !r.getFail();
}
bool engChildRead(const TiXmlElement&, EngChild&)
{
    // The reader leaves the record as it is and reports success, so Fail is never restored from
    // XML and a child's read can only fail through Must.
    return true;
}
KV_RECORD_IMPL(EngChild, KV_EngChild_FIELDS)

// One nested record and one nested list under each rule.
#define KV_EngParent_FIELDS(F)                                                \
    F(EngChild, Keep)                                                         \
    F(EngChild, Reset, kv::resetIfMissing)                                    \
    F(EngChild, Fail, kv::failIfMissing)                                      \
    F(EngChild, Store, kv::storeOnFailure)                                    \
    F(EngChild, Propagate, kv::propagateFailure, kv::nestedMessages)          \
    F(std::vector<EngChild>, Replacing)                                       \
    F(std::vector<EngChild>, Keeping, kv::keepingList)                        \
    F(std::vector<EngChild>, Strict, kv::failIfMissing, kv::propagateFailure, \
      kv::failMessage("list failed\n"))                                       \
    F(std::vector<EngChild>, Tagged, kv::name("TaggedList"), kv::itemTag("Item"))
KV_RECORD(EngParent, BaseDomain, 90040, KV_EngParent_FIELDS)
KV_RECORD_IMPL(EngParent, KV_EngParent_FIELDS)

// Missing children read as if they were there and failed.
#define KV_EngMissingFailed_FIELDS(F)                                                    \
    F(std::vector<EngChild>, Parts, kv::nestedMessages, kv::missingCountsAsFailed)       \
    F(EngChild, Kept, kv::nestedMessages, kv::missingCountsAsFailed)                     \
    F(EngChild, Stopper, kv::missingCountsAsFailed, kv::propagateFailure,                \
      kv::failMessage("stopper failed\n"))
KV_RECORD(EngMissingFailed, BaseDomain, 90045, KV_EngMissingFailed_FIELDS)
KV_RECORD_IMPL(EngMissingFailed, KV_EngMissingFailed_FIELDS)

// Guarded child writes.
#define KV_EngStrictWrite_FIELDS(F) F(EngChild, Child)
KV_RECORD(EngStrictWrite, BaseDomain, 90051, KV_EngStrictWrite_FIELDS)
KV_RECORD_IMPL(EngStrictWrite, KV_EngStrictWrite_FIELDS, kv::strictWrite)

// Value lists.
#define KV_EngValues_FIELDS(F)                                                          \
    F(std::vector<int32_t>, Csv, kv::csv)                                               \
    F(std::vector<int32_t>, SubWinList, kv::itemTag("SubWin"))                          \
    F(std::vector<std::string>, Names, kv::itemTag("Name"))                             \
    F(std::set<std::string>, RecordDataList, kv::itemTag("RecordData"),                 \
      kv::resetIfMissing, kv::itemsWithoutAttr(kv::Missing::Reset))
KV_RECORD(EngValues, BaseDomain, 90060, KV_EngValues_FIELDS)
KV_RECORD_IMPL(EngValues, KV_EngValues_FIELDS)

// Explicit order, list item tag of the record itself.
#define KV_EngOrdered_FIELDS(F)        \
    F(std::vector<EngChild>, Items)    \
    F(int32_t, Id)                     \
    F(std::string, Text)
KV_RECORD(EngOrdered, BaseDomain, 90070, KV_EngOrdered_FIELDS)
KV_RECORD_IMPL(EngOrdered, KV_EngOrdered_FIELDS, kv::order("Id", "Items", "Text"),
               kv::listItemTag("Ordered"))

// A base record and a derived record with a preset on the base's field.
#define KV_EngBase_FIELDS(F) \
    F(int32_t, SourceType)   \
    F(std::string, SourceName)
KV_RECORD(EngBase, BaseDomain, 90080, KV_EngBase_FIELDS)
KV_RECORD_IMPL(EngBase, KV_EngBase_FIELDS)

#define KV_EngDerived_FIELDS(F) F(int32_t, Extra)
KV_RECORD(EngDerived, EngBase, 90081, KV_EngDerived_FIELDS)
template <>
struct kv::rec::RecordHooks<EngDerived> : kv::rec::DefaultRecordHooks<EngDerived>
{
    // The construct hook runs when an EngDerived is built, so a fresh one holds SourceType 1
    // before any read. A read whose element lacks SourceType still stores 0 over it, because the
    // base is silent.
    static void construct(EngDerived& r) { r.setSourceType(1); }
};
KV_RECORD_IMPL(EngDerived, KV_EngDerived_FIELDS)

// A record without fields.
#define KV_EngEmpty_FIELDS(F)
KV_RECORD(EngEmpty, BaseDomain, 90090, KV_EngEmpty_FIELDS)
KV_RECORD_IMPL(EngEmpty, KV_EngEmpty_FIELDS)

// A record whose mapper is written by hand on the engine's helpers: a point
// kept as one "x;y" attribute.
#define KV_EngHand_FIELDS(F) \
    F(int32_t, X)            \
    F(int32_t, Y)
KV_RECORD(EngHand, BaseDomain, 90091, KV_EngHand_FIELDS)
KV_RECORD_META(EngHand, KV_EngHand_FIELDS)
KV_RECORD_CLASS_IMPL(EngHand, KV_EngHand_FIELDS)
KV_RECORD_MAPPER_GLUE(EngHand)
bool EngHandXml::writeElement(const EngHand& r, TiXmlElement& e)
{
    // Both coordinates go into one attribute, joined by ';': X 3 and Y -4 give Point="3;-4".
    kv::rec::xml::setProperty(e, "Point", std::to_string(r.getX()) + ";" + std::to_string(r.getY()));
    // Nothing here can fail, so a write through this mapper always reports success.
    return true;
}
bool EngHandXml::readElement(const TiXmlElement& e, EngHand& r)
{
    std::string text;
    // A missing Point attribute is the one way this read fails. The list read in the test then
    // leaves its container as it was.
    if (!kv::rec::xml::getProperty(e, "Point", text))
        return false;
    // With no ';' the find gives npos: substr(0, npos) is then the whole text for X, and Y falls
    // to 0 below.
    const auto semicolon = text.find(';');
    // atoi stops at the first character that is not part of a number, so "3;-4" gives 3 for X from
    // the text before the ';'.
    r.setX(std::atoi(text.substr(0, semicolon).c_str()));
    // For "3;-4" the ';' is at index 1, so atoi reads "-4" from index 2 and Y becomes -4.
    r.setY(semicolon == std::string::npos ? 0 : std::atoi(text.c_str() + semicolon + 1));
    return true;
}
bool EngHandXml::writeListElement(const std::vector<EngHand>& records, TiXmlElement& e, const char* itemTag)
{
    // When the caller gives no item tag, each item is written as a Point element. The list written
    // through a container in the test shows this.
    return kv::rec::writeListOf(records, e, itemTag != nullptr ? itemTag : "Point");
}
bool EngHandXml::readListElement(const TiXmlElement& e, std::vector<EngHand>& records)
{
    // The list read is left wholly to the engine helper, which reads each item through readElement
    // above.
    return kv::rec::readListOf(e, records);
}

// A record whose setters have logic of their own: it writes its accessors
// itself and has the engine store what it reads through them.
#define KV_EngClamped_FIELDS(F)               \
    F(int32_t, Percent, KV_OWN_ACCESSORS)     \
    F(std::string, Label, KV_OWN_ACCESSORS)
// KV_RECORD_BEGIN opens the class body, so the accessors written below serve the two fields marked
// KV_OWN_ACCESSORS. With kv::viaSetter the engine stores what it reads through them.
KV_RECORD_BEGIN(EngClamped, BaseDomain, 90092, KV_EngClamped_FIELDS)
    int32_t getPercent() const { return m_Percent; }
    // The setter clamps to 0..100: 250 is stored as 100 and -3 as 0. A read through this setter is
    // clamped the same way.
    void setPercent(int32_t p) { m_Percent = p < 0 ? 0 : (p > 100 ? 100 : p); }
    const std::string& getLabel() const { return m_Label; }
    // The label is stored inside brackets: "x" becomes "[x]". A missing label reads as "" under
    // the silent style and still passes through here, so it becomes "[]".
    void setLabel(const std::string& l) { m_Label = "[" + l + "]"; }
// Closes the class body opened by KV_RECORD_BEGIN. The field list is expanded again only at
// KV_RECORD_IMPL.
KV_RECORD_END(EngClamped)
KV_RECORD_IMPL(EngClamped, KV_EngClamped_FIELDS, kv::viaSetter)

namespace
{
using rt::Node;
using rt::print;
using rt::element;

// Writes one record into a fresh element named by tag and returns the printed text. A failed write
// is recorded through EXPECT_TRUE, but the text is still returned, so the caller's comparison
// shows what was written.
template <class T>
std::string writeOne(const T& record, const char* tag = "R")
{
    // Each call starts from an empty element, so the printed text holds only what this one write
    // added.
    Node node(new DomainXmlNode(tag));
    // T::Xml names the record's generated mapper type. A temporary mapper is enough because each
    // call passes it the record and the node.
    EXPECT_TRUE(typename T::Xml().createSingle(record, node));
    return print(node);
}

// ---- kinds ---------------------------------------------------------------------------------

TEST(RecordEngine, WritesEveryKindAsItsText)
{
    // Each setter gets a value that shows one kind's text form, including the top of the unsigned
    // ranges and a 64-bit value.
    EngKinds r;
    r.setI(-5);
    r.setB(true);
    r.setS("a b");
    r.setP(65535);
    r.setU8(255);
    // 1 << 40 is 1099511627776, so with 5 added the expected text is 1099511627781, a value beyond
    // 32 bits.
    r.setL((1LL << 40) + 5);
    r.setFl(1.5f);
    r.setD(-0.25);
    // "abcd" is four characters, which FixedText<5> accepts, so setT reports true.
    EXPECT_TRUE(r.setT("abcd"));
    // Booleans are written as true/false, and float and double are written with six decimals: 1.5f
    // gives "1.500000" and -0.25 gives "-0.250000".
    EXPECT_EQ(writeOne(r), "<R I=\"-5\" B=\"true\" S=\"a b\" P=\"65535\" U8=\"255\" L=\"1099511627781\" "
                           "Fl=\"1.500000\" D=\"-0.250000\" T=\"abcd\" />\n");
    // A default-built record writes every attribute with its type's zero; strings and fixed text
    // are written as "".
    EXPECT_EQ(writeOne(EngKinds()), "<R I=\"0\" B=\"false\" S=\"\" P=\"0\" U8=\"0\" L=\"0\" "
                                    "Fl=\"0.000000\" D=\"0.000000\" T=\"\" />\n");
}

// The table shows how attribute text is scanned for each kind: leading digits are kept ("12abc"
// gives 12), text without digits gives 0, and out-of-range values clamp or wrap as the cases show.
// For uint16, 70000 wraps to 70000 - 65536 = 4464, while -1 gives 65535.
TEST(RecordEngine, ReadsEveryKindFromItsText)
{
    struct Case
    {
        const char* attrs;
        std::function<void(const EngKinds&)> check;
    } cases[] = {
        {"I=\"12abc\"", [](const EngKinds& r) { EXPECT_EQ(r.getI(), 12); }},
        {"I=\"abc\"", [](const EngKinds& r) { EXPECT_EQ(r.getI(), 0); }},
        {"I=\"3000000000\"", [](const EngKinds& r) { EXPECT_EQ(r.getI(), 2147483647); }},
        {"I=\"-3000000000\"", [](const EngKinds& r) { EXPECT_EQ(r.getI(), -2147483647 - 1); }},
        {"P=\"70000\"", [](const EngKinds& r) { EXPECT_EQ(r.getP(), 4464); }},
        {"P=\"-1\"", [](const EngKinds& r) { EXPECT_EQ(r.getP(), 65535); }},
        {"P=\"65536\"", [](const EngKinds& r) { EXPECT_EQ(r.getP(), 0); }},
        {"P=\"99999999999\"", [](const EngKinds& r) { EXPECT_EQ(r.getP(), 65535); }},
        {"U8=\"257\"", [](const EngKinds& r) { EXPECT_EQ(r.getU8(), 1); }},
        {"U8=\"true\"", [](const EngKinds& r) { EXPECT_EQ(r.getU8(), 0); }},
        {"L=\"1099511627781\"", [](const EngKinds& r) { EXPECT_EQ(r.getL(), 1099511627781LL); }},
        {"L=\"-99999999999999999999\"",
         [](const EngKinds& r) { EXPECT_EQ(r.getL(), std::numeric_limits<int64_t>::min()); }},
        {"B=\"TRUE\"", [](const EngKinds& r) { EXPECT_TRUE(r.getB()); }},
        {"B=\"1\"", [](const EngKinds& r) { EXPECT_FALSE(r.getB()); }},
        {"B=\"yes\"", [](const EngKinds& r) { EXPECT_FALSE(r.getB()); }},
        {"Fl=\"25.5\" D=\"1e3\"", [](const EngKinds& r) {
             // "25.5" is exact in a float, so exact equality holds.
             EXPECT_EQ(r.getFl(), 25.5f);
             // Exponent notation is accepted: "1e3" reads as 1000.
             EXPECT_EQ(r.getD(), 1000.0);
         }},
        {"D=\"abc\"", [](const EngKinds& r) { EXPECT_EQ(r.getD(), 0.0); }},
        {"T=\"abcd\"", [](const EngKinds& r) { EXPECT_STREQ(r.getT(), "abcd"); }},
        // Over the limit: the field keeps what it held.
        {"T=\"abcde\"", [](const EngKinds& r) { EXPECT_STREQ(r.getT(), "old"); }},
        // Missing: empty.
        {"", [](const EngKinds& r) {
             EXPECT_STREQ(r.getT(), "");
             EXPECT_EQ(r.getS(), "");
             EXPECT_EQ(r.getI(), 0);
         }},
    };
    for (const Case& c : cases) {
        EngKinds r;
        r.setT("old");
        r.setS("old");
        r.setI(9);
        // With an empty attrs the element is "<R  />", which has no attributes at all.
        Node node = element(std::string("<R ") + c.attrs + " />");
        // Every case is expected to parse successfully: the silent style never fails a read over a
        // bad or missing value.
        EXPECT_TRUE(EngKindsXml().parseSingle(node, r)) << c.attrs;
        // The trace is set after the parse, so it labels the field checks. The parse's own
        // expectation names the case through its streamed message.
        SCOPED_TRACE(c.attrs);
        // Each check looks only at the fields its case touches; the others are left alone.
        c.check(r);
    }
}

// The fixed-text setter reports whether it stored. A refused value, too long or null, leaves the
// earlier text in place.
TEST(RecordEngine, FixedTextSetterRefusesOverlongAndNull)
{
    EngKinds r;
    // Four characters plus the terminator fill FixedText<5>; five characters would not fit.
    EXPECT_TRUE(r.setT("abcd"));  // exactly the limit
    EXPECT_FALSE(r.setT("abcde"));
    // A null pointer is refused like an overlong text, and "abcd" stays.
    EXPECT_FALSE(r.setT(nullptr));
    EXPECT_STREQ(r.getT(), "abcd");
    // A copied record carries its own fixed text, equal to the source's.
    EngKinds copy(r);
    EXPECT_STREQ(copy.getT(), "abcd");
}

// ---- missing attributes --------------------------------------------------------------------

template <class T>
bool readStyle(const std::string& text, T& r)
{
    // A, B and C are preset to 11, 22 and "old", so each style's result shows whether a missing
    // attribute is kept, zeroed, or never reached.
    r.setA(11);
    r.setB(22);
    r.setC("old");
    Node node = element(text);
    // Returns the mapper's verdict; the record keeps whatever the read stored before it stopped.
    return typename T::Xml().parseSingle(node, r);
}

// One row per reading style: the expected return, the expected A, B and C after the read, and the
// exact text printed to stdout.
struct StyleCase
{
    const char* name;
    std::function<bool(const std::string&, int&, int&, std::string&)> read;
    bool result;
    int a, b;
    const char* c;
    const char* out;
};

// Wraps readStyle for one record type in a callable with a fixed signature, so a single table can
// cover eight different record types.
template <class T>
std::function<bool(const std::string&, int&, int&, std::string&)> reader()
{
    return [](const std::string& text, int& a, int& b, std::string& c) {
        T r;
        const bool ok = readStyle(text, r);
        a = r.getA();
        b = r.getB();
        c = r.getC();
        return ok;
    };
}

// Every style reads A as 1. What follows depends on the style: silent zeroes B and C; if-present
// keeps 22 and "old"; the reporting styles zero them and print a line each; strict prints once and
// stops at B; fail-fast stops at B without printing.
TEST(RecordEngine, MissingAttributeStyles)
{
    // The element lacks B (the second attribute) and C.
    const StyleCase cases[] = {
        {"silent", reader<EngSilent>(), true, 1, 0, "", ""},
        {"if-present", reader<EngIfPresent>(), true, 1, 22, "old", ""},
        {"reporting", reader<EngReporting>(), true, 1, 0, "",
         "getProperty get B failed \ngetProperty get C failed \n"},
        {"reporting named", reader<EngReportingNamed>(), true, 1, 0, "",
         "EngReportingNamedXml::parseDomainXmlNode get B failed \n"
         "EngReportingNamedXml::parseDomainXmlNode get C failed \n"},
        {"strict", reader<EngStrict>(), false, 1, 22, "old",
         "EngStrictXml::parseDomainXmlNode get B failed \n"},
        {"fail-fast", reader<EngFailFast>(), false, 1, 22, "old", ""},
        {"own message", reader<EngMessage>(), true, 1, 0, "", "missing!\nmissing!\n"},
        {"traced", reader<EngTraced>(), true, 1, 0, "", ""},  // the trace is off by default
    };
    // The same element, holding only A="1", is read under each style.
    for (const StyleCase& c : cases) {
        int a = 0, b = 0;
        std::string text;
        // The capture collects stdout from here until take(), so each row's printed text is
        // compared whole.
        StdoutCapture output;
        const bool ok = c.read("<R A=\"1\" />", a, b, text);
        const std::string out = output.take();
        // The row's name is streamed into each expectation, so a failure shows which style broke.
        EXPECT_EQ(ok, c.result) << c.name;
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
        EXPECT_EQ(text, c.c) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
    }
}

TEST(RecordEngine, TracedMessagesFollowTheTraceThreshold)
{
    // The threshold matches the level 3 given in kv::toTrace for EngTraced, which turns its
    // messages on.
    setTraceThreshold(3);
    EngTraced r;
    StdoutCapture output;
    // Only C is missing here, so exactly one line is expected.
    readStyle("<R A=\"1\" B=\"2\" />", r);
    const std::string out = output.take();
    // Settings are reset before the comparison, so a failing expectation cannot leave the
    // threshold raised for later tests.
    resetTraceSettings();
    // At this threshold the traced record prints the same text as the plain reporting style.
    EXPECT_EQ(out, "getProperty get C failed \n");
}

// Defaults from kv::def apply when a record is built, not when a value is missing. Fallback,
// keepIfMissing, unmapped and a per-field strict each change how the read treats one field inside
// an otherwise silent record.
TEST(RecordEngine, FieldOptionsOverrideTheRecordStyle)
{
    EngFieldOpts r;
    // 7, true and 42 come from kv::def at construction.
    EXPECT_EQ(r.getFallback(), 7);
    EXPECT_TRUE(r.getFlag());
    EXPECT_EQ(r.getHidden(), 42);
    // Kept and Hidden are set to non-default values, so the read's effect on them can be seen.
    r.setKept(true);
    r.setHidden(5);
    // The hook counter is zeroed so the expectation after the read counts this read alone.
    g_afterReadCount = 0;

    // Everything but Strict missing: the read goes on.
    Node node = element("<R Strict=\"3\" Ratio=\"x\" />");
    StdoutCapture output;
    // Only Named reports, and it reports under its mapped name, Attr-Name. Strict is present, so
    // nothing stops the read.
    EXPECT_TRUE(EngFieldOptsXml().parseSingle(node, r));
    EXPECT_EQ(output.take(), "getProperty get Attr-Name failed \n");
    EXPECT_EQ(r.getFallback(), -1);  // fallback, not the default
    EXPECT_EQ(r.getStrict(), 3);
    // Flag was built true by kv::def, but without a fallback the missing value stores false.
    EXPECT_FALSE(r.getFlag());       // a missing value reads as its type's zero, not the default
    EXPECT_TRUE(r.getKept());        // kept when missing
    EXPECT_EQ(r.getNamed(), "");
    // An unscannable Ratio keeps its kv::def value 0.5, while the undefaulted double D in EngKinds
    // reads "abc" as 0.0.
    EXPECT_EQ(r.getRatio(), 0.5);    // unscannable text reads as the default
    EXPECT_EQ(r.getHidden(), 5);     // not mapped
    // The afterRead hook ran once, after the whole record was read.
    EXPECT_EQ(g_afterReadCount, 1);

    // Strict missing: stops with its own message name.
    Node bad = element("<R Fallback=\"4\" />");
    // start() begins a new capture, dropping what the previous one held.
    output.start();
    // The read stops at the missing Strict and prints the name given by messageName in place of
    // the field's own name.
    EXPECT_FALSE(EngFieldOptsXml().parseSingle(bad, r));
    EXPECT_EQ(output.take(), "EngFieldOptsXml::parseDomainXmlNode get nStrict failed \n");
    // Fallback comes before Strict in the field list, so it was read and stored as 4 before the
    // read stopped.
    EXPECT_EQ(r.getFallback(), 4);
    // Strict keeps the 3 from the previous read.
    EXPECT_EQ(r.getStrict(), 3);

    // A fresh record writes Fallback's default 7, Flag's true and Ratio's 0.5. Named is written
    // under "Attr-Name", and Hidden, being unmapped, is left out.
    EXPECT_EQ(writeOne(EngFieldOpts()),
              "<R Fallback=\"7\" Strict=\"0\" Flag=\"true\" Kept=\"false\" Attr-Name=\"\" Ratio=\"0.500000\" "
              "Hooked=\"0\" />\n");
}

// ---- nested records and lists ---------------------------------------------------------------

EngChild child(int must, int other)
{
    // Builds a child with the given Must and Other; Fail stays false, so it writes successfully.
    EngChild c;
    c.setMust(must);
    c.setOther(other);
    return c;
}

// Each field gets a child with its own Must number (1, 2, 3, 4, 5, 7, 8, 9, 10), so after a read
// each field shows whether it was kept, reset or replaced.
EngParent filledParent()
{
    EngParent p;
    p.setKeep(child(1, 1));
    p.setReset(child(2, 2));
    p.setFail(child(3, 3));
    p.setStore(child(4, 4));
    p.setPropagate(child(5, 5));
    p.setReplacing({child(7, 7)});
    p.setKeeping({child(8, 8)});
    p.setStrict({child(9, 9)});
    p.setTagged({child(10, 10)});
    return p;
}

// Children are written in field-list order, each under its field name. Empty lists still get an
// empty wrapper element. The Tagged list uses its kv::name wrapper and kv::itemTag item tag.
TEST(RecordEngine, ChildAndListElementsAreWrittenInOrder)
{
    EngParent p;
    p.setTagged({child(1, 2), child(3, 4)});
    EXPECT_EQ(writeOne(p, "P"),
              "<P>\n"
              "\t<Keep Other=\"0\" Must=\"0\" />\n"
              "\t<Reset Other=\"0\" Must=\"0\" />\n"
              "\t<Fail Other=\"0\" Must=\"0\" />\n"
              "\t<Store Other=\"0\" Must=\"0\" />\n"
              "\t<Propagate Other=\"0\" Must=\"0\" />\n"
              "\t<Replacing />\n"
              "\t<Keeping />\n"
              "\t<Strict />\n"
              "\t<TaggedList>\n"
              "\t\t<Item Other=\"2\" Must=\"1\" />\n"
              "\t\t<Item Other=\"4\" Must=\"3\" />\n"
              "\t</TaggedList>\n"
              "</P>\n");
}

// Each missing field follows its own rule. Keep and Store keep their children, Reset gets a fresh
// child, Replacing and Tagged become empty, and Keeping stays. A missing Propagate child only
// prints a line, because nestedMessages is set.
TEST(RecordEngine, MissingChildrenFollowTheirRules)
{
    // Only "Fail" and "Strict" are there (they fail the read when missing).
    EngParent p = filledParent();
    // Fail is present with Must 30 and no Other; Strict is an empty wrapper.
    Node node = element("<P><Fail Must=\"30\" /><Strict /></P>");
    StdoutCapture output;
    // The read succeeds. Propagate is missing rather than failing, and propagation applies only to
    // a failed read.
    EXPECT_TRUE(EngParentXml().parseSingle(node, p));
    // The printed name is built from the field name in upper case with a NODE_ prefix.
    EXPECT_EQ(output.take(), "getConfigNode NODE_PROPAGATE failed\n");
    EXPECT_EQ(p.getKeep().getMust(), 1);   // kept
    EXPECT_EQ(p.getReset().getMust(), 0);  // reset to a fresh record
    EXPECT_EQ(p.getFail().getMust(), 30);
    // Other is missing from the element and reads as 0, replacing the 3 it held.
    EXPECT_EQ(p.getFail().getOther(), 0);
    EXPECT_EQ(p.getStore().getMust(), 4);
    EXPECT_TRUE(p.getReplacing().empty());  // a missing list empties the field
    ASSERT_EQ(p.getKeeping().size(), 1u);   // the keeping list keeps it
    // The wrapper is there but holds no items, so the list is replaced by an empty one.
    EXPECT_TRUE(p.getStrict().empty());
    EXPECT_EQ(p.getTagged().size(), 0u);

    // Without Fail the read stops at that field, and the fields listed after it keep their values.
    EngParent q = filledParent();
    Node noFail = element("<P><Strict /></P>");
    // failIfMissing turns the missing Fail child into a failed read of the whole parent, printed
    // silently.
    EXPECT_FALSE(EngParentXml().parseSingle(noFail, q));
    EXPECT_EQ(q.getReset().getMust(), 0);  // fields before the failing one are read
    EXPECT_EQ(q.getFail().getMust(), 3);
    EXPECT_EQ(q.getReplacing().size(), 1u);  // fields after it are not
}

// Each child lacks Must, so its fail-fast read fails. The test checks what each rule then stores.
// Propagate is missing, which only prints its line.
TEST(RecordEngine, FailingChildrenFollowTheirRules)
{
    // Each child lacks Must, so its read fails; each list's second item fails.
    EngParent p = filledParent();
    Node node = element(
        "<P><Keep Other=\"50\" /><Reset Other=\"51\" /><Fail Must=\"1\" /><Store Other=\"53\" />"
        "<Replacing><X Must=\"70\" /><X /></Replacing><Keeping><X Must=\"80\" /><X /></Keeping>"
        "<Strict><X Must=\"90\" /></Strict><TaggedList><Any Must=\"100\" /></TaggedList></P>");
    StdoutCapture output;
    // No field here propagates a failure, so the parent's read still succeeds.
    EXPECT_TRUE(EngParentXml().parseSingle(node, p));
    EXPECT_EQ(output.take(), "getConfigNode NODE_PROPAGATE failed\n");
    EXPECT_EQ(p.getKeep().getOther(), 1);     // failed read: kept
    EXPECT_EQ(p.getReset().getOther(), 2);    // failed read: kept (reset is for missing)
    EXPECT_EQ(p.getStore().getOther(), 53);   // failed read: what it read
    // Must is 0, not the 4 Store held before, so what is stored is the record built by the failed
    // read rather than the old child updated in place.
    EXPECT_EQ(p.getStore().getMust(), 0);
    // The second X in Replacing lacks Must, so only the item before it is kept.
    ASSERT_EQ(p.getReplacing().size(), 1u);   // the items before the failing one
    // Item tags in Replacing are not checked: the X items are read as children.
    EXPECT_EQ(p.getReplacing()[0].getMust(), 70);
    ASSERT_EQ(p.getKeeping().size(), 1u);     // kept as it was
    EXPECT_EQ(p.getKeeping()[0].getMust(), 8);
    // Strict's single item has Must 90, so it reads cleanly and replaces the nine-valued list.
    ASSERT_EQ(p.getStrict().size(), 1u);
    EXPECT_EQ(p.getStrict()[0].getMust(), 90);
    ASSERT_EQ(p.getTagged().size(), 1u);      // items of any tag are read
    EXPECT_EQ(p.getTagged()[0].getMust(), 100);

    // A propagating child and a propagating list fail the parent, with their texts.
    EngParent q = filledParent();
    // Fail is present so the read gets past it. Propagate then fails on its missing Must, and
    // propagateFailure makes the parent fail.
    Node propagate = element("<P><Fail Must=\"1\" /><Propagate /><Strict /></P>");
    output.start();
    EXPECT_FALSE(EngParentXml().parseSingle(propagate, q));
    // nestedMessages on Propagate prints the obj-prefixed line for its failed read.
    EXPECT_EQ(output.take(), "parseDomainXmlNode objPropagate failed\n");
    // The failed child does not replace the one set by filledParent.
    EXPECT_EQ(q.getPropagate().getMust(), 5);

    // Propagate is now missing (one line, no failure). Strict's item lacks Must and fails, so the
    // list's failMessage is printed and the parent fails.
    Node badList = element("<P><Fail Must=\"1\" /><Strict><X /></Strict></P>");
    output.start();
    EXPECT_FALSE(EngParentXml().parseSingle(badList, q));
    EXPECT_EQ(output.take(), "getConfigNode NODE_PROPAGATE failed\nlist failed\n");
    // The list's size is still one after its failed read.
    EXPECT_EQ(q.getStrict().size(), 1u);
}

// Under kv::strictWrite, a child whose write fails makes the parent's write fail.
TEST(RecordEngine, GuardedWritesFailTheRecord)
{
    EngChild failing;
    failing.setFail(true);
    EngStrictWrite s;
    s.setChild(failing);
    Node strict(new DomainXmlNode("S"));
    // The child's custom writer returns false because Fail is set, and kv::strictWrite passes that
    // failure up to the parent.
    EXPECT_FALSE(EngStrictWriteXml().createSingle(s, strict));
}

// The list writer stops at the first item that fails: the first item is written, and the failing
// one and every item after it are not.
TEST(RecordEngine, FailingListItemStopsTheListWriter)
{
    EngChild failing;
    failing.setFail(true);
    std::vector<EngChild> items = {child(1, 1), failing, child(3, 3)};
    Node node(new DomainXmlNode("L"));
    EXPECT_FALSE(EngChildXml().createList(items, node));
    // Without an item tag the items are written under the record's own name, EngChild. Only the
    // first item appears.
    EXPECT_EQ(print(node), "<L>\n\t<EngChild Other=\"1\" Must=\"1\" />\n</L>\n");
}

// ---- value lists ---------------------------------------------------------------------------

TEST(RecordEngine, CommaJoinedIntLists)
{
    // Each case starts from {9, 9}, so a missing attribute is seen to empty the list. An empty
    // piece between commas reads as 0, and each piece keeps its leading digits: "4, 5x" gives 4
    // and 5, "H264" gives 0.
    struct Case
    {
        const char* attr;
        std::vector<int32_t> values;
    } cases[] = {
        {"", {}},
        {"Csv=\"\"", {}},
        {"Csv=\"7\"", {7}},
        {"Csv=\"3,1,-2\"", {3, 1, -2}},
        {"Csv=\"1,,3\"", {1, 0, 3}},
        {"Csv=\"1,2,\"", {1, 2, 0}},
        {"Csv=\",5\"", {0, 5}},
        {"Csv=\",\"", {0, 0}},
        {"Csv=\"4, 5x\"", {4, 5}},
        {"Csv=\"H264\"", {0}},
    };
    // Every read succeeds: the csv form never fails on bad text.
    for (const Case& c : cases) {
        EngValues r;
        r.setCsv({9, 9});
        Node node = element(std::string("<V ") + c.attr + " />");
        EXPECT_TRUE(EngValuesXml().parseSingle(node, r));
        EXPECT_EQ(r.getCsv(), c.values) << c.attr;
    }
    EngValues w;
    w.setCsv({3, 1, -2});
    // Values are written joined by commas without spaces.
    EXPECT_NE(writeOne(w).find("Csv=\"3,1,-2\""), std::string::npos);
    // An empty list is still written, as an empty attribute.
    EXPECT_NE(writeOne(EngValues()).find("Csv=\"\""), std::string::npos);
}

// Each value item is an element named by the item tag, carrying the value in an attribute of the
// same name. The set writes its values sorted without duplicates ({"b", "a", "b"} gives a then b);
// the vector keeps its order.
TEST(RecordEngine, ValueItemLists)
{
    EngValues r;
    r.setSubWinList({4, 5});
    r.setNames({"b", "a"});
    r.setRecordDataList({"b", "a", "b"});
    EXPECT_EQ(writeOne(r, "V"),
              "<V Csv=\"\">\n"
              "\t<SubWinList>\n\t\t<SubWin SubWin=\"4\" />\n\t\t<SubWin SubWin=\"5\" />\n\t</SubWinList>\n"
              "\t<Names>\n\t\t<Name Name=\"b\" />\n\t\t<Name Name=\"a\" />\n\t</Names>\n"
              "\t<RecordDataList>\n\t\t<RecordData RecordData=\"a\" />\n\t\t<RecordData RecordData=\"b\" />\n"
              "\t</RecordDataList>\n"
              "</V>\n");

    // Missing wrappers: the plain lists stay, the set (reset when missing) empties.
    Node none = element("<V />");
    // The plain value lists have no missing rule, so they stay. The set's kv::resetIfMissing
    // empties it.
    EXPECT_TRUE(EngValuesXml().parseSingle(none, r));
    EXPECT_EQ(r.getSubWinList(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(r.getNames().size(), 2u);
    EXPECT_TRUE(r.getRecordDataList().empty());

    // Wrappers without items: plain lists stay; items without the attribute
    // are skipped by the plain lists and read as "" by the set; other tags are
    // not read.
    r.setRecordDataList({"x"});
    // The set was refilled with {"x"} first, so its replacement by this read can be seen.
    Node partial = element(
        "<V><SubWinList><Other SubWin=\"1\" /></SubWinList>"
        "<Names><Name /><Name Name=\"n\" /><Name Name=\"n\" /></Names>"
        "<RecordDataList><RecordData RecordData=\"z\" /><RecordData /><RecordData RecordData=\"z\" />"
        "<Other RecordData=\"q\" /></RecordDataList></V>");
    EXPECT_TRUE(EngValuesXml().parseSingle(partial, r));
    // The only item has the wrong tag, so nothing is read and the list keeps {4, 5}.
    EXPECT_EQ(r.getSubWinList(), (std::vector<int32_t>{4, 5}));
    // The item without a Name attribute is skipped, and the two "n" items both stay because the
    // vector keeps duplicates.
    EXPECT_EQ(r.getNames(), (std::vector<std::string>{"n", "n"}));
    // "z" twice and one item without the attribute give {"", "z"}; the set drops the duplicate,
    // and kv::itemsWithoutAttr(Reset) gives the empty string.
    EXPECT_EQ(r.getRecordDataList(), (std::set<std::string>{"", "z"}));
}

// ---- order, base chaining, list forms ---------------------------------------------------------

TEST(RecordEngine, ExplicitOrderAndListItemTag)
{
    // kv::order puts Id first, then Items, then Text. The attributes still come out together on
    // the element, and the Items child follows them.
    EngOrdered o;
    o.setId(3);
    o.setText("t");
    EXPECT_EQ(writeOne(o), "<R Id=\"3\" Text=\"t\">\n\t<Items />\n</R>\n");
    // Two default records are written as a list, so each item uses the kv::listItemTag name.
    std::vector<EngOrdered> list(2);
    Node node(new DomainXmlNode("OrderedList"));
    EXPECT_TRUE(EngOrderedXml().createList(list, node));
    // The 25-character prefix ends at the "I" of Id, the first attribute of the first item, which
    // shows that the item tag is "Ordered" and that Id comes first.
    EXPECT_EQ(print(node).substr(0, 25), "<OrderedList>\n\t<Ordered I");
}

// A derived record writes and reads its base's fields first, then its own. Its mapper is distinct
// from the base's, and copying into a base keeps the base's type id.
TEST(RecordEngine, DerivedRecordRunsItsBaseFirst)
{
    EngDerived d;
    // The derived record reports its own id, 90081, not the base's.
    EXPECT_EQ(d.getDomainType(), 90081);
    EXPECT_EQ(d.getSourceType(), 1);  // the preset
    d.setSourceName("n");
    d.setExtra(4);
    // The base fields SourceType and SourceName come before Extra.
    EXPECT_EQ(writeOne(d), "<R SourceType=\"1\" SourceName=\"n\" Extra=\"4\" />\n");

    // A silent base read overwrites the preset.
    EngDerived r;
    Node node = element("<R Extra=\"5\" />");
    // Only Extra is present; the base's silent read stores 0 for the missing SourceType.
    EXPECT_TRUE(EngDerivedXml().parseSingle(node, r));
    EXPECT_EQ(r.getSourceType(), 0);
    EXPECT_EQ(r.getExtra(), 5);

    // The type test compares ids exactly: the base's mapper refuses a derived record.
    Node out(new DomainXmlNode("R"));
    // The record passes as a BaseDomain pointer with id 90081, and the base mapper accepts only
    // 90080.
    EXPECT_FALSE(EngBaseXml().createDomainXmlNode(static_cast<const BaseDomain*>(&d), out));

    // Assigning a derived record to a base object copies the base fields only.
    EngBase b;
    // Assigning through the base's operator copies the base fields; b keeps type id 90080.
    b = d;
    EXPECT_EQ(b.getDomainType(), 90080);
    EXPECT_EQ(b.getSourceName(), "n");
    // Copy-constructing a base from a derived record also gives id 90080.
    EngBase c(d);
    EXPECT_EQ(c.getDomainType(), 90080);
    // Copying a derived record keeps its id and its own field.
    EngDerived copy(d);
    EXPECT_EQ(copy.getDomainType(), 90081);
    EXPECT_EQ(copy.getExtra(), 4);
}

// createSingle and createDomainXmlNode write the same text. Passing a vector to
// createDomainXmlNode writes a list. parseList and parseDomainXmlNode append to the vector rather
// than replace it.
TEST(RecordEngine, BothSpellingsOfTheOperations)
{
    EngSilent r;
    r.setA(1);
    Node a(new DomainXmlNode("R"));
    Node b(new DomainXmlNode("R"));
    EXPECT_TRUE(EngSilentXml().createSingle(r, a));
    EXPECT_TRUE(EngSilentXml().createDomainXmlNode(r, b));
    // The two spellings of the single write give identical text.
    EXPECT_EQ(print(a), print(b));
    std::vector<EngSilent> list(2), back;
    Node la(new DomainXmlNode("L"));
    EXPECT_TRUE(EngSilentXml().createDomainXmlNode(list, la));
    // back starts empty, so two items come from the two written elements.
    EXPECT_TRUE(EngSilentXml().parseList(la, back));
    EXPECT_EQ(back.size(), 2u);
    // The second read appends the same two items again, giving four.
    EXPECT_TRUE(EngSilentXml().parseDomainXmlNode(la, back));
    EXPECT_EQ(back.size(), 4u);  // the list forms append
}

// Every operation, single or list, typed or through BaseDomain pointers, returns false on an empty
// node handle, and so does a null record pointer.
TEST(RecordEngine, EmptyNodeHandlesGiveFalse)
{
    // A default-built Node refers to no element.
    Node empty;
    EngParent p;
    std::vector<EngParent> list;
    EngParentXml x;
    EXPECT_FALSE(x.createSingle(p, empty));
    EXPECT_FALSE(x.parseSingle(empty, p));
    EXPECT_FALSE(x.createList(list, empty));
    EXPECT_FALSE(x.parseList(empty, list));
    EXPECT_FALSE(x.createDomainXmlNode(static_cast<const BaseDomain*>(&p), empty));
    EXPECT_FALSE(x.parseDomainXmlNode(empty, static_cast<BaseDomain*>(&p)));
    // A null record pointer also returns false.
    EXPECT_FALSE(x.createDomainXmlNode(static_cast<const BaseDomain*>(nullptr), empty));
}

// Through a container, the list is replaced only when every item reads. An empty wrapper gives an
// empty list, and a container of another element type is refused.
TEST(RecordEngine, VirtualListReadReplacesOnlyOnSuccess)
{
    DomainVectorContainer<EngStrict> c;
    // Three placeholder items are there before the read, so the replacement by one item can be
    // seen.
    c.domainList().resize(3);
    EngStrictXml x;
    Node good = element("<L><A A=\"1\" B=\"2\" C=\"x\" /></L>");
    // One element with all three attributes reads under the strict style and replaces the three
    // items.
    EXPECT_TRUE(x.parseDomainXmlNode(good, &c));
    ASSERT_EQ(c.domainList().size(), 1u);

    Node bad = element("<L><A A=\"1\" B=\"2\" C=\"x\" /><A A=\"1\" /></L>");
    StdoutCapture output;
    // The second item lacks B and fails the strict read; the container keeps its one item.
    EXPECT_FALSE(x.parseDomainXmlNode(bad, &c));
    EXPECT_EQ(output.take(), "EngStrictXml::parseDomainXmlNode get B failed \n");
    EXPECT_EQ(c.domainList().size(), 1u);

    Node empty = element("<L />");
    // An empty wrapper is a successful read of no items, which empties the container.
    EXPECT_TRUE(x.parseDomainXmlNode(empty, &c));
    EXPECT_TRUE(c.domainList().empty());

    // A container of another element type is refused and untouched.
    DomainVectorContainer<EngSilent> other;
    other.domainList().resize(2);
    // The container holds EngSilent items (id 90010), and EngStrict's mapper matches only its own
    // id, 90014.
    EXPECT_FALSE(x.parseDomainXmlNode(good, &other));
    EXPECT_EQ(other.domainList().size(), 2u);
}

// checkDomainType matches the given id against a record, or against the element type of a
// container, and reports through isList which of the two it was given.
TEST(RecordEngine, TypeTest)
{
    EngSilent r;
    DomainVectorContainer<EngSilent> c;
    bool isList = true;
    // A record of id 90010 matches and sets isList to false.
    EXPECT_TRUE(IDomainXml::checkDomainType(&r, 90010, isList));
    EXPECT_FALSE(isList);
    // A container is matched by its element type's id and sets isList to true.
    EXPECT_TRUE(IDomainXml::checkDomainType(&c, 90010, isList));
    EXPECT_TRUE(isList);
    EXPECT_FALSE(IDomainXml::checkDomainType(&c, 99999, isList));
    EXPECT_FALSE(IDomainXml::checkDomainType(&r, 90011, isList));
}
} // namespace

namespace
{
// A record with no fields writes a bare element, and its read succeeds while ignoring unknown
// attributes.
TEST(RecordEngine, RecordWithoutFields)
{
    EngEmpty e;
    EXPECT_EQ(e.getDomainType(), 90090);
    EXPECT_EQ(writeOne(e), "<R />\n");
    Node node = element("<R a=\"1\" />");
    EXPECT_TRUE(EngEmptyXml().parseSingle(node, e));
}

// The hand-written mapper serves both the single forms and the container forms, which reach
// writeListElement and readListElement.
TEST(RecordEngine, HandWrittenMapperOnTheEngineHelpers)
{
    EngHand h;
    h.setX(3);
    h.setY(-4);
    EXPECT_EQ(writeOne(h), "<R Point=\"3;-4\" />\n");
    DomainVectorContainer<EngHand> list;
    list.domainList() = {h, EngHand()};
    Node node(new DomainXmlNode("EngHandList"));
    // The container write goes through writeListElement, and with no tag given the items are
    // written as Point.
    EXPECT_TRUE(EngHandXml().createDomainXmlNode(&list, node));
    // The default EngHand writes "0;0".
    EXPECT_EQ(print(node), "<EngHandList>\n\t<Point Point=\"3;-4\" />\n\t<Point Point=\"0;0\" />\n</EngHandList>\n");
    DomainVectorContainer<EngHand> back;
    EXPECT_TRUE(EngHandXml().parseDomainXmlNode(node, &back));
    ASSERT_EQ(back.domainList().size(), 2u);
    EXPECT_EQ(back.domainList()[0].getY(), -4);
    // fieldsEqual compares the records field by field; X and Y both came back.
    EXPECT_TRUE(kv::rec::fieldsEqual(back.domainList()[0], h));
    Node bad = element("<L><Point /></L>");
    // The item lacks Point, so readElement fails and the list read fails with it.
    EXPECT_FALSE(EngHandXml().parseDomainXmlNode(bad, &back));
    // The failed read leaves the two items already in the container.
    EXPECT_EQ(back.domainList().size(), 2u);
}
} // namespace

namespace
{
// With kv::viaSetter, each value read goes through the record's own setter, so clamping and
// bracketing apply to read values too.
TEST(RecordEngine, ViaSetterStoresThroughTheRecordsSetters)
{
    EngClamped r;
    // Percent starts at 0 in a fresh record.
    EXPECT_EQ(r.getPercent(), 0);
    Node node = element("<R Percent=\"250\" Label=\"x\" />");
    EXPECT_TRUE(EngClampedXml().parseSingle(node, r));
    // 250 is clamped by setPercent to 100.
    EXPECT_EQ(r.getPercent(), 100);
    EXPECT_EQ(r.getLabel(), "[x]");
    Node missing = element("<R Percent=\"-3\" />");
    // Label is missing; the silent style reads it as "" and stores it through setLabel.
    EXPECT_TRUE(EngClampedXml().parseSingle(missing, r));
    // -3 is clamped by setPercent to 0.
    EXPECT_EQ(r.getPercent(), 0);
    EXPECT_EQ(r.getLabel(), "[]");
}
} // namespace

// With kv::missingCountsAsFailed, a missing child goes down the failed-read path. The list stores
// an empty result, the single child keeps its value, and the propagating Stopper fails the parent
// with its own message.
TEST(RecordEngineChildren, MissingChildrenCanCountAsFailedReads)
{
    EngMissingFailed r;
    EngChild five;
    // Parts and Kept are seeded with Must 5, so the outcome for each can be seen.
    five.setMust(5);
    r.setParts({five});
    r.setKept(five);
    Node empty = element("<M />");
    StdoutCapture output;
    // Stopper is missing, counted as failed, and it propagates, so the parent's read fails.
    EXPECT_FALSE(EngMissingFailedXml().parseSingle(empty, r));
    // Parts and Kept each print two lines under nestedMessages. Stopper has no nestedMessages and
    // prints only its failMessage.
    EXPECT_EQ(output.take(),
              "getConfigNode NODE_PARTS failed\n"
              "parseDomainXmlNode objParts failed\n"
              "getConfigNode NODE_KEPT failed\n"
              "parseDomainXmlNode objKept failed\n"
              "stopper failed\n");
    EXPECT_TRUE(r.getParts().empty());      // a list stores what the failed read gave: nothing
    EXPECT_EQ(r.getKept().getMust(), 5);    // a child keeps its value

    // Present children read as usual.
    Node full = element("<M><Parts><EngChild Must=\"2\" /></Parts><Kept Must=\"3\" />"
                        "<Stopper Must=\"4\" /></M>");
    output.start();
    EXPECT_TRUE(EngMissingFailedXml().parseSingle(full, r));
    // Nothing is printed when every child is present.
    EXPECT_EQ(output.take(), "");
    ASSERT_EQ(r.getParts().size(), 1u);
    EXPECT_EQ(r.getParts()[0].getMust(), 2);
    EXPECT_EQ(r.getKept().getMust(), 3);
    EXPECT_EQ(r.getStopper().getMust(), 4);
}

// ---- additions: acronym-led tags, list hooks, strict value lists -------------------------------

#define KV_EngAcronyms_FIELDS(F)                                                          \
    F(std::vector<EngChild>, OSDInfoList, kv::nestedMessages, kv::missingCountsAsFailed)  \
    F(std::vector<EngChild>, PTZActionParamList, kv::nestedMessages)                      \
    F(EngChild, SMTPParam, kv::nestedMessages)                                            \
    F(EngChild, PIR, kv::nestedMessages)                                                  \
    F(EngChild, Channel2Info, kv::nestedMessages)
// The field names start with acronyms or hold digits: the printed names show how they are split
// into upper-case words.
KV_RECORD(EngAcronyms, BaseDomain, 90093, KV_EngAcronyms_FIELDS)
KV_RECORD_IMPL(EngAcronyms, KV_EngAcronyms_FIELDS)

// A record whose list writer reports the list's size and whose list reader
// numbers its items.
#define KV_EngCounted_FIELDS(F) F(int32_t, V)
KV_RECORD(EngCounted, BaseDomain, 90094, KV_EngCounted_FIELDS)
template <>
struct kv::rec::RecordHooks<EngCounted> : kv::rec::DefaultRecordHooks<EngCounted>
{
    // Called once by the list writer with the whole list before the items are written. The test
    // shows it is not called when the node handle is empty.
    static void beforeListItems(const std::vector<EngCounted>& list)
    {
        // %zu matches std::size_t, the type returned by size().
        std::printf("size %zu\n", list.size());
    }
    // Called by the list reader before each item with the item's index, starting at 0.
    static void beforeListItem(std::size_t index) { std::printf("item %zu\n", index); }
};
KV_RECORD_IMPL(EngCounted, KV_EngCounted_FIELDS)

#define KV_EngStrictValues_FIELDS(F)                                                       \
    F(std::vector<int32_t>, MajorMonitorList, kv::itemTag("MajorMonitor"),                 \
      kv::wrapperRequired, kv::itemsWithoutAttr(kv::Missing::Fail))                        \
    F(int32_t, After)
KV_RECORD(EngStrictValues, BaseDomain, 90095, KV_EngStrictValues_FIELDS)
KV_RECORD_IMPL(EngStrictValues, KV_EngStrictValues_FIELDS)

TEST(RecordEngineAdditions, MissingChildTextsSplitAcronymsFromTheNextWord)
{
    // With every child missing, each one prints its name line. Only OSDInfoList, which counts a
    // missing child as failed, also prints the obj line. No field propagates, so the read
    // succeeds.
    EngAcronyms r;
    Node empty = element("<A />");
    StdoutCapture output;
    EXPECT_TRUE(EngAcronymsXml().parseSingle(empty, r));
    // OSDInfoList becomes OSD_INFO_LIST, with the acronym split from the next word; Channel2Info
    // becomes CHANNEL2_INFO, with the digit kept on its word.
    EXPECT_EQ(output.take(),
              "getConfigNode NODE_OSD_INFO_LIST failed\n"
              "parseDomainXmlNode objOSDInfoList failed\n"
              "getConfigNode NODE_PTZ_ACTION_PARAM_LIST failed\n"
              "getConfigNode NODE_SMTP_PARAM failed\n"
              "getConfigNode NODE_PIR failed\n"
              "getConfigNode NODE_CHANNEL2_INFO failed\n");
}

TEST(RecordEngineAdditions, ListHooksSeeTheListAndEachItem)
{
    // Two items, so the size hook should print 2.
    std::vector<EngCounted> two(2);
    two[1].setV(7);
    Node node(new DomainXmlNode("L"));
    StdoutCapture output;
    // The hook prints once for the whole list, not once per item.
    EXPECT_TRUE(EngCountedXml().createList(two, node));
    EXPECT_EQ(output.take(), "size 2\n");

    std::vector<EngCounted> none;
    Node emptyList(new DomainXmlNode("L"));
    output.start();
    // An empty list still calls the hook, printing size 0.
    EXPECT_TRUE(EngCountedXml().createList(none, emptyList));
    Node nullNode;
    // With an empty node the write returns false before calling the hook, so only "size 0" stays
    // in the capture.
    EXPECT_FALSE(EngCountedXml().createList(two, nullNode));
    EXPECT_EQ(output.take(), "size 0\n");  // nothing for a null node

    std::vector<EngCounted> read;
    // The middle element has another tag, yet it is still read as an item.
    Node three = element("<L><EngCounted V=\"1\" /><X V=\"2\" /><EngCounted V=\"3\" /></L>");
    output.start();
    EXPECT_TRUE(EngCountedXml().parseList(three, read));
    // The item hook is called for each of the three elements, with indices 0 to 2.
    EXPECT_EQ(output.take(), "item 0\nitem 1\nitem 2\n");
    ASSERT_EQ(read.size(), 3u);
    // The third item is the one with V="3", so document order is kept.
    EXPECT_EQ(read[2].getV(), 3);

    // The single forms never call the list hooks.
    EngCounted one;
    // The single read and the writeOne call go through the single forms, so no hook prints.
    Node single = element("<EngCounted V=\"4\" />");
    output.start();
    EXPECT_TRUE(EngCountedXml().parseSingle(single, one));
    EXPECT_EQ(writeOne(one), "<R V=\"4\" />\n");
    EXPECT_EQ(output.take(), "");
}

// With kv::wrapperRequired, a missing wrapper fails the read before After is read. With
// itemsWithoutAttr(Fail), an item lacking its attribute fails and leaves the list as it was.
// Neither failure prints anything.
TEST(RecordEngineAdditions, StrictValueLists)
{
    struct Case
    {
        const char* name;
        const char* xml;
        bool result;
        std::vector<int32_t> list;
        int32_t after;
    };
    const Case cases[] = {
        {"items of the exact tag, in document order",
         "<R After=\"1\"><MajorMonitorList><MajorMonitor MajorMonitor=\"3\" /><Other MajorMonitor=\"9\" />"
         "<MajorMonitor MajorMonitor=\"abc\" /></MajorMonitorList></R>",
         true, {3, 0}, 1},
        {"a wrapper without items keeps the list", "<R After=\"2\"><MajorMonitorList /></R>", true, {5, 6}, 2},
        {"a missing wrapper fails before the next field", "<R After=\"3\" />", false, {5, 6}, 0},
        {"an item without its attribute fails, the list is kept",
         "<R After=\"4\"><MajorMonitorList><MajorMonitor MajorMonitor=\"1\" /><MajorMonitor />"
         "</MajorMonitorList></R>",
         false, {5, 6}, 0},
    };
    // Each case starts from a fresh record whose list is {5, 6}, so kept and replaced lists can be
    // told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngStrictValues r;
        // After stays 0 from construction, so a read that stops before After leaves 0.
        r.setMajorMonitorList({5, 6});
        Node node = element(c.xml);
        StdoutCapture output;
        EXPECT_EQ(EngStrictValuesXml().parseSingle(node, r), c.result);
        // No case prints anything: these failures are silent.
        EXPECT_EQ(output.take(), "");
        // The first case yields {3, 0}: the Other item is skipped and "abc" reads as 0. The empty
        // wrapper, the missing wrapper and the item without its attribute all keep {5, 6}.
        EXPECT_EQ(r.getMajorMonitorList(), c.list);
        EXPECT_EQ(r.getAfter(), c.after);
    }
    EngStrictValues empty;
    // An empty list is written as an empty wrapper, after the record's own attribute.
    EXPECT_EQ(writeOne(empty), "<R After=\"0\">\n\t<MajorMonitorList />\n</R>\n");
}

// ---- additions: the base record as a child element ---------------------------------------------

// EngChild (whose read fails without "Must" and whose write fails when Fail is
// set) as the base of records that write it as the child "Base": first by
// default, or where kv::order puts it.
#define KV_EngBaseChild_FIELDS(F) F(int32_t, Own, kv::strict)
// EngChild is the base, written as a child element named Base rather than as attributes on the
// record's own element. By default that child comes first.
KV_RECORD(EngBaseChild, EngChild, 90096, KV_EngBaseChild_FIELDS, kv::baseChild("Base"))
KV_RECORD_IMPL(EngBaseChild, KV_EngBaseChild_FIELDS)

#define KV_EngBaseLater_FIELDS(F)  \
    F(int32_t, Own, kv::strict)    \
    F(std::vector<EngChild>, Items, kv::failIfMissing)
KV_RECORD(EngBaseLater, EngChild, 90097, KV_EngBaseLater_FIELDS, kv::baseChild("Base"))
KV_RECORD_IMPL(EngBaseLater, KV_EngBaseLater_FIELDS, kv::order("Own", "Base", "Items"))

namespace
{
// Sets the base fields Other and Must and the record's own Own; Fail stays false, so the base
// writes.
template <class T>
T baseChildRecord(int other, int must, int own)
{
    T r;
    r.setOther(other);
    r.setMust(must);
    r.setOwn(own);
    return r;
}

TEST(RecordEngineBaseChild, WritesTheBaseAsAGuardedChild)
{
    // Own is an attribute, so it comes before the Base child in the text, even though the base is
    // placed first.
    EXPECT_EQ(writeOne(baseChildRecord<EngBaseChild>(1, 2, 3)),
              "<R Own=\"3\">\n\t<Base Other=\"1\" Must=\"2\" />\n</R>\n");
    // kv::order places the Base child before the Items wrapper.
    EXPECT_EQ(writeOne(baseChildRecord<EngBaseLater>(1, 2, 3)),
              "<R Own=\"3\">\n\t<Base Other=\"1\" Must=\"2\" />\n\t<Items />\n</R>\n");

    // A base that is not written fails the record's write; the child is not
    // appended and nothing after it is written.
    EngBaseChild first = baseChildRecord<EngBaseChild>(1, 2, 3);
    // With Fail set, the base write fails. Because the base comes first, even the Own attribute is
    // not written.
    first.setFail(true);
    Node a(new DomainXmlNode("R"));
    EXPECT_FALSE(EngBaseChildXml().createSingle(first, a));
    EXPECT_EQ(print(a), "<R />\n");
    EngBaseLater later = baseChildRecord<EngBaseLater>(1, 2, 3);
    // Here Own is ordered before the base, so it is written. Base fails, and Items is never
    // reached.
    later.setFail(true);
    Node b(new DomainXmlNode("R"));
    EXPECT_FALSE(EngBaseLaterXml().createSingle(later, b));
    EXPECT_EQ(print(b), "<R Own=\"3\" />\n");

    // The list form carries the child in every item; copies keep their own type id.
    std::vector<EngBaseChild> two{baseChildRecord<EngBaseChild>(1, 1, 1), baseChildRecord<EngBaseChild>(2, 2, 2)};
    Node list(new DomainXmlNode("L"));
    EXPECT_TRUE(EngBaseChildXml().createList(two, list));
    // Each item of the list carries its own Base child, and the items are named after the record
    // type.
    EXPECT_EQ(print(list), "<L>\n\t<EngBaseChild Own=\"1\">\n\t\t<Base Other=\"1\" Must=\"1\" />\n\t</EngBaseChild>\n"
                           "\t<EngBaseChild Own=\"2\">\n\t\t<Base Other=\"2\" Must=\"2\" />\n\t</EngBaseChild>\n</L>\n");
    EngBaseChild copy(two[1]);
    // The copy reports id 90096 and keeps the base field Other from the source.
    EXPECT_EQ(copy.getDomainType(), 90096);
    EXPECT_EQ(copy.getOther(), 2);
}

// The base child is read into the record in place. A failed base read keeps what was read and goes
// on, while a missing base stops the read silently. Each record starts at 11, 22, 33, which shows
// what was reached.
TEST(RecordEngineBaseChild, ReadsTheBaseInPlaceAndIgnoresItsResult)
{
    struct Case
    {
        const char* name;
        const char* xml;
        bool result;
        int other, must, own;
        const char* printed;
    };
    const Case first[] = {
        {"base and own value", "<R Own=\"4\"><Base Other=\"5\" Must=\"6\" /></R>", true, 5, 6, 4, ""},
        {"a missing base child fails silently before anything is read", "<R Own=\"4\" />", false, 11, 22, 33, ""},
        {"a failing base keeps what it read and the read goes on", "<R Own=\"4\"><Base Other=\"7\" /></R>", true, 7,
         22, 4, ""},
        {"the base's values are not read from the record's own element",
         "<R Own=\"4\" Other=\"9\" Must=\"9\"><Base Must=\"1\" /></R>", true, 0, 1, 4, ""},
        {"the record's own strict value", "<R><Base Other=\"1\" Must=\"2\" /></R>", false, 1, 2, 33,
         "EngBaseChildXml::parseDomainXmlNode get Own failed \n"},
    };
    for (const Case& c : first) {
        SCOPED_TRACE(c.name);
        // The preset values 11, 22 and 33 mark any field that a read did not reach.
        EngBaseChild r = baseChildRecord<EngBaseChild>(11, 22, 33);
        Node node = element(c.xml);
        StdoutCapture output;
        // In the failing-base case Other 7 is read, Must stays 22, and the read returns true
        // because the base's result is not checked.
        EXPECT_EQ(EngBaseChildXml().parseSingle(node, r), c.result);
        EXPECT_EQ(output.take(), c.printed);
        // Base fields come only from the Base element. Other and Must on the record's own element
        // are ignored, and a missing Other reads as 0.
        EXPECT_EQ(r.getOther(), c.other);
        EXPECT_EQ(r.getMust(), c.must);
        // When strict Own is missing the read fails, but the base before it was already read: 1
        // and 2.
        EXPECT_EQ(r.getOwn(), c.own);
    }

    // Placed after the record's own value: a missing own value stops before the
    // base is read; a missing base stops after the own value.
    const Case later[] = {
        {"own value missing", "<R><Base Other=\"1\" Must=\"2\" /><Items /></R>", false, 11, 22, 33,
         "EngBaseLaterXml::parseDomainXmlNode get Own failed \n"},
        {"base missing", "<R Own=\"4\"><Items /></R>", false, 11, 22, 4, ""},
        {"everything", "<R Own=\"4\"><Items /><Base Other=\"1\" Must=\"2\" /></R>", true, 1, 2, 4, ""},
    };
    // With Own first, a missing Own stops before the base is read. A missing base stops after Own
    // is stored. In the full case the base is found even though Items comes before it in the
    // element.
    for (const Case& c : later) {
        SCOPED_TRACE(c.name);
        EngBaseLater r = baseChildRecord<EngBaseLater>(11, 22, 33);
        Node node = element(c.xml);
        StdoutCapture output;
        EXPECT_EQ(EngBaseLaterXml().parseSingle(node, r), c.result);
        EXPECT_EQ(output.take(), c.printed);
        EXPECT_EQ(r.getOther(), c.other);
        EXPECT_EQ(r.getMust(), c.must);
        EXPECT_EQ(r.getOwn(), c.own);
    }
}
} // namespace

// ---- additions: capability children -------------------------------------------------------------

// A codec of the tests: the child carries its form's number and the values of
// that form; a unit only when not empty. Writing a unit "fail" fails (after the
// child was appended).
bool engCapWrite(TiXmlElement& parent, const char* tag, kv::rec::CapForm form, const kv::rec::CapabilityValues& v)
{
    using kv::rec::CapForm;
    using kv::rec::xml::setProperty;
    // The child is appended before any value is set, so even a write that reports failure leaves
    // it in the parent.
    TiXmlElement& e = kv::rec::xml::appendChild(parent, tag);
    // The form is written as its integer value.
    setProperty(e, "form", static_cast<int>(form));
    setProperty(e, "enable", v.enable);
    // Only the values that belong to the form are written: integer bounds for the two range forms,
    // float bounds for the float form, and counts for the region form.
    if (form == CapForm::Range || form == CapForm::RangeUnit) {
        setProperty(e, "min", v.min);
        setProperty(e, "max", v.max);
    } else if (form == CapForm::FloatRangeUnit) {
        setProperty(e, "min", v.minFloat);
        setProperty(e, "max", v.maxFloat);
    } else if (form == CapForm::Region) {
        setProperty(e, "edgeNum", v.edgeNum);
        setProperty(e, "maxRegionNum", v.maxRegionNum);
    }
    // An empty unit writes no attribute.
    if (!v.unit.empty())
        setProperty(e, "unit", v.unit);
    // A unit of "fail" is the only way this writer reports failure; it does so after the child and
    // its values were written.
    return v.unit != "fail";
}

// Reads every value whatever the form. min and max are read into both the integer and the float
// members, and values not present are left as given.
void engCapRead(const TiXmlElement& parent, const char* tag, kv::rec::CapForm, kv::rec::CapabilityValues& v)
{
    using kv::rec::xml::getProperty;
    // A missing child returns at once, leaving every value in v as it was passed in.
    const TiXmlElement* e = kv::rec::xml::firstChild(parent, tag);
    if (e == nullptr)
        return;
    getProperty(*e, "enable", v.enable);
    getProperty(*e, "min", v.min);
    getProperty(*e, "max", v.max);
    getProperty(*e, "min", v.minFloat);
    getProperty(*e, "max", v.maxFloat);
    getProperty(*e, "edgeNum", v.edgeNum);
    getProperty(*e, "maxRegionNum", v.maxRegionNum);
    getProperty(*e, "unit", v.unit);
}

// The codec pairs the writer and reader above; records take it through kv::capabilityCodec.
const kv::rec::CapabilityCodec kEngCapCodec{&engCapWrite, &engCapRead};

// One capability of every form, their values declared apart from one another
// (the units last): each child stands where its first value is declared.
#define KV_EngAbility_FIELDS(F)                                   \
    F(int32_t, LibId)                                             \
    F(int32_t, Edges, kv::capEdgeNum("Region"))                   \
    F(bool, Enable, kv::name("enable"))                           \
    F(bool, RegionOn, kv::capEnable("Region"))                    \
    F(int32_t, Regions, kv::capMaxRegionNum("Region"))            \
    F(bool, Detail, kv::capEnable("DetailGet"))                   \
    F(bool, SizeOn, kv::capEnable("Size"))                        \
    F(int32_t, SizeMax, kv::capMax("Size"))                       \
    F(int32_t, SizeMin, kv::capMin("Size"))                       \
    F(bool, AngleOn, kv::capEnable("Angle"))                      \
    F(float, AngleMin, kv::capMin("Angle"))                       \
    F(float, AngleMax, kv::capMax("Angle"))                       \
    F(bool, LevelOn, kv::capEnable("Level"))                      \
    F(int32_t, LevelMin, kv::capMin("Level"))                     \
    F(int32_t, LevelMax, kv::capMax("Level"))                     \
    F(bool, HeightOn, kv::capEnable("Height"))                    \
    F(kv::FixedText<5>, SizeUnit, kv::capUnit("Size"))            \
    F(kv::FixedText<5>, AngleUnit, kv::capUnit("Angle"))          \
    F(kv::FixedText<5>, HeightUnit, kv::capUnit("Height"))
// Capability fields are grouped by their tag into one child each, standing where the first field
// of that tag is declared. Region's edgeNum is declared before enable and LibId's successor, so
// Region is the first child. The form written for each child follows from the roles and value
// types declared for it.
KV_RECORD(EngAbility, BaseDomain, 90098, KV_EngAbility_FIELDS)
KV_RECORD_IMPL(EngAbility, KV_EngAbility_FIELDS, kv::strict, kv::capabilityCodec(&kEngCapCodec))

// kv::order names a capability child by its tag; under a strict writer it
// fails the write.
#define KV_EngCapOrder_FIELDS(F)                                  \
    F(bool, On, kv::capEnable("C"))                               \
    F(int32_t, Id)                                                \
    F(kv::FixedText<5>, CUnit, kv::capUnit("C"))
KV_RECORD(EngCapOrder, BaseDomain, 90099, KV_EngCapOrder_FIELDS)
KV_RECORD_IMPL(EngCapOrder, KV_EngCapOrder_FIELDS, kv::capabilityCodec(&kEngCapCodec), kv::order("Id", "C"),
               kv::strictWrite)

namespace
{
// Fills most capability values but leaves DetailGet, AngleOn and LevelOn false and HeightUnit
// empty. This shows which attributes the writer leaves out.
EngAbility filledAbility()
{
    EngAbility r;
    r.setLibId(1);
    r.setEnable(true);
    r.setRegionOn(true);
    r.setEdges(8);
    r.setRegions(4);
    r.setSizeOn(true);
    r.setSizeMin(1);
    r.setSizeMax(9);
    r.setAngleMin(0.5f);
    r.setAngleMax(90.0f);
    r.setLevelMin(-2);
    r.setLevelMax(2);
    r.setHeightOn(true);
    // "px" and "deg" fit FixedText<5>, so both setters report true.
    EXPECT_TRUE(r.setSizeUnit("px"));
    EXPECT_TRUE(r.setAngleUnit("deg"));
    return r;
}

TEST(RecordEngineCapabilities, OneChildPerCapabilityInItsForm)
{
    // The own attributes LibId and enable stay on the element. Each capability child follows in
    // declaration order, with a unit only where one is set.
    EXPECT_EQ(writeOne(filledAbility()),
              "<R LibId=\"1\" enable=\"true\">\n"
              "\t<Region form=\"5\" enable=\"true\" edgeNum=\"8\" maxRegionNum=\"4\" />\n"
              "\t<DetailGet form=\"0\" enable=\"false\" />\n"
              "\t<Size form=\"3\" enable=\"true\" min=\"1\" max=\"9\" unit=\"px\" />\n"
              "\t<Angle form=\"4\" enable=\"false\" min=\"0.500000\" max=\"90.000000\" unit=\"deg\" />\n"
              "\t<Level form=\"2\" enable=\"false\" min=\"-2\" max=\"2\" />\n"
              "\t<Height form=\"1\" enable=\"true\" />\n"
              "</R>\n");

    EngCapOrder o;
    o.setId(7);
    // Under kv::order the capability child C is named by its tag and comes after Id.
    EXPECT_EQ(writeOne(o), "<R Id=\"7\">\n\t<C form=\"1\" enable=\"false\" />\n</R>\n");

    // A failing capability write fails the record only under a strict writer.
    EngAbility loose = filledAbility();
    // "fail" is four characters, so it fits the fixed text and reaches the codec.
    loose.setHeightUnit("fail");
    Node a(new DomainXmlNode("R"));
    // EngAbility is strict for reading only; without kv::strictWrite the failed Height write does
    // not fail the record.
    EXPECT_TRUE(EngAbilityXml().createSingle(loose, a));
    o.setCUnit("fail");
    Node b(new DomainXmlNode("R"));
    // EngCapOrder has kv::strictWrite, so the codec's failure fails the record.
    EXPECT_FALSE(EngCapOrderXml().createSingle(o, b));
}

TEST(RecordEngineCapabilities, EveryValueReadIsStored)
{
    // Read back what was written.
    EngAbility back;
    // The text written from filledAbility is parsed back into an element and read into an empty
    // record.
    Node written = element(writeOne(filledAbility()));
    EXPECT_TRUE(EngAbilityXml().parseSingle(written, back));
    // The round trip restores every field, units included.
    EXPECT_TRUE(kv::rec::fieldsEqual(back, filledAbility()));

    // Children and values that are missing store the codec's defaults; a unit
    // too long for its field leaves the field; the own attributes keep their
    // reading style.
    EngAbility r = filledAbility();
    // Region, Level and Height are missing, so they take the codec's defaults. The Size unit
    // "pixels" is too long for FixedText<5> and is refused. Angle has no unit, which stores "".
    Node node = element("<R LibId=\"3\" enable=\"false\"><Size enable=\"true\" max=\"5\" unit=\"pixels\" />"
                        "<Angle enable=\"true\" min=\"1.5\" /></R>");
    EXPECT_TRUE(EngAbilityXml().parseSingle(node, r));
    EXPECT_EQ(r.getLibId(), 3);
    EXPECT_FALSE(r.getRegionOn());
    EXPECT_EQ(r.getEdges(), 0);
    EXPECT_EQ(r.getRegions(), 0);
    EXPECT_TRUE(r.getSizeOn());
    EXPECT_EQ(r.getSizeMin(), 0);
    EXPECT_EQ(r.getSizeMax(), 5);
    // The six-character unit is refused by the fixed-text setter, so "px" stays.
    EXPECT_STREQ(r.getSizeUnit(), "px");
    EXPECT_TRUE(r.getAngleOn());
    EXPECT_EQ(r.getAngleMin(), 1.5f);
    EXPECT_EQ(r.getAngleMax(), 0.0f);
    // The Angle child is present but has no unit, so the stored unit is empty and "deg" is gone.
    EXPECT_STREQ(r.getAngleUnit(), "");
    EXPECT_EQ(r.getLevelMin(), 0);
    EXPECT_FALSE(r.getHeightOn());
    EXPECT_FALSE(kv::rec::fieldsEqual(r, filledAbility()));

    // LibId is missing, and the record's strict style stops the read at the first field.
    Node strict = element("<R enable=\"true\"><Size enable=\"true\" /></R>");
    StdoutCapture output;
    EXPECT_FALSE(EngAbilityXml().parseSingle(strict, r));
    // The message names the mapper and the missing attribute, as the strict style does elsewhere.
    EXPECT_EQ(output.take(), "EngAbilityXml::parseDomainXmlNode get LibId failed \n");
    EXPECT_TRUE(r.getSizeOn());  // nothing after LibId is read
}

// Capability fields that do not fit (a role on a field of another type, a
// range of an int and a float bound, no codec) do not compile: see the
// refused declarations (tests/domain/refused/).
} // namespace
