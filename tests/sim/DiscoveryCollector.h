#pragma once
// Collects what a searcher reports, for the end-to-end tests of the discovery
// roads: waits for a number of reports and hands out copies of them.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "DeviceSummaryInfo.h"
#include "IDeviceDiscoveryListener.h"

namespace sim
{
class DiscoveryCollector : public IDeviceDiscoveryListener
{
public:
    void onDeviceDiscovered(const DeviceSummaryInfo& info) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_found.push_back(info);
        m_changed.notify_all();
    }

    // Waits until at least n reports arrived; false after `timeoutMs` (a
    // generous bound, not a measurement).
    bool waitFor(std::size_t n, int timeoutMs = 15000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_found.size() >= n; });
    }

    std::vector<DeviceSummaryInfo> found()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_found;
    }

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_found.size();
    }

    // The device ids of the reports, in order.
    std::vector<std::string> ids()
    {
        std::vector<std::string> out;
        for (const DeviceSummaryInfo& f : found())
            out.push_back(f.getDeviceId());
        return out;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<DeviceSummaryInfo> m_found;
};
} // namespace sim
