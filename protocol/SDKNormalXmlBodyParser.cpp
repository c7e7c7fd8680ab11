#include "SDKNormalXmlBodyParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <tinyxml.h>
#include <vector>

#include "BaseDomain.h"
#include "ByteBuffer.h"
#include "DecodeBudget.h"
#include "DomainContainer.h"
#include "DomainFactory.h"
#include "DomainXmlFactory.h"
#include "DomainXmlNode.h"
#include "LogPrint.h"
#include "PrintGate.h"
#include "TraceText.h"

namespace {

constexpr const char* kSource = ".\\SDKNormalXmlBodyParser.cpp";
constexpr const char* kRootName = "Parameters";
constexpr const char* kVersionAttribute = "Version";
constexpr int kResultTypeId = 801;  // EtResult
// What a decoded record costs beside itself: its smart pointer's registry
// slot and its entry in the body list.
constexpr std::size_t kRecordHandleBytes = 128;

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

std::mutex g_limitsMutex;
XmlBodyLimits g_defaultLimits;

// a * b + c, saturated.
std::size_t saturated(std::size_t a, std::size_t b, std::size_t c) {
    if (b != 0 && a > (SIZE_MAX - c) / b) return SIZE_MAX;
    return a * b + c;
}

// A bound of the limits as a count: 0 stands for none of our own.
std::size_t bounded(std::size_t bound) { return bound == 0 ? SIZE_MAX : bound; }

// Tells, after the lines of a body's records, how many more the print gate
// left out: when the decode ends, by return or by an exception.
class LeftOutLine {
public:
    explicit LeftOutLine(const PrintGate& gate) : m_gate(gate) {}
    LeftOutLine(const LeftOutLine&) = delete;
    LeftOutLine& operator=(const LeftOutLine&) = delete;
    ~LeftOutLine() {
        if (m_gate.leftOut() != 0)
            std::printf("SDKNormalXmlBodyParser::parseCommandBody left out %zu more lines of the body's records\n",
                        m_gate.leftOut());
    }

private:
    const PrintGate& m_gate;
};

}  // namespace

SDKNormalXmlBodyParser::SDKNormalXmlBodyParser()
    : m_elementNames{{kResultTypeId, 0, "Result"}}, m_limits(defaultLimits()) {}

XmlBodyLimits SDKNormalXmlBodyParser::defaultLimits() {
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    return g_defaultLimits;
}

void SDKNormalXmlBodyParser::setDefaultLimits(const XmlBodyLimits& limits) {
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    g_defaultLimits = limits;
}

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

bool SDKNormalXmlBodyParser::refuse(BodyRefusal why, std::size_t limit, std::size_t bodyLength) {
    m_refusal = why;
    const char* what = "";
    switch (why) {
    case BodyRefusal::Elements: what = "elements in the body"; break;
    case BodyRefusal::Attributes: what = "attributes in one element"; break;
    case BodyRefusal::ListItems: what = "items in one list"; break;
    case BodyRefusal::Memory: what = "bytes to decode it"; break;
    case BodyRefusal::Depth: what = "levels of nesting"; break;
    case BodyRefusal::None: break;
    }
    logPrint(1, kSource, "SDKNormalXmlBodyParser::parseCommandBody refused a body of %zu bytes: more than %zu %s\n",
             bodyLength, limit, what);
    return false;
}

bool SDKNormalXmlBodyParser::parseCommandBody(ByteBuffer& in, CommandBodyList& body) {
    m_refusal = BodyRefusal::None;
    const auto* bytes = reinterpret_cast<const char*>(in.data());
    if (bytes == nullptr) return false;
    const std::string_view text(bytes, strnlen(bytes, in.length()));

    // What decoding may hold: the parsed tree, the text's copies (the padded
    // one that is parsed, and the strings of the tree, whose blocks can take
    // twice their text) and the records.
    const std::size_t budget = m_limits.memoryPerByte == 0 && m_limits.memoryFloor == 0
                                   ? SIZE_MAX
                                   : saturated(text.size(), m_limits.memoryPerByte, m_limits.memoryFloor);
    const std::size_t textCopies = saturated(text.size(), 3, 0);
    if (textCopies >= budget) return refuse(BodyRefusal::Memory, budget, text.size());
    kv::xmltext::ShapeLimits shapeLimits;
    // Beyond the bound of every parse (or 0): that bound, which is then the
    // one a body passes.
    const auto parseBound = static_cast<std::size_t>(DomainXmlNode::kMaxDepth);
    const std::size_t maxDepth = std::min(bounded(m_limits.maxDepth), parseBound);
    shapeLimits.maxDepth = static_cast<int>(maxDepth);
    // The shape's walk takes 0 as no bound, as the limits do.
    shapeLimits.maxElements = m_limits.maxElements;
    shapeLimits.maxAttributes = m_limits.maxAttributesPerElement;
    shapeLimits.maxChildren = m_limits.maxListItems;
    shapeLimits.maxTreeBytes = budget == SIZE_MAX ? 0 : budget - textCopies;

    // The root's name and its Version are not checked; the declaration is optional.
    SafePointer<DomainXmlNode> root;
    kv::xmltext::TextShape shape;
    if (!DomainXmlNode::fromReceivedText(text, shapeLimits, root, shape)) {
        switch (shape.over) {
        case kv::xmltext::ShapeBound::Elements:
            return refuse(BodyRefusal::Elements, m_limits.maxElements, text.size());
        case kv::xmltext::ShapeBound::Attributes:
            return refuse(BodyRefusal::Attributes, m_limits.maxAttributesPerElement, text.size());
        case kv::xmltext::ShapeBound::Children:
            return refuse(BodyRefusal::ListItems, m_limits.maxListItems, text.size());
        case kv::xmltext::ShapeBound::TreeBytes:
            return refuse(BodyRefusal::Memory, budget, text.size());
        case kv::xmltext::ShapeBound::Depth:
            return refuse(BodyRefusal::Depth, maxDepth, text.size());
        default:
            return false;  // not XML
        }
    }

    // The root's children are read in place; the records they make are
    // charged to what is left, and none is handed on before all are made.
    // What they print is bounded too: the lines left out are told after
    // theirs, before a refusal's (or the exception that ends the decode).
    kv::rec::DecodeBudget records(budget == SIZE_MAX ? SIZE_MAX : budget - textCopies - shape.treeBytes);
    CommandBodyList decoded;
    bool ok = true;
    bool overBudget = false;
    {
        PrintGate gate(bounded(m_limits.maxPrintedLines));
        const LeftOutLine leftOut(gate);
        for (const TiXmlElement* child = root->element()->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            const std::string& name = child->ValueStr();
            SafePointer<BaseDomain> record;
            const bool made = createBodyDomain(name, record) || createRecordByName(name, record);
            // An element that no record answers to is skipped; a record costs
            // its smart pointer and its place in the list besides itself.
            if (!made && !records.exhausted()) continue;
            if (made && records.charge(kRecordHandleBytes)) {
                SafePointer<DomainXmlNode> node(DomainXmlNode::viewOf(*child));
                std::string tag;
                ok = DomainXmlFactory::parseDomainXmlNode(node, tag, record.get());
            }
            overBudget = records.exhausted();
            if (overBudget || !ok) break;
            decoded.push_back(std::move(record));
        }
    }
    if (overBudget) return refuse(BodyRefusal::Memory, budget, text.size());
    // A record that does not read fails the body; those before it stay.
    body.insert(body.end(), std::make_move_iterator(decoded.begin()), std::make_move_iterator(decoded.end()));
    return ok;
}
