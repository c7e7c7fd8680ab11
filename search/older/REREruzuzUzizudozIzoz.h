#pragma once
// REREruzuzUzizudozIzoz: the exported face of the older-protocol listener
// (DeviceMulticastRecvThread). It owns one listener object and forwards every
// call to it; no thread runs until start.

#include <string>
#include <vector>

#include "AdapterAddressLookup.h"

class DeviceMulticastRecvThread;
class IDeviceDiscoveryListener;

class REREruzuzUzizudozIzoz
{
public:
    REREruzuzUzizudozIzoz();
    // Stops the listener, then deletes it.
    ~REREruzuzUzizudozIzoz();
    REREruzuzUzizudozIzoz(const REREruzuzUzizudozIzoz&) = delete;
    REREruzuzUzizudozIzoz& operator=(const REREruzuzUzizudozIzoz&) = delete;

    // The local adapters to listen on (a copy is kept).
    void setNetworkCardNameList(const std::vector<std::string>& names);
    // 0, -11 (running), -12 (no thread), -661 (no adapters or no listener),
    // -214 (no adapter with an IPv4 address; those without one are passed
    // over), or an error of opening a socket (-203, -215, ...).
    int start();
    void stop();
    void setDeviceSearcherListener(IDeviceDiscoveryListener* listener);
    void setDeviceFilterFlag(bool on);
    // Adds a range to the filter; every call turns the filter on, also a
    // refused one (see DeviceMulticastRecvThread).
    bool addSearchDeviceIPRange(const char* first, const char* last);

    // Where adapter names become their IPv4 addresses.
    void setAdapterAddressLookup(AdapterAddressLookup lookup);

    // The listener object (null when it could not be made).
    DeviceMulticastRecvThread* impl() const { return m_impl; }

private:
    DeviceMulticastRecvThread* m_impl;
};
