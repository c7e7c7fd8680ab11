/*
 * Sets up what the session tests share: a simulated device started with fixed credentials and two
 * adapters, a connection target pointing at it, and an SDKSession over a TCP transfer to it,
 * optionally logged in. connectSession registers the transfer factories itself, then builds the
 * target with targetOf and wraps the transfer in a session. loginSession builds on connectSession,
 * and both return an empty pointer on any failure. The file also has a probe for a refused port, a
 * polling wait, and conversions both ways between the device's adapter records and HostNetwork.
 */
#include "SessionTestSupport.h"

#include "CommandHead.h"
#include "ITransfer.h"
#include "SDK_DeviceSessionCreator.h"
#include "TransferFactory.h"

namespace sessiontest {

std::vector<sim::SimAdapter> defaultAdapters()
{
    return {
        {.netId = 1, .workingType = 0, .dhcp = false, .localIp = "192.168.1.64", .mask = "255.255.255.0",
         .gateway = "192.168.1.1", .primaryDns = "8.8.8.8", .spareDns = "8.8.4.4", .ipProtoVer = 1},
        {.netId = 2, .workingType = 1, .dhcp = true, .localIp = "10.0.0.64", .mask = "255.0.0.0",
         .gateway = "10.0.0.1", .primaryDns = "10.0.0.2", .spareDns = "", .ipProtoVer = 1},
    };
}

bool startDevice(sim::SimSessionDevice& device, const std::string& ip)
{
    device.setCredentials(kUser, kPassword);
    device.setAdapters(defaultAdapters());
    return device.start(ip, 0);
}

DeviceInfoEx targetOf(const sim::SimSessionDevice& device, const std::string& user, const std::string& password)
{
    DeviceInfoEx info;
    InetAddr addr;
    addr.setIP(device.ip());
    addr.setPORT(device.port());
    // The protocol version comes from the address text alone: an address holding a colon is
    // treated as IPv6 (2), any other as IPv4 (1).
    addr.setIPProtoVer(device.ip().find(':') != std::string::npos ? 2 : 1);
    info.setDeviceAddr(addr);
    info.setUserID(user);
    info.setPassword(password);
    return info;
}

SafePointer<SDKSession> connectSession(const sim::SimSessionDevice& device, int requestTimeoutMs)
{
    // Both factories are registered on every call, so a test needs no setup of its own before
    // connecting.
    registerUDPTransferFactory();
    registerTCPTransferFactory();
    const DeviceInfoEx info = targetOf(device);
    SafePointer<ITransfer> transfer;
    // The 3000 here bounds only the connection attempt and is separate from requestTimeoutMs; any
    // non-zero result gives an empty session.
    if (connectDeviceTransfer(info, kTransferKindTCP, transfer, 3000) != 0)
        return SafePointer<SDKSession>();
    transfer->setCommandHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1)));
    SafePointer<SDKSession> session(new SDKSession);
    session->setDeviceInfo(info);
    session->setTransfer(transfer);
    session->setRequestTimeout(requestTimeoutMs);
    return session;
}

SafePointer<SDKSession> loginSession(const sim::SimSessionDevice& device, int requestTimeoutMs)
{
    SafePointer<SDKSession> session = connectSession(device, requestTimeoutMs);
    // The null check comes first, so login is never tried on an empty session.
    if (session.isNull() || SDK_DeviceSessionCreator::login(session) != 0)
        return SafePointer<SDKSession>();
    return session;
}

std::uint16_t unusedTcpPort(const std::string& ip)
{
    sim::TcpListener probe;
    // Port 0 lets the system choose a free port; 0 is also what the caller gets when the listener
    // cannot open.
    if (!probe.open(ip, 0))
        return 0;
    const std::uint16_t port = probe.port();
    // Closing the probe leaves the port with no listener, so a later connection to it is refused.
    probe.close();
    return port;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        // After the deadline the condition is checked once more, so a condition that became true
        // during the last 2 ms sleep still counts. With timeoutMs 0, a false condition is checked
        // exactly twice.
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Copies the nine fields one by one; toSimAdapter below reads the same nine back in the same
// order.
HostNetwork toHostNetwork(const sim::SimAdapter& a)
{
    HostNetwork n;
    n.setNetId(a.netId);
    n.setWorkingType(a.workingType);
    n.setDHCP(a.dhcp);
    n.setLocalIp(a.localIp);
    n.setLocalSubnetMask(a.mask);
    n.setGateway(a.gateway);
    n.setPrimaryDNSIp(a.primaryDns);
    n.setSpareDNSIp(a.spareDns);
    n.setIPProtoVer(a.ipProtoVer);
    return n;
}

sim::SimAdapter toSimAdapter(const HostNetwork& n)
{
    sim::SimAdapter a;
    a.netId = n.getNetId();
    a.workingType = n.getWorkingType();
    a.dhcp = n.getDHCP();
    a.localIp = n.getLocalIp();
    a.mask = n.getLocalSubnetMask();
    a.gateway = n.getGateway();
    a.primaryDns = n.getPrimaryDNSIp();
    a.spareDns = n.getSpareDNSIp();
    a.ipProtoVer = n.getIPProtoVer();
    return a;
}

} // namespace sessiontest
