/*
 * BaseDomainXml's element-level functions. The single forms touch nothing and succeed. The list
 * forms go through the shared list helpers.
 */
#include "BaseDomainXml.h"

#include "RecordImpl.h"

KV_RECORD_MAPPER_GLUE(BaseDomain)

bool BaseDomainXml::writeElement(const BaseDomain&, TiXmlElement&)
{
    return true;
}

bool BaseDomainXml::readElement(const TiXmlElement&, BaseDomain&)
{
    return true;
}

bool BaseDomainXml::writeListElement(const std::vector<BaseDomain>& records, TiXmlElement& element,
                                     const char* itemTag)
{
    // A null itemTag falls back to "BaseDomain", the root's own element name.
    return kv::rec::writeListOf(records, element, itemTag != nullptr ? itemTag : "BaseDomain");
}

bool BaseDomainXml::readListElement(const TiXmlElement& element, std::vector<BaseDomain>& records)
{
    return kv::rec::readListOf(element, records);
}
