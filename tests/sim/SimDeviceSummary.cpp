/*
 * Builds what a simulated device answers to a search: its summary becomes a DeviceSummaryInfo
 * element, which is then wrapped as the only record of a complete command message.
 */
#include "SimDeviceSummary.h"

namespace sim {

XmlElement summaryElement(const SimDeviceSummary& s)
{
    XmlElement e("DeviceSummaryInfo");
    e.set("DeviceId", s.deviceId);
    e.set("DeviceType", s.deviceType);
    e.set("DeviceName", s.deviceName);
    e.set("DeviceIP", s.deviceIp);
    e.set("DevicePort", static_cast<long long>(s.devicePort));
    e.set("MACAddr", s.mac);
    e.set("ManufacturerName", s.manufacturerName);
    e.set("ManufacturerId", s.manufacturerId);
    e.set("ProductModel", s.productModel);
    e.set("SN", s.serialNumber);
    e.set("SoftWareInfo", s.softwareVersion);
    e.set("HardWareInfo", s.hardwareVersion);
    return e;
}

Bytes summaryAnswer(std::int32_t commandId, std::uint16_t sequence, std::int32_t sessionId,
                    const SimDeviceSummary& summary)
{
    // Only the command, sequence and session are set here; every other head field keeps the
    // default of CommandHead.
    CommandHead head;
    head.commandId = commandId;
    head.sequence = sequence;
    head.sessionId = sessionId;
    return writeCommandMessage(head, writeXmlBody({summaryElement(summary)}));
}

} // namespace sim
