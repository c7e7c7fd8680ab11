#pragma once
// Shared pieces of the search commands of the device command protocol:
// framing a request, taking the device record out of a reply, and the body
// builders of the multicast set-network request.

#include <cstdint>

#include "ICommandBodyParser.h"
#include "SafePointer.h"

class ByteBuffer;
class CommandParam;
class DeviceId;
class DeviceSummaryInfo;
class EtAdapterType;
class EtIPProtoVer;
class HostNetwork;
class User;

namespace search {

// Command ids of the search roads.
inline constexpr int kCmdDiscovery = 30539;
inline constexpr int kCmdRangeSearch = 30541;
inline constexpr int kCmdRangeSearchReply = 30542;
inline constexpr int kCmdSetNetwork = 32506;
inline constexpr int kCmdSetNetworkReply = 32505;

// Frames a request of the command protocol (flags A and B off) into `out`.
bool encodeRequest(int commandId, std::uint16_t sequence, std::int32_t sessionId, const CommandBodyList& body,
                   ByteBuffer& out);

// Parses one received message; false when it does not parse.
bool parseMessage(const std::uint8_t* data, std::size_t length, SafePointer<CommandParam>& command);

// Head fields of a parsed message of the command protocol; false for a
// message of another protocol.
bool messageHead(const SafePointer<CommandParam>& command, std::int32_t& commandId, std::uint16_t& sequence,
                 std::int32_t& sessionId);

// A copy of the first DeviceSummaryInfo (type id 409) of the message's body;
// false when there is none.
bool firstDeviceSummary(const SafePointer<CommandParam>& command, DeviceSummaryInfo& out);

// The result code of the first result record (type id 801) of the body;
// false when the body has none.
bool firstResultCode(const SafePointer<CommandParam>& command, std::int32_t& code);

// Body builders: each appends a new heap copy of its record.
void appendUser(const User& record, CommandBodyList& body);
void appendDeviceId(const DeviceId& record, CommandBodyList& body);
void appendAdapterType(const EtAdapterType& record, CommandBodyList& body);
void appendIPProtoVer(const EtIPProtoVer& record, CommandBodyList& body);
void appendHostNetwork(const HostNetwork& record, CommandBodyList& body);

} // namespace search
