// KVAttributeList: the map travels as a child "AttributeSequence" holding one
// "Attribute" element per entry, with "AttributeName" and "AttributeValue".

#include "KVAttributeList.h"

#include <tinyxml.h>

#include "DomainXmlAccess.h"
#include "RecordImpl.h"

namespace
{
bool writeAttributeSequence(const KVAttributeList& record, TiXmlElement& element)
{
    auto* sequence = new TiXmlElement("AttributeSequence");
    for (const auto& [name, value] : record.getAttributeSequence()) {
        auto* attribute = new TiXmlElement("Attribute");
        kv::rec::xml::setProperty(*attribute, "AttributeName", name);
        kv::rec::xml::setProperty(*attribute, "AttributeValue", value);
        sequence->LinkEndChild(attribute);
    }
    element.LinkEndChild(sequence);
    return true;
}

// Without an "AttributeSequence" child the map stays; otherwise it is replaced
// by the pairs of the child's elements (any tag) that carry both attributes,
// the first of equal names winning.
bool readAttributeSequence(const TiXmlElement& element, KVAttributeList& record)
{
    const TiXmlElement* sequence = element.FirstChildElement("AttributeSequence");
    if (sequence == nullptr)
        return true;
    KVAttributeMap map;
    for (const TiXmlElement* child = sequence->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        std::string name;
        std::string value;
        if (kv::rec::xml::getProperty(*child, "AttributeName", name) &&
            kv::rec::xml::getProperty(*child, "AttributeValue", value))
            map.emplace(std::move(name), std::move(value));
    }
    record.setAttributeSequence(map);
    return true;
}
} // namespace

KV_RECORD_IMPL(KVAttributeList, KV_KVAttributeList_FIELDS)
