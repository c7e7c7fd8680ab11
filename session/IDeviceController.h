#pragma once
// The interface of the device controllers that the application holds.

class IDeviceController
{
public:
    virtual ~IDeviceController() = default;
};
