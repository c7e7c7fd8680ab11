#pragma once
// One XML element, the only XML type that the domain model sees.
//
// A node owns one TinyXML element with its attributes and its whole subtree.
// It is created on the heap and handed at once to a SafePointer<DomainXmlNode>;
// the last reference deletes the element tree. Every way of making a node from
// another node or element makes a deep copy: queries return copies and
// addChild stores a copy, so nodes never share elements.
//
// Attributes keep the order in which they were first set; setting an existing
// attribute replaces its value in place. Records are written as elements whose
// values are all attributes; nested records and lists are child elements.
//
// Number texts never depend on the process locale: ints are read with a sign
// and leading digits, saturated to their range (text that is no number gives
// 0); floats and doubles print as "%f" in the "C" locale would, with as many
// characters as the value needs, and parse like "%f"/"%lf" scans in that
// locale.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DomainXmlDepth.h"
#include "SafePointer.h"

class TiXmlElement;
class TiXmlNode;
class TiXmlDocument;

class DomainXmlNode
{
public:
    // A new empty element with that tag.
    explicit DomainXmlNode(const std::string& tag);
    explicit DomainXmlNode(const char* tag);
    // A deep copy of the other node's element.
    DomainXmlNode(const DomainXmlNode& other);
    // A deep copy of the given element.
    explicit DomainXmlNode(const TiXmlElement& element);
    ~DomainXmlNode();

    DomainXmlNode& operator=(const DomainXmlNode&) = delete;

    // The element's tag.
    bool getName(std::string& name) const;

    // Reads. Every read returns false and touches nothing when the node holds
    // no element.
    //  int:    missing -> value 0, false; present -> the leading number, true.
    //  int64:  the same over the int64 range.
    //  bool:   missing -> false, value unchanged; present -> "true"/"false" in
    //          any letter case set the value, other text leaves it; true.
    //  string: missing -> false, unchanged; present -> the text, true.
    //  float/double: missing -> false, unchanged; present -> the scanned
    //          number (text that does not scan leaves the value), true.
    bool getProperty(const std::string& name, int& value) const;
    bool getProperty(const std::string& name, std::int64_t& value) const;
    bool getProperty(const std::string& name, bool& value) const;
    bool getProperty(const std::string& name, std::string& value) const;
    bool getProperty(const std::string& name, float& value) const;
    bool getProperty(const std::string& name, double& value) const;

    // Writes; true whenever the node holds an element. Unsigned 16- and 8-bit
    // values go through the int form.
    bool setProperty(const std::string& name, int value);
    bool setProperty(const std::string& name, std::int64_t value);
    bool setProperty(const std::string& name, bool value);
    bool setProperty(const std::string& name, const std::string& value);
    bool setProperty(const std::string& name, const char* value);
    bool setProperty(const std::string& name, float value);
    bool setProperty(const std::string& name, double value);

    // The first element child with exactly that tag, as a new node assigned
    // to `out`; none: false, `out` unchanged.
    bool getConfigNode(const std::string& tag, SafePointer<DomainXmlNode>& out) const;
    // Appends a new node for every element child with exactly that tag, in
    // document order; true when at least one was appended.
    bool getConfigNodes(const std::string& tag, std::vector<SafePointer<DomainXmlNode>>& out) const;
    // Appends a new node for every element child whatever its tag (comments
    // and text are skipped); true when at least one was appended.
    bool getChildNodes(std::vector<SafePointer<DomainXmlNode>>& out) const;
    // Appends a deep copy of the child's element as the last child. An empty
    // child handle is a use of a null SafePointer (reported and raised).
    bool addChild(const SafePointer<DomainXmlNode>& child);

    // Prints the tree: no declaration, one element per line, one tab of indent
    // per nesting level, each line ended by "\n". An empty handle is a use of
    // a null SafePointer.
    static bool toXmlString(const SafePointer<DomainXmlNode>& root, std::string& text);
    // Parses a text; the first top-level element (or the first one with the
    // given tag) becomes a new node assigned to `out`. Parse error, elements
    // nested deeper than kMaxDepth, or no such element: false, `out` unchanged.
    static bool fromXmlString(const std::string& text, SafePointer<DomainXmlNode>& out);
    static bool fromXmlString(const std::string& text, const std::string& tag,
                              SafePointer<DomainXmlNode>& out);

    // The element itself, for the record engine (null never happens for a
    // node built by the constructors above).
    TiXmlElement* element() noexcept { return m_element; }
    const TiXmlElement* element() const noexcept { return m_element; }

    // The deepest element nesting that a parse accepts (the root element is
    // level 1). TinyXML parses, copies, prints and deletes by recursion, one
    // level per element: a deeper text is refused before it is parsed.
    static constexpr int kMaxDepth = 256;

    // Parses text that came from outside (up to its first zero byte) into the
    // document; false on a parse error or when the elements nest deeper than
    // kMaxDepth (then nothing is parsed). Every parse of received text goes
    // through here: TinyXML steps over a multi-byte UTF-8 sequence by the
    // length its lead byte announces, even when the text ends inside it, so the
    // text is parsed from a copy with zero bytes after its end.
    static bool parseDocument(TiXmlDocument& document, const std::string& text);
    // The same under further bounds on the text's shape (DomainXmlDepth.h;
    // the depth bound is never above kMaxDepth). `shape` receives what the
    // text holds, or what it held up to the bound it passed: such a text is
    // refused unparsed.
    static bool parseDocument(TiXmlDocument& document, std::string_view text,
                              const kv::xmltext::ShapeLimits& limits, kv::xmltext::TextShape& shape);
    // Received text (up to its first zero byte) under bounds on its shape: the
    // first top-level element becomes a new node assigned to `out`, as
    // fromXmlString does.
    static bool fromReceivedText(std::string_view text, const kv::xmltext::ShapeLimits& limits,
                                 SafePointer<DomainXmlNode>& out, kv::xmltext::TextShape& shape);

    // A node that shows an element of a tree that another node owns, in place:
    // nothing is copied, and the node deletes nothing. For reading a received
    // tree without copying it; it must not outlive the node that owns the tree
    // and must not be changed.
    static DomainXmlNode* viewOf(const TiXmlElement& element);

    // Prints one element as toXmlString does.
    static bool printElement(const TiXmlElement* element, std::string& text);
    // A node over an element of a freshly parsed document, which the node
    // then owns (the parse hands its element over instead of copying it).
    static DomainXmlNode* adoptParsed(TiXmlElement* element, TiXmlNode* document);

private:
    DomainXmlNode(TiXmlElement* element, TiXmlNode* owner) noexcept;

    TiXmlElement* m_element;
    // What the destructor deletes: the element itself, or the parsed
    // document that holds it.
    TiXmlNode* m_owner;
};
