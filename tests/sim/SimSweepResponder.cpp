/*
 * Simulates a set of devices, each on its own UDP socket, that answer range-search requests with
 * summary datagrams. Devices are added before start; a single thread then polls every socket and
 * calls handle for each readable one. handle logs the request head and sends the device's scripted
 * datagrams back to the sender. m_mutex guards device summaries, behaviours, request logs and the
 * malformed counter against the test's setters and readers.
 */
#include "SimSweepResponder.h"

#include <poll.h>

#include <cerrno>

namespace sim {

SimSweepResponder::~SimSweepResponder()
{
    stop();
}

bool SimSweepResponder::addDevice(const std::string& ip, std::uint16_t port, const SimDeviceSummary& summary,
                                  const SimSweepBehaviour& behaviour)
{
    auto device = std::make_unique<Device>();
    // Port 0 means the shared port. The first such device takes a free port from the kernel, for
    // example 40123, and later devices with port 0 bind 40123 on their own addresses.
    if (port == 0)
        port = m_port;
    if (!device->socket.open(ip, port))
        return false;
    if (m_port == 0)
        m_port = device->socket.localPort();
    device->ip = ip;
    device->summary = summary;
    device->behaviour = behaviour;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.push_back(std::move(device));
    return true;
}

bool SimSweepResponder::start()
{
    // Returns false if already running or with no devices, since run builds its poll list once
    // from the devices present at start.
    if (m_thread.joinable() || m_devices.empty())
        return false;
    m_stop = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void SimSweepResponder::stop()
{
    // run notices the flag within one 50 ms poll timeout, and join waits for it.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void SimSweepResponder::setSummary(std::size_t index, const SimDeviceSummary& summary)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.at(index)->summary = summary;
}

void SimSweepResponder::setBehaviour(std::size_t index, const SimSweepBehaviour& behaviour)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.at(index)->behaviour = behaviour;
}

std::size_t SimSweepResponder::requestCount(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.at(index)->requests.size();
}

std::size_t SimSweepResponder::totalRequests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t n = 0;
    for (const auto& d : m_devices)
        n += d->requests.size();
    return n;
}

std::vector<CommandHead> SimSweepResponder::requests(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.at(index)->requests;
}

int SimSweepResponder::malformedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_malformed;
}

void SimSweepResponder::run()
{
    std::vector<pollfd> waits;
    // waits[i] corresponds to m_devices[i]; run uses that index to find the device.
    for (const auto& d : m_devices)
        waits.push_back(pollfd{d->socket.fd(), POLLIN, 0});
    while (!m_stop.load()) {
        for (auto& w : waits)
            w.revents = 0;
        const int ready = ::poll(waits.data(), waits.size(), 50);
        if (ready <= 0)
            continue;
        for (std::size_t i = 0; i < waits.size(); ++i) {
            if ((waits[i].revents & POLLIN) == 0)
                continue;
            Datagram d;
            // A timeout of 0 is enough, because poll has just reported the socket readable.
            if (m_devices[i]->socket.recvFrom(d, 0))
                handle(*m_devices[i], d);
        }
    }
}

void SimSweepResponder::handle(Device& device, const Datagram& d)
{
    CommandHead head;
    std::string body;
    if (!readCommandMessage(d.bytes, head, body)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_malformed;
        return;
    }
    // Other commands are ignored without counting them as malformed.
    if (head.commandId != kCmdRangeSearch)
        return;
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto& variants = device.behaviour.variants;
        const SimDeviceSummary& summary =
            variants.empty() ? device.summary : variants[device.requests.size() % variants.size()];
        // The head is logged even when answerCount is 0, so silent devices still count requests.
        device.requests.push_back(head);
        out = device.behaviour.before;
        for (int i = 0; i < device.behaviour.answerCount; ++i)
            out.push_back(summaryAnswer(device.behaviour.answerCommand, head.sequence, head.sessionId, summary));
    }
    // Sends happen outside the lock: the scripted datagrams first, then answerCount copies of the
    // answer, all to the request's source address.
    for (const auto& datagram : out)
        device.socket.sendTo(datagram, d.fromIp, d.fromPort);
}

} // namespace sim
