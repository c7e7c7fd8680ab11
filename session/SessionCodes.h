#pragma once
// Command ids, error codes and time-outs of the session road.

#include <cstdint>

namespace kvsession
{
// Commands (the replies come from the command table).
inline constexpr int kCmdLogin = 11001;            // reply 11002
inline constexpr int kCmdLogout = 11003;           // reply 10000
inline constexpr int kCmdHeartbeat = 11007;        // reply 10000
inline constexpr int kCmdGetHostNetworkList = 32504;   // reply 32505
inline constexpr int kCmdSetHostNetworkList = 32506;   // reply 10000

// Error codes produced by the session layer itself (the transfers and the
// device add their own, which pass through unchanged).
inline constexpr int kOk = 0;
inline constexpr int kErrInvalidHandle = -3;       // no session with that id
inline constexpr int kErrNullPointer = -4;         // no transfer / no session attached
inline constexpr int kErrBodyOverLimit = -10;      // a received body is over the body limits ("Data length was incorrect.")
inline constexpr int kErrParsePacket = -233;       // a received packet cannot be parsed
inline constexpr int kErrCreatePacket = -234;      // the request cannot be encoded
inline constexpr int kErrUnexpectedResponse = -501;
inline constexpr int kErrNotSupported = -506;      // request command unknown to the table
inline constexpr int kErrScramble = -663;          // credentials could not be scrambled

// Time-outs and limits.
inline constexpr int kDefaultRequestTimeoutMs = 5000;
inline constexpr int kSendTimeoutMs = 3000;
inline constexpr int kConnectTimeoutMs = 3000;
inline constexpr std::uint32_t kDefaultForeignReplyLimit = 3;

// Heartbeat: a session is due after more than 60 s, closed after 3 failures
// in a row; the thread runs a round, then pauses five steps of one second.
inline constexpr std::uint32_t kHeartbeatIdleSeconds = 60;
inline constexpr std::uint32_t kHeartbeatFailureLimit = 3;
inline constexpr int kHeartbeatInterval = 5;

// Fixed values of the adapter-list requests.
inline constexpr int kDefaultChannelId = -1;
inline constexpr int kAllNetIds = -1;
inline constexpr int kAdapterTypeEthernet = 1;
} // namespace kvsession
