#pragma once
// Messages of the older binary protocol as a device writes and reads them,
// built and parsed with the simulator's own writer and reader.
//
// Datagram: 24-byte transport head (0xFF, 1, u32 1, u32 1, 0, u32 0, u16 0,
// 3 zero bytes, u32 payload length), then a 76-byte command head (u32 type,
// 1, 64 zero bytes, 0, 2 zero bytes, u32 body length), then the body.

#include <cstdint>
#include <string>

#include "SimWire.h"

namespace sim {

// What a simulated older device says about itself.
struct OlderDeviceInfo
{
    std::string deviceId = "SIMOLD0001";
    std::string deviceName = "sim-older";
    std::int32_t deviceType = 1;
    std::string manufacturerId = "M01";
    std::string manufacturerName = "SimMaker";
    std::string productModel = "SIM-OLD-1";
    std::string macAddress = "02:00:00:00:00:01";
    std::string barCode = "BC0001";
    std::string hardwareVer = "HW1.0";
    std::string softwareVer = "V1.0.0";
    std::string ip;
    std::string subnetMask = "255.255.255.0";
    std::string gateway;
    std::string primaryDns;
    std::string spareDns;
    std::uint16_t controlPort = 30001;
    std::uint16_t httpPort = 80;
    std::int32_t ipProtoVer = 1;
};

constexpr const char* kOlderGroup = "234.5.6.7";
constexpr const char* kOlderGroupIPv6 = "ff12::1";
constexpr std::uint16_t kOlderAnnouncePort = 30003;
constexpr std::uint16_t kOlderConfigurePort = 31001;
constexpr std::uint16_t kOlderResponsePort = 31002;

// Transport head + command head + body.
Bytes olderPacket(std::uint32_t commandType, const Bytes& body);
// The same with the command head's body length given explicitly (for
// malformed messages).
Bytes olderPacket(std::uint32_t commandType, const Bytes& body, std::uint32_t bodyLengthField);

// Announcement bodies and whole datagrams.
Bytes olderBroadcastBody(const OlderDeviceInfo& info);        // type 16, 210 bytes
std::string olderDeviceBaseInfoXml(const OlderDeviceInfo& info);  // type 20
std::string olderMulticastXml(const OlderDeviceInfo& info);   // type 23
Bytes olderAnnouncement(int commandType, const OlderDeviceInfo& info);

// Response (type 5): RequestId, SucceedFlag, ErrorNo.
Bytes olderResponse(std::int32_t requestId, std::int32_t succeedFlag, std::int32_t errorNo);

// A configure command (type 401) as the device reads it.
struct OlderConfigureRequest
{
    std::uint32_t commandType = 0;
    std::uint32_t bodyLength = 0;
    // parameter block
    std::string paramDeviceId;
    std::int32_t paramDeviceType = 0, cameraId = 0, comId = 0, alarmInId = 0, alarmOutId = 0;
    std::int32_t paramIpProtoVer = 0, imageFormatId = 0;
    std::int32_t reserveLen[3] = {0, 0, 0};
    Bytes reserveBuf[3];
    std::int32_t reserveValue[3] = {0, 0, 0};
    std::uint8_t operatorType = 0;
    std::uint16_t configType = 0;
    // host-network record
    std::string deviceId;
    std::uint32_t netId = 0;
    std::uint8_t dhcp = 0;
    std::string ip, subnetMask, gateway;
    std::uint8_t autoDns = 0;
    std::string primaryDns, spareDns;
    std::uint16_t controlPort = 0, registerPort = 0, httpPort = 0;
    std::uint32_t ipProtoVer = 0, adapterType = 0;
};

// Reads a whole configure datagram; false with a reason when any head field
// or size is wrong.
bool parseOlderConfigure(const Bytes& datagram, OlderConfigureRequest& out, std::string& why);

// Escapes a text for an XML attribute value.
std::string xmlEscape(const std::string& text);

} // namespace sim
