// What one received message body costs to decode, by its shape: ordinary
// bodies (a list of host network records) beside bodies of hostile shapes of
// the same size. Reported per body: CPU time (the benchmark's own column) and
// the peak of heap memory held while it decodes (counted by the replaced
// global allocation functions below), with their ratios to the ordinary body
// of the same size printed at the end.
//
// With --fresh=<runs> it measures from outside instead: each body is built
// and decoded once in a process of its own (see freshProcesses below).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <new>
#include <string>
#include <vector>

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

// A spine of elements that no record answers to, nested so that its deepest
// element is at level `depth` (the root is level 1), with `bottom` inside it.
template <class Item>
std::string spine(std::size_t size, int depth, Item item)
{
    std::string open;
    std::string close;
    for (int level = 2; level <= depth; ++level) {
        open += "<s>";
        close += "</s>";
    }
    return fill(size, open, close, item);
}

// Two-byte nodes ("<>", markup that is no element) at the bottom of the
// spine, as dense as the reckoning of memory lets them be: each node takes
// about 208 bytes, 21 per byte of the body are left for the tree.
std::string deepNodes(std::size_t size, int depth)
{
    return spine(size, depth, [](std::size_t) { return std::string("<>        "); });
}

// Texts and two-byte nodes at the bottom of the spine, as dense as the
// reckoning lets them be.
std::string deepText(std::size_t size, int depth)
{
    return spine(size, depth, [](std::size_t) { return std::string("xxxxxxxxxxxxxxxxxx<>"); });
}

// 65,000 empty elements (just under the bound on one element's children) at
// level `depth`, at the bottom of the spine; the rest of the body is one text.
std::string deepEmptyElements(std::size_t size, int depth)
{
    return spine(size, depth - 1, [](std::size_t i) { return std::string(i < 65000 ? "<e/>" : "xxxxxxxxxxxxxxxx"); });
}

// Empty records of a kind that reports every attribute it misses.
std::string reportingRecords(std::size_t size)
{
    return fill(size, "", "", [](std::size_t) { return std::string("<HardwareCapability/>"); });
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
// At the default depth bound, and just under the bound of every parse.
int atBound() { return static_cast<int>(SDKNormalXmlBodyParser::defaultLimits().maxDepth); }
std::string deepNodesAtBound(std::size_t size) { return deepNodes(size, atBound()); }
std::string deepNodes255(std::size_t size) { return deepNodes(size, 255); }
std::string deepTextAtBound(std::size_t size) { return deepText(size, atBound()); }
std::string deepText255(std::size_t size) { return deepText(size, 255); }
std::string deepEmptyElementsAtBound(std::size_t size) { return deepEmptyElements(size, atBound()); }
std::string deepEmptyElements255(std::size_t size) { return deepEmptyElements(size, 255); }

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
    {"deep_nodes_at_bound", &deepNodesAtBound},
    {"deep_nodes_255", &deepNodes255},
    {"deep_text_at_bound", &deepTextAtBound},
    {"deep_text_255", &deepText255},
    {"deep_empty_elements_at_bound", &deepEmptyElementsAtBound},
    {"deep_empty_elements_255", &deepEmptyElements255},
    {"reporting_records", &reportingRecords},
};

const XmlBodyLimits kUnlimited{SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};

// The body of a shape at `size` bytes, in a buffer as the transfer hands it on.
bool bodyOf(const Shape& shape, std::size_t size, ByteBuffer& in)
{
    const std::string text = shape.make(size);
    return in.allocate(static_cast<int>(text.size()) + 1) && in.append(text.data(), static_cast<uint32_t>(text.size()));
}

// One decode as a device's reply is decoded (the ordinary body without the
// bounds, so that it is measured whole); whether it decoded.
bool decodeOnce(const Shape& shape, ByteBuffer& in)
{
    SDKNormalXmlBodyParser codec;
    if (shape.reference)
        codec.setLimits(kUnlimited);
    CommandBodyList records;
    const bool decoded = codec.parseCommandBody(in, records);
    benchmark::DoNotOptimize(records.data());
    return decoded;
}

// Standard output goes to /dev/null while it lives (what the records print
// while they decode stays out of the report).
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (m_saved >= 0 && devNull >= 0)
            dup2(devNull, STDOUT_FILENO);
        if (devNull >= 0)
            close(devNull);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
        }
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

void decodeBody(benchmark::State& state, const Shape& shape)
{
    const auto size = static_cast<std::size_t>(state.range(0)) * 1024;
    ByteBuffer in;
    if (!bodyOf(shape, size, in)) {
        state.SkipWithError("no buffer");
        return;
    }
    long long peak = 0;
    bool decoded = false;
    {
        QuietStdout quiet;
        for (auto _ : state) {
            const long long before = g_live.load();
            g_peak.store(before);
            decoded = decodeOnce(shape, in);
            peak = std::max(peak, g_peak.load() - before);
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["decoded"] = decoded ? 1 : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.length()));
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
// ---- each body in a process of its own -------------------------------------------------------
// The way an outside observer sees a body's cost: one process builds the body
// and decodes it once, with its standard output a pipe; the figures are the
// whole process's CPU time and its peak resident memory, the least of several
// runs, against the ordinary body of the same size.

double cpuSeconds(const rusage& usage)
{
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

const Shape* findShape(const std::string& name)
{
    for (const Shape& shape : kShapes) {
        if (name == shape.name)
            return &shape;
    }
    return nullptr;
}

// --once=<shape>,<KiB>: decodes one body; the figures go to standard error as
// "<decoded> <decode CPU s> <peak heap bytes>".
int decodeInThisProcess(const std::string& spec)
{
    const auto comma = spec.find(',');
    const Shape* shape = findShape(spec.substr(0, comma));
    ByteBuffer in;
    if (shape == nullptr || comma == std::string::npos
        || !bodyOf(*shape, std::strtoul(spec.c_str() + comma + 1, nullptr, 10) * 1024, in))
        return 2;
    timespec start{};
    timespec end{};
    g_peak.store(g_live.load());
    const long long before = g_live.load();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    const bool decoded = decodeOnce(*shape, in);
    std::fflush(stdout);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double decodeCpu =
        static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
    std::fprintf(stderr, "%d %.6f %lld\n", decoded ? 1 : 0, decodeCpu, g_peak.load() - before);
    return 0;
}

struct ProcessFigures
{
    bool decoded = false;
    double cpu = 0;         // the whole process
    double decodeCpu = 0;   // the decode alone
    long maxRssKiB = 0;     // the whole process
    long long peakHeap = 0; // held by the decode
    std::size_t printed = 0;
};

bool runOnce(const char* self, const std::string& spec, ProcessFigures& figures)
{
    int out[2];
    int err[2];
    if (pipe(out) != 0)
        return false;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    const std::string argument = "--once=" + spec;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        execl(self, self, argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    // The child's standard output is drained and counted first; its figures
    // (one short line) wait in the other pipe.
    char buffer[65536];
    figures.printed = 0;
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            figures.printed += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    std::string line;
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(n));
    close(err[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    int decoded = 0;
    if (std::sscanf(line.c_str(), "%d %lf %lld", &decoded, &figures.decodeCpu, &figures.peakHeap) != 3)
        return false;
    figures.decoded = decoded != 0;
    figures.cpu = cpuSeconds(usage);
    figures.maxRssKiB = usage.ru_maxrss;
    return true;
}

// --fresh=<runs>: every shape at 1 MiB and 8 MiB, each run in a new process.
int freshProcesses(const char* self, int runs)
{
    std::printf("Each body decoded in a process of its own, the least of %d runs; ratios against the ordinary\n"
                "body of the same size (whole process CPU and peak resident memory; the decode's own CPU\n"
                "and peak heap):\n",
                runs);
    std::printf("  %-30s %5s  %8s %7s %8s %7s  %9s %7s %9s %7s  %10s %s\n", "shape", "KiB", "cpu_s", "ratio",
                "rss_MiB", "ratio", "decode_s", "ratio", "heap_MiB", "ratio", "printed_B", "outcome");
    for (const int kib : {1024, 8192}) {
        ProcessFigures reference;
        for (const Shape& shape : kShapes) {
            ProcessFigures best;
            bool first = true;
            for (int run = 0; run < runs; ++run) {
                ProcessFigures f;
                if (!runOnce(self, std::string(shape.name) + "," + std::to_string(kib), f)) {
                    std::printf("  %-30s %5d  failed to run\n", shape.name, kib);
                    break;
                }
                if (first) {
                    best = f;
                    first = false;
                    continue;
                }
                best.cpu = std::min(best.cpu, f.cpu);
                best.decodeCpu = std::min(best.decodeCpu, f.decodeCpu);
                best.maxRssKiB = std::min(best.maxRssKiB, f.maxRssKiB);
                best.peakHeap = std::min(best.peakHeap, f.peakHeap);
            }
            if (first)
                continue;
            if (shape.reference)
                reference = best;
            auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
            std::printf("  %-30s %5d  %8.3f %6.2fx %8.1f %6.2fx  %9.3f %6.2fx %9.1f %6.2fx  %10zu %s\n", shape.name,
                        kib, best.cpu, ratio(best.cpu, reference.cpu), best.maxRssKiB / 1024.0,
                        ratio(static_cast<double>(best.maxRssKiB), static_cast<double>(reference.maxRssKiB)),
                        best.decodeCpu, ratio(best.decodeCpu, reference.decodeCpu),
                        static_cast<double>(best.peakHeap) / (1024.0 * 1024.0),
                        ratio(static_cast<double>(best.peakHeap), static_cast<double>(reference.peakHeap)),
                        best.printed, best.decoded ? "decoded" : "refused");
            std::fflush(stdout);
        }
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], "--once=", 7) == 0)
        return decodeInThisProcess(argv[1] + 7);
    if (argc == 2 && std::strncmp(argv[1], "--fresh=", 8) == 0)
        return freshProcesses("/proc/self/exe", std::max(1, std::atoi(argv[1] + 8)));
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
