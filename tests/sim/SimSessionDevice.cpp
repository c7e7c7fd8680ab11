/*
 * Simulates a device that keeps TCP sessions of the command protocol. An accept thread takes
 * connections and starts one serving thread for each; that thread splits the byte stream into
 * messages with CommandStreamReader and passes each to handle. handle logs the request, consumes
 * at most one matching queued fault, builds the reply with answer (login tokens, logout,
 * heartbeat, adapter get and set), then sends it as the fault demands: altered, split, delayed,
 * trickled or withheld. Shared state sits behind m_mutex, and m_changed is notified on changes so
 * waitFor and pauseFor can wake.
 */
#include "SimSessionDevice.h"

#include <chrono>
#include <cstdlib>

namespace sim {

namespace {

// Poll step of accept, receive and waitFor; it bounds how late each loop notices m_stopping.
constexpr int kPollStepMs = 50;
constexpr std::size_t kReadChunk = 16 * 1024;

std::string boolText(bool v)
{
    return v ? "true" : "false";
}

// A whole decimal int32 with an optional minus sign.
bool readInt(const XmlElement& e, const char* name, std::int32_t& out)
{
    const std::string* text = e.attribute(name);
    if (text == nullptr || text->empty())
        return false;
    char* end = nullptr;
    // strtoll must consume the whole text, so "12x" fails where end stops at 'x'; values outside
    // int32, such as 2147483648, fail as well.
    const long long v = std::strtoll(text->c_str(), &end, 10);
    if (end == nullptr || *end != '\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool readText(const XmlElement& e, const char* name, std::string& out)
{
    const std::string* text = e.attribute(name);
    // Any present attribute counts, an empty one included; only a missing attribute fails.
    if (text == nullptr)
        return false;
    out = *text;
    return true;
}

const XmlElement* findRecord(const std::vector<XmlElement>& records, const std::string& name)
{
    // Returns the first record with that name; later duplicates are ignored.
    for (const auto& r : records)
        if (r.name == name)
            return &r;
    return nullptr;
}

XmlElement result(std::int32_t code)
{
    XmlElement e("Result");
    e.set("Code", code);
    return e;
}

} // namespace

// Writes the attributes that readAdapterElement reads back, with DHCP as the text true or false.
XmlElement adapterElement(const SimAdapter& a)
{
    XmlElement e("HostNetwork");
    e.set("NetId", a.netId);
    e.set("WorkingType", a.workingType);
    e.set("DHCP", boolText(a.dhcp));
    e.set("LocalIp", a.localIp);
    e.set("LocalSubnetMask", a.mask);
    e.set("Gateway", a.gateway);
    e.set("PrimaryDNSIp", a.primaryDns);
    e.set("SpareDNSIp", a.spareDns);
    e.set("IPProtoVer", a.ipProtoVer);
    return e;
}

bool readAdapterElement(const XmlElement& e, SimAdapter& a)
{
    // Reads into a local copy so a failing element leaves a untouched; DHCP must be exactly "true"
    // or "false".
    SimAdapter out;
    std::string dhcp;
    if (!readInt(e, "NetId", out.netId) || !readInt(e, "WorkingType", out.workingType)
        || !readText(e, "DHCP", dhcp) || !readText(e, "LocalIp", out.localIp)
        || !readText(e, "LocalSubnetMask", out.mask) || !readText(e, "Gateway", out.gateway)
        || !readText(e, "PrimaryDNSIp", out.primaryDns) || !readText(e, "SpareDNSIp", out.spareDns)
        || !readInt(e, "IPProtoVer", out.ipProtoVer))
        return false;
    if (dhcp == "true")
        out.dhcp = true;
    else if (dhcp == "false")
        out.dhcp = false;
    else
        return false;
    a = out;
    return true;
}

// State of one accepted connection. The serving thread sets done when it ends, and reapFinished or
// stop joins it. Each Connection is held by unique_ptr in a list, so the raw pointer given to its
// thread stays valid while other entries are added or removed.
struct SimSessionDevice::Connection
{
    int number = 0;
    TcpStream stream;
    std::thread thread;
    std::atomic<bool> done{false};
};

SimSessionDevice::SimSessionDevice() = default;

SimSessionDevice::~SimSessionDevice()
{
    stop();
}

bool SimSessionDevice::start(const std::string& ip, std::uint16_t port)
{
    stop();
    if (!m_listener.open(ip, port))
        return false;
    m_ip = ip;
    // m_port is read back from the listener rather than taken from the argument.
    m_port = m_listener.port();
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void SimSessionDevice::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Streams are shut down under the same lock that acceptLoop holds while adding
        // connections, so every connection listed by now is shut down, and later ones are refused
        // by the recheck in acceptLoop.
        m_stopping = true;
        for (auto& c : m_connections)
            c->stream.shutdownBoth();
    }
    m_changed.notify_all();
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    m_listener.close();
    // The list is moved out under the lock and joined outside it, because each serving thread
    // takes m_mutex on its way out.
    std::list<std::unique_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        connections.swap(m_connections);
    }
    for (auto& c : connections)
        if (c->thread.joinable())
            c->thread.join();
}

void SimSessionDevice::setCredentials(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_user = user;
    m_password = password;
}

void SimSessionDevice::setCredentialKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_credentialKey = key;
}

void SimSessionDevice::setAdapters(const std::vector<SimAdapter>& adapters)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_adapters = adapters;
}

void SimSessionDevice::setFirstToken(std::int32_t token)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nextToken = token;
}

void SimSessionDevice::setLogLimit(std::size_t limit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logLimit = limit;
    // Lowering the limit drops the oldest logged requests at once; m_counts is not trimmed.
    while (m_log.size() > m_logLimit)
        m_log.pop_front();
}

void SimSessionDevice::pushFault(const SessionFault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

void SimSessionDevice::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

void SimSessionDevice::dropConnections()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& c : m_connections)
        c->stream.shutdownBoth();
}

std::vector<SimAdapter> SimSessionDevice::adapters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_adapters;
}

std::vector<SimRequest> SimSessionDevice::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_log.begin(), m_log.end()};
}

std::vector<SimRequest> SimSessionDevice::requests(std::int32_t command) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SimRequest> out;
    for (const auto& r : m_log)
        if (r.head.commandId == command)
            out.push_back(r);
    return out;
}

std::size_t SimSessionDevice::requestCount(std::int32_t command) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Counts come from m_counts, which is never trimmed, so after the log limit is reached this
    // can exceed requests(command).size().
    auto it = m_counts.find(command);
    return it == m_counts.end() ? 0 : it->second;
}

std::set<std::int32_t> SimSessionDevice::validTokens() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tokens;
}

int SimSessionDevice::connectionsAccepted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

int SimSessionDevice::connectionsClosedByPeer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closedByPeer;
}

int SimSessionDevice::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

bool SimSessionDevice::waitFor(const std::function<bool()>& condition, int timeoutMs) const
{
    // The condition takes the device's own accessors, so it is evaluated
    // outside the lock, on every change and at least every poll step.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        std::unique_lock<std::mutex> lock(m_mutex);
        // Sleeps until the next change, the next poll step or the deadline, whichever comes first;
        // only a timeout at or past the deadline ends the loop, after one last check. With
        // timeoutMs 120 the condition is checked at least at about 0, 50, 100 and 120 ms.
        if (m_changed.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now()
                                                              + std::chrono::milliseconds(kPollStepMs)))
                == std::cv_status::timeout
            && std::chrono::steady_clock::now() >= deadline) {
            lock.unlock();
            return condition();
        }
    }
}

bool SimSessionDevice::waitRequestCount(std::int32_t command, std::size_t n, int timeoutMs) const
{
    return waitFor([&] { return requestCount(command) >= n; }, timeoutMs);
}

bool SimSessionDevice::waitClosedByPeer(int n, int timeoutMs) const
{
    return waitFor([&] { return connectionsClosedByPeer() >= n; }, timeoutMs);
}

bool SimSessionDevice::pauseFor(int ms) const
{
    // A zero or negative pause returns at once; the result is false whenever the device is
    // stopping, which tells handle to stop sending.
    if (ms <= 0)
        return !m_stopping;
    std::unique_lock<std::mutex> lock(m_mutex);
    // stop notifies m_changed, so a pause ends early when the device stops.
    m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
    return !m_stopping;
}

void SimSessionDevice::reapFinished()
{
    // Finished connections are moved out under the lock and joined outside it, as in stop.
    std::list<std::unique_ptr<Connection>> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if ((*it)->done) {
                finished.push_back(std::move(*it));
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& c : finished)
        if (c->thread.joinable())
            c->thread.join();
}

void SimSessionDevice::acceptLoop()
{
    while (!m_stopping) {
        // accept gives up after one poll step, so finished connections are reaped and m_stopping
        // is checked even when no client connects.
        TcpStream stream = m_listener.accept(kPollStepMs);
        reapFinished();
        if (!stream.isOpen())
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Rechecked under the lock so no connection is added once stop has set m_stopping and shut
        // the listed streams.
        if (m_stopping)
            break;
        auto c = std::make_unique<Connection>();
        c->number = m_nextConnection++;
        c->stream = std::move(stream);
        Connection* raw = c.get();
        m_connections.push_back(std::move(c));
        ++m_accepted;
        // The thread gets a raw pointer; its Connection stays in m_connections until the thread
        // has set done, and is destroyed only after the join.
        raw->thread = std::thread([this, raw] { serve(*raw); });
        m_changed.notify_all();
    }
}

void SimSessionDevice::serve(Connection& connection)
{
    CommandStreamReader reader;
    std::vector<std::uint8_t> chunk(kReadChunk);
    bool open = true;
    while (open && !m_stopping) {
        const int n = connection.stream.recvSome(chunk.data(), chunk.size(), kPollStepMs);
        // A timeout only leads to another check of m_stopping. Zero or a negative count ends the
        // connection, and it is counted as closed by the peer unless the device is stopping.
        if (n == TcpStream::kTimeout)
            continue;
        if (n <= 0) {
            if (!m_stopping) {
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_closedByPeer;
            }
            m_changed.notify_all();
            break;
        }
        // A read may hold part of a message or several; the inner loop takes every complete
        // message and leaves the rest in reader.
        reader.feed(chunk.data(), static_cast<std::size_t>(n));
        CommandHead head;
        std::string body;
        for (;;) {
            const auto r = reader.next(head, body);
            if (r == CommandStreamReader::Result::NeedMore)
                break;
            if (r == CommandStreamReader::Result::Bad) {
                // Framing is lost: a device drops such a connection.
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_malformed;
                }
                m_changed.notify_all();
                open = false;
                break;
            }
            // handle returns false when the connection must end: a Close fault, a failed send or a
            // pause cut short by stopping.
            if (!handle(connection, head, body)) {
                open = false;
                break;
            }
        }
    }
    {
        // Other threads shut the stream down under the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        connection.stream.close();
    }
    // done is set only after the close, so reapFinished joins a thread that is about to return.
    connection.done = true;
    m_changed.notify_all();
}

// Checks the user before the password, so when both are wrong the code is kResultWrongUser. A
// missing attribute, or text that does not descramble with m_credentialKey, counts as a mismatch.
bool SimSessionDevice::credentialsMatch(const XmlElement* userParam, std::int32_t& code) const
{
    // Called with m_mutex held.
    if (userParam == nullptr) {
        code = kResultBadRequest;
        return false;
    }
    const std::string* user = userParam->attribute("UserName");
    const std::string* password = userParam->attribute("Password");
    std::string plainUser;
    std::string plainPassword;
    if (user == nullptr || !descrambleCredential(*user, plainUser, m_credentialKey) || plainUser != m_user) {
        code = kResultWrongUser;
        return false;
    }
    if (password == nullptr || !descrambleCredential(*password, plainPassword, m_credentialKey)
        || plainPassword != m_password) {
        code = kResultWrongPassword;
        return false;
    }
    code = kResultOk;
    return true;
}

// Used for ReplyCode faults. Only login and get-adapters get their own reply command; other
// commands keep the default of Reply. The body is just the Result with the fault's code.
SimSessionDevice::Reply SimSessionDevice::refusal(std::int32_t command, std::int32_t code)
{
    Reply reply;
    if (command == kCmdLogin)
        reply.command = kCmdLoginReply;
    else if (command == kCmdGetAdapters)
        reply.command = kCmdGetAdaptersReply;
    reply.records.push_back(result(code));
    return reply;
}

SimSessionDevice::Reply SimSessionDevice::answer(const CommandHead& head, const std::vector<XmlElement>& records,
                                                 bool parsed)
{
    // Called with m_mutex held.
    Reply reply;
    // A session counts as logged in when the head's sessionId is one of the issued tokens.
    const bool loggedIn = m_tokens.count(head.sessionId) != 0;
    std::int32_t code = kResultOk;
    switch (head.commandId) {
    case kCmdLogin: {
        reply.command = kCmdLoginReply;
        if (!parsed) {
            reply.records.push_back(result(kResultBadRequest));
            break;
        }
        if (!credentialsMatch(findRecord(records, "UserParam"), code)) {
            reply.records.push_back(result(code));
            break;
        }
        // Tokens count up from the value given to setFirstToken, so consecutive logins after
        // setFirstToken(100) get 100, 101, 102. Each stays valid until a logout with matching
        // credentials.
        const std::int32_t token = m_nextToken++;
        m_tokens.insert(token);
        reply.records.push_back(result(kResultOk));
        XmlElement id("SessionId");
        id.set("SessionId", token);
        reply.records.push_back(id);
        break;
    }
    case kCmdLogout:
        // Logout needs a logged-in session, a parsed body and matching credentials before the
        // token is removed. On a mismatch the code stays as credentialsMatch set it and the
        // session stays open.
        if (!loggedIn)
            code = kResultNotLoggedIn;
        else if (parsed && credentialsMatch(findRecord(records, "UserParam"), code))
            m_tokens.erase(head.sessionId);
        else if (!parsed)
            code = kResultBadRequest;
        reply.records.push_back(result(code));
        break;
    case kCmdHeartbeat: {
        const XmlElement* id = findRecord(records, "SessionId");
        std::int32_t value = 0;
        // The heartbeat must repeat the head's session id in a SessionId record; otherwise the
        // code is kResultBadRequest.
        if (!loggedIn)
            code = kResultNotLoggedIn;
        else if (id == nullptr || !readInt(*id, "SessionId", value) || value != head.sessionId)
            code = kResultBadRequest;
        reply.records.push_back(result(code));
        break;
    }
    case kCmdGetAdapters:
        reply.command = kCmdGetAdaptersReply;
        if (!loggedIn) {
            reply.records.push_back(result(kResultNotLoggedIn));
            break;
        }
        reply.records.push_back(result(kResultOk));
        {
            XmlElement list("HostNetworkList");
            for (const auto& a : m_adapters)
                list.children.push_back(adapterElement(a));
            reply.records.push_back(list);
        }
        break;
    case kCmdSetAdapters: {
        // The list is applied all or nothing: one child that is not a well-formed HostNetwork
        // makes the request bad and leaves m_adapters unchanged. An empty list is accepted and
        // clears the adapters.
        const XmlElement* list = findRecord(records, "HostNetworkList");
        std::vector<SimAdapter> adapters;
        if (!loggedIn) {
            code = kResultNotLoggedIn;
        } else if (list == nullptr) {
            code = kResultBadRequest;
        } else {
            for (const auto& child : list->children) {
                SimAdapter a;
                if (child.name != "HostNetwork" || !readAdapterElement(child, a)) {
                    code = kResultBadRequest;
                    break;
                }
                adapters.push_back(a);
            }
        }
        if (code == kResultOk)
            m_adapters = adapters;
        reply.records.push_back(result(code));
        break;
    }
    default:
        // Unknown commands get kResultUnsupported and keep the default reply command of Reply.
        reply.records.push_back(result(kResultUnsupported));
        break;
    }
    return reply;
}

bool SimSessionDevice::handle(Connection& connection, const CommandHead& head, const std::string& body)
{
    SimRequest request;
    request.head = head;
    request.body = body;
    request.connection = connection.number;
    // A body that fails to parse is still logged and answered; answer decides per command what an
    // unparsed body means.
    request.bodyParsed = readXmlBody(body, request.records);

    Reply reply;
    SessionFault fault;
    bool faulted = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!request.bodyParsed)
            ++m_malformed;
        // Takes the oldest queued fault whose command is zero (any command) or equals this one;
        // the fault is used up.
        for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
            if (it->command == 0 || it->command == head.commandId) {
                fault = *it;
                faulted = true;
                m_faults.erase(it);
                break;
            }
        }
        // A device that answers with an error code changes nothing.
        if (faulted && fault.kind == SessionFault::Kind::ReplyCode && fault.code != kResultOk)
            reply = refusal(head.commandId, fault.code);
        else
            reply = answer(head, request.records, request.bodyParsed);
        // The request is counted and logged even when its fault later alters or suppresses the
        // reply.
        ++m_counts[head.commandId];
        m_log.push_back(std::move(request));
        while (m_log.size() > m_logLimit)
            m_log.pop_front();
    }
    m_changed.notify_all();

    CommandHead replyHead;
    replyHead.sequence = head.sequence;
    replyHead.sessionId = head.sessionId;
    replyHead.commandId = reply.command;

    using Kind = SessionFault::Kind;
    std::vector<Outgoing> out;
    auto message = [&](const CommandHead& h, const std::vector<XmlElement>& records) {
        return writeCommandMessage(h, writeXmlBody(records));
    };
    // Foreign and ForeignSession faults first queue count extra copies of the reply, with the
    // sequence or the session shifted by 1000 plus the copy index. For example, sequence 7 gives
    // 1007, 1008 and so on; the sequence wraps at 16 bits.
    if (faulted) {
        switch (fault.kind) {
        case Kind::Foreign:
        case Kind::ForeignSession:
            for (int i = 0; i < fault.count; ++i) {
                CommandHead other = replyHead;
                if (fault.kind == Kind::Foreign)
                    other.sequence = static_cast<std::uint16_t>(head.sequence + 1000 + i);
                else
                    other.sessionId = head.sessionId + 1000 + i;
                out.push_back({message(other, reply.records), 0});
            }
            break;
        case Kind::DropElement:
            // Removes every top-level record named as the fault's element before the message is
            // written.
            for (auto it = reply.records.begin(); it != reply.records.end();)
                it = it->name == fault.element ? reply.records.erase(it) : it + 1;
            break;
        case Kind::WrongCommand:
            // WrongCommand puts the fault's code into the head's command field.
            replyHead.commandId = fault.code;
            break;
        default:
            break;
        }
    }

    // The faults below act on the written bytes, so they change what goes on the wire rather than
    // the reply's content.
    Bytes bytes = message(replyHead, reply.records);
    if (faulted) {
        switch (fault.kind) {
        case Kind::BadCheckByte:
            // Flips bits of the byte at index 22 of the written message.
            bytes[22] ^= 0x5A;
            break;
        case Kind::SplitHead: {
            // The first splitAt bytes, clamped to the message size, go out at once and the rest
            // after delayMs; with splitAt 10 and a 50-byte message that is 10 and then 40 bytes.
            const std::size_t at = std::min(fault.splitAt, bytes.size());
            out.push_back({Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at)), 0});
            bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
            out.push_back({std::move(bytes), fault.delayMs});
            bytes.clear();
            break;
        }
        case Kind::Delay:
            out.push_back({std::move(bytes), fault.delayMs});
            bytes.clear();
            break;
        case Kind::Silence:
            bytes.clear();
            break;
        case Kind::Close:
            // Nothing is sent, and serve then closes the connection.
            return false;
        case Kind::GarbageBody:
            bytes = writeCommandMessage(replyHead, "this is not xml <<<");
            break;
        case Kind::Raw:
            bytes = fault.raw;
            break;
        default:
            break;
        }
    }
    // Empty bytes here mean the main message was already queued as parts or is to be withheld.
    if (!bytes.empty())
        out.push_back({std::move(bytes), 0});
    // With a trickle, every part waits out its delayMs and then sends one byte at a time, pausing
    // trickleMs before each byte.
    const int trickleMs = faulted ? fault.trickleMs : 0;
    for (const auto& o : out) {
        // pauseFor returns false once the device is stopping, which ends the connection partway
        // through the reply.
        if (!pauseFor(o.delayMs))
            return false;
        if (trickleMs <= 0) {
            if (!connection.stream.sendAll(o.bytes))
                return false;
            continue;
        }
        for (std::uint8_t byte : o.bytes) {
            if (!pauseFor(trickleMs) || !connection.stream.sendAll(&byte, 1))
                return false;
        }
    }
    return true;
}

} // namespace sim
