/*
 * Answers set-network requests heard on the search group on behalf of one simulated device. The
 * base class listens and calls handle for each datagram; handle parses the head and XML body, logs
 * every set-network request, then answers only those naming this device's ID, after checking the
 * descrambled credentials. Setters and readers share m_mutex with handle, and m_changed wakes
 * waitRequests whenever a request is logged.
 */
#include "SimSetNetworkResponder.h"

#include <chrono>
#include <thread>

namespace sim {

namespace {

// Returns the first record with this element name, or nullptr when none has it, so a duplicate
// record after the first is ignored.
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
    // The lambda captures the arguments by reference, so it relies on startListening running it
    // before start returns.
    return startListening("", kSearchRequestPort, kSearchGroup, adapterIp, [&] {
        m_deviceId = deviceId;
        m_adapter = adapter;
    });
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

void SimSetNetworkResponder::setAnswerDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerDelayMs = ms;
}

void SimSetNetworkResponder::pushBeforeNextAnswer(std::vector<Bytes> datagrams)
{
    queueDatagrams(std::move(datagrams));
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

bool SimSetNetworkResponder::waitRequests(std::size_t n, int timeoutMs) const
{
    return waitUntil(timeoutMs, [&] { return m_requests.size() >= n; });
}

void SimSetNetworkResponder::handle(const Datagram& d)
{
    SimSetNetworkRequest request;
    if (!readCommandMessage(d.bytes, request.head, request.body)) {
        countMalformed();
        return;
    }
    // Other commands on the group are dropped without counting them as malformed.
    if (request.head.commandId != kCmdSetNetwork)
        return;   // another role's command
    request.fromIp = d.fromIp;
    request.fromPort = d.fromPort;
    if (!readXmlBody(request.body, request.records)) {
        countMalformed();
        return;
    }

    // The request is logged before the device-ID check, so requests() also holds requests meant
    // for other devices.
    std::unique_lock<std::mutex> lock(m_mutex);
    const XmlElement* user = findRecord(request.records, "User");
    const XmlElement* id = findRecord(request.records, "DeviceId");
    const XmlElement* network = findRecord(request.records, "HostNetwork");
    std::string password;
    // Both attributes must be present and both must descramble; otherwise credentialsRead stays
    // false, and with it passwordMatched.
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
    // The checks run in order: a bad or unreadable user name wins over a bad password, which wins
    // over a missing or unreadable HostNetwork record.
    if (!request.credentialsRead || request.userName != m_user)
        code = kResultWrongUser;
    else if (!request.passwordMatched)
        code = kResultWrongPassword;
    else if (network == nullptr || !readAdapterElement(*network, changed))
        code = kResultBadRequest;
    if (m_forcedCode)
        code = *m_forcedCode;
    // The adapter is replaced only when the final code is 0, so a forced nonzero code keeps the
    // settings even for a request that passed every check.
    if (code == kResultOk)
        m_adapter = changed;

    // Datagrams queued by pushBeforeNextAnswer go out first, in order, and the answer is appended
    // last.
    std::vector<Bytes> out = takeQueuedLocked();
    CommandHead head;
    head.commandId = kCmdSetNetworkReply;
    head.sequence = request.head.sequence;
    head.sessionId = 0;
    std::vector<XmlElement> records;
    // The Result record is left out only for an accepting answer with setResultOnSuccess(false); a
    // refusal always carries its code.
    if (code != kResultOk || m_resultOnSuccess) {
        XmlElement result("Result");
        result.set("Code", code);
        records.push_back(result);
    }
    out.push_back(writeCommandMessage(head, writeXmlBody(records)));
    const bool toSender = m_replyTo == ReplyTo::Sender;
    const int delayMs = m_answerDelayMs;
    // The lock is released before the delay and the sends, so setters and readers are not held up
    // for delayMs.
    lock.unlock();

    if (delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    if (toSender)
        sendAll(out, d.fromIp, d.fromPort);
    else
        sendAll(out, kSearchGroup, kSearchReplyPort);
}

} // namespace sim
