#pragma once
// DeviceMulticastRecvThread: the older-protocol listener. It opens one UDP
// socket per local adapter, joined to group 234.5.6.7 port 30003 on that
// adapter, waits on all of them at once, decodes every announcement into a
// DeviceSummaryInfo, drops repeats (when the duplicate filter is on) and
// devices outside the configured IPv4 ranges, and hands the rest to an
// IDeviceDiscoveryListener. It never sends.
//
// A datagram that does not decode is dropped and counted; it never costs its
// socket. The sockets live from start to stop, so a restart opens a fresh
// set and nothing is left behind.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "AdapterAddressLookup.h"
#include "DeviceAccessParam.h"
#include "DeviceSummaryInfo.h"
#include "FoundDeviceSets.h"
#include "HostNetwork.h"
#include "InetAddr.h"
#include "IPv4RangeSet.h"
#include "KVMutex.h"
#include "KVThread.h"
#include "MulticastCommandHandler.h"
#include "SafePointer.h"
#include "SocketReadSelect.h"
#include "WakeEvent.h"

class IDeviceDiscoveryListener;
class ITransfer;

class DeviceMulticastRecvThread : public KVThread
{
public:
    static constexpr const char* kGroupIp = "234.5.6.7";
    static constexpr int kGroupPort = 30003;
    static constexpr int kWaitMs = 2000;
    static constexpr int kRecvBufferSize = 1024 * 1024;

    // Results of start.
    static constexpr int kErrAlreadyRunning = -11;
    static constexpr int kErrThreadStart = -12;
    static constexpr int kErrNotReady = -661;

    DeviceMulticastRecvThread();
    ~DeviceMulticastRecvThread() override;

    void setNetworkCardNameList(const std::vector<std::string>& names);
    // 0; -11 when running; -661 without adapter names or listener; -214 when
    // no adapter has an IPv4 address (adapters without one, or unknown names,
    // are passed over); -203, -215 or an open error of a socket; -12 when the
    // thread cannot start. A failed start leaves no socket open.
    int start();
    // Ends the thread, forgets the kept devices and closes the sockets.
    void stop();
    // Not owned; called on the listener thread under this object's mutex.
    void setDeviceSearcherListener(IDeviceDiscoveryListener* listener);
    void setDeviceFilterFlag(bool on);
    // Adds first..last (dotted IPv4 texts) to the range filter; false, and
    // nothing added, when a text is not an IPv4 address or last < first.
    // Every call turns the filter on, also a refused one: once ranges were
    // asked for, only devices inside the valid ones are reported (none when
    // no range was valid). Ranges are never taken out again.
    bool addSearchDeviceIPRange(const char* first, const char* last);

    // Where adapter names become addresses (the process default otherwise).
    void setAdapterAddressLookup(AdapterAddressLookup lookup);

    // Datagrams that did not decode, since construction.
    int droppedCount() const { return m_dropped.load(); }
    // Announcements that decoded (reported or filtered out), since
    // construction.
    int handledCount() const { return m_handled.load(); }
    // Sockets open now.
    int openSocketCount() const { return m_openSockets.load(); }

    // Filters and reports one decoded announcement, as the thread does for
    // every datagram that decodes (public for the benchmarks, which feed it
    // without sockets). Call it only while the thread is stopped.
    void handleCommand(const DeviceAccessParam& access, const DeviceSummaryInfo& summary,
                       const HostNetwork& network);

protected:
    int run() override;

private:
    int openTransfers();
    int openTransfer(const std::string& adapterName, const InetAddr& group, SafePointer<ITransfer>& out);
    void closeTransfers();
    bool isNewDevice(const DeviceSummaryInfo& summary);
    bool isInRange(std::uint32_t address) const;

    std::atomic<bool> m_stop{false};
    MulticastCommandHandler m_handler;
    IDeviceDiscoveryListener* m_listener = nullptr;
    KVMutex m_mutex;
    std::atomic<bool> m_filterOn{false};
    // The last reported summary of each device ID (while the filter is on),
    // looked up by ID.
    std::unordered_set<DeviceSummaryInfo, search::SummaryIdHash, search::SummaryIdEqual> m_kept;
    std::vector<std::string> m_adapterNames;
    InetAddr m_group;
    std::map<int, SafePointer<ITransfer>> m_transfers;
    SocketReadSelect m_waitSet;
    IPv4RangeSet m_ranges;
    bool m_rangesAsked = false;   // guarded by m_mutex, like m_ranges
    AdapterAddressLookup m_lookup;
    // Lets stop end a wait at once.
    WakeEvent m_wake{m_waitSet};
    std::atomic<int> m_dropped{0};
    std::atomic<int> m_handled{0};
    std::atomic<int> m_openSockets{0};
};
