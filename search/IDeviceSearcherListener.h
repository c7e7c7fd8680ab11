#pragma once
// Receiver of the devices that the unicast range sweep finds.
//
// Called on the sweep's thread while the sweep holds its listener mutex; the
// result value is ignored. The record is valid only during the call.

class DeviceSearchResult;

class IDeviceSearcherListener
{
public:
    virtual ~IDeviceSearcherListener() = default;
    virtual int onDeviceSearched(const DeviceSearchResult& result) = 0;
};
