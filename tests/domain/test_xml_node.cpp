// DomainXmlNode: typed attributes, children, printing and parsing.

#include "RecordTestSupport.h"
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DomainXmlNode.h"
#include "KVRuntimeError.h"

namespace
{
using rt::Node;
using rt::print;
// Alias for rt::element; every use below passes XML text and gets back a node handle for the first
// element found.
const auto parse = rt::element;

// Integer reads take the leading digits and stop at the first non-digit, so "8000x" gives 8000 and
// "x" gives 0 with true still returned. A missing attribute returns false and also zeroes the int,
// unlike the string and double reads further down, which keep the old value.
TEST(DomainXmlNode, IntReadsLeadingNumberAndReportsMissing)
{
    Node node = parse("<A a=\"8000x\" b=\"x\" />");
    int value = 5;
    EXPECT_TRUE(node->getProperty("a", value));
    EXPECT_EQ(value, 8000);
    value = 5;
    EXPECT_TRUE(node->getProperty("b", value));
    EXPECT_EQ(value, 0);
    value = 5;
    EXPECT_FALSE(node->getProperty("missing", value));
    EXPECT_EQ(value, 0);
}

// The cases trace the clamp. "2147483648" is one above INT_MAX and clamps to it, and "-2147483649"
// clamps to INT_MIN. Leading spaces and a '+' sign are accepted, while a lone "-" or empty text
// reads 0 yet still counts as found.
TEST(DomainXmlNode, IntTextSaturatesToInt32)
{
    struct Case
    {
        const char* text;
        int expected;
    } cases[] = {
        {"2147483647", INT_MAX},  {"2147483648", INT_MAX},   {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN}, {"-2147483649", INT_MIN},  {"  -7", -7},
        {"+12", 12},              {"-", 0},                   {"", 0},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh node, so no value carries over from the case before.
        Node node(new DomainXmlNode("A"));
        node->setProperty("v", std::string(c.text));
        int value = 1;
        EXPECT_TRUE(node->getProperty("v", value));
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

// Only "true" and "false" in any letter case are recognised. Other text such as "yes" or "1" still
// returns true but leaves the bool as it was, so the value preset before each read decides what
// the check sees.
TEST(DomainXmlNode, BoolReadsTrueFalseInAnyCaseOnly)
{
    Node node = parse("<A t=\"TRUE\" f=\"fAlSe\" y=\"yes\" one=\"1\" />");
    bool value = false;
    EXPECT_TRUE(node->getProperty("t", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(node->getProperty("f", value));
    EXPECT_FALSE(value);
    value = true;
    EXPECT_TRUE(node->getProperty("y", value));  // other text: unchanged, still true
    EXPECT_TRUE(value);
    // Preset false, so a value that is still false is what shows "1" is not read as true.
    value = false;
    EXPECT_TRUE(node->getProperty("one", value));
    EXPECT_FALSE(value);
    // A missing attribute returns false and, unlike the int read, leaves the bool as it was.
    value = true;
    EXPECT_FALSE(node->getProperty("missing", value));
    EXPECT_TRUE(value);
}

TEST(DomainXmlNode, TextAndFloatReadsLeaveValueWhenMissing)
{
    Node node = parse("<A s=\"\" d=\"2.5e1\" bad=\"abc\" />");
    std::string s = "keep";
    EXPECT_FALSE(node->getProperty("missing", s));
    EXPECT_EQ(s, "keep");
    // An attribute that is present with empty text counts as found and overwrites the kept string.
    EXPECT_TRUE(node->getProperty("s", s));
    EXPECT_EQ(s, "");
    double d = 7;
    // "2.5e1" is 25, so exponent notation is accepted.
    EXPECT_TRUE(node->getProperty("d", d));
    EXPECT_EQ(d, 25.0);
    d = 7;
    EXPECT_TRUE(node->getProperty("bad", d));  // does not scan: unchanged
    EXPECT_EQ(d, 7.0);
    EXPECT_FALSE(node->getProperty("missing", d));
    EXPECT_EQ(d, 7.0);
    // The float read uses the same text. 25 is exact in float, so the equality check holds.
    float f = 3;
    EXPECT_TRUE(node->getProperty("d", f));
    EXPECT_EQ(f, 25.0f);
}

// Floats and doubles come out with six decimals, bools as true or false, and the 64-bit value
// keeps the digits beyond 32 bits. Attributes print in the order they were set.
TEST(DomainXmlNode, WritesNumbersAsPrintfWould)
{
    Node node(new DomainXmlNode("A"));
    node->setProperty("f", 1.5f);
    node->setProperty("d", -0.25);
    node->setProperty("i", -1);
    node->setProperty("b", true);
    node->setProperty("l", static_cast<std::int64_t>(1099511627781LL));
    node->setProperty("c", "text");
    EXPECT_EQ(print(node),
              "<A f=\"1.500000\" d=\"-0.250000\" i=\"-1\" b=\"true\" l=\"1099511627781\" c=\"text\" />\n");
}

TEST(DomainXmlNode, SettingAnAttributeAgainKeepsItsPlace)
{
    Node node(new DomainXmlNode("E"));
    node->setProperty("A", 1);
    node->setProperty("B", 2);
    // Setting A again replaces its value where it stands rather than appending it, so A stays
    // before B.
    node->setProperty("A", 3);
    EXPECT_EQ(print(node), "<E A=\"3\" B=\"2\" />\n");
}

// The lookup returns the first match in document order and compares tags exactly. The lowercase b
// between the two B elements is passed over, and the first B (n=1) is returned.
TEST(DomainXmlNode, ConfigNodeFindsFirstExactTag)
{
    Node node = parse("<A><B n=\"1\" /><b n=\"9\" /><B n=\"2\" /></A>");
    Node child;
    ASSERT_TRUE(node->getConfigNode("B", child));
    int n = 0;
    child->getProperty("n", n);
    EXPECT_EQ(n, 1);
    Node other;
    // A failed lookup leaves the empty handle empty.
    EXPECT_FALSE(node->getConfigNode("BB", other));
    EXPECT_EQ(other.get(), nullptr);
    std::vector<Node> all;
    EXPECT_TRUE(node->getConfigNodes("B", all));
    // getConfigNodes collects every exact match, here the two B elements and not the b.
    EXPECT_EQ(all.size(), 2u);

    // A tag that differs only in letter case is another tag.
    Node single = parse("<A><Tag /></A>");
    EXPECT_FALSE(single->getConfigNode("tag", other));
    EXPECT_FALSE(single->getConfigNode("TAG", other));
    EXPECT_EQ(other.get(), nullptr);
}

TEST(DomainXmlNode, ChildNodesSkipCommentsAndKeepListWhenNone)
{
    Node node = parse("<A><!-- c --><B /><C /></A>");
    std::vector<Node> children;
    EXPECT_TRUE(node->getChildNodes(children));
    ASSERT_EQ(children.size(), 2u);
    std::string name;
    children[1]->getName(name);
    EXPECT_EQ(name, "C");

    Node leaf = parse("<L>text</L>");
    // An element holding only text has no element children, so false is returned. The vector from
    // the previous call keeps its two entries instead of being cleared.
    EXPECT_FALSE(leaf->getChildNodes(children));
    EXPECT_EQ(children.size(), 2u);
}

// The parent holds its own copy of the added child, and getConfigNode hands back a copy too. So
// later edits through either handle never reach the parent's tree.
TEST(DomainXmlNode, QueriesAndAddChildWorkOnCopies)
{
    Node parent(new DomainXmlNode("A"));
    Node child(new DomainXmlNode("B"));
    child->setProperty("x", 1);
    parent->addChild(child);
    child->setProperty("x", 2);  // not seen by the parent
    Node found;
    ASSERT_TRUE(parent->getConfigNode("B", found));
    found->setProperty("y", 3);  // not seen by the parent either
    EXPECT_EQ(print(parent), "<A>\n\t<B x=\"1\" />\n</A>\n");
}

TEST(DomainXmlNode, PrintsWithTabIndentAndNoDeclaration)
{
    Node a(new DomainXmlNode("A"));
    Node b(new DomainXmlNode("B"));
    Node c(new DomainXmlNode("C"));
    c->setProperty("k", "v");
    b->addChild(c);
    a->addChild(b);
    // Each nesting level adds one tab, a childless element closes as "<X />", and no XML
    // declaration is printed.
    EXPECT_EQ(print(a), "<A>\n\t<B>\n\t\t<C k=\"v\" />\n\t</B>\n</A>\n");
    EXPECT_EQ(print(Node(new DomainXmlNode("Empty"))), "<Empty />\n");
}

TEST(DomainXmlNode, PrintEscapesMarkupInValues)
{
    Node a(new DomainXmlNode("A"));
    a->setProperty("v", "a<b&c>\"");
    // The expected text puts the value in single quotes and writes <, &, > and " as entities.
    EXPECT_EQ(print(a), "<A v='a&lt;b&amp;c&gt;&quot;' />\n");
    std::string text = print(a);
    // Parsing the printed text back gives the original value, so the escaping round-trips.
    Node back = parse(text);
    std::string v;
    back->getProperty("v", v);
    EXPECT_EQ(v, "a<b&c>\"");
}

TEST(DomainXmlNode, ParseSkipsDeclarationAndCommentsAndFindsTag)
{
    Node node = parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- hello -->\n<Parameters Version=\"1\"><X /></Parameters>");
    std::string name;
    node->getName(name);
    EXPECT_EQ(name, "Parameters");

    Node tagged;
    // Given a tag name, fromXmlString passes over the A element and returns the B element.
    ASSERT_TRUE(DomainXmlNode::fromXmlString("<A /><B n=\"2\" />", "B", tagged));
    tagged->getName(name);
    EXPECT_EQ(name, "B");
}

TEST(DomainXmlNode, ParseFailuresLeaveThePointer)
{
    Node keep(new DomainXmlNode("Keep"));
    DomainXmlNode* before = keep.get();
    // The last ones end inside a multi-byte UTF-8 sequence (a device's reply cut short).
    const char* bad[] = {"<!-- only a comment -->", "<A><B></A>", "", "<A",
                         "<A x=\"\xF0", "<A x=\"\xE4\xB8", "<\xF0"};
    for (const char* text : bad) {
        // Each failing parse returns false and leaves the handle on the same node, so the caller's
        // earlier value survives a bad reply.
        EXPECT_FALSE(DomainXmlNode::fromXmlString(text, keep)) << text;
        EXPECT_EQ(keep.get(), before) << text;
    }
    // A well-formed text without the requested tag also fails, and the handle is left as it was.
    EXPECT_FALSE(DomainXmlNode::fromXmlString("<A />", "B", keep));
    EXPECT_EQ(keep.get(), before);
}

TEST(DomainXmlNode, ParsedNodeStandsAlone)
{
    // The text has a second top-level element S after R, and parse returns R.
    Node root = parse("<R><A x=\"1\" /></R><S />");
    // Only the element's own subtree is printed.
    EXPECT_EQ(print(root), "<R>\n\t<A x=\"1\" />\n</R>\n");
    // The copy prints the same after the original handle is reset, so it does not rely on the
    // original's tree.
    Node copy(new DomainXmlNode(*root));
    root.reset();
    EXPECT_EQ(print(copy), "<R>\n\t<A x=\"1\" />\n</R>\n");
}

TEST(DomainXmlNode, EmptyHandlesAreReportedNotDereferenced)
{
    Node empty;
    std::string text = "unchanged";
    // StdoutCapture collects what goes to stdout, so the messages about the empty handle can be
    // checked below.
    StdoutCapture output;
    // Both calls throw KVRuntimeError instead of using the empty handle, and toXmlString leaves
    // its output string untouched.
    EXPECT_THROW(DomainXmlNode::toXmlString(empty, text), KVRuntimeError);
    Node parent(new DomainXmlNode("A"));
    EXPECT_THROW(parent->addChild(empty), KVRuntimeError);
    const std::string out = output.take();
    EXPECT_NE(out.find("Use NULL pointer *"), std::string::npos);
    EXPECT_NE(out.find("Use NULL pointer ->"), std::string::npos);
    EXPECT_EQ(text, "unchanged");
}
} // namespace
