// The found-device logic of the three searchers under a flood of answers:
// multicast discovery (handleCommand, and the same with the datagram parsed
// first), the older-protocol listener (handleCommand with a decoded
// announcement) and the range sweep (handleAnswer, which parses). Each is fed
// directly, without sockets, with the duplicate filter on as the tool runs
// them.
//
//   Flood/N   N answers with N distinct device ids, from an empty kept list
//             (the kept list is emptied again between runs). items_per_second
//             is answers per second over the whole flood.
//   Repeat/N  N devices already kept, answering again in turn (nothing new
//             is reported).
//
// bytes_per_kept is the growth of the live heap (counted by the operator new
// of this program, with malloc's usable sizes) over a flood, divided by the
// devices kept.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CommandParam.h"
#include "DeviceAccessParam.h"
#include "DeviceDiscoveryServiceImpl.h"
#include "DeviceMulticastRecvThread.h"
#include "DeviceRangeSearchThread.h"
#include "DeviceSearchResult.h"
#include "DeviceSummaryInfo.h"
#include "HostNetwork.h"
#include "IDeviceDiscoveryListener.h"
#include "IDeviceSearcherListener.h"
#include "SearchCommands.h"
#include "SimDeviceSummary.h"

// ---- live heap bytes ---------------------------------------------------------

namespace {
std::atomic<long long> g_liveBytes{0};
}

// The replaced operators pair malloc with free themselves; GCC, seeing only
// the new and delete of a caller inlined together, would warn of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size)
{
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    g_liveBytes.fetch_add(static_cast<long long>(::malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void operator delete(void* p) noexcept
{
    if (p == nullptr)
        return;
    g_liveBytes.fetch_sub(static_cast<long long>(::malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    ::operator delete(p);
}

namespace {

long long liveBytes()
{
    return g_liveBytes.load(std::memory_order_relaxed);
}

// ---- answers -------------------------------------------------------------------

constexpr int kIdDigits = 16;

// "DEV-" and 16 hex digits: 20 characters, as long as many real serials.
std::string deviceId(std::uint64_t n)
{
    char text[32];
    std::snprintf(text, sizeof text, "DEV-%016llx", static_cast<unsigned long long>(n));
    return text;
}

sim::SimDeviceSummary simSummary(std::uint64_t n)
{
    sim::SimDeviceSummary s;
    s.deviceId = deviceId(n);
    s.deviceIp = "10.1.2.3";
    return s;
}

DeviceSummaryInfo summaryRecord(std::uint64_t n)
{
    const sim::SimDeviceSummary s = simSummary(n);
    DeviceSummaryInfo r;
    r.setDeviceId(s.deviceId);
    r.setDeviceType(s.deviceType);
    r.setDeviceName(s.deviceName);
    r.setDeviceIP(s.deviceIp);
    r.setDevicePort(s.devicePort);
    r.setMACAddr(s.mac);
    r.setManufacturerName(s.manufacturerName);
    r.setManufacturerId(s.manufacturerId);
    r.setProductModel(s.productModel);
    r.setSN(s.serialNumber);
    r.setSoftWareInfo(s.softwareVersion);
    r.setHardWareInfo(s.hardwareVersion);
    return r;
}

// One parsed answer whose device record is renamed in place before each use.
class ParsedAnswer
{
public:
    ParsedAnswer() : m_command(new SDKCommandParam)
    {
        auto* param = static_cast<SDKCommandParam*>(m_command.get());
        m_record = new DeviceSummaryInfo(summaryRecord(0));
        param->getBodyList().push_back(SafePointer<BaseDomain>(m_record));
    }
    const SafePointer<CommandParam>& with(std::uint64_t n)
    {
        m_record->setDeviceId(deviceId(n));
        return m_command;
    }

private:
    SafePointer<CommandParam> m_command;
    DeviceSummaryInfo* m_record = nullptr;
};

// One datagram of an answer whose id digits are rewritten in place.
class AnswerBytes
{
public:
    explicit AnswerBytes(std::int32_t commandId) : m_bytes(sim::summaryAnswer(commandId, 0, 0, simSummary(0)))
    {
        const std::string marker = deviceId(0);
        const std::string text(m_bytes.begin(), m_bytes.end());
        m_idAt = text.find(marker) + (marker.size() - kIdDigits);
    }
    const std::uint8_t* with(std::uint64_t n)
    {
        static const char digits[] = "0123456789abcdef";
        for (int i = kIdDigits - 1; i >= 0; --i, n >>= 4)
            m_bytes[m_idAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(digits[n & 0xf]);
        return m_bytes.data();
    }
    std::size_t size() const { return m_bytes.size(); }

private:
    sim::Bytes m_bytes;
    std::size_t m_idAt = 0;
};

class DiscoveryCounter : public IDeviceDiscoveryListener
{
public:
    void onDeviceDiscovered(const DeviceSummaryInfo&) override { ++reported; }
    long long reported = 0;
};

class SearcherCounter : public IDeviceSearcherListener
{
public:
    int onDeviceSearched(const DeviceSearchResult&) override
    {
        ++reported;
        return 0;
    }
    long long reported = 0;
};

// ---- the three searchers behind one face ---------------------------------------

struct Discovery
{
    Discovery() : listener(new DiscoveryCounter)
    {
        service.setListener(SafePointer<IDeviceDiscoveryListener>(listener));
        service.setFilterFlag(true);
    }
    void answer(std::uint64_t n) { service.handleCommand(parsed.with(n)); }
    void forget() { service.stop(); }

    DiscoveryCounter* listener;
    DeviceDiscoveryServiceImpl service;
    ParsedAnswer parsed;
};

struct DiscoveryParsing
{
    DiscoveryParsing() : listener(new DiscoveryCounter), bytes(sim::kCmdDiscoveryReply)
    {
        service.setListener(SafePointer<IDeviceDiscoveryListener>(listener));
        service.setFilterFlag(true);
    }
    void answer(std::uint64_t n)
    {
        SafePointer<CommandParam> command;
        if (search::parseMessage(bytes.with(n), bytes.size(), command))
            service.handleCommand(command);
    }
    void forget() { service.stop(); }

    DiscoveryCounter* listener;
    DeviceDiscoveryServiceImpl service;
    AnswerBytes bytes;
};

struct Older
{
    Older()
    {
        thread.setDeviceSearcherListener(&listener);
        thread.setDeviceFilterFlag(true);
    }
    void answer(std::uint64_t n)
    {
        record.setDeviceId(deviceId(n));
        thread.handleCommand(access, record, network);
    }
    void forget() { thread.stop(); }

    DiscoveryCounter listener;
    DeviceMulticastRecvThread thread;
    DeviceAccessParam access;
    HostNetwork network;
    DeviceSummaryInfo record = summaryRecord(0);
};

struct Sweep
{
    Sweep() : bytes(sim::kCmdRangeSearchReply)
    {
        thread.setListener(&listener);
        thread.setFilterFlag(true);
    }
    void answer(std::uint64_t n) { thread.handleAnswer(bytes.with(n), bytes.size(), "10.1.2.3"); }
    void forget() { thread.stop(); }

    SearcherCounter listener;
    DeviceRangeSearchThread thread;
    AnswerBytes bytes;
};

template <class Searcher>
void flood(benchmark::State& state)
{
    const auto devices = static_cast<std::uint64_t>(state.range(0));
    Searcher searcher;
    double bytesPerKept = 0;
    bool measured = false;
    for (auto _ : state) {
        const long long before = liveBytes();
        for (std::uint64_t n = 0; n < devices; ++n)
            searcher.answer(n);
        state.PauseTiming();
        if (!measured) {
            bytesPerKept = static_cast<double>(liveBytes() - before) / static_cast<double>(devices);
            measured = true;
        }
        searcher.forget();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.counters["bytes_per_kept"] = bytesPerKept;
}

template <class Searcher>
void repeat(benchmark::State& state)
{
    const auto devices = static_cast<std::uint64_t>(state.range(0));
    // Filling a large kept list may take long: it is done once per size and
    // kept for every run of this benchmark.
    // Never destroyed: they live to the end of the program.
    static auto* prepared = new std::map<std::uint64_t, std::unique_ptr<Searcher>>;
    std::unique_ptr<Searcher>& searcher = (*prepared)[devices];
    if (!searcher) {
        searcher = std::make_unique<Searcher>();
        for (std::uint64_t n = 0; n < devices; ++n)
            searcher->answer(n);
    }
    std::uint64_t n = 0;
    for (auto _ : state) {
        searcher->answer(n);
        if (++n == devices)
            n = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(50)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

} // namespace

// A flood of many devices takes a large part of a second a run: enough runs
// to even out the first touches of fresh memory.
void floodSizes(benchmark::internal::Benchmark* b)
{
    sizes(b);
    b->MinTime(2.0);
}

BENCHMARK_TEMPLATE(flood, Discovery)->Apply(floodSizes);
BENCHMARK_TEMPLATE(repeat, Discovery)->Apply(sizes);
BENCHMARK_TEMPLATE(flood, DiscoveryParsing)->Apply(floodSizes);
BENCHMARK_TEMPLATE(repeat, DiscoveryParsing)->Apply(sizes);
BENCHMARK_TEMPLATE(flood, Older)->Apply(floodSizes);
BENCHMARK_TEMPLATE(repeat, Older)->Apply(sizes);
BENCHMARK_TEMPLATE(flood, Sweep)->Apply(floodSizes);
BENCHMARK_TEMPLATE(repeat, Sweep)->Apply(sizes);

BENCHMARK_MAIN();
