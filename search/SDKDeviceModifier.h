#pragma once
// SDKDeviceModifier: changes a device's network settings over multicast,
// without a session. One attempt, from one local adapter, sends the
// set-network request (command 32506: the scrambled credentials, the
// device's ID, the adapter type, the IP version and the new HostNetwork) to
// the devices' group (234.5.6.7 port 31001; ff12::1 for IPv6) from the
// adapter's address on port 31002, and waits for the answer (command 32505
// with the request's sequence and session 0). The device may answer to the
// group or straight to the sender; both are heard.
//
// Results of setHostNetwork:
//   0     the device answered, and its answer carries no result record or
//         one with code 0
//   any non-zero code of the answer's result record (the device refused)
//   -217  the adapter address's IP version is neither 1 nor 2, or no UDP
//         transfer factory is registered
//   -2    the factory gave no transfer
//   -203  (IPv6) the adapter address did not take the socket
//   -663  scrambling the user name or the password failed
//   -234  the request could not be encoded
//   -213  no answer: 3000 ms passed without any datagram, or the attempt's
//         deadline of four such windows (12 s) passed
//   -212  receiving failed
//   -501  four other answers of the set-network command (command 32505 with
//         another sequence or session) arrived before this one
//   or the code of opening the transfer or of sending the request.
//
// The answer sockets share port 31002 with discovery, whose answers to the
// group arrive on them while the change is made; on a busy network many
// datagrams that are not set-network answers at all (discovery answers,
// anything that does not parse) pass through. They are skipped without being
// counted, within the attempt's one deadline, so the longest wait stays four
// receive windows.

#include <cstdint>

#include "SafePointer.h"

class DeviceId;
class HostNetwork;
class ITransfer;
class InetAddr;
class User;

class SDKDeviceModifier
{
public:
    static constexpr const char* kGroupIPv4 = "234.5.6.7";
    static constexpr const char* kGroupIPv6 = "ff12::1";
    static constexpr std::uint16_t kRequestPort = 31001;
    static constexpr std::uint16_t kReplyPort = 31002;
    static constexpr int kReceiveTimeoutMs = 3000;
    static constexpr int kForeignLimit = 4;
    // Failed receives in a row after which the attempt gives up (-212)
    // before its deadline, so that a failing socket is not polled busily.
    static constexpr int kMaxFailedReceives = 100;

    // Registers the UDP and TCP transfer factories.
    SDKDeviceModifier();
    ~SDKDeviceModifier();
    SDKDeviceModifier(const SDKDeviceModifier&) = delete;
    SDKDeviceModifier& operator=(const SDKDeviceModifier&) = delete;

    // One attempt from the adapter with address `adapter` (its IP text and
    // IP version; the port is not used). Of `user` only the user name and
    // the password are used; `adapterName` is not used.
    int setHostNetwork(const InetAddr& adapter, const HostNetwork& network, const User& user,
                       const DeviceId& deviceId, const char* adapterName);

    // The sequence number of the last request sent (for diagnostics).
    std::uint16_t lastSequence() const { return m_lastSequence; }
    // Set-network answers of the last attempt that belonged to another
    // request (they count toward the limit of four).
    int lastForeignCount() const { return m_lastForeign; }
    // Other datagrams of the last attempt, skipped without counting.
    int lastSkippedCount() const { return m_lastSkipped; }

    // The receive window (3000 ms unless changed; for tests): the longest
    // silence an attempt waits out; its deadline is four windows.
    void setReceiveWindowMs(int ms) { m_receiveWindowMs = ms; }

private:
    struct Endpoints;

    int openTransfers(const InetAddr& adapter, Endpoints& endpoints);
    int sendRequest(Endpoints& endpoints, const HostNetwork& network, const User& user, const DeviceId& deviceId,
                    std::uint16_t sequence);
    int waitForAnswer(Endpoints& endpoints, std::uint16_t sequence);
    void closeTransfers(Endpoints& endpoints);

    std::int32_t m_sessionNumber = 0;
    std::uint16_t m_lastSequence = 0;
    int m_lastForeign = 0;
    int m_lastSkipped = 0;
    int m_receiveWindowMs = kReceiveTimeoutMs;
};
