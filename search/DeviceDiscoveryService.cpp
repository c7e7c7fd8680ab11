/*
 * Forwards each call to one DeviceDiscoveryServiceImpl, created in the constructor and deleted in
 * the destructor.
 */
#include "DeviceDiscoveryService.h"

#include "DeviceDiscoveryServiceImpl.h"
#include "IDeviceDiscoveryListener.h"

DeviceDiscoveryService::DeviceDiscoveryService() : m_impl(new DeviceDiscoveryServiceImpl())
{
}

DeviceDiscoveryService::~DeviceDiscoveryService()
{
    // The impl's destructor calls stop, so the worker has ended before the service is gone.
    delete m_impl;
}

void DeviceDiscoveryService::setNetworkCardNameList(const std::vector<std::string>& names)
{
    m_impl->setNetworkCardNameList(names);
}

void DeviceDiscoveryService::setListener(const SafePointer<IDeviceDiscoveryListener>& listener)
{
    m_impl->setListener(listener);
}

void DeviceDiscoveryService::setFilterFlag(bool on)
{
    m_impl->setFilterFlag(on);
}

int DeviceDiscoveryService::start()
{
    return m_impl->start();
}

void DeviceDiscoveryService::stop()
{
    m_impl->stop();
}
