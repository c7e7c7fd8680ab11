/*
 * Decodes one older-protocol datagram into access, summary and network records. handle receives
 * the datagram through the transfer and passes it to handleDatagram. handleDatagram checks the
 * transport packet, reads the command head and dispatches on the command type to one of three
 * decoders. Any nonzero result stops the chain and is returned unchanged, and the records may then
 * be partly filled.
 */
#include "MulticastCommandHandler.h"

#include "ByteBuffer.h"
#include "DeviceAccessParam.h"
#include "HostNetwork.h"
#include "InetAddr.h"
#include "ITransfer.h"
#include "OlderAnnouncements.h"

int MulticastCommandHandler::handle(ITransfer* transfer, DeviceAccessParam& access, DeviceSummaryInfo& summary,
                                    HostNetwork& network)
{
    if (transfer == nullptr)
        return older::kErrNullPointer;
    ByteBuffer datagram;
    InetAddr from;
    // Waits at most m_recvTimeoutMs; a receive failure is returned as is, and nothing is decoded.
    const int rc = transfer->recvCommand(datagram, m_recvTimeoutMs, from);
    if (rc != 0)
        return rc;
    return handleDatagram(datagram, access, summary, network);
}

int MulticastCommandHandler::handleDatagram(ByteBuffer& datagram, DeviceAccessParam& access,
                                            DeviceSummaryInfo& summary, HostNetwork& network)
{
    TransportPacket packet;
    // The transport packet must parse before the command head is read from the same buffer.
    int rc = packet.parse(datagram);
    if (rc != 0)
        return rc;
    AnyCommand head;
    rc = head.decodeHead(datagram);
    if (rc != 0)
        return rc;
    const InetAddr from;
    // Each handler fills the records from its own command layout; an unknown type gives
    // kErrCommandType.
    switch (head.getCommandType()) {
    case older::kBroadcastCommandType:
        return handleBroadcast(datagram, from, access, summary);
    case older::kDeviceBaseInfoCommandType:
        return handleDeviceBaseInfo(datagram, from, access, summary);
    case older::kMulticastCommandType:
        return handleMulticast(datagram, from, access, summary, network);
    default:
        return older::kErrCommandType;
    }
}

int MulticastCommandHandler::handleBroadcast(ByteBuffer& in, const InetAddr&, DeviceAccessParam& access,
                                             DeviceSummaryInfo& summary)
{
    BroadcastCommand command;
    const int rc = command.decode(in);
    if (rc != 0)
        return rc;
    const DeviceNetwork& n = command.deviceNetwork();
    access.setLocalIp(n.getLocalIp());
    access.setControlPort(n.getControlPort());
    access.setHttpPort(n.getHttpPort());
    // The broadcast command supplies a whole summary; network is left untouched.
    summary = command.summaryInfo();
    return 0;
}

int MulticastCommandHandler::handleDeviceBaseInfo(ByteBuffer& in, const InetAddr&, DeviceAccessParam& access,
                                                  DeviceSummaryInfo& summary)
{
    DeviceBaseInfoCommand command;
    const int rc = command.decode(in);
    if (rc != 0)
        return rc;
    const DeviceBaseInfo& b = command.baseInfo();
    // Device IP and port come from the base info. It is the only path that sets the manufacturer
    // ID.
    access.setLocalIp(b.getDeviceIP());
    access.setControlPort(b.getDevicePort());
    summary.setDeviceIP(b.getDeviceIP());
    summary.setDevicePort(b.getDevicePort());
    summary.setDeviceId(b.getDeviceID());
    summary.setDeviceType(b.getDeviceType());
    summary.setManufacturerId(b.getManufacturerId());
    summary.setHardWareInfo(b.getVersion().getHardwareVer());
    summary.setSoftWareInfo(b.getVersion().getSoftwareVer());
    summary.setProductModel(b.getProductModel());
    return 0;
}

int MulticastCommandHandler::handleMulticast(ByteBuffer& in, const InetAddr&, DeviceAccessParam& access,
                                             DeviceSummaryInfo& summary, HostNetwork& network)
{
    MulticastCommand command;
    const int rc = command.decode(in);
    if (rc != 0)
        return rc;
    const MulticastDeviceInfo& m = command.info();
    // The control port becomes the summary's device port.
    access.setLocalIp(m.getDeviceIP());
    access.setControlPort(m.getControlPort());
    summary.setDeviceIP(m.getDeviceIP());
    summary.setDevicePort(m.getControlPort());
    summary.setDeviceId(m.getDeviceID());
    summary.setDeviceType(m.getDeviceType());
    summary.setProductModel(m.getProductModel());
    summary.setHardWareInfo(m.getHardwareVer());
    summary.setSoftWareInfo(m.getSoftwareVer());
    // Only the multicast command fills network, and of its DNS fields only the primary one.
    network.setLocalIp(m.getDeviceIP());
    network.setLocalSubnetMask(m.getSubnetMask());
    network.setGateway(m.getGateway());
    network.setPrimaryDNSIp(m.getPreferredDNSIP());
    return 0;
}
