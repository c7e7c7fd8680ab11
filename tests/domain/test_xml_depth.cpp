// Received XML nested too deeply for TinyXML's recursive parser is refused
// before it is parsed; the depth is counted the way TinyXML itself reads the
// text.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <random>
#include <string>
#include <vector>

#include "DomainXmlDepth.h"
#include "DomainXmlNode.h"

namespace
{
using Node = SafePointer<DomainXmlNode>;

int depthOf(const std::string& text, int stopAbove = 1000)
{
    std::string padded(text.c_str());
    padded.append(4, '\0');
    return kv::xmltext::parseNestingDepth(padded.c_str(), stopAbove);
}

std::string nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += "<a>";
    for (int i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

// How deep the elements of a (possibly partly) parsed document nest.
int treeDepth(const TiXmlNode& node)
{
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
        const int depth = treeDepth(*child) + (child->ToElement() != nullptr ? 1 : 0);
        if (depth > deepest)
            deepest = depth;
    }
    return deepest;
}

TEST(XmlDepth, DeepTextsAreRefusedUnparsed)
{
    Node keep(new DomainXmlNode("Keep"));
    DomainXmlNode* before = keep.get();
    // Deep enough to overflow the stack inside TinyXML: open only, and closed.
    std::string open;
    for (int i = 0; i < 200000; ++i)
        open += "<a>";
    for (const std::string& text : {open, nested(200000), nested(DomainXmlNode::kMaxDepth + 1)}) {
        EXPECT_FALSE(DomainXmlNode::fromXmlString(text, keep));
        EXPECT_FALSE(DomainXmlNode::fromXmlString(text, "a", keep));
        EXPECT_EQ(keep.get(), before);
        TiXmlDocument document;
        EXPECT_FALSE(DomainXmlNode::parseDocument(document, text));
        EXPECT_EQ(document.FirstChild(), nullptr);
    }

    ASSERT_TRUE(DomainXmlNode::fromXmlString(nested(DomainXmlNode::kMaxDepth), keep));
    std::string name;
    keep->getName(name);
    EXPECT_EQ(name, "a");
}

TEST(XmlDepth, CountsElementsAsTinyXmlReadsThem)
{
    struct Case
    {
        std::string text;
        int depth;
    };
    const std::string declaration = "<?xml version=\"1.0\"?>";
    std::string swallowed;  // after a declaration each \xE0 takes the "</" after it along
    std::string plain;      // without one it is a byte of text, and each <a> closes
    for (int i = 0; i < 5; ++i) {
        swallowed += "<a>\xE0</a>";
        plain += "<a>\xE0</a>";
    }
    const Case cases[] = {
        {"", 0},
        {"text only", 0},
        {"<!-- <a><a><a> -->", 0},
        {"<a/>", 1},
        {"<a><b><c/></b><b/></a>", 3},
        {"<a x='<b><b>' y=\"<c>\"><b/></a>", 2},
        {"<a><![CDATA[<b><b><b>]]></a>", 1},
        {"<a><!DOCTYPE <b>  <b/></a>", 2},
        // a numeric reference runs to the next ';' when only digits stand
        // between it and the nearest 'x' before it: the markup is text
        {"<a>&#x</a><a><a>x1;</a>", 1},
        {"<a>&#</a><a><a>#5;</a>", 1},
        {"<a>&#x</a><a>;</a>", 1},
        {declaration + swallowed, 5},
        {"\xEF\xBB\xBF" + swallowed, 5},
        {plain, 1},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>" + plain, 1},
        // the parse stops at text on the top level and at an end tag that
        // does not match
        {"<a/> text <a><a><a>", 1},
        {"<a><b></c><b><b><b>", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(depthOf(c.text), c.depth) << c.text;

    EXPECT_EQ(depthOf(nested(50), 10), 11);  // counting stops past the limit
    EXPECT_EQ(kv::xmltext::parseNestingDepth(nullptr, 10), 0);
}

// The count agrees with the depth of what TinyXML builds (a failed parse
// keeps what it built up to the failure): never below it, and equal whenever
// the parse succeeds. Texts are random sequences of pieces of markup.
TEST(XmlDepth, AgreesWithTinyXmlOnRandomTexts)
{
    const std::vector<std::string> pieces = {
        "<", "<a", "<b", ">", "/>", "</a>", "</b>", "</a", "<a>", "<b>", "<a x='1'>", "<a x=\"<b>\">",
        " x=", "=", "'", "\"", "&", "&#x", "&#", "&#0;", "x", "1", ";", "&lt;", "&#60;", "a", " ", "\n",
        "\xE0", "\xC3", "\xF0", "\xEF\xBB\xBF", "\xEF", "\xBB", "\xBF", "\x7F", "\xA0", "<!--", "-->",
        "<![CDATA[", "]]>", "<!", "<?xml", "<?XML", " version='1.0'", " encoding='latin1'",
        " encoding=\"UTF-8\"", " encoding='&#85;TF-8'", " encoding='&#0;'", "?>", "<?", "_", "-", ":",
        "/", "x=y", "<_a>", "</_a>", "<a/>", "#"};
    std::mt19937 random(20240611u);
    int succeeded = 0;
    for (int i = 0; i < 40000; ++i) {
        std::string text;
        const int count = static_cast<int>(random() % 48);
        for (int k = 0; k < count; ++k)
            text += pieces[random() % pieces.size()];
        std::string padded(text.c_str());
        padded.append(4, '\0');
        TiXmlDocument document;
        document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        const int built = treeDepth(document);
        const int counted = kv::xmltext::parseNestingDepth(padded.c_str(), 1000);
        ASSERT_GE(counted, built) << text;
        if (!document.Error()) {
            ++succeeded;
            ASSERT_EQ(counted, built) << text;
        }
    }
    EXPECT_GT(succeeded, 1000);
}
} // namespace
