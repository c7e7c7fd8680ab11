// The unicast range sweep over a /24 and a /20 of loopback addresses, with
// 50 simulated devices spread evenly over each block (one device per
// address, all served by one simulator). Reports the wall time of one whole
// sweep, the devices found and the peak memory of the process.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "DeviceRangeSearchThread.h"
#include "DeviceRangeSearcher.h"
#include "DeviceSearchResult.h"
#include "IDeviceSearcherListener.h"
#include "SimSweepResponder.h"

namespace {

constexpr int kDevices = 50;

class Counter : public IDeviceSearcherListener
{
public:
    int onDeviceSearched(const DeviceSearchResult&) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
        return 0;
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    int m_count = 0;
};

// The n-th address of a block starting at 127.<second>.0.0 (host byte order).
std::string address(int second, std::uint32_t n)
{
    return "127." + std::to_string(second) + "." + std::to_string(n >> 8) + "." + std::to_string(n & 0xff);
}

long peakRssKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Sweeps a block of 2^(32 - prefix) addresses from 127.<second>.0.0.
void sweepBlock(benchmark::State& state)
{
    const int prefix = static_cast<int>(state.range(0));
    const std::uint32_t size = 1u << (32 - prefix);
    const int second = 60 + static_cast<int>(::getpid() % 100);
    sim::SimSweepResponder devices;
    // Spread over the block, skipping its first address (.0).
    for (int i = 0; i < kDevices; ++i) {
        const std::uint32_t n = 1 + static_cast<std::uint32_t>(i) * ((size - 2) / kDevices);
        sim::SimDeviceSummary s;
        s.deviceId = "BENCH-" + std::to_string(i);
        if (!devices.addDevice(address(second, n), 0, s)) {
            state.SkipWithError("cannot open a simulated device");
            return;
        }
    }
    devices.start();

    int found = 0;
    for (auto _ : state) {
        Counter counter;
        DeviceRangeSearcher searcher;
        searcher.setListener(&counter);
        searcher.setPort(devices.port());
        searcher.setFilterFlag(true);
        searcher.addIPRange(address(second, 0).c_str(), address(second, size - 1).c_str());
        searcher.start();
        while (searcher.impl()->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        found = counter.count();
    }
    devices.stop();
    state.counters["addresses"] = size;
    state.counters["devices_found"] = found;
    state.counters["devices"] = kDevices;
    state.counters["peak_rss_KiB"] = static_cast<double>(peakRssKiB());
}

} // namespace

BENCHMARK(sweepBlock)->Arg(24)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
