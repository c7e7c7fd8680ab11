/*
 * Encodes and decodes the older protocol's configure commands. DeviceParam holds a device's
 * identity, component ids and three numbered reserve slots, and converts itself to and from a
 * fixed binary block. In binary form, ConfigureCommand writes a head followed by that block, an
 * operator byte and a u16 config type. In XML form it writes a zero-terminated text of the same
 * fields, and configureBodyOffset tells where the part behind it starts.
 * ConfigureHostNetworkCommand appends a fixed host network block at that offset, so its encode and
 * decode run the configure steps first. ResponseCommand carries a request id, a success flag and
 * an error number.
 */
#include "OlderConfigure.h"

#include <cstring>

#include "DomainXmlNode.h"
#include "FixedText.h"
#include "OlderWire.h"

using namespace older_wire;
using fixed_text::copyCut;

namespace {

// Reserve slots are numbered 1 to 3 in the public calls and map to array index which − 1; for any
// other number the getters give null or 0 and the setters change nothing.
bool validIndex(int which)
{
    return which >= 1 && which <= 3;
}

} // namespace

// ---------------------------------------------------------------------------
// DeviceParam

DeviceParam::DeviceParam()
    : m_deviceId{}
    , m_requestDeviceId{}
    , m_deviceType(0)
    , m_cameraId(0)
    , m_comId(0)
    , m_alarmInId(0)
    , m_alarmOutId(0)
    , m_ipProtoVer(0)
    , m_imageFormatId(0)
    , m_reserveBuf{}
    , m_reserveBufLen{0, 0, 0}
    , m_reserveValue{0, 0, 0}
{
}

// Text longer than the field is cut, not refused.
bool DeviceParam::setDeviceId(const char* id) { return copyCut(m_deviceId, id); }
bool DeviceParam::setRequestDeviceId(const char* id) { return copyCut(m_requestDeviceId, id); }

bool DeviceParam::setReserveBuf(int which, const void* data, int count)
{
    // A slot outside 1..3, null data or a negative count fails and leaves the slot unchanged; a
    // count above kReserveSize is cut to it.
    if (!validIndex(which) || data == nullptr || count < 0)
        return false;
    if (count > kReserveSize)
        count = kReserveSize;
    unsigned char* buf = m_reserveBuf[which - 1];
    // The whole slot is zeroed first, so every byte past `count` is zero: encode writes the full
    // slot, and reserveText stops at the first zero byte.
    std::memset(buf, 0, kReserveSize);
    std::memcpy(buf, data, static_cast<std::size_t>(count));
    m_reserveBufLen[which - 1] = count;
    return true;
}

const unsigned char* DeviceParam::getReserveBuf(int which) const
{
    return validIndex(which) ? m_reserveBuf[which - 1] : nullptr;
}

int DeviceParam::getReserveBufLen(int which) const
{
    return validIndex(which) ? m_reserveBufLen[which - 1] : 0;
}

void DeviceParam::setReserveValue(int which, int v)
{
    if (validIndex(which))
        m_reserveValue[which - 1] = v;
}

int DeviceParam::getReserveValue(int which) const
{
    return validIndex(which) ? m_reserveValue[which - 1] : 0;
}

bool DeviceParam::encode(ByteBuffer& out) const
{
    // Capacity is checked against the whole block before the first append; any later append
    // failing stops the chain and returns false.
    if (out.capacity() < static_cast<std::uint32_t>(kWireSize))
        return false;
    bool ok = out.append(m_deviceId, 32) && appendI32(out, m_deviceType) && appendI32(out, m_cameraId)
           && appendI32(out, m_comId) && appendI32(out, m_alarmInId) && appendI32(out, m_alarmOutId)
           && appendI32(out, m_ipProtoVer) && appendI32(out, m_imageFormatId);
    // Each slot is written as its int32 length followed by all kReserveSize bytes, whatever that
    // length is; the three reserve values follow after all slots.
    for (int i = 0; ok && i < 3; ++i)
        ok = appendI32(out, m_reserveBufLen[i]) && out.append(m_reserveBuf[i], kReserveSize);
    for (int i = 0; ok && i < 3; ++i)
        ok = appendI32(out, m_reserveValue[i]);
    return ok;
}

bool DeviceParam::decode(const unsigned char* p)
{
    if (p == nullptr)
        return false;
    // The 32 id bytes are copied into a zeroed local buffer and handed to setDeviceId; if the id
    // is refused, the decode fails before any other field changes.
    char id[kIdSize] = {};
    std::memcpy(id, p, 32);
    if (!setDeviceId(id))
        return false;
    // Seven int32 fields at 32 to 56, four bytes apart.
    m_deviceType = readI32(p + 32);
    m_cameraId = readI32(p + 36);
    m_comId = readI32(p + 40);
    m_alarmInId = readI32(p + 44);
    m_alarmOutId = readI32(p + 48);
    m_ipProtoVer = readI32(p + 52);
    m_imageFormatId = readI32(p + 56);
    for (int i = 0; i < 3; ++i) {
        // Slots start at 60, 72 and 84, each an int32 length and then the slot's bytes. A negative
        // length fails the decode after the earlier fields and slots have already been set; a
        // length above kReserveSize is cut by setReserveBuf.
        const unsigned char* block = p + 60 + 12 * i;
        if (!setReserveBuf(i + 1, block + 4, readI32(block)))
            return false;
    }
    for (int i = 0; i < 3; ++i)
        m_reserveValue[i] = readI32(p + 96 + 4 * i);
    return true;
}

// ---------------------------------------------------------------------------
// ConfigureCommand

ConfigureCommand::ConfigureCommand()
    : m_deviceParamLength(DeviceParam::kWireSize)
    , m_operatorType(1)
    , m_configType(0)
    , m_bodyFormat(kBinaryFormat)
{
    // Defaults are binary body format, operator type 1 and config type 0; a subclass sets its own
    // config type.
    setCommandType(older::kConfigureCommandType);
}

ConfigureCommand::~ConfigureCommand() = default;

int ConfigureCommand::encode(ByteBuffer&)
{
    return 0;
}

int ConfigureCommand::decode(ByteBuffer&)
{
    return 0;
}

bool ConfigureCommand::encodeDeviceParam(ByteBuffer& out) const
{
    return m_deviceParam.encode(out);
}

bool ConfigureCommand::decodeDeviceParam(const unsigned char* data)
{
    return m_deviceParam.decode(data);
}

int ConfigureCommand::configureBodyOffset()
{
    // A binary body has a fixed offset; an XML one ends after the head, the text and its zero
    // byte, e.g. a 200-character text gives the head size + 201.
    if (m_bodyFormat == kBinaryFormat)
        return kBinaryBodyOffset;
    // A negative length means it is unknown, and only then is the text built from the current
    // fields; otherwise the length stored by the last encodeConfigure or decodeConfigure is used.
    if (m_xmlTextLength < 0) {
        std::string text;
        buildXml(text);
        m_xmlTextLength = static_cast<int>(text.size());
    }
    return older::kCommandHeadSize + m_xmlTextLength + 1;
}

int ConfigureCommand::encodeConfigure(ByteBuffer& out)
{
    // The buffer must have a block before anything is appended; the head comes first, then the
    // body in the chosen format.
    if (!out.hasBlock())
        return older::kErrNullPointer;
    const int rc = appendHead(out);
    if (rc != 0)
        return rc;
    if (m_bodyFormat == kBinaryFormat) {
        // The DeviceParam block, then one operator byte and the u16 config type.
        const bool ok = encodeDeviceParam(out) && appendU8(out, m_operatorType) && appendU16(out, m_configType);
        return ok ? 0 : older::kErrNoMemory;
    }
    std::string text;
    if (!buildXml(text))
        return older::kErrNoMemory;
    m_xmlTextLength = static_cast<int>(text.size());
    // Appended with its zero byte, which matches the + 1 in configureBodyOffset; the stored length
    // lets later offset queries skip rebuilding the text.
    if (!out.append(text.c_str(), static_cast<std::uint32_t>(text.size() + 1)))
        return older::kErrNoMemory;
    return 0;
}

int ConfigureCommand::decodeConfigure(ByteBuffer& in)
{
    if (!in.hasBlock())
        return older::kErrNullPointer;
    const int rc = decodeHeadOf(in, older::kConfigureCommandType);
    if (rc != 0)
        return rc;
    if (m_bodyFormat == kBinaryFormat) {
        // The whole binary configure body must have arrived, otherwise the head is reported as the
        // error.
        if (in.length() < static_cast<std::uint32_t>(kBinaryBodyOffset))
            return older::kErrCommandHead;
        const unsigned char* body = in.at(older::kCommandHeadSize);
        if (body == nullptr || !decodeDeviceParam(body))
            return older::kErrCommandBody;
        // The operator byte and the config type sit right behind the DeviceParam block, in that
        // order.
        m_operatorType = body[DeviceParam::kWireSize];
        m_configType = readU16(body + DeviceParam::kWireSize + 1);
        return 0;
    }
    // XML form: the zero-terminated text behind the head, never read past
    // the bytes that arrived.
    const unsigned char* body = in.at(older::kCommandHeadSize);
    if (body == nullptr)
        return older::kErrCommandHead;
    const std::size_t avail = in.length() - older::kCommandHeadSize;
    const std::string text(reinterpret_cast<const char*>(body),
                           ::strnlen(reinterpret_cast<const char*>(body), avail));
    // Text that does not parse is reported as a head error, not a body error.
    if (!parseXml(text))
        return older::kErrCommandHead;
    // Stored so that configureBodyOffset finds the part behind this text without rebuilding it.
    m_xmlTextLength = static_cast<int>(text.size());
    return 0;
}

namespace {

// The slot's bytes up to its first zero byte, at most kReserveSize of them.
std::string reserveText(const unsigned char* buf)
{
    return std::string(reinterpret_cast<const char*>(buf),
                       ::strnlen(reinterpret_cast<const char*>(buf), DeviceParam::kReserveSize));
}

} // namespace

bool ConfigureCommand::buildXml(std::string& text) const
{
    // Root ConfigureCommand carries OperatorType and ConfigType; one DeviceParam child carries the
    // param fields.
    SafePointer<DomainXmlNode> root(new DomainXmlNode("ConfigureCommand"));
    root->setProperty("OperatorType", static_cast<int>(m_operatorType));
    root->setProperty("ConfigType", static_cast<int>(m_configType));
    SafePointer<DomainXmlNode> param(new DomainXmlNode("DeviceParam"));
    const DeviceParam& p = m_deviceParam;
    param->setProperty("DeviceId", p.getDeviceId());
    param->setProperty("RequestDeviceId", p.getRequestDeviceId());
    param->setProperty("DeviceType", p.getDeviceType());
    param->setProperty("CameraId", p.getCameraId());
    param->setProperty("ComId", p.getComId());
    param->setProperty("AlarmInId", p.getAlarmInId());
    param->setProperty("AlarmOutId", p.getAlarmOutId());
    param->setProperty("IPProtoVer", p.getIPProtoVer());
    param->setProperty("ImageFormatId", p.getImageFormatId());
    static const char* const kBufNames[3] = {"ReserveBuf1", "ReserveBuf2", "ReserveBuf3"};
    static const char* const kLenNames[3] = {"ReserveBuf1Len", "ReserveBuf2Len", "ReserveBuf3Len"};
    // Each slot is written as its text plus its stored length in a separate attribute; parseXml
    // reads only the text, so a slot read back takes the text's size as its length.
    for (int i = 1; i <= 3; ++i) {
        param->setProperty(kBufNames[i - 1], reserveText(p.getReserveBuf(i)));
        param->setProperty(kLenNames[i - 1], p.getReserveBufLen(i));
    }
    param->setProperty("ReserveValue1", p.getReserveValue(1));
    param->setProperty("ReserveValue2", p.getReserveValue(2));
    param->setProperty("ReserveValue3", p.getReserveValue(3));
    root->addChild(param);
    return DomainXmlNode::toXmlString(root, text);
}

bool ConfigureCommand::parseXml(const std::string& text)
{
    SafePointer<DomainXmlNode> root;
    // When fromXmlString returns false, the parse ends before any member changes.
    if (!DomainXmlNode::fromXmlString(text, "ConfigureCommand", root))
        return false;
    int value = 0;
    // Each attribute is optional and a missing one keeps the member's current value; present
    // values are cut to the member's width, e.g. OperatorType 300 stores 44.
    if (root->getProperty("OperatorType", value))
        m_operatorType = static_cast<std::uint8_t>(value);
    if (root->getProperty("ConfigType", value))
        m_configType = static_cast<std::uint16_t>(value);
    SafePointer<DomainXmlNode> param;
    // A missing DeviceParam child fails the parse, though OperatorType and ConfigType may already
    // have been set.
    if (!root->getConfigNode("DeviceParam", param))
        return false;
    std::string s;
    if (param->getProperty("DeviceId", s))
        m_deviceParam.setDeviceId(s.c_str());
    if (param->getProperty("RequestDeviceId", s))
        m_deviceParam.setRequestDeviceId(s.c_str());
    // Attribute names paired with the DeviceParam setters that take an int, so one loop reads all
    // of them.
    struct IntField
    {
        const char* name;
        void (DeviceParam::*set)(int);
    };
    static const IntField kInts[] = {
        {"DeviceType", &DeviceParam::setDeviceType},   {"CameraId", &DeviceParam::setCameraId},
        {"ComId", &DeviceParam::setComId},             {"AlarmInId", &DeviceParam::setAlarmInId},
        {"AlarmOutId", &DeviceParam::setAlarmOutId},   {"IPProtoVer", &DeviceParam::setIPProtoVer},
        {"ImageFormatId", &DeviceParam::setImageFormatId},
    };
    for (const auto& f : kInts)
        if (param->getProperty(f.name, value))
            (m_deviceParam.*f.set)(value);
    static const char* const kBufNames[3] = {"ReserveBuf1", "ReserveBuf2", "ReserveBuf3"};
    for (int i = 1; i <= 3; ++i)
        if (param->getProperty(kBufNames[i - 1], s))
            m_deviceParam.setReserveBuf(i, s.data(), static_cast<int>(s.size()));
    static const char* const kValueNames[3] = {"ReserveValue1", "ReserveValue2", "ReserveValue3"};
    for (int i = 1; i <= 3; ++i)
        if (param->getProperty(kValueNames[i - 1], value))
            m_deviceParam.setReserveValue(i, value);
    return true;
}

// ---------------------------------------------------------------------------
// ConfigureHostNetworkCommand

ConfigureHostNetworkCommand::ConfigureHostNetworkCommand() : m_hostNetworkLength(kHostNetworkSize)
{
    // Fixes the configure type, which decode requires before it reads the host block.
    setConfigType(kConfigTypeHostNetwork);
}

ConfigureHostNetworkCommand::~ConfigureHostNetworkCommand() = default;

int ConfigureHostNetworkCommand::encode(ByteBuffer& out)
{
    // Forces configureBodyOffset to rebuild the XML text, so the offset matches what
    // encodeConfigure is about to write.
    m_xmlTextLength = -1;   // the text of the fields as they are now
    const int offset = configureBodyOffset();
    // One allocation covers the head, the configure part and the host block. The body length
    // counts everything behind the head and is set before encodeConfigure appends the head.
    if (!out.allocate(offset + kHostNetworkSize))
        return older::kErrNoMemory;
    setBodyLength(offset + kHostNetworkSize - older::kCommandHeadSize);
    const int rc = encodeConfigure(out);
    if (rc != 0)
        return rc;
    return encodeHostNetwork(out) ? 0 : older::kErrNoMemory;
}

int ConfigureHostNetworkCommand::decode(ByteBuffer& in)
{
    const int rc = decodeConfigure(in);
    if (rc != 0)
        return rc;
    // Checked after decodeConfigure, so a different config type fails with kErrCommandType even
    // when its bytes decode.
    if (getConfigType() != kConfigTypeHostNetwork)
        return older::kErrCommandType;
    // In XML form this uses the text length decodeConfigure just stored. The host block must fit
    // wholly within the received bytes; it is checked in two steps so the unsigned subtraction
    // cannot wrap.
    const int offset = configureBodyOffset();
    if (in.length() < static_cast<std::uint32_t>(offset)
        || in.length() - static_cast<std::uint32_t>(offset) < static_cast<std::uint32_t>(kHostNetworkSize))
        return older::kErrCommandBody;
    return decodeHostNetwork(in.at(static_cast<std::uint32_t>(offset))) ? 0 : older::kErrCommandBody;
}

bool ConfigureHostNetworkCommand::encodeHostNetwork(ByteBuffer& out) const
{
    if (out.capacity() < static_cast<std::uint32_t>(kHostNetworkSize))
        return false;
    const DeviceNetwork& n = m_deviceNetwork;
    // Layout: a 32-byte id at 0, int32 net id at 32, the IP flag at 36, then address, mask and
    // gateway at 48 bytes each from 37. The DNS flag is at 181, the two DNS addresses from 182,
    // three u16 ports from 278, then IPProtoVer and adapter type, ending at 292.
    return out.append(n.getDeviceId(), 32) && appendI32(out, n.getNetId())
        && appendU8(out, n.getAutoGetIpFlag() ? 1 : 0) && out.append(n.getLocalIp(), 48)
        && out.append(n.getLocalSubnetMask(), 48) && out.append(n.getGateway(), 48)
        && appendU8(out, n.getAutoGetDNSFlag() ? 1 : 0) && out.append(n.getPrimaryDNSIp(), 48)
        && out.append(n.getSpareDNSIp(), 48) && appendU16(out, n.getControlPort())
        && appendU16(out, n.getRegisterPort()) && appendU16(out, n.getHttpPort())
        && appendI32(out, n.getIPProtoVer()) && appendI32(out, n.getAdapterType());
}

bool ConfigureHostNetworkCommand::decodeHostNetwork(const unsigned char* p)
{
    if (p == nullptr)
        return false;
    auto text = [p](int offset, int width) { return readText(p + offset, static_cast<std::size_t>(width)); };
    DeviceNetwork& n = m_deviceNetwork;
    // A refused device id fails the decode before any other field is set.
    if (!n.setDeviceId(text(0, 32).c_str()))
        return false;
    n.setNetId(readI32(p + 32));
    // Any non-zero flag byte reads as true.
    n.setAutoGetIpFlag(p[36] != 0);
    n.setLocalIp(text(37, 48).c_str());
    n.setLocalSubnetMask(text(85, 48).c_str());
    n.setGateway(text(133, 48).c_str());
    n.setAutoGetDNSFlag(p[181] != 0);
    n.setPrimaryDNSIp(text(182, 48).c_str());
    n.setSpareDNSIp(text(230, 48).c_str());
    n.setControlPort(readU16(p + 278));
    n.setRegisterPort(readU16(p + 280));
    n.setHttpPort(readU16(p + 282));
    n.setIPProtoVer(readI32(p + 284));
    n.setAdapterType(readI32(p + 288));
    return true;
}

// ---------------------------------------------------------------------------
// ResponseCommand

ResponseCommand::ResponseCommand()
    : m_minBodyLength(kBodySize)
    , m_requestId(0)
    , m_succeedFlag(0)
    , m_errorNo(0)
{
    setCommandType(older::kResponseCommandType);
}

ResponseCommand::~ResponseCommand() = default;

int ResponseCommand::encode(ByteBuffer& out)
{
    // The body is a fixed kBodySize; the three int32 values go behind the head that beginEncode
    // writes.
    const int rc = beginEncode(out, kBodySize);
    if (rc != 0)
        return rc;
    const bool ok = appendI32(out, m_requestId) && appendI32(out, m_succeedFlag) && appendI32(out, m_errorNo);
    return ok ? 0 : older::kErrNoMemory;
}

int ResponseCommand::decode(ByteBuffer& in)
{
    const int rc = decodeHeadOf(in, older::kResponseCommandType);
    if (rc != 0)
        return rc;
    // Datagrams longer than kMaxLength are rejected before the body checks.
    if (in.length() > kMaxLength)
        return older::kErrCommandBody;
    if (!bodyMatches(in) || getBodyLength() < m_minBodyLength)
        return older::kErrCommandBody;
    // Request id, success flag and error number are read at body offsets 0, 4 and 8, after the
    // length checks above.
    const unsigned char* body = in.data() + older::kCommandHeadSize;
    m_requestId = readI32(body);
    m_succeedFlag = readI32(body + 4);
    m_errorNo = readI32(body + 8);
    return 0;
}
