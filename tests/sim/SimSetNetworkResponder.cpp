#include "SimSetNetworkResponder.h"

#include <chrono>

namespace sim {

namespace {

constexpr int kPollStepMs = 50;

const XmlElement* findRecord(const std::vector<XmlElement>& records, const std::string& name)
{
    for (const auto& r : records)
        if (r.name == name)
            return &r;
    return nullptr;
}

} // namespace

SimSetNetworkResponder::~SimSetNetworkResponder()
{
    stop();
}

bool SimSetNetworkResponder::start(const std::string& adapterIp, const std::string& deviceId,
                                   const SimAdapter& adapter)
{
    stop();
    if (!m_recv.open("", kSearchRequestPort) || !m_recv.joinGroup(kSearchGroup, adapterIp)
        || !m_send.open(adapterIp, 0) || !m_send.setMulticastInterface(adapterIp)) {
        m_recv.close();
        m_send.close();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deviceId = deviceId;
        m_adapter = adapter;
        m_stop = false;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimSetNetworkResponder::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_recv.close();
    m_send.close();
}

void SimSetNetworkResponder::setCredentials(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_user = user;
    m_password = password;
}

void SimSetNetworkResponder::setCredentialKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_key = key;
}

void SimSetNetworkResponder::setReplyTo(ReplyTo to)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyTo = to;
}

void SimSetNetworkResponder::setForcedCode(std::optional<std::int32_t> code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_forcedCode = code;
}

void SimSetNetworkResponder::setResultOnSuccess(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resultOnSuccess = on;
}

void SimSetNetworkResponder::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

void SimSetNetworkResponder::pushBeforeNextAnswer(std::vector<Bytes> datagrams)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_before.push_back(std::move(datagrams));
}

SimAdapter SimSetNetworkResponder::adapter() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_adapter;
}

std::vector<SimSetNetworkRequest> SimSetNetworkResponder::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t SimSetNetworkResponder::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

int SimSetNetworkResponder::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

bool SimSetNetworkResponder::waitRequests(std::size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_requests.size() >= n; });
}

void SimSetNetworkResponder::run()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        Datagram d;
        if (m_recv.recvFrom(d, kPollStepMs))
            handle(d);
    }
}

void SimSetNetworkResponder::handle(const Datagram& d)
{
    SimSetNetworkRequest request;
    if (readCommandHead(d.bytes.data(), d.bytes.size(), request.head) != HeadCheck::Ok
        || request.head.payloadLength < 0
        || static_cast<std::size_t>(request.head.payloadLength) + kCommandHeadSize != d.bytes.size()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_malformed;
        return;
    }
    if (request.head.commandId != kCmdSetNetwork)
        return;   // another role's command
    request.body.assign(reinterpret_cast<const char*>(d.bytes.data() + kCommandHeadSize),
                        d.bytes.size() - kCommandHeadSize);
    request.fromIp = d.fromIp;
    request.fromPort = d.fromPort;
    if (!readXmlBody(request.body, request.records)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_malformed;
        return;
    }

    std::unique_lock<std::mutex> lock(m_mutex);
    const XmlElement* user = findRecord(request.records, "User");
    const XmlElement* id = findRecord(request.records, "DeviceId");
    const XmlElement* network = findRecord(request.records, "HostNetwork");
    std::string password;
    if (user != nullptr && user->attribute("UserName") != nullptr && user->attribute("Password") != nullptr)
        request.credentialsRead = descrambleCredential(*user->attribute("UserName"), request.userName, m_key)
                                  && descrambleCredential(*user->attribute("Password"), password, m_key);
    request.passwordMatched = request.credentialsRead && password == m_password;
    m_requests.push_back(request);
    m_changed.notify_all();

    // A request for another device is none of this device's business.
    if (id == nullptr || id->attribute("Id") == nullptr || *id->attribute("Id") != m_deviceId || m_silent)
        return;

    std::int32_t code = kResultOk;
    SimAdapter changed;
    if (!request.credentialsRead || request.userName != m_user)
        code = kResultWrongUser;
    else if (!request.passwordMatched)
        code = kResultWrongPassword;
    else if (network == nullptr || !readAdapterElement(*network, changed))
        code = kResultBadRequest;
    if (m_forcedCode)
        code = *m_forcedCode;
    if (code == kResultOk)
        m_adapter = changed;

    std::vector<Bytes> out;
    if (!m_before.empty()) {
        out = std::move(m_before.front());
        m_before.pop_front();
    }
    CommandHead head;
    head.commandId = kCmdSetNetworkReply;
    head.sequence = request.head.sequence;
    head.sessionId = 0;
    std::vector<XmlElement> records;
    if (code != kResultOk || m_resultOnSuccess) {
        XmlElement result("Result");
        result.set("Code", code);
        records.push_back(result);
    }
    out.push_back(writeCommandMessage(head, writeXmlBody(records)));
    const bool toSender = m_replyTo == ReplyTo::Sender;
    lock.unlock();

    for (const auto& datagram : out) {
        if (toSender)
            m_send.sendTo(datagram, d.fromIp, d.fromPort);
        else
            m_send.sendTo(datagram, kSearchGroup, kSearchReplyPort);
    }
}

} // namespace sim
