/*
 * Runs one configure attempt of the older protocol over a UDP transfer. setHostNetwork opens a
 * socket for the address's IP version, then finishAttempt sends the encoded command to the group,
 * waits for the matching response and closes the socket. Each open builds a local transfer `t`,
 * sets it up, and then handOver either gives it to the caller's pointer or closes it, so a failed
 * open leaves the caller's pointer as it was. IPv4 setup goes through prepareIPv4, whose Setup
 * value decides which failures are printed and which code results. IPv6 setup goes through
 * older_net on the raw descriptor.
 */
#include "ZEZOzoDirizaZevuzudo.h"

#include <arpa/inet.h>

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "ByteBuffer.h"
#include "InetAddr.h"
#include "NetSocket.h"
#include "OlderConfigure.h"
#include "OlderMulticastSocket.h"
#include "TimeValue.h"
#include "TransferFactory.h"
#include "UDPTransfer.h"

namespace {

constexpr int kErrIPVersion = -1;
constexpr int kErrNoMemory = -2;
constexpr int kErrJoinNamed = -6;
constexpr int kErrBind = -203;
constexpr int kErrNoAdapterAddress = -214;
constexpr int kErrRecv = -212;
constexpr int kErrRecvTimeout = -213;
// A refusal whose error number is 0: the device could not process the command.
constexpr int kErrRefused = -502;
// Receive failures in a row after which the attempt gives up before its
// deadline (a socket that fails at once would otherwise be polled busily).
constexpr int kMaxFailedReceives = 100;

// IP version 1 is IPv4 and 2 is IPv6, the same numbering the switches in openMultiTranfser use.
InetAddr makeAddr(const char* ip, unsigned short port, int version)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(version);
    return a;
}

// Gives -1 when the transfer or its socket is null; dropMulticast tests for a negative value
// before using the descriptor.
int handleOf(ITransfer* transfer)
{
    NetSocket* socket = transfer ? transfer->getSocket() : nullptr;
    return socket ? socket->getHandle() : -1;
}

} // namespace

// Both factories are registered on every construction, and m_lookup starts at the process default
// so a named-adapter open has a lookup to call.
ZEZOzoDirizaZevuzudo::ZEZOzoDirizaZevuzudo() : m_lookup(defaultAdapterAddressLookup())
{
    registerUDPTransferFactory();
    registerTCPTransferFactory();
}

ZEZOzoDirizaZevuzudo::~ZEZOzoDirizaZevuzudo() = default;

void ZEZOzoDirizaZevuzudo::setAdapterAddressLookup(AdapterAddressLookup lookup)
{
    // An empty function falls back to the default, so this setter never leaves m_lookup empty.
    m_lookup = lookup ? std::move(lookup) : defaultAdapterAddressLookup();
}

int ZEZOzoDirizaZevuzudo::setHostNetwork(InetAddr& address, DeviceNetwork& network)
{
    ITransfer* transfer = nullptr;
    const int rc = openMultiTranfser(address, transfer);
    return finishAttempt(rc, transfer, network);
}

int ZEZOzoDirizaZevuzudo::setHostNetwork(InetAddr& address, DeviceNetwork& network, const char* adapterName)
{
    ITransfer* transfer = nullptr;
    const int rc = openMultiTranfser(address, transfer, adapterName);
    return finishAttempt(rc, transfer, network);
}

// Each step runs only when the one before returned 0, and the close runs on every path. After a
// failed open, transfer is null and closeMultiTransfer returns at once. Example: open 0, then send
// -210, gives -210 with no receive, and the socket is still closed.
int ZEZOzoDirizaZevuzudo::finishAttempt(int rc, ITransfer*& transfer, DeviceNetwork& network)
{
    if (rc == 0)
        rc = sendHostNetworkCommand(transfer, network);
    if (rc == 0)
        rc = recvResponeCommand(transfer);
    closeMultiTransfer(transfer);
    return rc;
}

int ZEZOzoDirizaZevuzudo::openMultiTranfser(const InetAddr& address, ITransfer*& transfer)
{
    // Any version other than 1 or 2 returns -1 before a transfer is made, leaving `transfer` as
    // the caller set it.
    switch (address.getIPProtoVer()) {
    case 1: return openIPv4Tranfser(address, transfer);
    case 2: return openIPv6Tranfser(address, transfer);
    default: return kErrIPVersion;
    }
}

int ZEZOzoDirizaZevuzudo::openMultiTranfser(const InetAddr& address, ITransfer*& transfer, const char* adapterName)
{
    switch (address.getIPProtoVer()) {
    case 1: return openIPv4Tranfser(address, transfer, adapterName);
    // The adapter name applies only to IPv4; an IPv6 open takes its local address from `address`.
    case 2: return openIPv6Tranfser(address, transfer);
    default: return kErrIPVersion;
    }
}

// Binds the wildcard address on port 31002 (the response may come to the
// group or straight to this socket), sends group traffic out of the adapter
// with address `localIp` and joins the group there.
//   Address:        a failure of either step gives -203, silently;
//   NamedAdapter:   a bind failure is reported and gives -203, a failed join
//                   is reported and gives -6;
//   UnnamedAdapter: the bind's result is not looked at; a failed join is
//                   reported and gives -6.
int ZEZOzoDirizaZevuzudo::prepareIPv4(ITransfer* transfer, const char* localIp, Setup setup)
{
    in_addr parsed{};
    // The order of the tests matters. A null or unparsable localIp skips the bind, and a failed
    // bind skips the interface choice; `bound` is true only when all three succeed.
    const bool bound = localIp != nullptr && ::inet_pton(AF_INET, localIp, &parsed) == 1
                    && transfer->bind(makeAddr("0.0.0.0", kResponsePort, 1)) == 0
                    && transfer->setMulticastInterface(localIp);
    // For UnnamedAdapter a false `bound` falls through to the join, so a failed bind or interface
    // choice shows only if the join also fails.
    if (!bound && setup != Setup::UnnamedAdapter) {
        if (setup == Setup::NamedAdapter)
            std::printf("ZEZOzoDirizaZevuzudo::openTransfer bind() error iiiiiiiiiiii \n");
        return kErrBind;
    }
    // Only UnnamedAdapter can get here with a null localIp, because the other two setups return
    // above in that case.
    if (!transfer->setMulticastOn(makeAddr(kGroupIPv4, kResponsePort, 1), localIp ? localIp : "")) {
        if (setup == Setup::Address)
            return kErrBind;
        std::printf("pobjTransfer->setMulticast failed\n");
        return kErrJoinNamed;
    }
    return 0;
}

int ZEZOzoDirizaZevuzudo::openUdp(const InetAddr& address, ITransfer*& t)
{
    // On allocation failure `t` stays null and the result is -2, so handOver's close has nothing
    // to free.
    t = new (std::nothrow) UDPTransfer(address.getIPProtoVer());
    if (t == nullptr)
        return kErrNoMemory;
    const int rc = t->open();
    // Address reuse is set only after a successful open. On an open error `t` is still allocated,
    // and handOver closes and deletes it.
    if (rc == 0)
        t->setReuseAddress(true);
    return rc;
}

int ZEZOzoDirizaZevuzudo::handOver(int rc, ITransfer*& t, ITransfer*& transfer)
{
    // closeTransfer also sets `t` to null; the caller's `transfer` is written only on success.
    if (rc != 0)
        closeTransfer(t);
    else
        transfer = t;
    return rc;
}

int ZEZOzoDirizaZevuzudo::openIPv4Tranfser(const InetAddr& address, ITransfer*& transfer)
{
    ITransfer* t = nullptr;
    int rc = openUdp(address, t);
    if (rc == 0)
        rc = prepareIPv4(t, address.getIP().c_str(), Setup::Address);
    return handOver(rc, t, transfer);
}

int ZEZOzoDirizaZevuzudo::openIPv4Tranfser(const InetAddr& address, ITransfer*& transfer, const char* adapterName)
{
    ITransfer* t = nullptr;
    int rc = openUdp(address, t);
    std::string localIp = address.getIP();
    const bool named = adapterName != nullptr && *adapterName != '\0';
    // The lookup runs only after a successful open, so a -214 result still goes through handOver,
    // which closes the opened transfer.
    if (rc == 0 && named) {
        const std::vector<std::string> addresses = m_lookup(adapterName);
        if (addresses.empty())
            rc = kErrNoAdapterAddress;
        else
            localIp = addresses.front();
    }
    if (rc == 0)
        rc = prepareIPv4(t, localIp.c_str(), named ? Setup::NamedAdapter : Setup::UnnamedAdapter);
    return handOver(rc, t, transfer);
}

int ZEZOzoDirizaZevuzudo::openIPv6Tranfser(const InetAddr& address, ITransfer*& transfer)
{
    ITransfer* t = nullptr;
    int rc = openUdp(address, t);
    if (rc == 0) {
        // A writable array, because initIPv6Socket takes the group as char*.
        char group[] = "ff12::1";
        unsigned int handle = static_cast<unsigned int>(handleOf(t));
        // Every IPv6 setup failure (address not local, bind or join) becomes the same -203.
        if (!initIPv6Socket(group, kResponsePort, address, handle))
            rc = kErrBind;
    }
    return handOver(rc, t, transfer);
}

bool ZEZOzoDirizaZevuzudo::initIPv6Socket(char* group, unsigned short port, const InetAddr& address,
                                          unsigned int& socket)
{
    // A null group fails before any socket call is made.
    if (group == nullptr)
        return false;
    return older_net::initIPv6Receiver(static_cast<int>(socket), group, port, address.getIP());
}

int ZEZOzoDirizaZevuzudo::sendHostNetworkCommand(ITransfer* transfer, DeviceNetwork& network)
{
    if (transfer == nullptr)
        return -4;
    // The transfer's IP version picks the group: 2 sends to the IPv6 group, and any other value
    // sends to the IPv4 group, both on the command port.
    const InetAddr destination = transfer->getIPVersion() == 2 ? makeAddr(kGroupIPv6, kCommandPort, 2)
                                                              : makeAddr(kGroupIPv4, kCommandPort, 1);
    DeviceParam param;
    // The device ID and IP version come from `network`; the command reaches every device listening
    // on the group, and only this ID in it selects the device.
    param.setDeviceId(network.getDeviceId());
    param.setIPProtoVer(network.getIPProtoVer());
    ConfigureHostNetworkCommand command;
    command.setDeviceNetwork(network);
    command.setOperatorType(1);
    command.setDeviceParam(param);

    ByteBuffer buffer;
    const int rc = command.encode(buffer);
    // An encode error is returned unchanged, and nothing is sent.
    if (rc != 0)
        return rc;
    TransportPacket packet;
    packet.setPayload(buffer);
    // build writes the framed packet into `buffer`, and that framed form is what gets sent.
    packet.build(buffer);
    return transfer->sendCommand(buffer, destination, kSendTimeoutMs);
}

int ZEZOzoDirizaZevuzudo::recvResponeCommand(ITransfer* transfer)
{
    if (transfer == nullptr)
        return -4;
    // One deadline covers the whole wait, and each receive gets only the time left, so skipped
    // datagrams do not extend it. Example: with a 5000 ms deadline and a foreign datagram at 1200
    // ms, the next receive waits at most about 3800 ms.
    const std::int64_t deadline = currentTimeMillis() + m_responseTimeoutMs;
    int failedInARow = 0;
    for (;;) {
        const std::int64_t left = deadline - currentTimeMillis();
        if (left <= 0)
            return kErrRecvTimeout;
        ByteBuffer datagram;
        InetAddr from;
        const int rc = transfer->recvCommand(datagram, static_cast<int>(left), from);
        if (rc == kErrRecv) {
            // An empty or oversized datagram, or a passing socket error.
            if (++failedInARow >= kMaxFailedReceives)
                return rc;
            continue;
        }
        if (rc != 0)
            return rc;
        // The count of failures in a row restarts after any successful receive, even one whose
        // datagram is then skipped.
        failedInARow = 0;
        TransportPacket packet;
        if (packet.parse(datagram) != 0)
            continue;   // not the older protocol
        ResponseCommand response;
        if (response.decode(datagram) != 0)
            continue;   // not a response
        if (response.getRequestId() != older::kConfigureCommandType)
            continue;   // a response to another command
        if (response.getSucceedFlag() == 0)
            return 0;
        // A -1 flag with any ErrorNo other than -210 falls through to the refusal below.
        if (response.getSucceedFlag() == -1 && response.getErrorNo() == -210)
            return 0;
        // Any other verdict is the device's refusal: it ends the attempt at
        // once with the device's error number.
        return response.getErrorNo() != 0 ? response.getErrorNo() : kErrRefused;
    }
}

void ZEZOzoDirizaZevuzudo::dropMulticast(ITransfer* transfer)
{
    const int fd = handleOf(transfer);
    // A transfer without a socket has no group to leave; closeMultiTransfer still closes it
    // afterwards.
    if (fd < 0)
        return;
    // The group constants match the ones the open joined, and nothing is reported if leaving
    // fails.
    if (transfer->getIPVersion() == 2)
        older_net::dropIPv6Group(fd, kGroupIPv6);
    else
        older_net::dropIPv4Group(fd, kGroupIPv4);
}

void ZEZOzoDirizaZevuzudo::closeMultiTransfer(ITransfer*& transfer)
{
    if (transfer == nullptr)
        return;
    // The group is left first, because leaving needs the descriptor that the close releases.
    dropMulticast(transfer);
    closeTransfer(transfer);
}

void ZEZOzoDirizaZevuzudo::closeTransfer(ITransfer*& transfer)
{
    if (transfer == nullptr)
        return;
    transfer->close();
    delete transfer;
    // Nulling the caller's pointer makes a second close of the same reference return at once.
    transfer = nullptr;
}
