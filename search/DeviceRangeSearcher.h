#pragma once
// DeviceRangeSearcher: the range sweep as the tool holds it. It owns one
// DeviceRangeSearchThread and forwards every call to it.

#include <cstdint>

class DeviceRangeSearchThread;
class IDeviceSearcherListener;

class DeviceRangeSearcher
{
public:
    DeviceRangeSearcher();
    // Stops the sweep, then destroys it.
    ~DeviceRangeSearcher();
    DeviceRangeSearcher(const DeviceRangeSearcher&) = delete;
    DeviceRangeSearcher& operator=(const DeviceRangeSearcher&) = delete;

    void setPort(std::uint16_t port);
    void setRepeatCount(std::int32_t count);
    void setFilterFlag(bool on);
    void setListener(IDeviceSearcherListener* listener);
    bool addIPRange(const char* begin, const char* end);
    void clearIPRanges();
    int start();
    void stop();

    DeviceRangeSearchThread* impl() const { return m_thread; }

private:
    DeviceRangeSearchThread* m_thread;
};
