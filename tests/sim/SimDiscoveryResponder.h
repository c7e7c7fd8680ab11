#pragma once
// Role of a simulated device of the command protocol: multicast discovery.
//
// It joins group 234.5.6.7 on port 31001 on one adapter and answers every
// discovery request (command 30539) with one search answer per device it
// holds (a DeviceSummaryInfo each, the request's sequence and session),
// sent to port 31002 of the group or straight to the requester's address.
// Every datagram is read with the simulator's own head reader. Tests queue
// extra datagrams to go out before the next answers (garbage, foreign
// messages), change the devices while it runs, or silence it.

#include <cstdint>
#include <string>
#include <vector>

#include "SimDeviceSummary.h"
#include "SimMulticastResponder.h"

namespace sim {

class SimDiscoveryResponder : public SimMulticastResponder
{
public:
    SimDiscoveryResponder() : SimMulticastResponder(ReplyTo::Group) {}
    ~SimDiscoveryResponder() override;

    // Opens its sockets on the adapter with address `adapterIp` and starts
    // answering. The sockets belong to the network namespace of the calling
    // thread.
    bool start(const std::string& adapterIp, const std::vector<SimDeviceSummary>& devices);

    void setDevices(const std::vector<SimDeviceSummary>& devices);
    // Datagrams sent (to the same destination) before the answers of the
    // next request, in order.
    void pushBeforeNextAnswer(std::vector<Bytes> datagrams);

    // Discovery requests read so far, with their heads.
    std::vector<CommandHead> requests() const;
    std::size_t requestCount() const;
    // The source addresses of the requests, in order.
    std::vector<std::string> requestSources() const;
    // Waits until at least `n` requests were read; false after `timeoutMs`.
    bool waitRequests(std::size_t n, int timeoutMs) const;

private:
    void handle(const Datagram& d) override;

    std::string m_adapterIp;
    std::vector<SimDeviceSummary> m_devices;
    std::vector<CommandHead> m_requests;
    std::vector<std::string> m_sources;
};

} // namespace sim
