// Names in one element: the declaration refuses two attributes under one name
// and two children under one tag (tests/domain/refused/), also where one of
// them comes from a base record written into the same element. What is one
// child, or not the engine's to write, is not refused: the values of one
// capability child, the fields that another field's kv::custom maps, an
// attribute and a child of one name, the names of a base record written as a
// child element. Such a record writes and reads as it always did.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "DomainXmlAccess.h"
#include "NamesBase.h"
#include "RecordImpl.h"

namespace
{
// The capability child: its values as attributes, the unit when there is one.
bool namesCapWrite(TiXmlElement& parent, const char* tag, kv::rec::CapForm, const kv::rec::CapabilityValues& v)
{
    using kv::rec::xml::setProperty;
    TiXmlElement& e = kv::rec::xml::appendChild(parent, tag);
    setProperty(e, "enable", v.enable);
    setProperty(e, "min", v.min);
    setProperty(e, "max", v.max);
    if (!v.unit.empty())
        setProperty(e, "unit", v.unit);
    return true;
}
void namesCapRead(const TiXmlElement& parent, const char* tag, kv::rec::CapForm, kv::rec::CapabilityValues& v)
{
    using kv::rec::xml::getProperty;
    const TiXmlElement* e = kv::rec::xml::firstChild(parent, tag);
    if (e == nullptr)
        return;
    getProperty(*e, "enable", v.enable);
    getProperty(*e, "min", v.min);
    getProperty(*e, "max", v.max);
    getProperty(*e, "unit", v.unit);
}
const kv::rec::CapabilityCodec kNamesCapCodec{&namesCapWrite, &namesCapRead};
} // namespace

// Size: an attribute, and a capability child whose values are declared apart
// (one child). Line: one child that the first field's kv::custom writes with
// all four values; the others, mapped with it, are written by no one else,
// whatever names they carry.
#define KV_NamesShared_FIELDS(F)                                     \
    F(int32_t, Size)                                                 \
    F(bool, SizeOn, kv::capEnable("Size"))                           \
    F(int32_t, SizeMin, kv::capMin("Size"))                          \
    F(int32_t, StartX, kv::custom(writeNamesLine, readNamesLine))    \
    F(int32_t, StartY, kv::mappedWith("StartX"), kv::name("Size"))   \
    F(int32_t, SizeMax, kv::capMax("Size"))                          \
    F(int32_t, EndX, kv::mappedWith("StartX"), kv::name("Size"))     \
    F(kv::FixedText<4>, SizeUnit, kv::capUnit("Size"))
KV_RECORD(NamesShared, BaseDomain, 90600, KV_NamesShared_FIELDS)

bool writeNamesLine(const NamesShared& r, TiXmlElement& element)
{
    using kv::rec::xml::setProperty;
    TiXmlElement& line = kv::rec::xml::appendChild(element, "Line");
    setProperty(line, "x1", r.getStartX());
    setProperty(line, "y1", r.getStartY());
    setProperty(line, "x2", r.getEndX());
    return true;
}
bool readNamesLine(const TiXmlElement& element, NamesShared& r)
{
    using kv::rec::xml::getProperty;
    const TiXmlElement* line = kv::rec::xml::firstChild(element, "Line");
    if (line == nullptr)
        return false;
    int value = 0;
    getProperty(*line, "x1", value);
    r.setStartX(value);
    getProperty(*line, "y1", value);
    r.setStartY(value);
    getProperty(*line, "x2", value);
    r.setEndX(value);
    return true;
}
KV_RECORD_IMPL(NamesShared, KV_NamesShared_FIELDS, kv::capabilityCodec(&kNamesCapCodec))

namespace
{
TEST(RecordNames, OneChildAndHandMappedFieldsAreNotRefused)
{
    NamesShared r;
    r.setSize(3);
    r.setSizeOn(true);
    r.setSizeMin(1);
    r.setSizeMax(9);
    EXPECT_TRUE(r.setSizeUnit("px"));
    r.setStartX(10);
    r.setStartY(20);
    r.setEndX(30);
    const std::string text = "<R Size=\"3\">\n"
                             "\t<Size enable=\"true\" min=\"1\" max=\"9\" unit=\"px\" />\n"
                             "\t<Line x1=\"10\" y1=\"20\" x2=\"30\" />\n"
                             "</R>\n";
    EXPECT_EQ(rt::written(r, "R"), text);

    NamesShared back;
    ASSERT_TRUE(rt::readInto(text, back));
    EXPECT_TRUE(kv::rec::fieldsEqual(back, r));
}
} // namespace

// Derived from the records of NamesBase.h, which another source file
// implements. NamesOuter's base NamesInner holds NamesBase in its child
// "Inner": NamesOuter's element may take NamesBase's names again. NamesAside
// writes its base as a child itself and may take them too.
#define KV_NamesOuter_FIELDS(F) \
    F(int32_t, Port)            \
    F(std::vector<int32_t>, Hosts, kv::itemTag("Host"))
KV_RECORD(NamesOuter, NamesInner, 90604, KV_NamesOuter_FIELDS)
KV_RECORD_IMPL(NamesOuter, KV_NamesOuter_FIELDS)

#define KV_NamesAside_FIELDS(F) F(int32_t, Port)
KV_RECORD(NamesAside, NamesBase, 90605, KV_NamesAside_FIELDS, kv::baseChild("Base"))
KV_RECORD_IMPL(NamesAside, KV_NamesAside_FIELDS)

namespace
{
TEST(RecordNames, ABaseRecordInAChildLeavesItsNamesFree)
{
    NamesOuter outer;
    outer.NamesBase::setPort(1);
    outer.setLineX(5);
    outer.NamesBase::setHosts({7});
    outer.setHost("h");
    outer.setPort(2);
    outer.setHosts({8, 9});
    const std::string outerText = "<R Host=\"h\" Port=\"2\">\n"
                                  "\t<Inner Port=\"1\">\n"
                                  "\t\t<Line x=\"5\" />\n"
                                  "\t\t<Hosts>\n"
                                  "\t\t\t<Host Host=\"7\" />\n"
                                  "\t\t</Hosts>\n"
                                  "\t</Inner>\n"
                                  "\t<Hosts>\n"
                                  "\t\t<Host Host=\"8\" />\n"
                                  "\t\t<Host Host=\"9\" />\n"
                                  "\t</Hosts>\n"
                                  "</R>\n";
    EXPECT_EQ(rt::written(outer, "R"), outerText);
    NamesOuter outerBack;
    ASSERT_TRUE(rt::readInto(outerText, outerBack));
    EXPECT_EQ(outerBack.NamesBase::getPort(), 1);
    EXPECT_EQ(outerBack.getPort(), 2);
    EXPECT_EQ(outerBack.NamesBase::getHosts(), std::vector<int32_t>{7});
    EXPECT_EQ(outerBack.getHosts(), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(outerBack.getLineX(), 5);
    EXPECT_EQ(outerBack.getHost(), "h");

    NamesAside aside;
    aside.NamesBase::setPort(3);
    aside.setPort(4);
    const std::string asideText = "<R Port=\"4\">\n"
                                  "\t<Base Port=\"3\">\n"
                                  "\t\t<Line x=\"0\" />\n"
                                  "\t\t<Hosts />\n"
                                  "\t</Base>\n"
                                  "</R>\n";
    EXPECT_EQ(rt::written(aside, "R"), asideText);
    NamesAside asideBack;
    ASSERT_TRUE(rt::readInto(asideText, asideBack));
    EXPECT_EQ(asideBack.NamesBase::getPort(), 3);
    EXPECT_EQ(asideBack.getPort(), 4);
}

// What the source of a derived record reads of a field from its options as
// written in the header.
template <class M>
kv::rec::WrittenField readField(const char* options)
{
    return kv::rec::FieldsAsWritten::field<M>("Field", options);
}

TEST(RecordNames, TheNamesOfAFieldAreReadFromItsOptionsAsWritten)
{
    using kv::rec::Place;
    struct Case
    {
        const char* what;
        kv::rec::WrittenField read;
        std::string_view tag;
        std::string_view capability;
        Place place;
    };
    const Case cases[] = {
        {"no options", readField<int32_t>(""), "Field", "", Place::Attribute},
        {"a name", readField<int32_t>("kv::name(\"Other\")"), "Other", "", Place::Attribute},
        {"the last name wins", readField<int32_t>("kv::name(\"A\"), kv::strict, kv::name(\"B\")"), "B", "",
         Place::Attribute},
        {"spaces and a leading ::", readField<int32_t>(" ::kv::name( \"Spaced\" ) "), "Spaced", "", Place::Attribute},
        {"commas and an option inside a text", readField<int32_t>("kv::message(\"a, kv::name(\\\"X\\\")\"), kv::name(\"T\")"),
         "T", "", Place::Attribute},
        {"a comma in a character", readField<int32_t>("kv::def(','), kv::name(\"Q\")"), "Q", "", Place::Attribute},
        {"commas inside brackets", readField<int32_t>("kv::custom(pick(a, b), read), kv::name(\"Z\")"), "Z", "",
         Place::Custom},
        {"another option that starts alike", readField<int32_t>("kv::nameless(\"N\")"), "Field", "", Place::Attribute},
        {"an int list in one attribute", readField<std::vector<int32_t>>("kv::csv"), "Field", "", Place::Attribute},
        {"a value list", readField<std::vector<int32_t>>("kv::itemTag(\"I\")"), "Field", "", Place::Child},
        {"a text list", readField<std::vector<std::string>>("kv::itemTag(\"I\"), kv::name(\"L\")"), "L", "",
         Place::Child},
        {"a nested record", readField<NamesBase>(""), "Field", "", Place::Child},
        {"unmapped", readField<int32_t>("kv::unmapped"), "Field", "", Place::None},
        {"mapped with another", readField<int32_t>("kv::mappedWith(\"X\"), kv::name(\"Y\")"), "Y", "", Place::None},
        {"mapped by hand", readField<int32_t>("KV_OWN_ACCESSORS, kv::custom(write, read)"), "Field", "", Place::Custom},
        {"a capability value", readField<int32_t>("kv::capMaxRegionNum(\"Region\")"), "Field", "Region",
         Place::CapabilityChild},
        {"a capability bound", readField<float>("kv::capMax(\"C\")"), "Field", "C", Place::CapabilityChild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.read.name, "Field");
        EXPECT_EQ(c.read.tag, c.tag);
        EXPECT_EQ(c.read.capability, c.capability);
        EXPECT_EQ(c.read.place, c.place);
    }
}
} // namespace
