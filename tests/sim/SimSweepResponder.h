#pragma once
// Role of simulated devices of the command protocol: the unicast range
// sweep. One instance holds any number of devices, each with a UDP socket of
// its own on its own address (for example one loopback address per device),
// all on one port, served by one thread. Every search request (command
// 30541) a device reads is answered with command 30542, the request's
// sequence and session, and the device's DeviceSummaryInfo, sent from the
// device's own address straight back to the requester.
//
// Per device a test may choose another answer command, datagrams to send
// before the answer, several answers, or silence.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SimDeviceSummary.h"
#include "SimSocket.h"

namespace sim {

struct SimSweepBehaviour
{
    std::int32_t answerCommand = kCmdRangeSearchReply;
    int answerCount = 1;                // 0: silent
    std::vector<Bytes> before;          // sent before every answer
    // When not empty, the n-th request is answered with variants[n % size]
    // instead of the device's summary.
    std::vector<SimDeviceSummary> variants;
};

class SimSweepResponder
{
public:
    SimSweepResponder() = default;
    ~SimSweepResponder();
    SimSweepResponder(const SimSweepResponder&) = delete;
    SimSweepResponder& operator=(const SimSweepResponder&) = delete;

    // Adds a device listening on ip:port (before start). Port 0 takes the
    // port of the first device added, or a free one for the first. False
    // when the socket cannot be opened.
    bool addDevice(const std::string& ip, std::uint16_t port, const SimDeviceSummary& summary,
                   const SimSweepBehaviour& behaviour = SimSweepBehaviour());
    bool start();
    void stop();

    std::uint16_t port() const { return m_port; }
    std::size_t deviceCount() const { return m_devices.size(); }
    // Changes a device's summary or behaviour (while running, too).
    void setSummary(std::size_t index, const SimDeviceSummary& summary);
    void setBehaviour(std::size_t index, const SimSweepBehaviour& behaviour);

    // Search requests read by one device, and by all.
    std::size_t requestCount(std::size_t index) const;
    std::size_t totalRequests() const;
    std::vector<CommandHead> requests(std::size_t index) const;
    int malformedCount() const;

private:
    struct Device
    {
        std::string ip;
        UdpSocket socket;
        SimDeviceSummary summary;
        SimSweepBehaviour behaviour;
        std::vector<CommandHead> requests;
    };

    void run();
    void handle(Device& device, const Datagram& d);

    std::vector<std::unique_ptr<Device>> m_devices;
    std::uint16_t m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    int m_malformed = 0;
};

} // namespace sim
