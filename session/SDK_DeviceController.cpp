/*
 * Forwards each call to a DeviceControllerImpl that the controller creates and owns, adding its
 * channel id, which starts as the default channel; with no implementation, calls give false or -4
 * instead.
 */
#include "SDK_DeviceController.h"

#include "DeviceControllerImpl.h"
#include "HostNetwork.h"
#include "SessionCodes.h"

SDK_DeviceController::SDK_DeviceController() : m_impl(new DeviceControllerImpl), m_channelId(kvsession::kDefaultChannelId)
{
}

SDK_DeviceController::~SDK_DeviceController()
{
    // The controller is the only owner, since copying is deleted, so the implementation is freed
    // exactly once.
    delete m_impl;
}

bool SDK_DeviceController::attachSession(int sessionId)
{
    return m_impl != nullptr && m_impl->attachSession(sessionId);
}

int SDK_DeviceController::getHostNetworkList(std::vector<HostNetwork>& networks)
{
    if (m_impl == nullptr)
        return kvsession::kErrNullPointer;
    return m_impl->getHostNetworkList(m_channelId, networks);
}

int SDK_DeviceController::setHostNetworkList(const std::vector<HostNetwork>& networks)
{
    if (m_impl == nullptr)
        return kvsession::kErrNullPointer;
    return m_impl->setHostNetworkList(m_channelId, networks);
}
