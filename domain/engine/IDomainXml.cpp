/*
 * The interface's defaults: both virtual operations refuse with false, and the type test unwraps a
 * list container to its element type id.
 */
#include "IDomainXml.h"

#include "BaseDomain.h"
#include "DomainContainer.h"

IDomainXml::~IDomainXml() = default;

bool IDomainXml::createDomainXmlNode(const BaseDomain*, SafePointer<DomainXmlNode>&)
{
    return false;
}

bool IDomainXml::parseDomainXmlNode(SafePointer<DomainXmlNode>&, BaseDomain*)
{
    return false;
}

bool IDomainXml::checkDomainType(const BaseDomain* record, int expectedType, bool& isList)
{
    isList = false;
    if (record == nullptr)
        return false;
    int effective = record->getDomainType();
    if (effective == BaseDomain::kListTypeId) {
        // The cast takes any object with id 99999 to be a DomainContainer, the class whose
        // constructor stores that id. Example: a container of User records (364) tested against
        // 364 gives true with isList true.
        effective = static_cast<const DomainContainer*>(record)->getElementDomainType();
        isList = true;
    }
    return effective == expectedType;
}
