#pragma once
// DeviceControllerImpl: the adapter-list operations over an attached session.
//
//   32504 get: ChannelId (channel), NetId (-1), AdapterType (1)
//              -> 32505: Result, HostNetworkList
//   32506 set: ChannelId (channel), AdapterType (1), HostNetworkList
//              -> 10000: Result

#include <vector>

#include "BaseController.h"

class HostNetwork;

class DeviceControllerImpl : public BaseController
{
public:
    DeviceControllerImpl();
    ~DeviceControllerImpl() override;

    // Shares the session registered under `id`; false when there is none.
    bool attachSession(int id);
    // Replaces `networks` with the device's adapters: 0, -4 without a
    // session, -501 when the reply holds no adapter list, or the request's
    // or the device's code (then `networks` is unchanged).
    int getHostNetworkList(int channel, std::vector<HostNetwork>& networks);
    // Writes the list: 0, -4 without a session, or the request's or the
    // device's code.
    int setHostNetworkList(int channel, const std::vector<HostNetwork>& networks);
};
