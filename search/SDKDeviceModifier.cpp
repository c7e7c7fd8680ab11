#include "SDKDeviceModifier.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>

#include "ByteBuffer.h"
#include "CommandBody.h"
#include "CommandHead.h"
#include "CommandParam.h"
#include "CredentialScrambler.h"
#include "DeviceId.h"
#include "EtAdapterType.h"
#include "EtIPProtoVer.h"
#include "HostNetwork.h"
#include "ITransfer.h"
#include "InetAddr.h"
#include "NetSocket.h"
#include "SearchCommands.h"
#include "TimeValue.h"
#include "TransferFactory.h"
#include "User.h"

namespace {

constexpr int kErrNoTransfer = -2;
constexpr int kErrBind = -203;
constexpr int kErrRecv = -212;
constexpr int kErrRecvTimeout = -213;
constexpr int kErrNoFactory = -217;
constexpr int kErrEncode = -234;
constexpr int kErrForeign = -501;
constexpr int kErrScramble = -663;

int handleOf(const SafePointer<ITransfer>& transfer)
{
    NetSocket* socket = transfer ? transfer->getSocket() : nullptr;
    return socket != nullptr ? socket->getHandle() : -1;
}

InetAddr makeAddr(const std::string& ip, std::uint16_t port, int version)
{
    InetAddr a;
    a.setIP(ip);
    a.setPORT(port);
    a.setIPProtoVer(version);
    return a;
}

// A new opened UDP transfer with address reuse on.
int newTransfer(int ipVersion, SafePointer<ITransfer>& out)
{
    TransferFactory* factory = TransferFactoryMap::instance().getFactory(kTransferKindUDP);
    if (factory == nullptr)
        return kErrNoFactory;
    ITransfer* raw = factory->createTransfer(ipVersion);
    if (raw == nullptr)
        return kErrNoTransfer;
    SafePointer<ITransfer> transfer(raw);
    const int rc = transfer->open();
    if (rc != 0)
        return rc;
    transfer->setReuseAddress(true);
    out = transfer;
    return 0;
}

void leaveGroup(int handle, int ipVersion, const char* group)
{
    if (handle < 0)
        return;
    if (ipVersion == 1) {
        ip_mreq request{};
        ::inet_pton(AF_INET, group, &request.imr_multiaddr);
        request.imr_interface.s_addr = htonl(INADDR_ANY);
        ::setsockopt(handle, IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
    } else {
        ipv6_mreq request{};
        ::inet_pton(AF_INET6, group, &request.ipv6mr_multiaddr);
        ::setsockopt(handle, IPPROTO_IPV6, IPV6_LEAVE_GROUP, &request, sizeof request);
    }
}

} // namespace

// The sockets of one attempt: `unicast` is bound to the adapter's address on
// the reply port, sends the request and hears answers sent straight to it;
// `group` (when it could be set up) is bound to the group on the reply port
// and joined on the adapter, and hears answers sent to the group.
struct SDKDeviceModifier::Endpoints
{
    int ipVersion = 1;
    SafePointer<ITransfer> unicast;
    SafePointer<ITransfer> group;
    InetAddr requestTo;
};

SDKDeviceModifier::SDKDeviceModifier()
{
    registerUDPTransferFactory();
    registerTCPTransferFactory();
}

SDKDeviceModifier::~SDKDeviceModifier() = default;

int SDKDeviceModifier::setHostNetwork(const InetAddr& adapter, const HostNetwork& network, const User& user,
                                      const DeviceId& deviceId, const char* /*adapterName*/)
{
    m_lastForeign = 0;
    m_lastSkipped = 0;
    Endpoints endpoints;
    int rc = openTransfers(adapter, endpoints);
    if (rc != 0) {
        closeTransfers(endpoints);
        return rc;
    }
    const std::uint16_t sequence = nextSequence();
    m_lastSequence = sequence;
    rc = sendRequest(endpoints, network, user, deviceId, sequence);
    if (rc == 0)
        rc = waitForAnswer(endpoints, sequence);
    closeTransfers(endpoints);
    return rc;
}

int SDKDeviceModifier::openTransfers(const InetAddr& adapter, Endpoints& endpoints)
{
    const int version = adapter.getIPProtoVer();
    if (version != 1 && version != 2)
        return kErrNoFactory;
    endpoints.ipVersion = version;
    const char* groupIp = version == 1 ? kGroupIPv4 : kGroupIPv6;
    endpoints.requestTo = makeAddr(groupIp, kRequestPort, version);

    int rc = newTransfer(version, endpoints.unicast);
    if (rc != 0)
        return rc;
    const InetAddr local = makeAddr(adapter.getIP(), kReplyPort, version);
    rc = endpoints.unicast->bind(local);
    // An IPv4 socket that could not take the reply port still sends, from a
    // port of the system's choosing, and answers straight to it still come.
    if (rc != 0 && version == 2)
        return kErrBind;
    // The request leaves through this adapter.
    endpoints.unicast->setMulticastInterface(adapter.getIP());

    // Answers sent to the group: a socket bound to a unicast address does not
    // hear them, so a second one listens on the group itself. Without it only
    // answers sent straight to the sender are heard.
    SafePointer<ITransfer> group;
    if (newTransfer(version, group) == 0 && group->bind(makeAddr(groupIp, kReplyPort, version)) == 0
        && group->setMulticastOn(makeAddr(groupIp, kReplyPort, version), adapter.getIP()))
        endpoints.group = group;
    else if (group)
        group->close();
    return 0;
}

int SDKDeviceModifier::sendRequest(Endpoints& endpoints, const HostNetwork& network, const User& user,
                                   const DeviceId& deviceId, std::uint16_t sequence)
{
    std::string scrambledName;
    std::string scrambledPassword;
    if (!scrambleCredential(user.getUserName(), scrambledName) || !scrambleCredential(user.getPassword(), scrambledPassword))
        return kErrScramble;

    User credentials;
    credentials.setUserName(scrambledName);
    credentials.setPassword(scrambledPassword);
    EtAdapterType adapterType;
    adapterType.setType(0);
    EtIPProtoVer ipVersion;
    ipVersion.setIPProtoVer(network.getIPProtoVer());

    CommandBodyList body;
    appendBodyCopy(credentials, body);
    appendBodyCopy(deviceId, body);
    appendBodyCopy(adapterType, body);
    appendBodyCopy(ipVersion, body);
    appendBodyCopy(network, body);

    ByteBuffer request;
    if (!encodeSdkRequest(search::kCmdSetNetwork, sequence, m_sessionNumber, body, request))
        return kErrEncode;
    return endpoints.unicast->sendCommand(request, endpoints.requestTo, kReceiveTimeoutMs);
}

int SDKDeviceModifier::waitForAnswer(Endpoints& endpoints, std::uint16_t sequence)
{
    pollfd waits[2];
    int count = 0;
    for (const SafePointer<ITransfer>* transfer : {&endpoints.unicast, &endpoints.group}) {
        const int handle = handleOf(*transfer);
        if (handle >= 0)
            waits[count++] = pollfd{handle, POLLIN, 0};
    }
    if (count == 0)
        return kErrRecv;

    const int window = m_receiveWindowMs;
    const std::int64_t deadline = currentTimeMillis() + static_cast<std::int64_t>(kForeignLimit) * window;
    int foreign = 0;
    int failedInARow = 0;
    while (true) {
        // Each datagram restarts the window, within the one deadline.
        const std::int64_t left = deadline - currentTimeMillis();
        if (left <= 0)
            return kErrRecvTimeout;
        const int wait = left < window ? static_cast<int>(left) : window;
        int ready;
        do {
            ready = ::poll(waits, static_cast<nfds_t>(count), wait);
        } while (ready < 0 && errno == EINTR);
        if (ready == 0)
            return kErrRecvTimeout;
        if (ready < 0)
            return kErrRecv;
        for (int i = 0; i < count; ++i) {
            if (waits[i].revents == 0)
                continue;
            ITransfer* transfer = waits[i].fd == handleOf(endpoints.unicast) ? endpoints.unicast.get()
                                                                              : endpoints.group.get();
            ByteBuffer datagram;
            InetAddr from;
            const int rc = transfer->recvCommand(datagram, 0, from);
            if (rc == kErrRecvTimeout)
                continue;
            // A datagram that could not be taken whole (empty, or larger than
            // any message), or a passing socket error.
            if (rc != 0) {
                ++m_lastSkipped;
                if (++failedInARow >= kMaxFailedReceives)
                    return rc;
                continue;
            }
            failedInARow = 0;
            SafePointer<CommandParam> reply;
            std::int32_t commandId = 0;
            std::uint16_t replySequence = 0;
            std::int32_t sessionId = -1;
            const bool parsed = search::parseMessage(datagram.data(), datagram.length(), reply)
                                && search::messageHead(reply, commandId, replySequence, sessionId);
            if (!parsed || commandId != search::kCmdSetNetworkReply) {
                // Not a set-network answer at all (a discovery answer on the
                // shared port, anything that does not parse): skipped.
                ++m_lastSkipped;
                continue;
            }
            if (sessionId == m_sessionNumber && replySequence == sequence) {
                std::int32_t code = 0;
                if (search::firstResultCode(reply, code) && code != 0)
                    return code;
                return 0;
            }
            // The answer to another request.
            m_lastForeign = ++foreign;
            if (foreign >= kForeignLimit)
                return kErrForeign;
        }
    }
}

void SDKDeviceModifier::closeTransfers(Endpoints& endpoints)
{
    const char* groupIp = endpoints.ipVersion == 1 ? kGroupIPv4 : kGroupIPv6;
    for (SafePointer<ITransfer>* transfer : {&endpoints.group, &endpoints.unicast}) {
        if (!*transfer)
            continue;
        leaveGroup(handleOf(*transfer), endpoints.ipVersion, groupIp);
        (*transfer)->close();
        transfer->reset();
    }
}
