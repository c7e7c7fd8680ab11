#pragma once
// Role of a simulated device: the TCP command session.
//
// It listens on one address (a loopback address, or an address inside a
// network namespace that a test made) and answers, on every connection it
// accepts, the session commands: login 11001 (reply 11002), logout 11003,
// heartbeat 11007 (generic reply 10000), read the adapter list 32504 (reply
// 32505) and write it 32506 (reply 10000). Every message is read with the
// simulator's own head reader and TinyXML, and the credentials are checked by
// descrambling them with the simulator's own RC4 and base64.
//
// The device keeps the adapter list it was given and every request it read
// (for the tests to inspect), and can be scripted to misbehave on the next
// request of a given command: answer with another code, send foreign replies
// first, leave a record out, corrupt the check byte, split the head, answer
// late, stay silent, close the connection, or send its bytes one at a time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "SimCommandWire.h"
#include "SimCredentials.h"
#include "SimTcp.h"

namespace sim {

// Command ids of the session road.
inline constexpr std::int32_t kCmdLogin = 11001;
inline constexpr std::int32_t kCmdLoginReply = 11002;
inline constexpr std::int32_t kCmdLogout = 11003;
inline constexpr std::int32_t kCmdHeartbeat = 11007;
inline constexpr std::int32_t kCmdGetAdapters = 32504;
inline constexpr std::int32_t kCmdGetAdaptersReply = 32505;
inline constexpr std::int32_t kCmdSetAdapters = 32506;
inline constexpr std::int32_t kCmdGenericReply = 10000;

// Result codes the device answers with.
inline constexpr std::int32_t kResultOk = 0;
inline constexpr std::int32_t kResultBadRequest = -502;     // a body the device cannot use
inline constexpr std::int32_t kResultUnsupported = -506;    // a command it does not know
inline constexpr std::int32_t kResultWrongUser = -507;
inline constexpr std::int32_t kResultWrongPassword = -508;
inline constexpr std::int32_t kResultNotLoggedIn = -512;    // unknown session token

// One adapter of the device, as the "HostNetwork" element carries it.
struct SimAdapter
{
    std::int32_t netId = 0;
    std::int32_t workingType = 0;
    bool dhcp = false;
    std::string localIp;
    std::string mask;
    std::string gateway;
    std::string primaryDns;
    std::string spareDns;
    std::int32_t ipProtoVer = 1;

    bool operator==(const SimAdapter& other) const = default;
};

// The "HostNetwork" element of an adapter, attributes in the record's order.
XmlElement adapterElement(const SimAdapter& adapter);
// Reads an adapter; false when an attribute is missing or malformed.
bool readAdapterElement(const XmlElement& element, SimAdapter& adapter);

// A request as the device read it.
struct SimRequest
{
    CommandHead head;
    std::string body;                 // the payload text, byte for byte
    std::vector<XmlElement> records;  // the root's children
    bool bodyParsed = false;
    int connection = 0;               // number of the connection (1, 2, ...)
};

// A scripted misbehaviour for the next request of one command.
struct SessionFault
{
    enum class Kind {
        ReplyCode,       // refuse with `code` as the result (nothing changes)
        Foreign,         // `count` replies of another sequence first, then the reply
        ForeignSession,  // `count` replies of another session id first, then the reply
        DropElement,     // leave the record `element` out of the reply
        WrongCommand,    // the reply carries command id `code`
        BadCheckByte,    // the reply's check byte is wrong
        SplitHead,       // `splitAt` head bytes, a pause of `delayMs`, then the rest
        Delay,           // the reply after `delayMs`
        Silence,         // no reply
        Close,           // close the connection instead of replying
        GarbageBody,     // the reply's body is not XML
        Raw,             // send `raw` instead of the reply
        Trickle,         // the reply as usual (paced by `trickleMs`, below)
    };

    Kind kind = Kind::ReplyCode;
    std::int32_t command = 0;         // the command it applies to; 0: any
    std::int32_t code = 0;
    int count = 1;
    int delayMs = 0;
    std::size_t splitAt = 10;
    std::string element;
    Bytes raw;
    // Above 0 (any kind): every byte that the fault sends goes out alone,
    // this many milliseconds after the one before it; a device that stops
    // ends the trickle.
    int trickleMs = 0;
};

class SimSessionDevice
{
public:
    SimSessionDevice();
    ~SimSessionDevice();
    SimSessionDevice(const SimSessionDevice&) = delete;
    SimSessionDevice& operator=(const SimSessionDevice&) = delete;

    // Listens on ip:port (port 0: any free port) and starts accepting. The
    // socket belongs to the network namespace of the calling thread.
    bool start(const std::string& ip, std::uint16_t port = 0);
    // Stops accepting, closes every connection and joins every thread.
    void stop();
    const std::string& ip() const { return m_ip; }
    std::uint16_t port() const { return m_port; }

    // Configuration (may change while running).
    void setCredentials(const std::string& user, const std::string& password);
    void setCredentialKey(const std::string& key);
    void setAdapters(const std::vector<SimAdapter>& adapters);
    // The first session token handed out (then counting up).
    void setFirstToken(std::int32_t token);
    // Keep at most this many requests in the log (counters keep counting).
    void setLogLimit(std::size_t limit);
    void pushFault(const SessionFault& fault);
    void clearFaults();
    // Closes every open connection (the device "goes away"); it still listens.
    void dropConnections();

    // State.
    std::vector<SimAdapter> adapters() const;
    std::vector<SimRequest> requests() const;
    std::vector<SimRequest> requests(std::int32_t command) const;
    std::size_t requestCount(std::int32_t command) const;
    std::set<std::int32_t> validTokens() const;
    int connectionsAccepted() const;
    // Connections the client closed (the device saw an end of stream or an error).
    int connectionsClosedByPeer() const;
    // Messages it could not read: a bad head, or a body that is not XML.
    int malformedCount() const;

    // Waits until the condition holds; false after timeoutMs.
    bool waitRequestCount(std::int32_t command, std::size_t n, int timeoutMs) const;
    bool waitClosedByPeer(int n, int timeoutMs) const;
    bool waitFor(const std::function<bool()>& condition, int timeoutMs) const;

private:
    struct Connection;
    struct Outgoing
    {
        Bytes bytes;
        int delayMs = 0;           // pause before these bytes
    };
    struct Reply
    {
        std::int32_t command = kCmdGenericReply;
        std::vector<XmlElement> records;
    };

    void acceptLoop();
    void serve(Connection& connection);
    // Handles one request; false when the connection is to be closed.
    bool handle(Connection& connection, const CommandHead& head, const std::string& body);
    Reply answer(const CommandHead& head, const std::vector<XmlElement>& records, bool parsed);
    static Reply refusal(std::int32_t command, std::int32_t code);
    bool credentialsMatch(const XmlElement* userParam, std::int32_t& code) const;
    bool pauseFor(int ms) const;   // false when the device is stopping
    void reapFinished();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;

    std::string m_ip;
    std::uint16_t m_port = 0;
    TcpListener m_listener;
    std::thread m_acceptThread;
    std::atomic<bool> m_stopping{false};
    std::list<std::unique_ptr<Connection>> m_connections;   // guarded by m_mutex
    int m_nextConnection = 1;

    // Guarded by m_mutex.
    std::string m_user = "admin";
    std::string m_password;
    std::string m_credentialKey = kDefaultCredentialKey;
    std::vector<SimAdapter> m_adapters;
    std::int32_t m_nextToken = 0x3A10;
    std::set<std::int32_t> m_tokens;
    std::deque<SessionFault> m_faults;
    std::deque<SimRequest> m_log;
    std::size_t m_logLimit = 4096;
    std::map<std::int32_t, std::size_t> m_counts;
    int m_accepted = 0;
    int m_closedByPeer = 0;
    int m_malformed = 0;
};

} // namespace sim
