#pragma once
// DeviceDiscoveryServiceImpl: multicast discovery of the devices of the
// command protocol. On every local adapter it opens two UDP transfers: one
// on port 31001 that sends the discovery request (command 30539, empty
// body) to group 234.5.6.7 every 10 seconds, and one on port 31002 on which
// it hears the answers. Its worker (a GThread named
// "DeviceDiscoveryServiceImpl") waits on the answer sockets, takes the
// DeviceSummaryInfo out of every answer and hands it to the listener.
//
// Receiving on Linux: an answer socket is bound to the wildcard address on
// port 31002, joined to the group on its adapter, with IP_MULTICAST_ALL off:
// it hears answers sent to the group on that adapter and answers sent
// straight to the requester. The request leaves through the adapter chosen
// by binding its address and by IP_MULTICAST_IF.
//
// A datagram that does not parse is dropped and counted; only a receive
// error takes a socket out of the wait. When no answer socket is left the
// worker still waits out its wait time on each pass (and answers stop at
// once).

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "DeviceSummaryInfo.h"
#include "FoundDeviceSets.h"
#include "InetAddr.h"
#include "KVMutex.h"
#include "SafePointer.h"
#include "SocketReadSelect.h"
#include "WakeEvent.h"

class CommandParam;
class GThread;
class ICommandProtocolParser;
class IDeviceDiscoveryListener;
class ITransfer;

class DeviceDiscoveryServiceImpl
{
public:
    static constexpr const char* kGroupIp = "234.5.6.7";
    static constexpr std::uint16_t kRequestPort = 31001;
    static constexpr int kDiscoveryCommand = 30539;
    static constexpr int kRequestPeriodMs = 10000;
    static constexpr int kWaitMs = 2000;
    static constexpr int kReceiveTimeoutMs = 1000;
    static constexpr int kRecvBufferSize = 1024 * 1024;
    static constexpr int kMaxDatagram = 5600;

    // Results of start (besides the open codes of a transfer).
    static constexpr int kErrRunning = -11;
    static constexpr int kErrThreadStart = -12;
    static constexpr int kErrNotReady = -661;
    static constexpr int kErrNoFactory = -217;
    static constexpr int kErrCreate = -202;
    static constexpr int kErrNoTransfer = -2;
    static constexpr int kErrNoAdapterAddress = -214;
    static constexpr int kErrBind = -203;
    static constexpr int kErrJoin = -215;
    // Result of handleCommand when the message carries no device.
    static constexpr int kErrNoDevice = -661;

    DeviceDiscoveryServiceImpl();
    // Stops the worker before anything it uses goes.
    ~DeviceDiscoveryServiceImpl();
    DeviceDiscoveryServiceImpl(const DeviceDiscoveryServiceImpl&) = delete;
    DeviceDiscoveryServiceImpl& operator=(const DeviceDiscoveryServiceImpl&) = delete;

    // Names of the local adapters (as getEthernetAdapterNames gives them).
    void setNetworkCardNameList(const std::vector<std::string>& names);
    // Shared from now on; an empty pointer is a programming fault (reported
    // and thrown by SafePointer).
    void setListener(const SafePointer<IDeviceDiscoveryListener>& listener);
    // On: a device is reported again only when its record changed.
    void setFilterFlag(bool on);

    // 0 when the transfers of every adapter with an IPv4 address are open
    // and the worker runs (adapters without one, or unknown names, are
    // passed over); -11 when it already runs; -661 without adapter names or
    // listener; -214 when no adapter has an address; the code of the first
    // transfer that could not be opened otherwise (-217, -202, -2, an open
    // code, -203, -215); -12 when the worker cannot start. A start that
    // fails leaves nothing open.
    int start();
    // Ends the worker, closes every transfer and forgets the kept devices.
    void stop();

    // The period of the discovery request (10 s unless changed; for tests
    // and tuning). Set it while the service is idle.
    void setRequestPeriodMs(int ms) { m_requestPeriodMs = ms; }

    // One transfer for an adapter: the sending one (port 31001) or the
    // receiving one (the group's port + 1, 31002) by the port of `group`.
    int openTransfer(const InetAddr& group, SafePointer<ITransfer>& transfer, const std::string& adapterName);
    // 0 when a device was taken from the message, else -661.
    int handleCommand(const SafePointer<CommandParam>& command);

    // Diagnostics.
    bool isRunning() const;
    int requestCount() const { return m_requests.load(); }
    int droppedCount() const { return m_dropped.load(); }
    // Messages from which a device was taken (reported or filtered out).
    int handledCount() const { return m_handled.load(); }
    // Passes of the worker since construction.
    int passCount() const { return m_passes.load(); }
    const std::string& threadName() const;
    int receiveErrorCount() const { return m_receiveErrors.load(); }
    // Answer sockets still waited on.
    int activeReceiveSockets() const { return m_activeReceivers.load(); }

private:
    int discoveryPass();
    void sendRequest();
    void receiveFrom(int handle);
    void closeTransfers();
    static int doNothing();

    KVMutex m_stateMutex;
    SafePointer<GThread> m_thread;
    SafePointer<ICommandProtocolParser> m_parser;
    SafePointer<IDeviceDiscoveryListener> m_listener;
    SocketReadSelect m_waitSet;
    std::map<int, SafePointer<ITransfer>> m_receivers;
    std::map<int, SafePointer<ITransfer>> m_senders;
    std::vector<std::string> m_adapterNames;
    std::atomic<bool> m_filter{false};
    InetAddr m_group;
    int m_requestPeriodMs = kRequestPeriodMs;
    bool m_requestSent = false;
    std::int64_t m_lastRequestMs = 0;
    // Every distinct content reported since start (while the filter is on),
    // looked up by content.
    std::unordered_set<DeviceSummaryInfo, search::SummaryContentHash, search::SummaryContentEqual> m_kept;

    std::atomic<bool> m_stopping{false};
    // Lets stop end a wait at once.
    WakeEvent m_wake{m_waitSet};
    std::atomic<int> m_activeReceivers{0};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_dropped{0};
    std::atomic<int> m_handled{0};
    std::atomic<int> m_passes{0};
    std::atomic<int> m_receiveErrors{0};
};
