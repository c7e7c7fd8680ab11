#pragma once
// What a simulated device of the command protocol says about itself when it
// is searched: the "DeviceSummaryInfo" record of a search answer, written
// with the simulator's own XML writer (attributes in the record's order).

#include <cstdint>
#include <string>

#include "SimCommandWire.h"

namespace sim {

// Command ids of the search roads.
inline constexpr std::int32_t kCmdDiscovery = 30539;
// The searcher takes any message that carries a device record; the devices
// answer discovery with this id.
inline constexpr std::int32_t kCmdDiscoveryReply = 30540;
inline constexpr std::int32_t kCmdRangeSearch = 30541;
inline constexpr std::int32_t kCmdRangeSearchReply = 30542;
inline constexpr std::int32_t kCmdSetNetwork = 32506;
inline constexpr std::int32_t kCmdSetNetworkReply = 32505;

// Group and ports of multicast discovery and set-network.
inline constexpr const char* kSearchGroup = "234.5.6.7";
inline constexpr std::uint16_t kSearchRequestPort = 31001;
inline constexpr std::uint16_t kSearchReplyPort = 31002;

struct SimDeviceSummary
{
    std::string deviceId = "SIM-0001";
    std::int32_t deviceType = 1;
    std::string deviceName = "sim camera";
    std::string deviceIp;
    std::uint16_t devicePort = 30001;
    std::string mac = "00:11:22:33:44:55";
    std::string manufacturerName = "SimMaker";
    std::string manufacturerId = "7";
    std::string productModel = "SIM-IPC-1";
    std::string serialNumber = "SN0001";
    std::string softwareVersion = "V2.1.0";
    std::string hardwareVersion = "HW1.0";

    bool operator==(const SimDeviceSummary& other) const = default;
};

// The "DeviceSummaryInfo" element of a device.
XmlElement summaryElement(const SimDeviceSummary& summary);

// A whole search answer: the head (body type 1, flags off, the given
// command, sequence and session) and a body holding the summary.
Bytes summaryAnswer(std::int32_t commandId, std::uint16_t sequence, std::int32_t sessionId,
                    const SimDeviceSummary& summary);

} // namespace sim
