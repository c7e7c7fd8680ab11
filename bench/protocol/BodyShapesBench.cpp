// What one received message body costs to decode, by its shape: ordinary
// bodies (a list of host network records) beside bodies of hostile shapes of
// the same size. Reported per body: CPU time (the benchmark's own column) and
// the peak of heap memory held while it decodes (counted by the replaced
// global allocation functions below), with their ratios to the ordinary body
// of the same size printed at the end.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "ByteBuffer.h"
#include "SDKNormalXmlBodyParser.h"

// ---- heap accounting --------------------------------------------------------------------
namespace
{
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void* counted(std::size_t size)
{
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    const long long now = g_live.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                          static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void released(void* p) noexcept
{
    if (p == nullptr)
        return;
    g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return counted(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { released(p); }
void operator delete[](void* p) noexcept { released(p); }
void operator delete(void* p, std::size_t) noexcept { released(p); }
void operator delete[](void* p, std::size_t) noexcept { released(p); }

namespace
{
// ---- body texts ---------------------------------------------------------------------------
const std::string kHead = std::string(SDKNormalXmlBodyParser::kDeclaration) + "<Parameters Version=\"1\">\n";
const std::string kTail = "</Parameters>\n";

// Repeats items made by `item(i)` inside `open`/`close` until the body has
// `size` bytes or a little more.
template <class Item>
std::string fill(std::size_t size, const std::string& open, const std::string& close, Item item)
{
    std::string text = kHead + open;
    for (std::size_t i = 0; text.size() + close.size() + kTail.size() < size; ++i)
        text += item(i);
    return text + close + kTail;
}

std::string ordinary(std::size_t size)
{
    return fill(size, "\t<HostNetworkList>\n", "\t</HostNetworkList>\n", [](std::size_t i) {
        return "\t\t<HostNetwork NetId=\"" + std::to_string(i) +
               "\" WorkingType=\"0\" DHCP=\"false\" LocalIp=\"192.168." + std::to_string(i / 250 % 256) + "." +
               std::to_string(i % 250 + 1) +
               "\" LocalSubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" PrimaryDNSIp=\"8.8.8.8\" "
               "SpareDNSIp=\"8.8.4.4\" IPProtoVer=\"1\" />\n";
    });
}

// One element holding every attribute, all names distinct.
std::string oneElementManyAttributes(std::size_t size)
{
    return fill(size, "\t<HostNetwork", " />\n", [](std::size_t i) { return " a" + std::to_string(i) + "=\"\""; });
}

// Elements of `perElement` distinct short attributes each, under a record.
std::string manyElementsOfAttributes(std::size_t size, int perElement)
{
    std::string element = "\t\t<HostNetwork";
    for (int a = 0; a < perElement; ++a)
        element += " a" + std::to_string(a) + "=\"\"";
    element += " />\n";
    return fill(size, "\t<HostNetworkList>\n", "\t</HostNetworkList>\n", [&](std::size_t) { return element; });
}

// Empty items in a list of the largest record.
std::string emptyItems(std::size_t size)
{
    return fill(size, "<HardwareInfoList>", "</HardwareInfoList>", [](std::size_t) { return std::string("<x/>"); });
}

// Empty items of a nested list inside one record.
std::string nestedEmptyItems(std::size_t size)
{
    return fill(size, "<AVAbilityConfig><AVAbilityList>", "</AVAbilityList></AVAbilityConfig>",
                [](std::size_t) { return std::string("<x/>"); });
}

// Empty records of the largest kind as the root's children.
std::string emptyRecords(std::size_t size)
{
    return fill(size, "", "", [](std::size_t) { return std::string("<HardwareInfo/>"); });
}

// Root children that no record answers to.
std::string unknownChildren(std::size_t size)
{
    return fill(size, "", "", [](std::size_t) { return std::string("<u/>"); });
}

// Comments between the root's children.
std::string comments(std::size_t size)
{
    return fill(size, "", "", [](std::size_t) { return std::string("<!---->"); });
}

// ---- the benchmark ---------------------------------------------------------------------------
struct Shape
{
    const char* name;
    std::string (*make)(std::size_t);
    bool reference = false;  // decoded without limits: the cost the others are held against
};

std::string attributes32(std::size_t size) { return manyElementsOfAttributes(size, 32); }
std::string attributes64(std::size_t size) { return manyElementsOfAttributes(size, 64); }

const Shape kShapes[] = {
    {"ordinary", &ordinary, true},
    {"one_element_many_attributes", &oneElementManyAttributes},
    {"elements_of_32_attributes", &attributes32},
    {"elements_of_64_attributes", &attributes64},
    {"empty_items_of_largest_record", &emptyItems},
    {"nested_empty_items", &nestedEmptyItems},
    {"empty_records_of_largest_kind", &emptyRecords},
    {"unknown_children", &unknownChildren},
    {"comments", &comments},
};

const XmlBodyLimits kUnlimited{SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};

void decodeBody(benchmark::State& state, const Shape& shape)
{
    const auto size = static_cast<std::size_t>(state.range(0)) * 1024;
    const std::string text = shape.make(size);
    ByteBuffer in;
    if (!in.allocate(static_cast<int>(text.size()) + 1) || !in.append(text.data(), static_cast<uint32_t>(text.size()))) {
        state.SkipWithError("no buffer");
        return;
    }
    long long peak = 0;
    bool decoded = false;
    for (auto _ : state) {
        const long long before = g_live.load();
        g_peak.store(before);
        {
            SDKNormalXmlBodyParser codec;
            if (shape.reference)
                codec.setLimits(kUnlimited);
            CommandBodyList records;
            decoded = codec.parseCommandBody(in, records);
            benchmark::DoNotOptimize(records.data());
        }
        peak = std::max(peak, g_peak.load() - before);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["decoded"] = decoded ? 1 : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The fastest run of each, and the ratios against the ordinary body of the same size.
class ShapeReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            Figures& f = m_figures[run.benchmark_name()];
            const double cpu = run.GetAdjustedCPUTime();
            if (f.cpu == 0 || cpu < f.cpu)
                f.cpu = cpu;
            const auto peak = run.counters.find("peak_MB");
            if (peak != run.counters.end())
                f.peak = peak->second.value;
            const auto decoded = run.counters.find("decoded");
            if (decoded != run.counters.end())
                f.decoded = decoded->second.value != 0;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nEach shape against the ordinary body of the same size (CPU, peak heap):\n");
        for (const auto& [name, f] : m_figures) {
            const auto slash = name.rfind('/');
            const std::string size = name.substr(slash);
            const auto ordinary = m_figures.find("body/ordinary" + size);
            if (ordinary == m_figures.end() || name == ordinary->first || ordinary->second.cpu <= 0)
                continue;
            std::printf("  %-52s %6.2fx CPU %6.2fx memory  %s\n", name.c_str(), f.cpu / ordinary->second.cpu,
                        ordinary->second.peak > 0 ? f.peak / ordinary->second.peak : 0.0,
                        f.decoded ? "decoded" : "refused");
        }
    }

private:
    struct Figures
    {
        double cpu = 0;
        double peak = 0;
        bool decoded = false;
    };
    std::map<std::string, Figures> m_figures;
};
} // namespace

int main(int argc, char** argv)
{
    for (const Shape& shape : kShapes) {
        benchmark::RegisterBenchmark((std::string("body/") + shape.name).c_str(), decodeBody, shape)
            ->Arg(64)
            ->Arg(400)
            ->Arg(2048)
            ->Arg(16384)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        // The registry and the record tables are built on first use, not in a run.
        ByteBuffer warm;
        const std::string text = ordinary(4096);
        warm.allocate(static_cast<int>(text.size()) + 1);
        warm.append(text.data(), static_cast<uint32_t>(text.size()));
        SDKNormalXmlBodyParser codec;
        CommandBodyList records;
        codec.parseCommandBody(warm, records);
    }
    ShapeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
