#pragma once
// Helpers of the record area tests: writing and reading one record or list
// through its mapper, capturing what a read prints, and case tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BaseDomain.h"
#include "DomainXmlNode.h"
#include "IDomainXml.h"
#include "LogPrint.h"
#include "SafePointer.h"
#include "StdoutCapture.h"

namespace rt
{
using Node = SafePointer<DomainXmlNode>;

inline Node newNode(const std::string& tag)
{
    return Node(new DomainXmlNode(tag));
}

inline std::string print(const Node& node)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(node, text));
    return text;
}

inline Node element(const std::string& text)
{
    Node node;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(text, node)) << text;
    return node;
}

// One record written by its mapper's single form into an element `tag`.
template <class T>
std::string written(const T& record, const char* tag = T::kClassName)
{
    Node node = newNode(tag);
    EXPECT_TRUE(typename T::Xml().createDomainXmlNode(record, node));
    return print(node);
}

// A list written by the list form into an element `tag`.
template <class T>
std::string writtenList(const std::vector<T>& records, const std::string& tag)
{
    Node node = newNode(tag);
    EXPECT_TRUE(typename T::Xml().createDomainXmlNode(records, node));
    return print(node);
}

// The element in `xml` read into the record by the single form.
template <class T>
bool readInto(const std::string& xml, T& record)
{
    Node node = element(xml);
    return typename T::Xml().parseDomainXmlNode(node, record);
}

// Collects standard output while it lives, with the trace threshold at
// `traceLevel` (0 keeps the trace silent). Restores the trace defaults. A
// check that fails meanwhile still prints its text (StdoutCapture.h).
class Output
{
public:
    explicit Output(int traceLevel = 0) { setTraceThreshold(traceLevel); }
    ~Output() { resetTraceSettings(); }
    std::string take() { return m_output.take(); }

private:
    StdoutCapture m_output;
};

// A read of one element into a record of type T in a given state.
template <class T>
struct ReadCase
{
    const char* name;
    std::function<void(T&)> before;  // the record's state before the read; may be empty
    std::string xml;
    bool result;
    std::function<void(const T&)> check;
    std::string printed = {};  // what the read printed (stdout and trace)
};

template <class T>
void runReadCases(const std::vector<ReadCase<T>>& cases, int traceLevel = 0)
{
    for (const ReadCase<T>& c : cases) {
        SCOPED_TRACE(c.name);
        T record;
        if (c.before)
            c.before(record);
        bool ok;
        std::string printed;
        {
            Output out(traceLevel);
            ok = readInto(c.xml, record);
            printed = out.take();
        }
        EXPECT_EQ(ok, c.result);
        EXPECT_EQ(printed, c.printed);
        c.check(record);
    }
}

// A record written into an element named after its class, against text
// written out by hand.
template <class T>
struct WriteCase
{
    const char* name;
    std::function<T()> make;
    std::string xml;
};

template <class T>
void runWriteCases(const std::vector<WriteCase<T>>& cases)
{
    for (const WriteCase<T>& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.make()), c.xml);
    }
}

// The two virtual operations of T's mapper on any record or list container.
template <class T>
bool virtualWrite(const BaseDomain& record, Node& node)
{
    typename T::Xml mapper;
    IDomainXml& base = mapper;
    return base.createDomainXmlNode(&record, node);
}
template <class T>
bool virtualRead(const std::string& xml, BaseDomain& record)
{
    Node node = element(xml);
    typename T::Xml mapper;
    IDomainXml& base = mapper;
    return base.parseDomainXmlNode(node, &record);
}

// A record or a list read from `xml` through the mapper's virtual operation;
// what the read printed goes to `printed`.
template <class T>
bool virtualReadPrinted(const std::string& xml, BaseDomain& record, std::string& printed)
{
    Output out;
    const bool ok = virtualRead<T>(xml, record);
    printed = out.take();
    return ok;
}

// The tags of the element children of the element in `xml`, in order.
inline std::vector<std::string> childTags(const std::string& xml)
{
    Node node = element(xml);
    std::vector<Node> children;
    node->getChildNodes(children);
    std::vector<std::string> tags;
    for (const Node& child : children) {
        std::string tag;
        child->getName(tag);
        tags.push_back(tag);
    }
    return tags;
}
} // namespace rt
