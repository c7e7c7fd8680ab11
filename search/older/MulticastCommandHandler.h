#pragma once
// Receives one datagram of the older protocol from a transfer, decodes the
// announcement it carries and fills the listener's records with it.

#include <cstdint>

class ByteBuffer;
class DeviceAccessParam;
class DeviceSummaryInfo;
class HostNetwork;
class ITransfer;
class InetAddr;

class MulticastCommandHandler
{
public:
    // How long one receive waits for its datagram.
    static constexpr int kRecvTimeoutMs = 2000;

    // Receives and decodes one datagram: 0, the receive's error (-212,
    // -213), -4 for no transfer, a framing or decode error (-231, -233,
    // -401 for a type other than 16, 20 and 23, -402, -404). The records
    // are touched only when the datagram decoded.
    int handle(ITransfer* transfer, DeviceAccessParam& access, DeviceSummaryInfo& summary,
               HostNetwork& network);

    // Decodes one received datagram (transport head included) into the
    // records; the same results as handle without the receive.
    int handleDatagram(ByteBuffer& datagram, DeviceAccessParam& access, DeviceSummaryInfo& summary,
                       HostNetwork& network);

    // The three conversions, with the buffer's cursor at the command head.
    int handleBroadcast(ByteBuffer& in, const InetAddr& from, DeviceAccessParam& access,
                        DeviceSummaryInfo& summary);
    int handleDeviceBaseInfo(ByteBuffer& in, const InetAddr& from, DeviceAccessParam& access,
                             DeviceSummaryInfo& summary);
    int handleMulticast(ByteBuffer& in, const InetAddr& from, DeviceAccessParam& access,
                        DeviceSummaryInfo& summary, HostNetwork& network);

    int getRecvTimeoutMs() const { return m_recvTimeoutMs; }

private:
    std::int32_t m_recvTimeoutMs = kRecvTimeoutMs;
};
