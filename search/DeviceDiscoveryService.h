#pragma once
// DeviceDiscoveryService: multicast discovery as the tool holds it. It owns
// one DeviceDiscoveryServiceImpl and forwards every call to it.

#include <string>
#include <vector>

#include "SafePointer.h"

class DeviceDiscoveryServiceImpl;
class IDeviceDiscoveryListener;

class DeviceDiscoveryService
{
public:
    DeviceDiscoveryService();
    ~DeviceDiscoveryService();
    DeviceDiscoveryService(const DeviceDiscoveryService&) = delete;
    DeviceDiscoveryService& operator=(const DeviceDiscoveryService&) = delete;

    void setNetworkCardNameList(const std::vector<std::string>& names);
    void setListener(const SafePointer<IDeviceDiscoveryListener>& listener);
    void setFilterFlag(bool on);
    int start();
    void stop();

    DeviceDiscoveryServiceImpl* impl() const { return m_impl; }

private:
    DeviceDiscoveryServiceImpl* m_impl;
};
