// Names in one element: the declaration refuses two attributes under one name
// and two children under one tag (tests/domain/refused/). What is one child,
// or not the engine's to write, is not refused: the values of one capability
// child, the fields that another field's kv::custom maps, an attribute and a
// child of one name. Such a record writes and reads as it always did.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "DomainXmlAccess.h"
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
