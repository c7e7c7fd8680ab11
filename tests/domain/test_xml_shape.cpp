// The shape of a received text (elements, attributes, children, other nodes)
// is counted before parsing, the way TinyXML will build it, and a text over a
// bound is refused unparsed.

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <random>
#include <string>
#include <vector>

#include "DomainXmlDepth.h"
#include "DomainXmlNode.h"

namespace
{
using kv::xmltext::ShapeBound;
using kv::xmltext::ShapeLimits;
using kv::xmltext::TextShape;

TextShape shapeOf(const std::string& text, const ShapeLimits& limits = {})
{
    std::string padded(text.c_str());
    padded.append(4, '\0');
    return kv::xmltext::scanTextShape(padded.c_str(), limits);
}

// The counts of what TinyXML built.
struct Built
{
    std::size_t elements = 0;
    std::size_t attributes = 0;
    std::size_t otherNodes = 0;
    std::size_t mostAttributes = 0;
    std::size_t mostChildren = 0;
};

void count(const TiXmlNode& node, Built& built)
{
    std::size_t children = 0;
    for (const TiXmlNode* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (const TiXmlElement* element = child->ToElement()) {
            ++children;
            ++built.elements;
            std::size_t attributes = 0;
            for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next())
                ++attributes;
            built.attributes += attributes;
            built.mostAttributes = std::max(built.mostAttributes, attributes);
        } else {
            ++built.otherNodes;
        }
        count(*child, built);
    }
    built.mostChildren = std::max(built.mostChildren, children);
}

TEST(XmlShape, CountsWhatTinyXmlBuilds)
{
    const TextShape s = shapeOf("<?xml version=\"1.0\"?><!-- c --><Parameters Version=\"1\">\n"
                                "\t<Result Code=\"0\" Other='x' />\n"
                                "\t<List><a/><b x=\"1\"/>text<![CDATA[<c/>]]><d/></List>\n"
                                "</Parameters>");
    EXPECT_EQ(s.depth, 3);
    EXPECT_EQ(s.elements, 6u);
    EXPECT_EQ(s.attributes, 4u);
    EXPECT_EQ(s.otherNodes, 4u);  // the declaration, the comment, the text and the CDATA
    EXPECT_EQ(s.mostAttributes, 2u);
    EXPECT_EQ(s.mostChildren, 3u);
    EXPECT_EQ(s.over, ShapeBound::None);
    EXPECT_GT(s.treeBytes, 6 * sizeof(TiXmlElement) + 4 * sizeof(TiXmlAttribute) + 4 * sizeof(TiXmlComment));
}

TEST(XmlShape, EachBoundStopsTheCountWhereItIsPassed)
{
    const std::string text = "<r><a x='1' y='2' z='3'/><b/><c/><d/></r>";
    const struct
    {
        ShapeLimits limits;
        ShapeBound over;
    } cases[] = {
        {ShapeLimits{1, 0, 0, 0, 0}, ShapeBound::Depth},
        {ShapeLimits{0, 3, 0, 0, 0}, ShapeBound::Elements},
        {ShapeLimits{0, 0, 2, 0, 0}, ShapeBound::Attributes},
        {ShapeLimits{0, 0, 0, 3, 0}, ShapeBound::Children},
        {ShapeLimits{0, 0, 0, 0, 3 * sizeof(TiXmlElement)}, ShapeBound::TreeBytes},
        {ShapeLimits{2, 5, 3, 4, 0}, ShapeBound::None},  // every count exactly at its bound
    };
    for (const auto& c : cases) {
        const TextShape s = shapeOf(text, c.limits);
        EXPECT_EQ(s.over, c.over) << static_cast<int>(c.over);
        if (c.over == ShapeBound::Elements) {
            EXPECT_EQ(s.elements, 4u);  // stopped at the first one too many
        }
    }
    EXPECT_EQ(shapeOf("<a/><b/><c/>", ShapeLimits{0, 0, 0, 2, 0}).over, ShapeBound::Children);  // top level too
}

TEST(XmlShape, AReceivedTextOverABoundIsNotParsed)
{
    SafePointer<DomainXmlNode> keep(new DomainXmlNode("Keep"));
    DomainXmlNode* before = keep.get();
    TextShape shape;
    EXPECT_FALSE(DomainXmlNode::fromReceivedText("<r><a/><a/><a/></r>", ShapeLimits{0, 0, 0, 2, 0}, keep, shape));
    EXPECT_EQ(shape.over, ShapeBound::Children);
    EXPECT_EQ(keep.get(), before);
    TiXmlDocument document;
    EXPECT_FALSE(DomainXmlNode::parseDocument(document, "<r a='1' b='2'/>", ShapeLimits{0, 0, 1, 0, 0}, shape));
    EXPECT_EQ(document.FirstChild(), nullptr);
    // The depth bound is never above the one of every parse.
    std::string deep;
    for (int i = 0; i <= DomainXmlNode::kMaxDepth; ++i)
        deep += "<a>";
    EXPECT_FALSE(DomainXmlNode::fromReceivedText(deep, ShapeLimits{}, keep, shape));
    EXPECT_EQ(shape.over, ShapeBound::Depth);

    ASSERT_TRUE(DomainXmlNode::fromReceivedText("<r><a/><a/></r>", ShapeLimits{0, 0, 0, 2, 0}, keep, shape));
    EXPECT_EQ(shape.elements, 3u);
    std::string name;
    keep->getName(name);
    EXPECT_EQ(name, "r");
}

TEST(XmlShape, AViewReadsTheTreeInPlace)
{
    SafePointer<DomainXmlNode> root;
    ASSERT_TRUE(DomainXmlNode::fromXmlString("<r><a x='7'/></r>", root));
    const TiXmlElement* child = root->element()->FirstChildElement();
    {
        SafePointer<DomainXmlNode> view(DomainXmlNode::viewOf(*child));
        EXPECT_EQ(view->element(), child);
        int x = 0;
        EXPECT_TRUE(view->getProperty("x", x));
        EXPECT_EQ(x, 7);
    }
    // The view deleted nothing: the tree is whole.
    std::string text;
    ASSERT_TRUE(DomainXmlNode::toXmlString(root, text));
    EXPECT_EQ(text, "<r>\n\t<a x=\"7\" />\n</r>\n");
}

// The counts agree with what TinyXML builds (a failed parse keeps what it
// built up to the failure): never below it, and equal whenever the parse
// succeeds, but for other nodes: a text of nothing but '&' sequences that name
// no character comes out empty, and TinyXML drops it after making it. Texts
// are random sequences of pieces of markup.
TEST(XmlShape, AgreesWithTinyXmlOnRandomTexts)
{
    const std::vector<std::string> pieces = {
        "<", "<a", "<b", ">", "/>", "</a>", "</b>", "<a>", "<b>", "<a x='1'>", "<b x='1' y=\"2\">", "<a x='1' x='2'>",
        " x=", " y='3'", "=", "'", "\"", "&", "&#x", "&#60;", "&lt;", "x", "1", ";", "a", " ", "\n", "text",
        "\xE0", "\xC3", "\xEF\xBB\xBF", "<!--", "-->", "<![CDATA[", "]]>", "<!", "<?xml", " encoding='latin1'",
        "?>", "_", "-", ":", "/", "<a/>", "<b/>", "#"};
    std::mt19937 random(20261214u);
    int succeeded = 0;
    for (int i = 0; i < 40000; ++i) {
        std::string text;
        const int pieceCount = static_cast<int>(random() % 48);
        for (int k = 0; k < pieceCount; ++k)
            text += pieces[random() % pieces.size()];
        std::string padded(text.c_str());
        padded.append(4, '\0');
        TiXmlDocument document;
        document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        Built built;
        count(document, built);
        const TextShape counted = kv::xmltext::scanTextShape(padded.c_str(), ShapeLimits{});
        ASSERT_GE(counted.elements, built.elements) << text;
        ASSERT_GE(counted.attributes, built.attributes) << text;
        ASSERT_GE(counted.otherNodes, built.otherNodes) << text;
        ASSERT_GE(counted.mostAttributes, built.mostAttributes) << text;
        ASSERT_GE(counted.mostChildren, built.mostChildren) << text;
        if (!document.Error()) {
            ++succeeded;
            ASSERT_EQ(counted.elements, built.elements) << text;
            ASSERT_EQ(counted.attributes, built.attributes) << text;
            ASSERT_EQ(counted.mostAttributes, built.mostAttributes) << text;
            ASSERT_EQ(counted.mostChildren, built.mostChildren) << text;
        }
    }
    EXPECT_GT(succeeded, 1000);
}
} // namespace
