/*
 * Implements DomainXmlNode on top of TinyXML elements. The pair m_element/m_owner decides what the
 * destructor frees: the element itself, a whole parsed document, or nothing for a view. Attribute
 * reads and writes forward to the kv::rec::xml functions at the end, which convert values to and
 * from text through kv::xmltext. Child queries clone each matching child into a new node. Every
 * parse goes through parseDocument, which copies the text into a zero-padded per-thread buffer and
 * checks its shape with scanTextShape before TinyXML parses it; parseInto then hands the document
 * to the resulting node.
 */
#include "DomainXmlNode.h"

#include <tinyxml.h>

#include <cstring>
#include <type_traits>

#include "DomainXmlAccess.h"
#include "DomainXmlText.h"

namespace
{
TiXmlElement* cloneElement(const TiXmlElement& element)
{
    // Clone of an element is always an element.
    return static_cast<TiXmlElement*>(element.Clone());
}
} // namespace

// m_owner is initialized from m_element, which works only because m_element is declared first in
// the class; the node owns this fresh element and its subtree.
DomainXmlNode::DomainXmlNode(const std::string& tag)
    : m_element(new TiXmlElement(tag.c_str())), m_owner(m_element)
{
}

// A null tag becomes an empty tag instead of being passed on to TinyXML.
DomainXmlNode::DomainXmlNode(const char* tag)
    : m_element(new TiXmlElement(tag != nullptr ? tag : "")), m_owner(m_element)
{
}

// Copying a node that holds no element gives another node without one; otherwise the new node owns
// the clone, so the two never share a tree.
DomainXmlNode::DomainXmlNode(const DomainXmlNode& other)
    : m_element(other.m_element != nullptr ? cloneElement(*other.m_element) : nullptr),
      m_owner(m_element)
{
}

DomainXmlNode::DomainXmlNode(const TiXmlElement& element)
    : m_element(cloneElement(element)), m_owner(m_element)
{
}

// The caller chooses the owner: adoptParsed passes the whole document, and viewOf passes null so
// that the element stays with its tree's real owner.
DomainXmlNode::DomainXmlNode(TiXmlElement* element, TiXmlNode* owner) noexcept
    : m_element(element), m_owner(owner)
{
}

DomainXmlNode::~DomainXmlNode()
{
    // Deleting a document frees the adopted element along with it; for a view m_owner is null and
    // the delete does nothing.
    delete m_owner;
}

bool DomainXmlNode::getName(std::string& name) const
{
    if (m_element == nullptr)
        return false;
    name = m_element->ValueStr();
    return true;
}

bool DomainXmlNode::getProperty(const std::string& name, int& value) const
{
    // A node without an element fails before the lookup; otherwise the result and the value rules
    // are those of the matching kv::rec::xml overload below.
    return m_element != nullptr && kv::rec::xml::getProperty(*m_element, name.c_str(), value);
}

bool DomainXmlNode::getProperty(const std::string& name, std::int64_t& value) const
{
    return m_element != nullptr && kv::rec::xml::getProperty(*m_element, name.c_str(), value);
}

bool DomainXmlNode::getProperty(const std::string& name, bool& value) const
{
    return m_element != nullptr && kv::rec::xml::getProperty(*m_element, name.c_str(), value);
}

bool DomainXmlNode::getProperty(const std::string& name, std::string& value) const
{
    return m_element != nullptr && kv::rec::xml::getProperty(*m_element, name.c_str(), value);
}

bool DomainXmlNode::getProperty(const std::string& name, float& value) const
{
    return m_element != nullptr && kv::rec::xml::getProperty(*m_element, name.c_str(), value);
}

bool DomainXmlNode::getProperty(const std::string& name, double& value) const
{
    return m_element != nullptr && kv::rec::xml::getProperty(*m_element, name.c_str(), value);
}

namespace
{
// Every setProperty overload goes through here: a node without an element reports false, and
// otherwise the write always reports true.
template <class V>
bool setOn(TiXmlElement* element, const std::string& name, V value)
{
    if (element == nullptr)
        return false;
    kv::rec::xml::setProperty(*element, name.c_str(), value);
    return true;
}
} // namespace

bool DomainXmlNode::setProperty(const std::string& name, int value)
{
    return setOn(m_element, name, value);
}

bool DomainXmlNode::setProperty(const std::string& name, std::int64_t value)
{
    return setOn(m_element, name, value);
}

bool DomainXmlNode::setProperty(const std::string& name, bool value)
{
    return setOn(m_element, name, value);
}

bool DomainXmlNode::setProperty(const std::string& name, const std::string& value)
{
    // V is given explicitly as a reference; deduction would make it std::string and copy the value
    // on each write.
    return setOn<const std::string&>(m_element, name, value);
}

bool DomainXmlNode::setProperty(const std::string& name, const char* value)
{
    return setOn(m_element, name, value);
}

bool DomainXmlNode::setProperty(const std::string& name, float value)
{
    return setOn(m_element, name, value);
}

bool DomainXmlNode::setProperty(const std::string& name, double value)
{
    return setOn(m_element, name, value);
}

bool DomainXmlNode::getConfigNode(const std::string& tag, SafePointer<DomainXmlNode>& out) const
{
    if (m_element == nullptr)
        return false;
    const TiXmlElement* child = m_element->FirstChildElement(tag);
    if (child == nullptr)
        return false;
    // The child is cloned, so changes to the returned node never reach this tree; `out` is
    // assigned only when a child was found.
    out = SafePointer<DomainXmlNode>(new DomainXmlNode(*child));
    return true;
}

bool DomainXmlNode::getConfigNodes(const std::string& tag,
                                   std::vector<SafePointer<DomainXmlNode>>& out) const
{
    if (m_element == nullptr)
        return false;
    // Results are appended to whatever `out` already holds; with no matching child the method
    // returns false and leaves `out` as it was.
    bool appended = false;
    for (const TiXmlElement* child = m_element->FirstChildElement(tag); child != nullptr;
         child = child->NextSiblingElement(tag)) {
        out.emplace_back(new DomainXmlNode(*child));
        appended = true;
    }
    return appended;
}

bool DomainXmlNode::getChildNodes(std::vector<SafePointer<DomainXmlNode>>& out) const
{
    if (m_element == nullptr)
        return false;
    bool appended = false;
    // Without a tag, FirstChildElement and NextSiblingElement step over text, comments and other
    // non-element nodes.
    for (const TiXmlElement* child = m_element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        out.emplace_back(new DomainXmlNode(*child));
        appended = true;
    }
    return appended;
}

bool DomainXmlNode::addChild(const SafePointer<DomainXmlNode>& child)
{
    const DomainXmlNode* source = child.operator->();  // an empty handle is reported here
    if (m_element == nullptr || source->m_element == nullptr)
        return false;
    // The source's tree is cloned and the clone is linked under this element, which then owns it;
    // the source node stays independent.
    m_element->LinkEndChild(cloneElement(*source->m_element));
    return true;
}

bool DomainXmlNode::toXmlString(const SafePointer<DomainXmlNode>& root, std::string& text)
{
    const DomainXmlNode& node = *root;  // an empty handle is reported here
    return printElement(node.m_element, text);
}

bool DomainXmlNode::printElement(const TiXmlElement* element, std::string& text)
{
    if (element == nullptr)
        return false;
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    // The element prints exactly as it would as the only child of a document.
    if (!element->Accept(&printer))
        return false;
    // `text` is overwritten only once printing has succeeded.
    text = printer.Str();
    return true;
}

namespace
{
// The limits of every parse of received text: the depth bound alone.
kv::xmltext::ShapeLimits depthOnly()
{
    // maxDepth is the only nonzero bound, so element, attribute, child and tree-size counts stay
    // unbounded for these parses.
    kv::xmltext::ShapeLimits limits;
    limits.maxDepth = DomainXmlNode::kMaxDepth;
    return limits;
}

// Parses `text`; on success hands the document and its first top-level
// element (with the given tag, when one is given) to `out`.
bool parseInto(std::string_view text, const std::string* tag, const kv::xmltext::ShapeLimits& limits,
               SafePointer<DomainXmlNode>& out, kv::xmltext::TextShape& shape)
{
    // The document lives on the heap because a successful parse hands it to the node, whose
    // destructor deletes it.
    auto* document = new TiXmlDocument();
    TiXmlElement* element = nullptr;
    if (DomainXmlNode::parseDocument(*document, text, limits, shape))
        element = tag != nullptr ? document->FirstChildElement(*tag) : document->FirstChildElement();
    // A parse error, a refused shape and a missing element all end here: the document is freed and
    // `out` keeps its old value.
    if (element == nullptr) {
        delete document;
        return false;
    }
    // The element stays inside the document instead of being cloned out; the node keeps the whole
    // document alive as its owner.
    out = SafePointer<DomainXmlNode>(DomainXmlNode::adoptParsed(element, document));
    return true;
}
} // namespace

bool DomainXmlNode::parseDocument(TiXmlDocument& document, const std::string& text)
{
    // The shape that was found is discarded; callers of this form learn only success or failure.
    kv::xmltext::TextShape shape;
    return parseDocument(document, text, depthOnly(), shape);
}

bool DomainXmlNode::parseDocument(TiXmlDocument& document, std::string_view text,
                                  const kv::xmltext::ShapeLimits& limits, kv::xmltext::TextShape& shape)
{
    constexpr std::size_t kPadding = 4;  // the longest UTF-8 sequence
    // The copy is kept per thread for the next text, unless it grew large.
    constexpr std::size_t kKeptCopy = 64 * 1024;
    // Each thread reuses its own buffer across parses, so threads never share it and repeated
    // small parses do not allocate.
    thread_local std::string padded;
    struct Release
    {
        ~Release()
        {
            // This runs on every return: a buffer grown past kKeptCopy is freed by swapping with
            // an empty string, while a smaller capacity is kept for the next call.
            if (padded.capacity() > kKeptCopy)
                std::string().swap(padded);
        }
    } release;
    // Cuts the text at its first zero byte, so "a\0b" becomes "a"; with no zero byte, find gives
    // npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    padded.clear();
    // Reserving first keeps the two appends from reallocating; the four trailing zero bytes meet
    // the padding rule of scanTextShape and cover TinyXML's reads past the end.
    padded.reserve(text.size() + kPadding);
    padded.append(text);
    padded.append(kPadding, '\0');
    kv::xmltext::ShapeLimits bounded = limits;
    // A maxDepth of 0 would leave depth unbounded, so 0, negative and larger values all become
    // kMaxDepth: 0 or 1000 gives 256, while 100 stays 100.
    if (bounded.maxDepth <= 0 || bounded.maxDepth > kMaxDepth)
        bounded.maxDepth = kMaxDepth;
    // A received text nested deeply enough would overflow the stack in
    // TinyXML's recursive parser, and one of too many parts would cost more
    // than its length warrants: such texts are refused unparsed.
    shape = kv::xmltext::scanTextShape(padded.c_str(), bounded);
    // On refusal the document is left untouched, and `shape` holds the counts up to the bound that
    // was passed.
    if (shape.over != kv::xmltext::ShapeBound::None)
        return false;
    // Nothing reads the row and column TinyXML notes for every node; a tab
    // size of 0 spares it counting them.
    document.SetTabSize(0);
    // The padded copy is parsed, so the scan and TinyXML read exactly the same bytes.
    document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

DomainXmlNode* DomainXmlNode::adoptParsed(TiXmlElement* element, TiXmlNode* document)
{
    // The rest of the document is never reached through the node: only the
    // element's own subtree is visible, as if it had been copied out.
    return new DomainXmlNode(element, document);
}

DomainXmlNode* DomainXmlNode::viewOf(const TiXmlElement& element)
{
    // The const is cast away only so the node can hold the element; with a null owner nothing is
    // deleted, and the node is meant for reading only.
    return new DomainXmlNode(const_cast<TiXmlElement*>(&element), nullptr);
}

bool DomainXmlNode::fromXmlString(const std::string& text, SafePointer<DomainXmlNode>& out)
{
    kv::xmltext::TextShape shape;
    // Uses the same depth-only bounds as the short form of parseDocument; the shape is discarded.
    return parseInto(text, nullptr, depthOnly(), out, shape);
}

bool DomainXmlNode::fromXmlString(const std::string& text, const std::string& tag,
                                  SafePointer<DomainXmlNode>& out)
{
    kv::xmltext::TextShape shape;
    return parseInto(text, &tag, depthOnly(), out, shape);
}

bool DomainXmlNode::fromReceivedText(std::string_view text, const kv::xmltext::ShapeLimits& limits,
                                     SafePointer<DomainXmlNode>& out, kv::xmltext::TextShape& shape)
{
    // The caller's limits pass unchanged to parseDocument, which still clamps the depth; `shape`
    // reports what was counted even when the text is refused.
    return parseInto(text, nullptr, limits, out, shape);
}

// ---- element-level access -----------------------------------------------------------------

namespace kv::rec::xml
{
bool getProperty(const TiXmlElement& element, const char* name, int& value)
{
    const char* text = element.Attribute(name);
    // A missing attribute still writes 0 to `value`, unlike the other reads, which leave it alone.
    value = text != nullptr ? xmltext::parseInt32(text) : 0;
    return text != nullptr;
}

bool getProperty(const TiXmlElement& element, const char* name, std::int64_t& value)
{
    const char* text = element.Attribute(name);
    value = text != nullptr ? xmltext::parseInt64(text) : 0;
    return text != nullptr;
}

bool getProperty(const TiXmlElement& element, const char* name, bool& value)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return false;
    // The result of parseBool is ignored: text other than true or false leaves `value` as it was,
    // yet the read still reports true because the attribute exists.
    xmltext::parseBool(text, value);
    return true;
}

bool getProperty(const TiXmlElement& element, const char* name, std::string& value)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return false;
    value = text;
    return true;
}

bool getProperty(const TiXmlElement& element, const char* name, float& value)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return false;
    // As with bool, text that does not scan leaves `value` unchanged and the read still returns
    // true.
    xmltext::parseFloat(text, value);
    return true;
}

bool getProperty(const TiXmlElement& element, const char* name, double& value)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return false;
    xmltext::parseDouble(text, value);
    return true;
}

namespace
{
// TinyXML's attribute writes by name (a C string, or a string that its lookup
// compares by length first); the value forms are the same for both.
template <class Name>
void setIntText(TiXmlElement& element, const Name& name, std::int64_t value)
{
    // kIntTextMax holds the longest int64 text (20 characters, for the minimum) plus its
    // terminating zero.
    char buffer[xmltext::kIntTextMax];
    const int length = xmltext::formatInt64(value, buffer);
    // For a std::string name, the length from formatInt64 builds the value string directly, so
    // TinyXML's string overload is used for both name and value.
    if constexpr (std::is_same_v<Name, std::string>)
        element.SetAttribute(name, std::string(buffer, static_cast<std::size_t>(length)));
    else
        element.SetAttribute(name, buffer);
}
template <class Name>
void setDoubleText(TiXmlElement& element, const Name& name, double value)
{
    char buffer[xmltext::kDoubleTextMax];
    const int length = xmltext::formatDouble(value, buffer);
    if constexpr (std::is_same_v<Name, std::string>)
        element.SetAttribute(name, std::string(buffer, static_cast<std::size_t>(length)));
    else
        element.SetAttribute(name, buffer);
}
// These are std::string objects so that bool writes with a std::string name can use the string
// overload of SetAttribute without building a new string each time.
const std::string kTrue = "true";
const std::string kFalse = "false";
} // namespace

void setProperty(TiXmlElement& element, const char* name, int value)
{
    // The int widens to int64 without loss, so both integer widths share one formatter.
    setIntText(element, name, value);
}

void setProperty(TiXmlElement& element, const char* name, std::int64_t value)
{
    setIntText(element, name, value);
}

void setProperty(TiXmlElement& element, const char* name, bool value)
{
    element.SetAttribute(name, value ? "true" : "false");
}

void setProperty(TiXmlElement& element, const char* name, const std::string& value)
{
    element.SetAttribute(name, value.c_str());
}

void setProperty(TiXmlElement& element, const char* name, const char* value)
{
    element.SetAttribute(name, value != nullptr ? value : "");
}

void setProperty(TiXmlElement& element, const char* name, float value)
{
    // A float widens exactly to double and prints as the double's "%f" text; for example, 0.1f
    // gives "0.100000".
    setDoubleText(element, name, static_cast<double>(value));
}

void setProperty(TiXmlElement& element, const char* name, double value)
{
    setDoubleText(element, name, value);
}

void setProperty(TiXmlElement& element, const std::string& name, int value)
{
    setIntText(element, name, value);
}

void setProperty(TiXmlElement& element, const std::string& name, std::int64_t value)
{
    setIntText(element, name, value);
}

void setProperty(TiXmlElement& element, const std::string& name, bool value)
{
    element.SetAttribute(name, value ? kTrue : kFalse);
}

void setProperty(TiXmlElement& element, const std::string& name, const std::string& value)
{
    // Up to a zero byte, as the C string form writes it.
    if (std::strlen(value.c_str()) == value.size())
        element.SetAttribute(name, value);
    else
        element.SetAttribute(name, std::string(value.c_str()));
}

void setProperty(TiXmlElement& element, const std::string& name, const char* value)
{
    // A null value writes an empty attribute, the same as the const char* name form does.
    element.SetAttribute(name, std::string(value != nullptr ? value : ""));
}

void setProperty(TiXmlElement& element, const std::string& name, double value)
{
    setDoubleText(element, name, value);
}

TiXmlElement& appendChild(TiXmlElement& parent, const char* tag)
{
    // LinkEndChild gives the parent ownership; the returned reference lives as long as the
    // parent's tree.
    auto* child = new TiXmlElement(tag);
    parent.LinkEndChild(child);
    return *child;
}

const TiXmlElement* firstChild(const TiXmlElement& parent, const char* tag)
{
    // Returns null when no child element has that tag; otherwise the pointer points into the
    // parent's tree.
    return parent.FirstChildElement(tag);
}
} // namespace kv::rec::xml
