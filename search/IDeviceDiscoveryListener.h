#pragma once
// Receiver of the devices that the multicast discovery and the older-protocol
// listener find, as the device's own DeviceSummaryInfo.
//
// Called on the searcher's worker thread: by the discovery with no lock of
// its own held, by the older-protocol listener while it holds its mutex (so
// an implementation must not call back into that searcher). One object may
// serve several searchers and be called from two threads at once. The record
// is valid only during the call; keep a copy.

class DeviceSummaryInfo;

class IDeviceDiscoveryListener
{
public:
    virtual ~IDeviceDiscoveryListener() = default;
    virtual void onDeviceDiscovered(const DeviceSummaryInfo& info) = 0;
};
