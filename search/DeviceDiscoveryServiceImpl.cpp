/*
 * Runs multicast discovery: start opens a sending and a receiving UDP transfer per named adapter,
 * puts the receiving sockets into the wait set and starts the worker thread. Each worker pass
 * (discoveryPass) resends the request when its period is due, waits on the sockets and turns every
 * parsed answer into a listener call. stop raises the stopping flag, wakes the wait, stops the
 * thread and then closes the transfers under the state mutex. The transfer maps are keyed by
 * socket handle, which is how a ready handle from the wait set finds its transfer.
 */
#include "DeviceDiscoveryServiceImpl.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "ByteBuffer.h"
#include "CommandHead.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "GThread.h"
#include "IDeviceDiscoveryListener.h"
#include "ITransfer.h"
#include "LocalAdapters.h"
#include "LogPrint.h"
#include "NetSocket.h"
#include "SearchCommands.h"
#include "TimeValue.h"
#include "TransferFactory.h"

namespace {

constexpr const char* kLogSource = "DeviceDiscoveryServiceImpl";

// -1 stands for no transfer or no socket; dropGroup ignores it.
int handleOf(ITransfer* transfer)
{
    NetSocket* socket = transfer != nullptr ? transfer->getSocket() : nullptr;
    return socket != nullptr ? socket->getHandle() : -1;
}

void dropGroup(int handle, const char* group)
{
    if (handle < 0)
        return;
    ip_mreq request{};
    ::inet_pton(AF_INET, group, &request.imr_multiaddr);
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    ::setsockopt(handle, IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
}

} // namespace

// Given to GThread for both callbacks after the thread name; it does nothing and returns 0.
int DeviceDiscoveryServiceImpl::doNothing()
{
    return 0;
}

DeviceDiscoveryServiceImpl::DeviceDiscoveryServiceImpl()
    : m_thread(new GThread(function<int>(&DeviceDiscoveryServiceImpl::discoveryPass, this),
                           "DeviceDiscoveryServiceImpl", function<int>(&DeviceDiscoveryServiceImpl::doNothing),
                           function<int>(&DeviceDiscoveryServiceImpl::doNothing))),
      m_parser(new SDKCommandParser())
{
    m_thread->setInterval(0);
    m_group.setIP(kGroupIp);
    m_group.setPORT(kRequestPort);
    m_group.setIPProtoVer(1);
    // openTransfer looks the UDP factory up by kind; without this registration it returns
    // kErrNoFactory.
    registerUDPTransferFactory();
}

DeviceDiscoveryServiceImpl::~DeviceDiscoveryServiceImpl()
{
    stop();
}

void DeviceDiscoveryServiceImpl::setNetworkCardNameList(const std::vector<std::string>& names)
{
    KVMUTEX_GUARD(guard, m_stateMutex);
    m_adapterNames = names;
}

void DeviceDiscoveryServiceImpl::setListener(const SafePointer<IDeviceDiscoveryListener>& listener)
{
    KVMUTEX_GUARD(guard, m_stateMutex);
    m_listener = listener;
}

void DeviceDiscoveryServiceImpl::setFilterFlag(bool on)
{
    // m_filter is atomic and read by the worker in handleCommand, so it needs no mutex.
    m_filter = on;
}

bool DeviceDiscoveryServiceImpl::isRunning() const
{
    return m_thread->isRunning();
}

const std::string& DeviceDiscoveryServiceImpl::threadName() const
{
    return m_thread->getName();
}

int DeviceDiscoveryServiceImpl::start()
{
    if (m_thread->isRunning())
        return kErrRunning;
    {
        KVMUTEX_GUARD(guard, m_stateMutex);
        // The group counts as set when either its address or its port is set; the constructor sets
        // both.
        const bool groupSet = !m_group.getIP().empty() || m_group.getPORT() != 0;
        if (m_adapterNames.empty() || !m_listener || !groupSet)
            return kErrNotReady;
        // Whatever an earlier run left behind goes first.
        closeTransfers();

        InetAddr sendAddress = m_group;
        sendAddress.setPORT(kRequestPort);
        InetAddr receiveAddress = m_group;
        // The receiver's port is the group's port plus one, 31001 + 1 = 31002; openTransfer tells
        // the two apart by comparing the port with kRequestPort.
        receiveAddress.setPORT(static_cast<std::uint16_t>(m_group.getPORT() + 1));
        for (const std::string& name : m_adapterNames) {
            SafePointer<ITransfer> sender;
            int rc = openTransfer(sendAddress, sender, name);
            SafePointer<ITransfer> receiver;
            // The receiver is opened only when the sender succeeded, so rc is the code of the
            // first failing transfer.
            if (rc == 0)
                rc = openTransfer(receiveAddress, receiver, name);
            if (rc != 0) {
                if (sender)
                    sender->close();
                if (receiver)
                    receiver->close();
                // An adapter without an IPv4 address (a bridge port, a bond
                // member, an IPv6-only port) cannot take part: it is passed
                // over. Any other failure ends the start.
                if (rc == kErrNoAdapterAddress)
                    continue;
                // A failed start leaves nothing open.
                closeTransfers();
                return rc;
            }
            // Only answer sockets join the wait set; the sender is kept by handle solely so
            // sendRequest and closeTransfers can reach it.
            m_senders[handleOf(sender.get())] = sender;
            const int handle = handleOf(receiver.get());
            m_waitSet.addSocket(handle);
            m_receivers[handle] = receiver;
            ++m_activeReceivers;
        }
        // When every adapter was passed over, both maps are empty, so this failure leaves nothing
        // open.
        if (m_receivers.empty())
            return kErrNoAdapterAddress;
    }
    // The flag is cleared and the wake drained so that a signal left by an earlier stop does not
    // end the new worker's first wait at once.
    m_stopping = false;
    m_wake.drain();
    if (!m_thread->start()) {
        KVMUTEX_GUARD(guard, m_stateMutex);
        closeTransfers();
        return kErrThreadStart;
    }
    return 0;
}

void DeviceDiscoveryServiceImpl::stop()
{
    // The flag is set before the signal so the woken worker sees it, and the thread is stopped
    // before the transfers close so the worker no longer uses them; m_kept is cleared last, once
    // the worker that fills it has ended.
    m_stopping = true;
    m_wake.signal();
    m_thread->stop();
    {
        KVMUTEX_GUARD(guard, m_stateMutex);
        closeTransfers();
    }
    m_kept.clear();
}

int DeviceDiscoveryServiceImpl::openTransfer(const InetAddr& group, SafePointer<ITransfer>& transfer,
                                             const std::string& adapterName)
{
    TransferFactory* factory = TransferFactoryMap::instance().getFactory(kTransferKindUDP);
    if (factory == nullptr)
        return kErrNoFactory;
    ITransfer* raw = nullptr;
    // An exception from the factory becomes kErrCreate instead of leaving start.
    try {
        raw = factory->createTransfer(group.getIPProtoVer());
    } catch (...) {
        return kErrCreate;
    }
    if (raw == nullptr)
        return kErrNoTransfer;
    // The transfer is handed out before open, so start can close it on any later failure in this
    // function.
    transfer = SafePointer<ITransfer>(raw);
    const int rc = transfer->open();
    if (rc != 0)
        return rc;
    transfer->setReuseAddress(true);

    std::vector<std::string> addresses;
    getAdapterIPAddresses(adapterName, 1, addresses);
    if (addresses.empty())
        return kErrNoAdapterAddress;
    // Only the adapter's first IPv4 address is used for bind, join and the outgoing interface.
    const std::string& adapterIp = addresses.front();

    // The answer socket binds the wildcard address, so that it hears the
    // group (joined below on this adapter only) and answers sent straight to
    // this host; the request socket binds the adapter's address, which makes
    // it the source of the request.
    const bool receiving = group.getPORT() != kRequestPort;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // 31001 for the request socket, 31002 for the answer socket, taken from the group passed in.
    local.sin_port = htons(group.getPORT());
    if (receiving)
        local.sin_addr.s_addr = htonl(INADDR_ANY);
    else if (::inet_pton(AF_INET, adapterIp.c_str(), &local.sin_addr) != 1)
        return kErrNoAdapterAddress;
    if (::bind(handleOf(transfer.get()), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        logPrint(1, kLogSource, "DeviceDiscoveryServiceImpl::openTransfer bind() error iiiiiiiiiiii \n");
        return kErrBind;
    }
    // Both sockets join the group on this adapter's address.
    if (!transfer->setMulticastOn(group, adapterIp))
        return kErrJoin;
    // Only the request socket fixes the outgoing interface; the answer socket never sends.
    if (!receiving)
        transfer->setMulticastInterface(adapterIp);
    transfer->setRecvBufferSize(kRecvBufferSize);
    return 0;
}

int DeviceDiscoveryServiceImpl::discoveryPass()
{
    // Counted on every pass, the early returns included.
    ++m_passes;
    if (m_receivers.empty())
        return -1;
    if (m_stopping.load())
        return 1;

    const std::int64_t now = currentTimeMillis();
    // The first pass sends at once; after that, with a 10000 ms period and the last request at
    // 5000 ms, a pass at 14999 ms sends nothing and one at 15000 ms sends.
    if (!m_requestSent || now - m_lastRequestMs >= m_requestPeriodMs)
        sendRequest();

    if (m_wake.fd() < 0 && m_activeReceivers.load() == 0) {
        // No socket to wait on and no wake handle: the pass still takes its
        // wait time, in short steps that answer stop.
        for (int slept = 0; slept < kWaitMs && !m_stopping.load(); slept += 50)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 0;
    }
    // The wake handle stays in the wait set, so a set without answer
    // sockets still waits its full time.
    const int ready = m_waitSet.wait(kWaitMs);
    // -1 (wait error) and 0 (timeout) both end the pass; the next pass waits again.
    if (ready == -1 || ready == 0)
        return 0;
    for (int i = 0; i < ready; ++i) {
        int state = SocketReadSelect::kStateNothing;
        const int handle = m_waitSet.getSocketState(i, state);
        // The wake handle is read empty so it does not stay readable and end every following wait
        // at once.
        if (handle >= 0 && handle == m_wake.fd()) {
            if (state == SocketReadSelect::kStateReadable)
                m_wake.drain();
            continue;
        }
        if (state == SocketReadSelect::kStateReadable)
            receiveFrom(handle);
        else if (state == SocketReadSelect::kStateNothing)
            logPrint(2, kLogSource, "socket have no data\n");
    }
    return 0;
}

void DeviceDiscoveryServiceImpl::sendRequest()
{
    // The request has only a head; its body is empty, and holder owns the parameter.
    auto* request = new SDKCommandParam();
    SafePointer<CommandParam> holder(request);
    SDKCommandHeadInfo head;
    head.setProtocolType(kSdkProtocolType);
    head.setCommandId(kDiscoveryCommand);
    head.setSequence(0);
    head.setSessionId(0);
    request->setHeadInfo(head);
    ByteBuffer bytes;
    if (m_parser->createCommand(holder, bytes)) {
        for (auto& [handle, sender] : m_senders)
            sender->sendCommand(bytes, m_group, 3000);
        ++m_requests;
    }
    // The time is taken even when building the command failed, so a retry waits the full period.
    m_lastRequestMs = currentTimeMillis();
    m_requestSent = true;
}

void DeviceDiscoveryServiceImpl::receiveFrom(int handle)
{
    // A handle that is not an answer socket, such as one closed by a concurrent stop, is ignored.
    if (m_receivers.find(handle) == m_receivers.end())
        return;
    // Received straight from the socket, so that a datagram too large for
    // any answer (dropped) is told apart from a failing socket (given up).
    ByteBuffer datagram;
    if (!datagram.allocate(kMaxDatagram + 1))
        return;
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    // MSG_TRUNC makes recvfrom return the datagram's real length, so a 6000-byte answer gives n =
    // 6000 > 5600 and is dropped; MSG_DONTWAIT keeps a readiness that is gone from blocking the
    // worker.
    const ssize_t n = ::recvfrom(handle, datagram.data(), kMaxDatagram, MSG_TRUNC | MSG_DONTWAIT,
                                 reinterpret_cast<sockaddr*>(&from), &fromSize);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return;
        // A receive error takes this adapter's answer socket out of the wait;
        // the transfer stays open until stop.
        m_waitSet.removeSocket(handle);
        // When the count reaches zero and there is no wake handle, later passes sleep out their
        // wait time instead.
        --m_activeReceivers;
        ++m_receiveErrors;
        return;
    }
    // An empty datagram is dropped like one that is too large.
    if (n == 0 || n > kMaxDatagram) {
        ++m_dropped;
        return;
    }
    datagram.setLength(static_cast<std::uint32_t>(n));
    SafePointer<CommandParam> command;
    if (!m_parser->parseCommand(datagram, command)) {
        ++m_dropped;
        return;
    }
    // The result is only logged, at level 3.
    const int rc = handleCommand(command);
    logPrint(3, kLogSource, "RecordTransferThread::run handleCommand, nRet = %d\n", rc);
}

int DeviceDiscoveryServiceImpl::handleCommand(const SafePointer<CommandParam>& command)
{
    if (!command)
        return kErrNoDevice;
    DeviceSummaryInfo device;
    // Only the first device summary of an answer is taken.
    if (!search::firstDeviceSummary(command, device))
        return kErrNoDevice;
    const bool filter = m_filter.load();
    // Filter off: every answer is reported. Filter on: only content not yet in m_kept, so a device
    // answering every 10-second request with the same record is reported once until stop.
    if (!filter || m_kept.find(device) == m_kept.end()) {
        m_listener->onDeviceDiscovered(device);
        if (filter)
            m_kept.insert(device);
    }
    // Counted whether the device was reported or filtered out.
    ++m_handled;
    return 0;
}

void DeviceDiscoveryServiceImpl::closeTransfers()
{
    // Each socket leaves the wait set and the group before its transfer closes; both maps are
    // cleared so the next start begins empty.
    for (auto* transfers : {&m_receivers, &m_senders}) {
        for (auto& [handle, transfer] : *transfers) {
            m_waitSet.removeSocket(handle);
            dropGroup(handle, kGroupIp);
            transfer->close();
        }
        transfers->clear();
    }
    // Resets the count of waited answer sockets along with the maps it counts.
    m_activeReceivers = 0;
}

