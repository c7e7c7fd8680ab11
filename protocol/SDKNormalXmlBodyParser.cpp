#include "SDKNormalXmlBodyParser.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "BaseDomain.h"
#include "ByteBuffer.h"
#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "DomainXmlNode.h"
#include "LogPrint.h"
#include "TraceText.h"

namespace {

constexpr const char* kSource = ".\\SDKNormalXmlBodyParser.cpp";
constexpr const char* kRootName = "Parameters";
constexpr const char* kVersionAttribute = "Version";
constexpr int kResultTypeId = 801;  // EtResult

// The pair that names a record's element: its type id and, for a list container,
// the type id of its elements (0 otherwise).
void elementKey(const BaseDomain& record, int& typeId, int& elementTypeId) {
    typeId = record.getDomainType();
    elementTypeId = 0;
    if (typeId == BaseDomain::kListTypeId) {
        if (const auto* container = dynamic_cast<const DomainContainer*>(&record)) {
            elementTypeId = container->getElementDomainType();
        }
    }
}

}  // namespace

SDKNormalXmlBodyParser::SDKNormalXmlBodyParser() : m_elementNames{{kResultTypeId, 0, "Result"}} {}

bool SDKNormalXmlBodyParser::findElementName(const SafePointer<BaseDomain>& record, std::string& name) const {
    int typeId = 0;
    int elementTypeId = 0;
    // An empty record handle is a programming fault; SafePointer reports it.
    elementKey(*record, typeId, elementTypeId);
    for (const BodyElementName& entry : m_elementNames) {
        if (entry.typeId == typeId && entry.elementTypeId == elementTypeId) {
            name = entry.elementName;
            return true;
        }
    }
    return DomainFactory::getDomainObjectName(record.get(), name);
}

bool SDKNormalXmlBodyParser::createRecordByName(const std::string& name, SafePointer<BaseDomain>& record) const {
    BaseDomain* created = DomainFactory::createDomain(name);
    if (created == nullptr) return false;
    record = SafePointer<BaseDomain>(created);
    return true;
}

bool SDKNormalXmlBodyParser::createBodyDomain(const std::string& /*name*/, SafePointer<BaseDomain>& /*record*/) {
    return false;
}

bool SDKNormalXmlBodyParser::createCommandBody(const CommandBodyList& body, ByteBuffer& out) {
    SafePointer<DomainXmlNode> root(new DomainXmlNode(kRootName));
    root->setProperty(kVersionAttribute, 1);
    for (const SafePointer<BaseDomain>& record : body) {
        std::string name;
        // A record that the registry cannot name is left out of the body.
        if (!findElementName(record, name)) continue;
        SafePointer<DomainXmlNode> child;
        if (!DomainXmlFactory::createDomainXmlNode(name, record.get(), child)) return false;
        root->addChild(child);
    }
    std::string text;
    if (!DomainXmlNode::toXmlString(root, text)) return false;
    if (traceLevelOn(3)) logPrint(3, kSource, "%s \n", maskSecretAttributes(text).c_str());

    if (text.size() > static_cast<std::size_t>(INT32_MAX - kDeclarationLength - 1)) return false;
    // One spare zero byte after the text.
    if (!out.allocate(static_cast<int>(text.size()) + kDeclarationLength + 1)) return false;
    if (!out.append(kDeclaration, kDeclarationLength)) return false;
    return out.append(text.data(), static_cast<uint32_t>(text.size()));
}

bool SDKNormalXmlBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    const auto* bytes = reinterpret_cast<const char*>(in.data());
    if (bytes == nullptr) return false;
    const std::string text(bytes, strnlen(bytes, in.length()));

    // The root's name and its Version are not checked; the declaration is optional.
    SafePointer<DomainXmlNode> root;
    if (!DomainXmlNode::fromXmlString(text, root)) return false;
    std::vector<SafePointer<DomainXmlNode>> children;
    root->getChildNodes(children);
    for (SafePointer<DomainXmlNode>& child : children) {
        std::string name;
        if (!child->getName(name)) return false;
        SafePointer<BaseDomain> record;
        if (!createBodyDomain(name, record) && !createRecordByName(name, record)) {
            continue;  // an element that no record answers to is skipped
        }
        if (!DomainXmlFactory::parseDomainXmlNode(child, name, record.get())) return false;
        body.push_back(std::move(record));
    }
    return true;
}
