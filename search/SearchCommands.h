#pragma once
// Shared pieces of the search commands of the device command protocol:
// reading replies and taking records out of them. Requests are built with
// appendBodyCopy and framed with encodeSdkRequest (CommandBody.h).

#include <cstddef>
#include <cstdint>

#include "SafePointer.h"

class CommandParam;
class DeviceSummaryInfo;

namespace search {

// Command ids of the search roads.
inline constexpr int kCmdDiscovery = 30539;
inline constexpr int kCmdRangeSearch = 30541;
inline constexpr int kCmdRangeSearchReply = 30542;
inline constexpr int kCmdSetNetwork = 32506;
inline constexpr int kCmdSetNetworkReply = 32505;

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

} // namespace search
