#pragma once
// Role of a simulated older device: taking the older configure command.
//
// It listens on group 234.5.6.7 (ff12::1 on an IPv6 adapter) port 31001 on one adapter, reads every
// configure command (type 401) with the simulator's own reader, keeps what it
// received, and answers a command that names its device ID with a response
// (type 5) to port 31002 - sent to the group or straight to the sender. On
// acceptance it takes the new settings. Tests script it to refuse, to stay
// silent, or to send any other datagrams in place of the answer.

#include <cstdint>
#include <string>
#include <vector>

#include "OlderMessages.h"
#include "SimMulticastResponder.h"

namespace sim {

class OlderConfigResponder : public SimMulticastResponder
{
public:
    OlderConfigResponder() : SimMulticastResponder(ReplyTo::Group) {}
    ~OlderConfigResponder() override;

    // Opens its sockets on the adapter with address `adapterIp` (IPv4 or
    // IPv6) and starts
    // its thread. The sockets belong to the namespace of the calling thread.
    bool start(const std::string& adapterIp, const OlderDeviceInfo& info);

    // The answer to a command for this device when no script is queued:
    // SucceedFlag and ErrorNo of the response (0, 0 accepts). A non-zero
    // SucceedFlag refuses: the settings stay as they were.
    void setAnswer(std::int32_t succeedFlag, std::int32_t errorNo);
    // The next configure command (for this device or not) is answered with
    // exactly these datagrams, in order, and nothing else.
    void pushScript(std::vector<Bytes> datagrams);

    // Configure commands read so far (well-formed ones).
    std::vector<OlderConfigureRequest> received() const;
    // Waits until at least `n` commands were read; false after `timeoutMs`.
    bool waitReceived(std::size_t n, int timeoutMs) const;
    // The device's information, with the settings it accepted.
    OlderDeviceInfo info() const;

private:
    void handle(const Datagram& d) override;

    std::string m_group;
    OlderDeviceInfo m_info;
    std::int32_t m_succeedFlag = 0;
    std::int32_t m_errorNo = 0;
    std::vector<OlderConfigureRequest> m_received;
};

} // namespace sim
