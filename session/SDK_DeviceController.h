#pragma once
// SDK_DeviceController: what the application holds while it works on a
// device through a session: attach to the id that SDK_DeviceSessionCreator
// returned, read the adapter list, write it back.

#include <vector>

#include "IDeviceController.h"

class DeviceControllerImpl;
class HostNetwork;

class SDK_DeviceController : public IDeviceController
{
public:
    SDK_DeviceController();
    ~SDK_DeviceController() override;
    SDK_DeviceController(const SDK_DeviceController&) = delete;
    SDK_DeviceController& operator=(const SDK_DeviceController&) = delete;

    // False without an implementation or when no session has that id.
    bool attachSession(int sessionId);
    // See DeviceControllerImpl; -4 without an implementation.
    int getHostNetworkList(std::vector<HostNetwork>& networks);
    int setHostNetworkList(const std::vector<HostNetwork>& networks);

    int getChannelId() const { return m_channelId; }

private:
    DeviceControllerImpl* m_impl;
    int m_channelId = -1;
};
