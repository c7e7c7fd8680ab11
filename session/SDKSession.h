#pragma once
// SDKSession: one logged-in TCP connection to a device.
//
// `request` sends a command with a list of records as its body and waits for
// the one reply that belongs to it: the reply carries the request's sequence
// number and the session's token in its head. Packets of other requests (a
// late reply to an earlier request that timed out, a packet of another
// session) are skipped, at most `foreignReplyLimit` of them per request.
//
// A request holds the session's mutex from the send to the last wait, so the
// heartbeat thread and the caller's thread never interleave on the
// connection. The fields that both threads touch without that mutex (token,
// heartbeat counters and times, the request time-out) are atomic.
//
// Time bounds: every packet is waited for at most the request time-out, the
// whole packet (head and body) within it, however slowly its bytes come; a
// request waits for at most foreignReplyLimit + 1 packets.
//
// Results: 0, a transfer code (-4 no transfer or closed, -210/-211 send,
// -212/-213/-402/-2 receive), -233 a packet that cannot be parsed, -234 a
// request that cannot be encoded, -501 an unexpected response, -506 a command
// unknown to the command table, or the device's own result code.

#include <atomic>
#include <cstdint>

#include "CommandBody.h"
#include "DeviceInfoEx.h"
#include "ICommandBodyParser.h"
#include "InetAddr.h"
#include "KVMutex.h"
#include "SafePointer.h"
#include "SessionCodes.h"

class ChannelId;
class EtAdapterType;
class EtResult;
class EtSessionId;
class HostNetwork;
class ITransfer;
class NetId;
class UserParam;
template <class T>
class DomainVectorContainer;

class SDKSession final
{
public:
    SDKSession();
    ~SDKSession();
    SDKSession(const SDKSession&) = delete;
    SDKSession& operator=(const SDKSession&) = delete;

    // Sends `commandId` with `body` and appends the records of its reply to
    // `reply` (earlier contents stay). See the file comment for the results.
    int request(int commandId, const CommandBodyList& body, CommandBodyList& reply);

    // Closes the transfer's socket (under the mutex). A request under way
    // ends (with -4) once the packet it waits for has come or timed out, so
    // close waits at most one request time-out for it. The session stays
    // usable as a shell: later requests get -4.
    int close();

    // Replaces the transfer (under the mutex); the same object changes nothing.
    void setTransfer(const SafePointer<ITransfer>& transfer);
    SafePointer<ITransfer> getTransfer();

    // Copies the target; its connect address is worked out here, once.
    void setDeviceInfo(const DeviceInfoEx& info);
    DeviceInfoEx getDeviceInfo();

    void setRequestTimeout(int ms) { m_requestTimeoutMs.store(ms); }
    int getRequestTimeout() const { return m_requestTimeoutMs.load(); }
    void setForeignReplyLimit(std::uint32_t limit) { m_foreignReplyLimit.store(limit); }
    std::uint32_t getForeignReplyLimit() const { return m_foreignReplyLimit.load(); }
    void setSessionToken(std::int32_t token) { m_sessionToken.store(token); }
    std::int32_t getSessionToken() const { return m_sessionToken.load(); }
    void setHeartbeatFailures(std::uint32_t n) { m_heartbeatFailures.store(n); }
    std::uint32_t getHeartbeatFailures() const { return m_heartbeatFailures.load(); }
    void setLastHeartbeatTime(std::uint32_t seconds) { m_lastHeartbeatTime.store(seconds); }
    std::uint32_t getLastHeartbeatTime() const { return m_lastHeartbeatTime.load(); }

private:
    int send(int commandId, std::uint16_t sequence, const CommandBodyList& body);

    SafePointer<ITransfer> m_transfer;
    DeviceInfoEx m_deviceInfo;
    InetAddr m_connectAddr;
    std::atomic<int> m_requestTimeoutMs{kvsession::kDefaultRequestTimeoutMs};
    std::atomic<std::uint32_t> m_foreignReplyLimit{kvsession::kDefaultForeignReplyLimit};
    std::atomic<std::int32_t> m_sessionToken{0};
    KVMutex m_mutex;
    std::atomic<std::uint32_t> m_heartbeatFailures{0};
    std::atomic<std::uint32_t> m_lastHeartbeatTime{0};
    // Calls of close waiting for the mutex.
    std::atomic<int> m_closesWaiting{0};
};

// ---- body lists ------------------------------------------------------------

// Appends a new heap copy of the record to the body list.
void appendBodyRecord(const UserParam& record, CommandBodyList& body);
void appendBodyRecord(const EtSessionId& record, CommandBodyList& body);
void appendBodyRecord(const ChannelId& record, CommandBodyList& body);
void appendBodyRecord(const NetId& record, CommandBodyList& body);
void appendBodyRecord(const EtAdapterType& record, CommandBodyList& body);
void appendBodyRecord(const DomainVectorContainer<HostNetwork>& record, CommandBodyList& body);

// findBodyDomain (the first record of a type) comes from CommandBody.h.

// Assigns the value of the first record of the list with the type id of
// `record` to it; false when there is none.
bool copyBodyDomain(const CommandBodyList& reply, EtSessionId& record);
bool copyBodyDomain(const CommandBodyList& reply, EtResult& record);

// session->request, or -4 for an empty session.
int requestOn(const SafePointer<SDKSession>& session, int commandId, const CommandBodyList& body,
              CommandBodyList& reply);

// Sends a body of one copy of `param` and copies the reply's record of the
// type of `reply` into it: the request's error, -501 when the reply holds no
// such record, -4 for an empty session, else 0.
int requestWithReply(const SafePointer<SDKSession>& session, int commandId, const UserParam& param,
                     EtSessionId& reply);
// Sends a body of one copy of the record; the request's result (the reply's
// records are dropped); -4 for an empty session.
int requestNoReply(const SafePointer<SDKSession>& session, int commandId, const UserParam& record);
int requestNoReply(const SafePointer<SDKSession>& session, int commandId, const EtSessionId& record);
