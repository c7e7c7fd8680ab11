/*
 * Converts the older protocol's three announcement bodies between wire form and records: the
 * type-16 body as fixed-width binary fields, the type-20 and type-23 bodies as XML text built and
 * read with TinyXML. Each command's encode fills a ByteBuffer from its record. Its decode checks
 * the head and body first and replaces the record only when the whole body reads. The XmlDoc
 * classes sit between the commands and the text: toXml turns fields into m_xmlText and fromXml
 * parses m_xmlText back. Both reuse one owned TiXmlDocument, into which m_element points after a
 * successful parse.
 */
#include "OlderAnnouncements.h"

#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DomainXmlNode.h"
#include "FixedText.h"
#include "OlderWire.h"

using namespace older_wire;
using fixed_text::copyCut;
using fixed_text::copyRefusing;

namespace {

// Decimal text as the older devices write it: optional sign and leading
// digits, saturated to the int32 range; anything else reads as 0.
std::int32_t readInt(const char* text)
{
    // Null text reads as 0, the same as text with no digits.
    if (text == nullptr)
        return 0;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // strtoll skips leading whitespace and stops at the first non-digit, so "12abc" reads 12; end
    // == text means no digits at all, e.g. "abc" gives 0.
    if (end == text)
        return 0;
    // strtoll already clamps at the long long range; the int32 clamp follows, e.g. "3000000000"
    // reads INT_MAX and "-3000000000" INT_MIN.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<std::int32_t>(v);
}

// The same reading as readInt over the full 64-bit range, used for the State attribute; null or
// digitless text reads 0.
std::int64_t readInt64(const char* text)
{
    if (text == nullptr)
        return 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);   // saturates at the int64 range
    return end == text ? 0 : static_cast<std::int64_t>(v);
}

// An absent attribute gives empty text, so callers reading optional text need no null check.
std::string attrText(const TiXmlElement& e, const char* name)
{
    const char* v = e.Attribute(name);
    return v ? std::string(v) : std::string();
}

// Prints the whole document with one tab per level; `text` is left unchanged when printing fails.
bool printDocument(const TiXmlDocument& document, std::string& text)
{
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    if (!document.Accept(&printer))
        return false;
    text = printer.Str();
    return true;
}

// Parses `text` (up to its first zero byte) and finds the document's first
// child node of that name; null when the text does not parse or that node
// is missing or no element.
const TiXmlElement* parseElement(TiXmlDocument& document, const std::string& text, const char* name)
{
    // Cleared first so nodes from an earlier toXml or parse are gone; the returned pointer points
    // into `document` and stays valid only until that document is cleared or parsed again.
    document.Clear();
    if (!DomainXmlNode::parseDocument(document, text))
        return nullptr;
    const TiXmlNode* node = document.FirstChild(name);
    return node ? node->ToElement() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// BroadcastCommand

BroadcastCommand::BroadcastCommand() : m_minBodyLength(kBodySize), m_bodyCapacity(kBodySize)
{
    // Both lengths start at the fixed 210-byte body: decode rejects shorter bodies and encodeBody
    // refuses a buffer with less capacity.
    setCommandType(older::kBroadcastCommandType);
}

BroadcastCommand::~BroadcastCommand() = default;

int BroadcastCommand::encode(ByteBuffer& out)
{
    // beginEncode gets the 210-byte body length and any failure code it gives is returned
    // unchanged; only a failed body append becomes kErrNoMemory.
    const int rc = beginEncode(out, m_minBodyLength);
    if (rc != 0)
        return rc;
    return encodeBody(out) ? 0 : older::kErrNoMemory;
}

bool BroadcastCommand::encodeBody(ByteBuffer& out) const
{
    if (out.capacity() < static_cast<std::uint32_t>(m_bodyCapacity))
        return false;
    const DeviceSummaryInfo& s = m_summaryInfo;
    // Widths add up to 210: 32+32+4+32, three u32 to 112, 16+16, three more u32 to 156, three u16
    // to 162 and 48 for the IP. The six u32 fields and the three ports are fixed values, not taken
    // from any record; the IP comes from m_deviceNetwork and the rest from m_summaryInfo.
    return appendText(out, s.getDeviceId(), 32) && appendText(out, s.getManufacturerId(), 32)
        && appendI32(out, s.getDeviceType()) && appendText(out, s.getManufacturerName(), 32)
        && appendU32(out, 1) && appendU32(out, 1) && appendU32(out, 1)
        && appendText(out, s.getHardWareInfo(), 16) && appendText(out, s.getSoftWareInfo(), 16)
        && appendU32(out, 1) && appendU32(out, 1) && appendU32(out, 1)
        && appendU16(out, 30001) && appendU16(out, 0) && appendU16(out, 80)
        && appendText(out, m_deviceNetwork.getLocalIp(), 48);
}

int BroadcastCommand::decode(ByteBuffer& in)
{
    const int rc = decodeHeadOf(in, older::kBroadcastCommandType);
    if (rc != 0)
        return rc;
    // Checked before decodeBody so that its fixed offsets up to 210 lie within the bytes that
    // arrived.
    if (!bodyMatches(in) || getBodyLength() < m_minBodyLength)
        return older::kErrCommandBody;
    // decodeBody fails only on a null pointer, so a body error here comes from at() returning
    // null.
    return decodeBody(in.at(older::kCommandHeadSize)) ? 0 : older::kErrCommandBody;
}

bool BroadcastCommand::decodeBody(const unsigned char* p)
{
    if (p == nullptr)
        return false;
    DeviceSummaryInfo& s = m_summaryInfo;
    // Offsets follow the layout written by encodeBody; the fixed u32 blocks at 100 and 144 are
    // skipped, so their values never reach the records.
    s.setDeviceId(readText(p, 32));
    s.setManufacturerId(readText(p + 32, 32));
    s.setDeviceType(readI32(p + 64));
    s.setManufacturerName(readText(p + 68, 32));
    s.setHardWareInfo(readText(p + 112, 16));
    s.setSoftWareInfo(readText(p + 128, 16));
    // The control port goes into both the summary's device port and the network record, and the IP
    // likewise into both, so the two records agree after a decode.
    const std::uint16_t controlPort = readU16(p + 156);
    s.setDevicePort(controlPort);
    m_deviceNetwork.setControlPort(controlPort);
    m_deviceNetwork.setRegisterPort(readU16(p + 158));
    m_deviceNetwork.setHttpPort(readU16(p + 160));
    const std::string ip = readText(p + 162, 48);
    s.setDeviceIP(ip);
    m_deviceNetwork.setLocalIp(ip.c_str());
    return true;
}

// ---------------------------------------------------------------------------
// VersionXmlDoc

TiXmlElement VersionXmlDoc::buildElement() const
{
    // Returned by value; callers insert a copy of it into their own document.
    TiXmlElement e("Version");
    e.SetAttribute("HardwareVer", m_version.getHardwareVer());
    e.SetAttribute("SoftwareVer", m_version.getSoftwareVer());
    return e;
}

void VersionXmlDoc::readElement(const TiXmlElement& e)
{
    // Absent attributes set empty text, so a Version element without them clears both versions.
    m_version.setHardwareVer(attrText(e, "HardwareVer"));
    m_version.setSoftwareVer(attrText(e, "SoftwareVer"));
}

// ---------------------------------------------------------------------------
// DeviceBaseInfoXmlDoc

DeviceBaseInfoXmlDoc::DeviceBaseInfoXmlDoc() : m_document(std::make_unique<TiXmlDocument>()) {}

DeviceBaseInfoXmlDoc::~DeviceBaseInfoXmlDoc() = default;

bool DeviceBaseInfoXmlDoc::toXml()
{
    const DeviceBaseInfo& r = m_record;
    TiXmlElement e("DeviceBaseInfo");
    e.SetAttribute("DeviceID", r.getDeviceID());
    e.SetAttribute("DeviceName", r.getDeviceName());
    e.SetAttribute("DeviceType", r.getDeviceType());
    e.SetAttribute("DeviceIP", r.getDeviceIP());
    e.SetAttribute("DevicePort", r.getDevicePort());
    e.SetAttribute("IPProtoVer", r.getIPProtoVer());
    e.SetAttribute("UserID", r.getUserID());
    e.SetAttribute("Password", r.getPassword());
    e.SetAttribute("ManufacturerId", r.getManufacturerId());
    e.SetAttribute("ManufacturerName", r.getManufacturerName());
    e.SetAttribute("ProductModel", r.getProductModel());
    e.SetAttribute("ProductDescription", r.getProductDescription());
    e.SetAttribute("MACAddress", r.getMACAddress());
    e.SetAttribute("BarCode", r.getBarCode());
    e.SetAttribute("ProductionTime", r.getProductionTime());
    e.SetAttribute("HardwareModel", r.getHardwareModel());
    e.SetAttribute("HardwareDescription", r.getHardwareDescription());
    e.SetAttribute("CameraNum", r.getCameraNum());
    e.SetAttribute("AlarmInNum", r.getAlarmInNum());
    e.SetAttribute("AlarmOutNum", r.getAlarmOutNum());
    e.SetAttribute("RS485Num", r.getRS485Num());
    // Formatted as 64-bit decimal text instead of through SetAttribute's int form, so State values
    // beyond the int range are kept.
    char state[32];
    std::snprintf(state, sizeof state, "%lld", static_cast<long long>(r.getState()));
    e.SetAttribute("State", state);

    // Clearing drops the previous tree, which also invalidates any m_element left by an earlier
    // fromXml.
    m_document->Clear();
    // InsertEndChild inserts a copy of `e` and returns that copy; the children below go onto it,
    // since the local `e` itself is not in the document.
    TiXmlNode* inserted = m_document->InsertEndChild(e);
    if (inserted == nullptr)
        return false;
    VersionXmlDoc version;
    version.setRecord(r.getVersion());
    inserted->InsertEndChild(version.buildElement());
    // Always written empty; fromXml does not read it.
    inserted->InsertEndChild(TiXmlElement("CameraDevcieList"));
    return printDocument(*m_document, m_xmlText);
}

bool DeviceBaseInfoXmlDoc::fromXml()
{
    // m_element keeps pointing into m_document until the next toXml or fromXml clears it.
    m_element = parseElement(*m_document, m_xmlText, "DeviceBaseInfo");
    if (m_element == nullptr)
        return false;
    const TiXmlElement& e = *m_element;
    DeviceBaseInfo& r = m_record;
    // An absent numeric attribute takes the given default, e.g. a missing IPProtoVer reads 1; a
    // present one goes through readInt with its clamping.
    auto number = [&e](const char* name, std::int32_t absent) {
        const char* v = e.Attribute(name);
        return v ? readInt(v) : absent;
    };
    // Every text field is overwritten: a missing attribute becomes empty text, whereas
    // MulticastDeviceInfoXmlDoc keeps the field.
    r.setDeviceID(attrText(e, "DeviceID"));
    r.setDeviceName(attrText(e, "DeviceName"));
    r.setDeviceType(number("DeviceType", 0));
    r.setDeviceIP(attrText(e, "DeviceIP"));
    // The clamped int32 is cut to 16 bits, so "70000" stores 4464 (70000 − 65536).
    r.setDevicePort(static_cast<std::uint16_t>(number("DevicePort", 0)));
    r.setIPProtoVer(number("IPProtoVer", 1));
    r.setUserID(attrText(e, "UserID"));
    r.setPassword(attrText(e, "Password"));
    r.setManufacturerId(attrText(e, "ManufacturerId"));
    r.setManufacturerName(attrText(e, "ManufacturerName"));
    r.setProductModel(attrText(e, "ProductModel"));
    r.setProductDescription(attrText(e, "ProductDescription"));
    r.setMACAddress(attrText(e, "MACAddress"));
    r.setBarCode(attrText(e, "BarCode"));
    r.setProductionTime(attrText(e, "ProductionTime"));
    r.setHardwareModel(attrText(e, "HardwareModel"));
    r.setHardwareDescription(attrText(e, "HardwareDescription"));
    r.setCameraNum(number("CameraNum", 0));
    r.setAlarmInNum(number("AlarmInNum", 0));
    r.setAlarmOutNum(number("AlarmOutNum", 0));
    r.setRS485Num(number("RS485Num", 0));
    const char* state = e.Attribute("State");
    // A missing State reads 1; a present one keeps its full 64 bits.
    r.setState(state ? readInt64(state) : 1);
    // Without a Version child, the record's version is left as it was.
    if (const TiXmlElement* v = e.FirstChildElement("Version")) {
        VersionXmlDoc version;
        version.readElement(*v);
        r.setVersion(version.record());
    }
    return true;
}

// ---------------------------------------------------------------------------
// MulticastDeviceInfo

MulticastDeviceInfo::MulticastDeviceInfo()
    : m_deviceID{}
    , m_deviceType(0)
    , m_manufacturerName{}
    , m_productModel{}
    , m_macAddress{}
    , m_barCode{}
    , m_hardwareVer{}
    , m_softwareVer{}
    , m_deviceIP{}
    , m_subnetMask{}
    , m_gateway{}
    , m_preferredDNSIP{}
    , m_controlPort(0)
{
}

bool MulticastDeviceInfo::setDeviceID(const char* text) { return copyRefusing(m_deviceID, text); }
// Text longer than the field is cut rather than refused, e.g. a 40-character manufacturer name
// keeps its first 32 characters.
bool MulticastDeviceInfo::setManufacturerName(const char* text) { return copyCut(m_manufacturerName, text); }
bool MulticastDeviceInfo::setProductModel(const char* text) { return copyCut(m_productModel, text); }
bool MulticastDeviceInfo::setMACAddress(const char* text) { return copyCut(m_macAddress, text); }
bool MulticastDeviceInfo::setBarCode(const char* text) { return copyCut(m_barCode, text); }
bool MulticastDeviceInfo::setHardwareVer(const char* text) { return copyCut(m_hardwareVer, text); }
bool MulticastDeviceInfo::setSoftwareVer(const char* text) { return copyCut(m_softwareVer, text); }
bool MulticastDeviceInfo::setDeviceIP(const char* text) { return copyRefusing(m_deviceIP, text); }
bool MulticastDeviceInfo::setSubnetMask(const char* text) { return copyRefusing(m_subnetMask, text); }
bool MulticastDeviceInfo::setGateway(const char* text) { return copyRefusing(m_gateway, text); }
bool MulticastDeviceInfo::setPreferredDNSIP(const char* text) { return copyRefusing(m_preferredDNSIP, text); }

// ---------------------------------------------------------------------------
// MulticastDeviceInfoXmlDoc

MulticastDeviceInfoXmlDoc::MulticastDeviceInfoXmlDoc() : m_document(std::make_unique<TiXmlDocument>()) {}

MulticastDeviceInfoXmlDoc::~MulticastDeviceInfoXmlDoc() = default;

bool MulticastDeviceInfoXmlDoc::toXml()
{
    // DeviceType and ControlPort go through SetAttribute's int form; each array is written as text
    // up to its first zero byte.
    TiXmlElement e("DeviceInfo");
    e.SetAttribute("DeviceID", m_deviceID);
    e.SetAttribute("DeviceType", m_deviceType);
    e.SetAttribute("ManufacturerName", m_manufacturerName);
    e.SetAttribute("ProductModel", m_productModel);
    e.SetAttribute("MACAddress", m_macAddress);
    e.SetAttribute("BarCode", m_barCode);
    e.SetAttribute("HardwareVer", m_hardwareVer);
    e.SetAttribute("SoftwareVer", m_softwareVer);
    e.SetAttribute("DeviceIP", m_deviceIP);
    e.SetAttribute("SubnetMask", m_subnetMask);
    e.SetAttribute("Gateway", m_gateway);
    e.SetAttribute("PreferredDNSIP", m_preferredDNSIP);
    e.SetAttribute("ControlPort", m_controlPort);
    // Cleared so the printed text holds only this element; this also invalidates any m_element
    // from an earlier fromXml.
    m_document->Clear();
    if (m_document->InsertEndChild(e) == nullptr)
        return false;
    return printDocument(*m_document, m_xmlText);
}

bool MulticastDeviceInfoXmlDoc::fromXml()
{
    m_element = parseElement(*m_document, m_xmlText, "DeviceInfo");
    if (m_element == nullptr)
        return false;
    const TiXmlElement& e = *m_element;
    // Pairs each attribute name with its array and that array's size, so one loop can cut every
    // text to its own width.
    struct TextAttr
    {
        const char* name;
        char* field;
        std::size_t size;
    };
    const TextAttr texts[] = {
        {"DeviceID", m_deviceID, sizeof m_deviceID},
        {"ManufacturerName", m_manufacturerName, sizeof m_manufacturerName},
        {"ProductModel", m_productModel, sizeof m_productModel},
        {"MACAddress", m_macAddress, sizeof m_macAddress},
        {"BarCode", m_barCode, sizeof m_barCode},
        {"HardwareVer", m_hardwareVer, sizeof m_hardwareVer},
        {"SoftwareVer", m_softwareVer, sizeof m_softwareVer},
        {"DeviceIP", m_deviceIP, sizeof m_deviceIP},
        {"SubnetMask", m_subnetMask, sizeof m_subnetMask},
        {"Gateway", m_gateway, sizeof m_gateway},
        {"PreferredDNSIP", m_preferredDNSIP, sizeof m_preferredDNSIP},
    };
    // A missing attribute gives null, for which copyCut leaves the field as it was.
    for (const auto& t : texts)
        copyCut(t.field, t.size, e.Attribute(t.name));
    if (const char* v = e.Attribute("DeviceType"))
        m_deviceType = readInt(v);
    if (const char* v = e.Attribute("ControlPort"))
        m_controlPort = static_cast<std::uint16_t>(readInt(v));
    return true;
}

// ---------------------------------------------------------------------------
// CameraDeviceXmlDoc

CameraDeviceXmlDoc::CameraDeviceXmlDoc() : m_document(std::make_unique<TiXmlDocument>()) {}

CameraDeviceXmlDoc::~CameraDeviceXmlDoc() = default;

// ---------------------------------------------------------------------------
// DeviceBaseInfoCommand

DeviceBaseInfoCommand::DeviceBaseInfoCommand()
{
    setCommandType(older::kDeviceBaseInfoCommandType);
}

DeviceBaseInfoCommand::~DeviceBaseInfoCommand() = default;

int DeviceBaseInfoCommand::encode(ByteBuffer& out)
{
    // A fresh document each time, so nothing from an earlier encode remains; a failed toXml is
    // reported as kErrNoMemory, and encodeTextBody frames the text.
    DeviceBaseInfoXmlDoc doc;
    doc.setRecord(m_baseInfo);
    if (!doc.toXml())
        return older::kErrNoMemory;
    return encodeTextBody(out, doc.getXmlText());
}

int DeviceBaseInfoCommand::decode(ByteBuffer& in)
{
    std::string text;
    // decodeTextBody checks the head's type and gives back the body text; its error code is passed
    // on unchanged.
    const int rc = decodeTextBody(in, older::kDeviceBaseInfoCommandType, text);
    if (rc != 0)
        return rc;
    // The document starts from a default record, so missing attributes take fromXml's defaults and
    // a missing Version keeps the default record's version.
    DeviceBaseInfoXmlDoc doc;
    doc.setXmlText(text);
    if (!doc.fromXml())
        return older::kErrCommandBody;
    // m_baseInfo changes only after the whole XML read has succeeded.
    m_baseInfo = doc.record();
    return 0;
}

// ---------------------------------------------------------------------------
// MulticastCommand

MulticastCommand::MulticastCommand()
{
    setCommandType(older::kMulticastCommandType);
}

MulticastCommand::~MulticastCommand() = default;

int MulticastCommand::encode(ByteBuffer& out)
{
    // The document has the same array widths as m_info, so no field is refused or cut on the way
    // in.
    MulticastDeviceInfoXmlDoc doc;
    doc.setDeviceID(m_info.getDeviceID());
    doc.setDeviceType(m_info.getDeviceType());
    doc.setManufacturerName(m_info.getManufacturerName());
    doc.setProductModel(m_info.getProductModel());
    doc.setMACAddress(m_info.getMACAddress());
    doc.setBarCode(m_info.getBarCode());
    doc.setHardwareVer(m_info.getHardwareVer());
    doc.setSoftwareVer(m_info.getSoftwareVer());
    doc.setDeviceIP(m_info.getDeviceIP());
    doc.setSubnetMask(m_info.getSubnetMask());
    doc.setGateway(m_info.getGateway());
    doc.setPreferredDNSIP(m_info.getPreferredDNSIP());
    doc.setControlPort(m_info.getControlPort());
    if (!doc.toXml())
        return older::kErrNoMemory;
    return encodeTextBody(out, doc.getXmlText());
}

int MulticastCommand::decode(ByteBuffer& in)
{
    std::string text;
    const int rc = decodeTextBody(in, older::kMulticastCommandType, text);
    if (rc != 0)
        return rc;
    // A fresh document: attributes absent from the text leave its zeroed fields, so they decode as
    // empty text or 0, not as m_info's earlier values.
    MulticastDeviceInfoXmlDoc doc;
    doc.setXmlText(text);
    if (!doc.fromXml())
        return older::kErrCommandBody;
    // Assigns only the document's MulticastDeviceInfo part, copying the thirteen fields.
    m_info = doc;
    return 0;
}
