/*
 * Builds the datagrams of the older protocol and reads its configure command with the Writer and
 * Reader from SimWire. Every outgoing message goes through olderPacket, which wraps a body in the
 * 24-byte transport head and the 76-byte command head. Announcements choose their body by type:
 * binary for 16, and zero-terminated XML text for 20 and 23. parseOlderConfigure checks the heads
 * in order and names the first check that fails in why.
 */
#include "OlderMessages.h"

namespace sim {

Bytes olderPacket(std::uint32_t commandType, const Bytes& body)
{
    // The usual form: the body length field equals the real body size.
    return olderPacket(commandType, body, static_cast<std::uint32_t>(body.size()));
}

Bytes olderPacket(std::uint32_t commandType, const Bytes& body, std::uint32_t bodyLengthField)
{
    Writer w;
    // Payload counts everything after the transport head: 76 command-head bytes plus the body. For
    // example, a type 16 announcement gives 76 + 210 = 286.
    const std::uint32_t payload = 76 + static_cast<std::uint32_t>(body.size());
    // Transport head: 1+1+4+4+1+4+2+3 = 20 bytes, and the payload length brings it to 24.
    w.u8(0xFF).u8(1).u32(1).u32(1).u8(0).u32(0).u16(0).zeros(3).u32(payload);
    // Command head: 4+1+64+1+2+4 = 76 bytes. Its last field differs from the real body size only
    // when the three-argument form is called with another value.
    w.u32(commandType).u8(1).zeros(64).u8(0).zeros(2).u32(bodyLengthField);
    w.raw(body);
    return w.take();
}

Bytes olderBroadcastBody(const OlderDeviceInfo& info)
{
    Writer w;
    // Field widths add up to 210 bytes: 32+32+4+32+12+16+16+12+2+2+2+48.
    w.text(info.deviceId, 32)
        .text(info.manufacturerId, 32)
        .i32(info.deviceType)
        .text(info.manufacturerName, 32)
        .u32(1).u32(1).u32(1)
        .text(info.hardwareVer, 16)
        .text(info.softwareVer, 16)
        .u32(1).u32(1).u32(1)
        .u16(info.controlPort)
        .u16(0)
        .u16(info.httpPort)
        .text(info.ip, 48);
    return w.take();
}

// Apostrophes pass through unchanged; every attribute built here is wrapped in double quotes.
std::string xmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// Appends name="value" with a leading space, so calls chain straight after the element name.
void attr(std::string& s, const char* name, const std::string& value)
{
    s += ' ';
    s += name;
    s += "=\"";
    s += xmlEscape(value);
    s += '"';
}

// Numbers take the same path through their decimal text, so 30001 becomes "30001".
void attr(std::string& s, const char* name, long long value)
{
    attr(s, name, std::to_string(value));
}

} // namespace

// CameraNum and State are always written as 1, whatever the device information says.
std::string olderDeviceBaseInfoXml(const OlderDeviceInfo& info)
{
    std::string s = "<DeviceBaseInfo";
    attr(s, "DeviceID", info.deviceId);
    attr(s, "DeviceName", info.deviceName);
    attr(s, "DeviceType", info.deviceType);
    attr(s, "DeviceIP", info.ip);
    attr(s, "DevicePort", info.controlPort);
    attr(s, "IPProtoVer", info.ipProtoVer);
    attr(s, "ManufacturerId", info.manufacturerId);
    attr(s, "ManufacturerName", info.manufacturerName);
    attr(s, "ProductModel", info.productModel);
    attr(s, "MACAddress", info.macAddress);
    attr(s, "BarCode", info.barCode);
    attr(s, "CameraNum", 1);
    attr(s, "State", 1);
    s += ">\n\t<Version";
    attr(s, "HardwareVer", info.hardwareVer);
    attr(s, "SoftwareVer", info.softwareVer);
    s += " />\n\t<CameraDevcieList />\n</DeviceBaseInfo>\n";
    return s;
}

std::string olderMulticastXml(const OlderDeviceInfo& info)
{
    std::string s = "<DeviceInfo";
    attr(s, "DeviceID", info.deviceId);
    attr(s, "DeviceType", info.deviceType);
    attr(s, "ManufacturerName", info.manufacturerName);
    attr(s, "ProductModel", info.productModel);
    attr(s, "MACAddress", info.macAddress);
    attr(s, "BarCode", info.barCode);
    attr(s, "HardwareVer", info.hardwareVer);
    attr(s, "SoftwareVer", info.softwareVer);
    attr(s, "DeviceIP", info.ip);
    attr(s, "SubnetMask", info.subnetMask);
    attr(s, "Gateway", info.gateway);
    attr(s, "PreferredDNSIP", info.primaryDns);
    attr(s, "ControlPort", info.controlPort);
    s += " />\n";
    return s;
}

namespace {

// The XML travels with a terminating zero byte, so the body is one byte longer than the text.
Bytes textBody(const std::string& xml)
{
    Bytes b(xml.begin(), xml.end());
    b.push_back(0);
    return b;
}

} // namespace

// Any other type gives an empty result, which OlderAnnouncer::announce treats as not sent.
Bytes olderAnnouncement(int commandType, const OlderDeviceInfo& info)
{
    switch (commandType) {
    case 16: return olderPacket(16, olderBroadcastBody(info));
    case 20: return olderPacket(20, textBody(olderDeviceBaseInfoXml(info)));
    case 23: return olderPacket(23, textBody(olderMulticastXml(info)));
    default: return {};
    }
}

// The body is three 32-bit fields, 12 bytes, so the payload length field is 88.
Bytes olderResponse(std::int32_t requestId, std::int32_t succeedFlag, std::int32_t errorNo)
{
    Writer body;
    body.i32(requestId).i32(succeedFlag).i32(errorNo);
    return olderPacket(5, body.bytes());
}

bool parseOlderConfigure(const Bytes& d, OlderConfigureRequest& out, std::string& why)
{
    Reader r(d);
    if (r.u8() != 0xFF) {
        why = "transport mark";
        return false;
    }
    // Skips the rest of the transport head; the payload length sits at offset 20.
    r.skip(19);
    const std::uint32_t payload = r.u32();
    // Payload must equal the bytes after the transport head. The ok check comes first, so a reader
    // that ran out of bytes fails here before the sizes are compared.
    if (!r.ok() || payload != d.size() - 24) {
        why = "payload length";
        return false;
    }
    out.commandType = r.u32();
    // Skips the command head's fixed bytes: 1, 64 zeros, 1 and 2, to reach the body length.
    r.skip(1 + 64 + 1 + 2);
    out.bodyLength = r.u32();
    if (!r.ok() || out.commandType != 401) {
        why = "command type";
        return false;
    }
    // The body must match the payload and be exactly 403 bytes, the sum of the fields read below.
    // For example, a 503-byte datagram has payload 479 and body 403.
    if (out.bodyLength != payload - 76 || out.bodyLength != 403) {
        why = "body length";
        return false;
    }
    out.paramDeviceId = r.text(32);
    out.paramDeviceType = r.i32();
    out.cameraId = r.i32();
    out.comId = r.i32();
    out.alarmInId = r.i32();
    out.alarmOutId = r.i32();
    out.paramIpProtoVer = r.i32();
    out.imageFormatId = r.i32();
    for (int i = 0; i < 3; ++i) {
        out.reserveLen[i] = r.i32();
        out.reserveBuf[i] = r.raw(8);
    }
    for (int i = 0; i < 3; ++i)
        out.reserveValue[i] = r.i32();
    out.operatorType = r.u8();
    out.configType = r.u16();
    out.deviceId = r.text(32);
    out.netId = r.u32();
    out.dhcp = r.u8();
    out.ip = r.text(48);
    out.subnetMask = r.text(48);
    out.gateway = r.text(48);
    out.autoDns = r.u8();
    out.primaryDns = r.text(48);
    out.spareDns = r.text(48);
    out.controlPort = r.u16();
    out.registerPort = r.u16();
    out.httpPort = r.u16();
    out.ipProtoVer = r.u32();
    out.adapterType = r.u32();
    // Reading must end exactly at the end of the datagram, with nothing short and nothing left
    // over.
    if (!r.ok() || r.remaining() != 0) {
        why = "body size";
        return false;
    }
    return true;
}

} // namespace sim
