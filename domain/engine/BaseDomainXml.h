/*
 * Declares the mapper for bare BaseDomain records, in the same shape that KV_RECORD_MAPPER_DECL
 * gives every record mapper. The two virtual operations take a BaseDomain pointer. Typed overloads
 * work on a node handle for one record or a vector, and createSingle, parseSingle, createList and
 * parseList are aliases for them. The static element-level functions work on a TiXmlElement
 * directly, for the mappers of enclosing records to call.
 */
#pragma once
// The mapper of BaseDomain itself (type id 0). Its single forms write and
// read nothing and only test the node; its list form writes one empty child
// "BaseDomain" per record and reads one bare BaseDomain per element child.

#include <vector>

#include "BaseDomain.h"
#include "IDomainXml.h"

class TiXmlElement;

class BaseDomainXml : public IDomainXml
{
public:
    using Record = BaseDomain;
    // Id 0, as in BaseDomain, so the type test accepts only a bare BaseDomain or a list container
    // whose element type id is 0.
    static constexpr int kTypeId = BaseDomain::kTypeId;

    BaseDomainXml() = default;
    ~BaseDomainXml() override;

    bool createDomainXmlNode(const BaseDomain* record, SafePointer<DomainXmlNode>& node) override;
    bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, BaseDomain* record) override;
    bool createDomainXmlNode(const BaseDomain& record, SafePointer<DomainXmlNode>& node) const;
    bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, BaseDomain& record) const;
    bool createDomainXmlNode(const std::vector<BaseDomain>& records,
                             SafePointer<DomainXmlNode>& node) const;
    bool parseDomainXmlNode(SafePointer<DomainXmlNode>& node, std::vector<BaseDomain>& records) const;

    // Each of the four aliases only forwards to the matching overload, so both spellings behave
    // alike.
    bool createSingle(const BaseDomain& record, SafePointer<DomainXmlNode>& node) const
    {
        return createDomainXmlNode(record, node);
    }
    bool parseSingle(SafePointer<DomainXmlNode>& node, BaseDomain& record) const
    {
        return parseDomainXmlNode(node, record);
    }
    bool createList(const std::vector<BaseDomain>& records, SafePointer<DomainXmlNode>& node) const
    {
        return createDomainXmlNode(records, node);
    }
    bool parseList(SafePointer<DomainXmlNode>& node, std::vector<BaseDomain>& records) const
    {
        return parseDomainXmlNode(node, records);
    }

    static bool writeElement(const BaseDomain& record, TiXmlElement& element);
    static bool readElement(const TiXmlElement& element, BaseDomain& record);
    // itemTag names each item's child element; null gives "BaseDomain".
    static bool writeListElement(const std::vector<BaseDomain>& records, TiXmlElement& element,
                                 const char* itemTag = nullptr);
    static bool readListElement(const TiXmlElement& element, std::vector<BaseDomain>& records);
};
