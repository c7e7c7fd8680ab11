// Datagrams of the older binary protocol, over arbitrary bytes: the announcement
// handler of the listener, and the configure command and its response as the
// modifier and a device decode them.
#include <cstddef>
#include <cstdint>

#include "ByteBuffer.h"
#include "DeviceAccessParam.h"
#include "DeviceSummaryInfo.h"
#include "HostNetwork.h"
#include "MulticastCommandHandler.h"
#include "OlderConfigure.h"
#include "OlderFraming.h"

namespace {

bool load(ByteBuffer& buffer, const uint8_t* data, size_t size)
{
    return buffer.allocate(static_cast<int>(size)) && buffer.assign(data, static_cast<uint32_t>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 5600) // one UDP receive
        return 0;

    ByteBuffer announcement;
    if (load(announcement, data, size)) {
        MulticastCommandHandler handler;
        DeviceAccessParam access;
        DeviceSummaryInfo summary;
        HostNetwork network;
        handler.handleDatagram(announcement, access, summary, network);
    }

    ByteBuffer framed;
    if (load(framed, data, size)) {
        TransportPacket packet;
        if (packet.parse(framed) == 0) {
            ByteBuffer copy;
            copy.allocate(static_cast<int>(framed.length()) + 1);
            copy.assign(framed);
            ResponseCommand response;
            response.decode(framed);
            ConfigureHostNetworkCommand configure;
            configure.decode(copy);
        }
    }
    return 0;
}
