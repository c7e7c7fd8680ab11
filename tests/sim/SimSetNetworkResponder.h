#pragma once
// Role of a simulated device of the command protocol: the set-network
// command over multicast.
//
// It joins group 234.5.6.7 on port 31001 on one adapter and reads every
// set-network request (command 32506) with the simulator's own head reader
// and TinyXML. A request for another device ID is not answered. For its own
// ID it descrambles the user name and password with its own RC4 and base64
// and checks them: when they match it takes the new adapter settings and
// answers 32505 with the request's sequence and result code 0; when they do
// not it answers with -507 (user) or -508 (password) and keeps its settings.
// The answer goes straight to the requester (its address and port) or to
// port 31002 of the group.
//
// Tests script it: an answer code of their choice, datagrams before the
// answer (foreign messages, garbage), an answer without a result record, or
// silence.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SimDeviceSummary.h"
#include "SimMulticastResponder.h"
#include "SimSessionDevice.h"

namespace sim {

// A set-network request as the device read it.
struct SimSetNetworkRequest
{
    CommandHead head;
    std::string body;                  // the payload text, byte for byte
    std::vector<XmlElement> records;   // the root's children, in order
    std::string fromIp;
    std::uint16_t fromPort = 0;
    bool credentialsRead = false;      // both texts descrambled
    std::string userName;              // descrambled
    bool passwordMatched = false;      // the password itself is not kept
};

class SimSetNetworkResponder : public SimMulticastResponder
{
public:
    SimSetNetworkResponder() : SimMulticastResponder(ReplyTo::Sender) {}
    ~SimSetNetworkResponder() override;

    // Opens its sockets on the adapter with address `adapterIp`; the sockets
    // belong to the network namespace of the calling thread.
    bool start(const std::string& adapterIp, const std::string& deviceId, const SimAdapter& adapter);

    void setCredentials(const std::string& user, const std::string& password);
    void setCredentialKey(const std::string& key);
    // The next answers carry this code whatever the credentials (nullopt:
    // the checked result again).
    void setForcedCode(std::optional<std::int32_t> code);
    // Whether an accepting answer carries a result record (code 0); on by
    // default.
    void setResultOnSuccess(bool on);
    // Datagrams sent to the answer's destination before the next answer.
    void pushBeforeNextAnswer(std::vector<Bytes> datagrams);
    // The device takes this long before it answers (0 by default), as a
    // device that applies its settings first would.
    void setAnswerDelayMs(int ms);

    // The device's adapter settings (changed by accepted requests).
    SimAdapter adapter() const;
    std::vector<SimSetNetworkRequest> requests() const;
    std::size_t requestCount() const;
    bool waitRequests(std::size_t n, int timeoutMs) const;

private:
    void handle(const Datagram& d) override;

    std::string m_deviceId;
    SimAdapter m_adapter;
    std::string m_user = "admin";
    std::string m_password;
    std::string m_key = kDefaultCredentialKey;
    std::optional<std::int32_t> m_forcedCode;
    bool m_resultOnSuccess = true;
    int m_answerDelayMs = 0;
    std::vector<SimSetNetworkRequest> m_requests;
};

} // namespace sim
