#pragma once
// The XML message body codec: the records of a command as an XML document.
//
//   <?xml version="1.0" encoding="UTF-8"?>CR LF
//   <Parameters Version="1">
//   <tab><Result Code="0" />
//   </Parameters>
//
// One child element per record, named by the codec's own table or by the type
// registry and filled by the record's XML mapping.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ICommandBodyParser.h"

// What one received body may hold. A body is outside input: these bounds keep
// what decoding it costs, in time and in memory, in proportion to its length,
// whatever its shape. A body over a bound is refused whole before any of its
// records is made or handed on. The defaults accept every body that a device
// sends (the largest are lists of a few thousand records); a 1 MB list of
// host network records (about 5,500) decodes with room to spare.
//
// Every bound is a count of the same type, and 0 means the same for each: no
// bound of our own (what the parser itself never exceeds still holds: 256
// levels of nesting, DomainXmlNode::kMaxDepth).
struct XmlBodyLimits
{
    // Elements in the whole body, the root included.
    std::size_t maxElements = 100000;
    // Attributes of one element. The widest record has under 40; parsing an
    // element costs in proportion to the square of its attributes.
    std::size_t maxAttributesPerElement = 64;
    // Element children of one element: the items of one list, the records of
    // the body.
    std::size_t maxListItems = 65536;
    // What decoding may hold at once (the parsed tree, the copies of the text
    // and the records made), in bytes per byte of the body plus memoryFloor
    // (a bound of 0, no bound of our own, only when both are 0).
    // It is reckoned before anything is made: the tree from the counts of the
    // text's elements, attributes and other nodes, every record at its size.
    // A list of host network records reckons about 12 per byte, the densest
    // list a device writes (records of one short attribute, every value as
    // short as it gets) 23; what passes it is a body of denser elements, or
    // one whose empty items each make a whole default record.
    std::size_t memoryPerByte = 24;
    std::size_t memoryFloor = 128u << 10;
    // Element nesting (the body's root is level 1). TinyXML walks up to the
    // root for every node it parses, so a node costs in proportion to its
    // depth: at 24 levels a body of nodes as dense as the reckoning of memory
    // allows costs about 2.5 times an ordinary one, at 255 about 8 times. The
    // deepest records reach level 11 (a list of records whose lists hold
    // lists: 8 levels below the record's own element). More than the bound
    // of every parse (DomainXmlNode::kMaxDepth) means that bound.
    std::size_t maxDepth = 24;
    // Lines that the body's records may print while they decode (some print
    // one for every attribute they miss, whatever the trace level). After
    // them one line says how many more were left out. An empty record of
    // the most talkative kind prints under 20.
    std::size_t maxPrintedLines = 1000;
};

// Why a body was refused.
enum class BodyRefusal : std::uint8_t
{
    None,
    Elements,
    Attributes,
    ListItems,
    Memory,
    Depth,
};

// An element name that the codec writes for a record type of its own choosing.
struct BodyElementName
{
    int typeId;
    // For a list container (type id 99999) the type id of its elements, else 0.
    int elementTypeId;
    std::string elementName;
};

class SDKNormalXmlBodyParser : public ICommandBodyParser
{
public:
    // The declaration line that starts every body, CR LF included (40 bytes).
    static constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    static constexpr int kDeclarationLength = 40;

    SDKNormalXmlBodyParser();

    // The bounds that new codecs take; settable for the whole process.
    static XmlBodyLimits defaultLimits();
    static void setDefaultLimits(const XmlBodyLimits& limits);
    const XmlBodyLimits& limits() const { return m_limits; }
    void setLimits(const XmlBodyLimits& limits) { m_limits = limits; }

    bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) override;
    // Reads the bytes from the cursor up to the first zero byte (or the end of the
    // unread bytes). A child element whose name no record answers to is skipped
    // (it costs nothing beyond the parse). A body over the limits is refused
    // with one trace line: false, nothing appended, and refusal() says why.
    bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) override;
    // Why the last decode refused its body; None after any other outcome.
    BodyRefusal refusal() const { return m_refusal; }
    // Asked first for the record of a received element; this codec's own version
    // gives nothing, so the registry decides.
    virtual bool createBodyDomain(const std::string& name, SafePointer<BaseDomain>& record);

    // The element name of a record: from the codec's table, else from the registry.
    bool findElementName(const SafePointer<BaseDomain>& record, std::string& name) const;
    // A new record for an element name, from the registry.
    bool createRecordByName(const std::string& name, SafePointer<BaseDomain>& record) const;

protected:
    // Names a record type in the codec's own table (after "Result"), for a
    // codec that writes records the registry does not name.
    void addElementName(const BodyElementName& entry) { m_elementNames.push_back(entry); }

private:
    bool refuse(BodyRefusal why, std::size_t limit, std::size_t bodyLength);

    std::vector<BodyElementName> m_elementNames;
    XmlBodyLimits m_limits;
    BodyRefusal m_refusal = BodyRefusal::None;
};
