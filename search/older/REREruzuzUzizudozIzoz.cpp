/*
 * Forwards each call of the exported class to one DeviceMulticastRecvThread that the constructor
 * makes without throwing. When that allocation fails, every forwarding method does nothing, start
 * returns -4 and addSearchDeviceIPRange returns false.
 */
#include "REREruzuzUzizudozIzoz.h"

#include <new>

#include "DeviceMulticastRecvThread.h"

namespace {
constexpr int kErrNullPointer = -4;
}

// The nothrow new leaves m_impl null instead of throwing on allocation failure, and every method's
// null check relies on that.
REREruzuzUzizudozIzoz::REREruzuzUzizudozIzoz() : m_impl(new (std::nothrow) DeviceMulticastRecvThread) {}

REREruzuzUzizudozIzoz::~REREruzuzUzizudozIzoz()
{
    if (m_impl != nullptr) {
        m_impl->stop();
        delete m_impl;
    }
}

void REREruzuzUzizudozIzoz::setNetworkCardNameList(const std::vector<std::string>& names)
{
    // Nothing is kept here when there is no listener, so names set before a failed construction
    // are simply lost.
    if (m_impl)
        m_impl->setNetworkCardNameList(names);
}

int REREruzuzUzizudozIzoz::start()
{
    return m_impl ? m_impl->start() : kErrNullPointer;
}

void REREruzuzUzizudozIzoz::stop()
{
    if (m_impl)
        m_impl->stop();
}

void REREruzuzUzizudozIzoz::setDeviceSearcherListener(IDeviceDiscoveryListener* listener)
{
    if (m_impl)
        m_impl->setDeviceSearcherListener(listener);
}

void REREruzuzUzizudozIzoz::setDeviceFilterFlag(bool on)
{
    if (m_impl)
        m_impl->setDeviceFilterFlag(on);
}

bool REREruzuzUzizudozIzoz::addSearchDeviceIPRange(const char* first, const char* last)
{
    return m_impl ? m_impl->addSearchDeviceIPRange(first, last) : false;
}

void REREruzuzUzizudozIzoz::setAdapterAddressLookup(AdapterAddressLookup lookup)
{
    if (m_impl)
        m_impl->setAdapterAddressLookup(std::move(lookup));
}
