#pragma once
// ZEZOzoDirizaZevuzudo: changes the network settings of a device of the
// older protocol. One attempt sends one configure command (type 401, 503
// bytes) carrying a DeviceNetwork to group 234.5.6.7 port 31001 (ff12::1 for
// IPv6) out of one local adapter, from a socket on port 31002 that joined the
// group there, and waits for the device's response (type 5) on that socket.
// The device is named only by the device ID inside the command.
//
// The attempt keeps one deadline (5000 ms) for its response; datagrams that
// are not a response to the configure command are skipped. A response that
// refuses (SucceedFlag other than 0, and not the tolerated -1 with ErrorNo
// -210) ends the attempt at once with the device's ErrorNo (-502 when that is
// 0). Every path closes the socket and leaves the group before setHostNetwork
// returns.

#include "AdapterAddressLookup.h"
#include "DeviceNetwork.h"

class ITransfer;
class InetAddr;

class ZEZOzoDirizaZevuzudo
{
public:
    static constexpr const char* kGroupIPv4 = "234.5.6.7";
    static constexpr const char* kGroupIPv6 = "ff12::1";
    static constexpr unsigned short kCommandPort = 31001;
    static constexpr unsigned short kResponsePort = 31002;
    static constexpr int kSendTimeoutMs = 3000;
    static constexpr int kResponseTimeoutMs = 5000;

    // Makes sure the transfer factories are registered.
    ZEZOzoDirizaZevuzudo();
    ~ZEZOzoDirizaZevuzudo();

    // One attempt from the local address `address` (its IP version picks
    // IPv4 or IPv6); 0 when the device accepted. -1 for an IP version other
    // than 1 and 2, -2 no transfer, -202 no socket, -203 the local socket or
    // the group could not be set up, -210 send failed, -212 receive failed,
    // -213 no response within the deadline, the device's ErrorNo when it
    // refused (-502 for a refusal without one).
    int setHostNetwork(InetAddr& address, DeviceNetwork& network);
    // The same from the named adapter's first IPv4 address (null or empty
    // name: from `address`); -214 when the adapter has no IPv4 address, -6
    // when joining the group failed.
    int setHostNetwork(InetAddr& address, DeviceNetwork& network, const char* adapterName);

    int openMultiTranfser(const InetAddr& address, ITransfer*& transfer);
    int openMultiTranfser(const InetAddr& address, ITransfer*& transfer, const char* adapterName);
    int openIPv4Tranfser(const InetAddr& address, ITransfer*& transfer);
    int openIPv4Tranfser(const InetAddr& address, ITransfer*& transfer, const char* adapterName);
    int openIPv6Tranfser(const InetAddr& address, ITransfer*& transfer);
    bool initIPv6Socket(char* group, unsigned short port, const InetAddr& address, unsigned int& socket);
    int sendHostNetworkCommand(ITransfer* transfer, DeviceNetwork& network);
    int recvResponeCommand(ITransfer* transfer);
    void dropMulticast(ITransfer* transfer);
    void closeMultiTransfer(ITransfer*& transfer);
    void closeTransfer(ITransfer*& transfer);

    // Where adapter names become addresses (the process default otherwise).
    void setAdapterAddressLookup(AdapterAddressLookup lookup);
    // The deadline of one attempt's response (5000 ms unless changed).
    void setResponseTimeoutMs(int ms) { m_responseTimeoutMs = ms; }

private:
    // How the three ways of opening judge the setup of the IPv4 socket.
    enum class Setup { Address, NamedAdapter, UnnamedAdapter };
    int prepareIPv4(ITransfer* transfer, const char* localIp, Setup setup);
    // A new UDP transfer of the address's IP version, opened, with address
    // reuse on; 0, -2, or the error of opening (`t` is still set then).
    int openUdp(const InetAddr& address, ITransfer*& t);
    // Gives `t` to `transfer` when rc is 0, else closes it; returns rc.
    int handOver(int rc, ITransfer*& t, ITransfer*& transfer);
    // The rest of an attempt whose socket opened with `rc`: send the command,
    // wait for the response, close the socket.
    int finishAttempt(int rc, ITransfer*& transfer, DeviceNetwork& network);

    AdapterAddressLookup m_lookup;
    int m_responseTimeoutMs = kResponseTimeoutMs;
};
