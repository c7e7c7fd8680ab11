/*
 * Looks up the mapper of a type id through the registry and uses one mapper per call to write a
 * record into an XML node or read a node into a record. Both entry points first map a list
 * container to its element type, wrap the new mapper in a SafePointer so it is released when the
 * call returns, and return false without touching their outputs when the record is null or no
 * mapper exists.
 */
#include "DomainXmlFactory.h"

#include "DomainContainer.h"
#include "DomainRegistry.h"
#include "DomainXmlNode.h"
#include "IDomainXml.h"
#include "LogPrint.h"
#include "PrintGate.h"

namespace {

// The type id whose mapper serves the record: a list container's element type.
int mapperTypeId(const BaseDomain* record)
{
    const int typeId = record->getDomainType();
    // A container's own id is 99999, which has no row; the mapper of its element type writes and
    // reads the whole list.
    if (typeId == BaseDomain::kListTypeId)
        return static_cast<const DomainContainer*>(record)->getElementDomainType();
    return typeId;
}

}  // namespace

IDomainXml* DomainXmlFactory::createDomainXml(int typeId)
{
    // Every row has a mapper (AreaRegistration.h).
    const DomainRegistration* entry = findDomainRegistration(typeId);
    if (entry == nullptr) {
        // Through the print gate of a body being decoded (PrintGate.h).
        PrintGate::traceGated(3, ".\\DomainXmlFactory", "DomainXmlFactory not have DomainXml(%d)!! \n", typeId);
        return nullptr;
    }
    return entry->createMapper();
}

bool DomainXmlFactory::createDomainXmlNode(const std::string& name, const BaseDomain* record,
                                           SafePointer<DomainXmlNode>& node)
{
    if (record == nullptr)
        return false;
    IDomainXml* raw = createDomainXml(mapperTypeId(record));
    if (raw == nullptr)
        return false;
    SafePointer<IDomainXml> mapper(raw);
    // The node is replaced before the mapper runs, so a failing mapper leaves the element as far
    // as it got in `node`.
    node = SafePointer<DomainXmlNode>(new DomainXmlNode(name));
    return mapper->createDomainXmlNode(record, node);
}

bool DomainXmlFactory::parseDomainXmlNode(SafePointer<DomainXmlNode>& node, std::string& name,
                                          BaseDomain* record)
{
    if (record == nullptr)
        return false;
    IDomainXml* raw = createDomainXml(mapperTypeId(record));
    if (raw == nullptr)
        return false;
    SafePointer<IDomainXml> mapper(raw);
    std::string tag;
    // The tag reaches `name` only after getName succeeds, so every earlier failure leaves `name`
    // as it was.
    if (!node->getName(tag))
        return false;
    name = tag;
    return mapper->parseDomainXmlNode(node, record);
}
