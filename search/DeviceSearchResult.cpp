/*
 * Gives DeviceSearchResult its value behaviour. Construction, copying and destruction are the
 * member-wise defaults, assignment copies the ten fields one by one, and equality needs all ten to
 * match.
 */
#include "DeviceSearchResult.h"

DeviceSearchResult::DeviceSearchResult() = default;

DeviceSearchResult::DeviceSearchResult(const DeviceSearchResult& other) = default;

DeviceSearchResult& DeviceSearchResult::operator=(const DeviceSearchResult& other)
{
    // Self-assignment is skipped.
    if (this != &other) {
        deviceId = other.deviceId;
        deviceType = other.deviceType;
        deviceIP = other.deviceIP;
        devicePort = other.devicePort;
        webPort = other.webPort;
        version = other.version;
        reserve1 = other.reserve1;
        reserve2 = other.reserve2;
        reserve3 = other.reserve3;
        productModel = other.productModel;
    }
    return *this;
}

DeviceSearchResult::~DeviceSearchResult() = default;

// The sweep's filter uses this to decide whether a known ID's result changed. Any differing field
// counts, including the IP, the port and either version text.
bool DeviceSearchResult::operator==(const DeviceSearchResult& other) const
{
    return deviceId == other.deviceId && deviceType == other.deviceType && deviceIP == other.deviceIP
           && devicePort == other.devicePort && webPort == other.webPort && version == other.version
           && reserve1 == other.reserve1 && reserve2 == other.reserve2 && reserve3 == other.reserve3
           && productModel == other.productModel;
}
