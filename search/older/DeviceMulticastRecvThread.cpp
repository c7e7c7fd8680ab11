/*
 * Runs the multicast listener for older-protocol announcements. start opens one group socket per
 * named adapter through openTransfers and registers each socket in m_waitSet beside the wake
 * event, then starts the thread. run waits on that set and passes each readable socket's transfer
 * to m_handler, which decodes one datagram; handleCommand then filters the result and reports it.
 * m_mutex guards the listener, adapter names, lookup and ranges, which other threads may set;
 * m_stop and the counters are atomics. stop raises m_stop, signals the wake event, stops the
 * thread and only then closes the sockets.
 */
#include "DeviceMulticastRecvThread.h"

#include <unistd.h>

#include <cstdio>
#include <new>

#include "IDeviceDiscoveryListener.h"
#include "NetSocket.h"
#include "UDPTransfer.h"

namespace {

constexpr int kErrNoMemory = -2;
constexpr int kErrSocketCreate = -202;
constexpr int kErrBind = -203;
constexpr int kErrNoAdapterAddress = -214;
constexpr int kErrJoin = -215;
// A handler result that run counts neither as handled nor as dropped.
constexpr int kRecvTimeout = -213;

} // namespace

DeviceMulticastRecvThread::DeviceMulticastRecvThread()
    : KVThread("DeviceMulticastRecvThread")
    , m_lookup(defaultAdapterAddressLookup())
{
    m_group.setIP(kGroupIp);
    m_group.setPORT(kGroupPort);
    // openTransfer hands this version to every UDPTransfer it creates.
    m_group.setIPProtoVer(1);
}

DeviceMulticastRecvThread::~DeviceMulticastRecvThread()
{
    // Called here so that the thread ends and the sockets close before the members they use, the
    // wait set and the wake event, are destroyed.
    stop();
}

void DeviceMulticastRecvThread::setNetworkCardNameList(const std::vector<std::string>& names)
{
    KVMUTEX_GUARD(guard, m_mutex);
    m_adapterNames = names;
}

void DeviceMulticastRecvThread::setDeviceSearcherListener(IDeviceDiscoveryListener* listener)
{
    KVMUTEX_GUARD(guard, m_mutex);
    m_listener = listener;
}

void DeviceMulticastRecvThread::setDeviceFilterFlag(bool on)
{
    // An atomic without the mutex; handleCommand reads it once per announcement.
    m_filterOn = on;
}

void DeviceMulticastRecvThread::setAdapterAddressLookup(AdapterAddressLookup lookup)
{
    KVMUTEX_GUARD(guard, m_mutex);
    // An empty lookup is replaced by the default, so openTransfer can always call m_lookup.
    m_lookup = lookup ? std::move(lookup) : defaultAdapterAddressLookup();
}

bool DeviceMulticastRecvThread::addSearchDeviceIPRange(const char* first, const char* last)
{
    KVMUTEX_GUARD(guard, m_mutex);
    // Asked for, the filter is on, even when this range is refused: ranges
    // that are all invalid let nothing through rather than everything.
    m_rangesAsked = true;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    // parse refuses any text that is not a dotted IPv4 address, and m_ranges.add refuses last <
    // first; in both cases m_rangesAsked is already set.
    if (first == nullptr || last == nullptr || !IPv4RangeSet::parse(first, from) || !IPv4RangeSet::parse(last, to))
        return false;
    return m_ranges.add(from, to);
}

int DeviceMulticastRecvThread::start()
{
    if (isRunning())
        return kErrAlreadyRunning;
    const int rc = openTransfers();
    if (rc != 0) {
        // Sockets opened for adapters before the failing one are closed again.
        closeTransfers();
        return rc;
    }
    // Forgetting the kept devices makes a restart report every device again. The drain clears a
    // signal left by an earlier stop, which would otherwise end the first wait at once.
    m_kept.clear();
    m_stop = false;
    m_wake.drain();
    if (KVThread::start() < 0) {
        // Set so that a thread that never ran is not treated as asked to continue, and the sockets
        // are closed again.
        m_stop = true;
        closeTransfers();
        return kErrThreadStart;
    }
    return 0;
}

void DeviceMulticastRecvThread::stop()
{
    // m_stop is set before the signal, so the loop woken by the signal already sees it. The
    // sockets are closed only after KVThread::stop returns.
    m_stop = true;
    m_wake.signal();
    KVThread::stop();
    m_kept.clear();
    closeTransfers();
}

int DeviceMulticastRecvThread::openTransfers()
{
    std::vector<std::string> names;
    {
        KVMUTEX_GUARD(guard, m_mutex);
        // The constructor sets both IP and port, so in practice the adapter names and the listener
        // decide.
        const bool groupSet = !m_group.getIP().empty() || m_group.getPORT() != 0;
        if (m_adapterNames.empty() || !groupSet || m_listener == nullptr)
            return kErrNotReady;
        // The names are copied so that the sockets are opened without holding m_mutex;
        // openTransfer takes it only for the lookup.
        names = m_adapterNames;
    }
    for (const auto& name : names) {
        SafePointer<ITransfer> transfer;
        const int rc = openTransfer(name, m_group, transfer);
        // An adapter without an IPv4 address is passed over; any other
        // failure ends the start.
        if (rc == kErrNoAdapterAddress)
            continue;
        if (rc != 0)
            return rc;
        // Keyed by socket handle, so run finds the transfer for a handle that the wait set
        // reports.
        const int fd = transfer->getSocket()->getHandle();
        m_waitSet.addSocket(fd);
        m_transfers[fd] = transfer;
        ++m_openSockets;
    }
    // When every adapter was passed over, nothing is open and start fails with -214.
    return m_transfers.empty() ? kErrNoAdapterAddress : 0;
}

int DeviceMulticastRecvThread::openTransfer(const std::string& adapterName, const InetAddr& group,
                                            SafePointer<ITransfer>& out)
{
    // With nothrow, a failed allocation gives null instead of throwing.
    ITransfer* raw = new (std::nothrow) UDPTransfer(group.getIPProtoVer());
    if (raw == nullptr)
        return kErrSocketCreate;
    SafePointer<ITransfer> transfer(raw);
    if (!transfer)
        return kErrNoMemory;
    int rc = transfer->open();
    if (rc != 0)
        return rc;
    // Every adapter's socket binds the same group address and port, which needs address reuse.
    transfer->setReuseAddress(true);

    std::vector<std::string> addresses;
    {
        KVMUTEX_GUARD(guard, m_mutex);
        addresses = m_lookup(adapterName);
    }
    if (addresses.empty()) {
        transfer->close();
        return kErrNoAdapterAddress;
    }
    // Bound to the group on its port: the socket hears the group's traffic
    // (a socket bound to the adapter's own address would hear none of it),
    // and only on the adapter it joins on.
    if (transfer->bind(group) != 0) {
        transfer->close();
        return kErrBind;
    }
    // The group is joined on the adapter's first address only.
    if (!transfer->setMulticastOn(group, addresses.front())) {
        transfer->close();
        return kErrJoin;
    }
    transfer->setRecvBufferSize(kRecvBufferSize);
    out = transfer;
    return 0;
}

void DeviceMulticastRecvThread::closeTransfers()
{
    for (auto& [fd, transfer] : m_transfers) {
        m_waitSet.removeSocket(fd);
        transfer->close();
        --m_openSockets;
    }
    m_transfers.clear();
}


// Loops until stop or until no transfer is left; each pass waits at most kWaitMs for any socket in
// the set.
int DeviceMulticastRecvThread::run()
{
    notifyStarted();
    while (!m_stop.load() && !m_transfers.empty()) {
        const int ready = m_waitSet.wait(kWaitMs);
        if (ready == -1) {
            // With no socket left to wait on the wait returns at once; the
            // pass then takes its wait time, still answering stop.
            if (m_waitSet.heldCount() == 0) {
                // With kWaitMs 2000 this is at most 40 sleeps of 50 ms, and m_stop is checked
                // before each one.
                for (int slept = 0; slept < kWaitMs && !m_stop.load(); slept += 50)
                    ::usleep(50 * 1000);
            }
            continue;
        }
        for (int i = 0; i < ready && !m_stop.load(); ++i) {
            int state = SocketReadSelect::kStateNothing;
            const int fd = m_waitSet.getSocketState(i, state);
            // The wake event is not a transfer: it is drained if readable and never handed to the
            // handler.
            if (fd >= 0 && fd == m_wake.fd()) {
                if (state == SocketReadSelect::kStateReadable)
                    m_wake.drain();
                continue;
            }
            if (state == SocketReadSelect::kStateReadable) {
                auto it = m_transfers.find(fd);
                // A handle not found in m_transfers is skipped.
                if (it == m_transfers.end())
                    continue;
                DeviceAccessParam access;
                DeviceSummaryInfo summary;
                HostNetwork network;
                // Receives and decodes one datagram from this socket into the three records.
                const int rc = m_handler.handle(it->second.get(), access, summary, network);
                // A decoded announcement is reported; a -213 result is ignored; any other failure
                // is counted as dropped and the socket stays open.
                if (rc == 0) {
                    handleCommand(access, summary, network);
                    ++m_handled;
                }
                else if (rc != kRecvTimeout)
                    ++m_dropped;
            } else if (state == SocketReadSelect::kStateNothing) {
                std::printf("socket have no data\n");
            }
        }
    }
    return 0;
}

void DeviceMulticastRecvThread::handleCommand(const DeviceAccessParam&, const DeviceSummaryInfo& summary,
                                              const HostNetwork&)
{
    // Read once so that the repeat check and the update of m_kept below agree even if the flag
    // changes during the call.
    const bool filter = m_filterOn.load();
    if (filter && !isNewDevice(summary))
        return;
    {
        KVMUTEX_GUARD(guard, m_mutex);
        if (m_listener != nullptr) {
            std::uint32_t address = 0;
            const bool valid = IPv4RangeSet::parse(summary.getDeviceIP(), address);
            if (!m_rangesAsked || (valid && isInRange(address)))
                m_listener->onDeviceDiscovered(summary);
        }
    }
    if (filter) {
        // isNewDevice has taken out a different summary of this ID.
        auto [kept, added] = m_kept.insert(summary);
        // If an entry with this ID is still present, it is replaced, so m_kept holds the latest
        // summary of each ID.
        if (!added) {
            m_kept.erase(kept);
            m_kept.insert(summary);
        }
    }
}

bool DeviceMulticastRecvThread::isNewDevice(const DeviceSummaryInfo& summary)
{
    // Looked up by device ID only; the full comparison below then decides whether anything
    // changed.
    const auto kept = m_kept.find(summary);
    if (kept == m_kept.end())
        return true;
    if (*kept == summary)
        return false;
    // A changed summary of a known ID is removed and treated as new, so it is reported again.
    m_kept.erase(kept);
    return true;
}

bool DeviceMulticastRecvThread::isInRange(std::uint32_t address) const
{
    // Addresses are in host byte order, as IPv4RangeSet::parse produces them.
    return m_ranges.contains(address);
}
