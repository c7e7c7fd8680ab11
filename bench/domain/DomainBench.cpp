// The record layer against TinyXML alone, on the same texts.
//
//   Encode: records -> mapper -> DomainXmlNode -> text, against building the
//           same tree with TinyXML by hand and printing it (and against
//           printing an already built tree).
//   Decode: text -> DomainXmlNode -> mapper -> records, against TinyXML's
//           parse of the text (and against parsing plus reading the
//           attributes by hand).
// The program prints the ratios after the benchmarks.

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DeviceSummaryInfo.h"
#include "DomainVectorContainer.h"
#include "DomainXmlNode.h"
#include "HostNetwork.h"

namespace
{
// The number of HostNetwork records in the list benchmarks; the "x1000" labels in Finalize assume
// it.
constexpr int kNetworks = 1000;

std::vector<HostNetwork> makeNetworks()
{
    std::vector<HostNetwork> networks(kNetworks);
    for (int i = 0; i < kNetworks; ++i) {
        HostNetwork& h = networks[static_cast<std::size_t>(i)];
        h.setNetId(i);
        h.setWorkingType(i % 3);
        h.setDHCP(i % 2 == 0);
        h.setLocalIp("192.168." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1));
        h.setLocalSubnetMask("255.255.255.0");
        h.setGateway("192.168.1.1");
        h.setPrimaryDNSIp("8.8.8.8");
        h.setSpareDNSIp("8.8.4.4");
        h.setIPProtoVer(1);
    }
    return networks;
}

DeviceSummaryInfo makeSummary()
{
    DeviceSummaryInfo d;
    d.setDeviceId("DEV-0001");
    d.setDeviceType(3);
    d.setDeviceName("Gate camera");
    d.setDeviceIP("192.168.1.64");
    d.setDevicePort(30001);
    d.setMACAddr("00:1A:2B:3C:4D:5E");
    d.setManufacturerName("Maker");
    d.setManufacturerId("7");
    d.setProductModel("IPC-100");
    d.setSN("SN123");
    d.setSoftWareInfo("V2.1.0");
    d.setHardWareInfo("HW-A");
    return d;
}

std::string encodeNetworks(const DomainVectorContainer<HostNetwork>& list)
{
    // The mapper adds the records under this root node, and toXmlString writes the whole tree into
    // text.
    SafePointer<DomainXmlNode> node(new DomainXmlNode("HostNetworkList"));
    HostNetworkXml mapper;
    mapper.createDomainXmlNode(&list, node);
    std::string text;
    DomainXmlNode::toXmlString(node, text);
    return text;
}

std::string encodeSummary(const DeviceSummaryInfo& summary)
{
    SafePointer<DomainXmlNode> node(new DomainXmlNode("DeviceSummaryInfo"));
    DeviceSummaryInfoXml mapper;
    mapper.createDomainXmlNode(&summary, node);
    std::string text;
    DomainXmlNode::toXmlString(node, text);
    return text;
}

const std::vector<HostNetwork>& networks()
{
    // These function-local statics are built on their first call and reused by every later call,
    // so each benchmark reads the same records and texts.
    static const std::vector<HostNetwork> n = makeNetworks();
    return n;
}
const std::string& networksText()
{
    // The decode benchmarks parse text made by the record layer's own encoder, so both sides read
    // the same input.
    static const std::string text = encodeNetworks(DomainVectorContainer<HostNetwork>(networks()));
    return text;
}
const std::string& summaryText()
{
    static const std::string text = encodeSummary(makeSummary());
    return text;
}

std::string printDocument(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    // Both the print-only and the build-and-print baselines print through this function with tab
    // indentation.
    printer.SetIndent("\t");
    document.Accept(&printer);
    return printer.Str();
}

// ---- the record layer ------------------------------------------------------------------

void BM_Records_EncodeNetworks(benchmark::State& state)
{
    // The container is built once, outside the loop, so only the encoding is timed.
    const DomainVectorContainer<HostNetwork> list(networks());
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeNetworks(list));
}
BENCHMARK(BM_Records_EncodeNetworks);

void BM_Records_DecodeNetworks(benchmark::State& state)
{
    for (auto _ : state) {
        // A new node, list and mapper are made each iteration, so their setup counts as part of
        // the decode. DoNotOptimize on the list's data keeps the result from being discarded.
        SafePointer<DomainXmlNode> node;
        DomainXmlNode::fromXmlString(networksText(), node);
        DomainVectorContainer<HostNetwork> list;
        HostNetworkXml mapper;
        mapper.parseDomainXmlNode(node, &list);
        benchmark::DoNotOptimize(list.domainList().data());
    }
}
BENCHMARK(BM_Records_DecodeNetworks);

void BM_Records_EncodeSummary(benchmark::State& state)
{
    const DeviceSummaryInfo summary = makeSummary();
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeSummary(summary));
}
BENCHMARK(BM_Records_EncodeSummary);

void BM_Records_DecodeSummary(benchmark::State& state)
{
    for (auto _ : state) {
        SafePointer<DomainXmlNode> node;
        DomainXmlNode::fromXmlString(summaryText(), node);
        DeviceSummaryInfo summary;
        DeviceSummaryInfoXml mapper;
        mapper.parseDomainXmlNode(node, &summary);
        benchmark::DoNotOptimize(&summary);
    }
}
BENCHMARK(BM_Records_DecodeSummary);

// ---- TinyXML alone ----------------------------------------------------------------------

void BM_TinyXml_ParseNetworks(benchmark::State& state)
{
    for (auto _ : state) {
        TiXmlDocument document;
        // Only the parse is timed. Passing the first element to DoNotOptimize keeps the parsed
        // document in use.
        document.Parse(networksText().c_str());
        benchmark::DoNotOptimize(document.FirstChildElement());
    }
}
BENCHMARK(BM_TinyXml_ParseNetworks);

void BM_TinyXml_PrintNetworks(benchmark::State& state)
{
    // The document is parsed once, outside the loop, so this is the print-only baseline that
    // encoding is also compared with.
    TiXmlDocument document;
    document.Parse(networksText().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(printDocument(document));
}
BENCHMARK(BM_TinyXml_PrintNetworks);

// The same tree built with TinyXML by hand, then printed.
void BM_TinyXml_BuildPrintNetworks(benchmark::State& state)
{
    const std::vector<HostNetwork>& list = networks();
    for (auto _ : state) {
        TiXmlDocument document;
        // LinkEndChild gives ownership to the document, which frees the whole tree when it leaves
        // scope at the end of the iteration.
        auto* root = new TiXmlElement("HostNetworkList");
        document.LinkEndChild(root);
        for (const HostNetwork& h : list) {
            auto* e = new TiXmlElement("HostNetwork");
            e->SetAttribute("NetId", h.getNetId());
            e->SetAttribute("WorkingType", h.getWorkingType());
            // The bool is written as the strings "true" or "false".
            e->SetAttribute("DHCP", h.getDHCP() ? "true" : "false");
            e->SetAttribute("LocalIp", h.getLocalIp().c_str());
            e->SetAttribute("LocalSubnetMask", h.getLocalSubnetMask().c_str());
            e->SetAttribute("Gateway", h.getGateway().c_str());
            e->SetAttribute("PrimaryDNSIp", h.getPrimaryDNSIp().c_str());
            e->SetAttribute("SpareDNSIp", h.getSpareDNSIp().c_str());
            e->SetAttribute("IPProtoVer", h.getIPProtoVer());
            root->LinkEndChild(e);
        }
        benchmark::DoNotOptimize(printDocument(document));
    }
}
BENCHMARK(BM_TinyXml_BuildPrintNetworks);

void BM_TinyXml_ParseSummary(benchmark::State& state)
{
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(summaryText().c_str());
        benchmark::DoNotOptimize(document.FirstChildElement());
    }
}
BENCHMARK(BM_TinyXml_ParseSummary);

void BM_TinyXml_PrintSummary(benchmark::State& state)
{
    TiXmlDocument document;
    document.Parse(summaryText().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(printDocument(document));
}
BENCHMARK(BM_TinyXml_PrintSummary);

void BM_TinyXml_BuildPrintSummary(benchmark::State& state)
{
    // The record is built once; each iteration builds and prints the element by hand from its
    // getters.
    const DeviceSummaryInfo d = makeSummary();
    for (auto _ : state) {
        TiXmlDocument document;
        auto* e = new TiXmlElement("DeviceSummaryInfo");
        document.LinkEndChild(e);
        e->SetAttribute("DeviceId", d.getDeviceId().c_str());
        e->SetAttribute("DeviceType", d.getDeviceType());
        e->SetAttribute("DeviceName", d.getDeviceName().c_str());
        e->SetAttribute("DeviceIP", d.getDeviceIP().c_str());
        e->SetAttribute("DevicePort", d.getDevicePort());
        e->SetAttribute("MACAddr", d.getMACAddr().c_str());
        e->SetAttribute("ManufacturerName", d.getManufacturerName().c_str());
        e->SetAttribute("ManufacturerId", d.getManufacturerId().c_str());
        e->SetAttribute("ProductModel", d.getProductModel().c_str());
        e->SetAttribute("SN", d.getSN().c_str());
        e->SetAttribute("SoftWareInfo", d.getSoftWareInfo().c_str());
        e->SetAttribute("HardWareInfo", d.getHardWareInfo().c_str());
        benchmark::DoNotOptimize(printDocument(document));
    }
}
BENCHMARK(BM_TinyXml_BuildPrintSummary);

// Collects the times and prints the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // The reporter keeps, for each function name, the smallest adjusted CPU time among iteration
    // runs; aggregate rows such as means are skipped. For repetitions of 2.1, 1.9 and 2.0 ms, it
    // keeps 1.9.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The fastest repetition of each, in CPU time (the machine may be busy).
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // function_name is the name without arguments, which is enough to tell these
            // benchmarks apart, since none takes an argument.
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedCPUTime();
            // The count test comes first, so operator[] never inserts a default 0 that would then
            // win every comparison.
            if (!m_times.count(name) || t < m_times[name])
                m_times[name] = t;
        }
        // The runs are passed on, so the ordinary console table is still printed.
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        // The base Finalize runs first, so the ratios appear after the table.
        ConsoleReporter::Finalize();
        std::printf("\nRecord layer over TinyXML alone (1.00 = no cost added):\n");
        ratio("HostNetwork x1000 decode / TinyXML parse", "BM_Records_DecodeNetworks", "BM_TinyXml_ParseNetworks");
        ratio("HostNetwork x1000 encode / TinyXML build+print", "BM_Records_EncodeNetworks",
              "BM_TinyXml_BuildPrintNetworks");
        ratio("HostNetwork x1000 encode / TinyXML print only", "BM_Records_EncodeNetworks",
              "BM_TinyXml_PrintNetworks");
        ratioSum("HostNetwork x1000 round trip / TinyXML parse+print", "BM_Records_DecodeNetworks",
                 "BM_Records_EncodeNetworks", "BM_TinyXml_ParseNetworks", "BM_TinyXml_PrintNetworks");
        ratio("DeviceSummaryInfo decode / TinyXML parse", "BM_Records_DecodeSummary", "BM_TinyXml_ParseSummary");
        ratio("DeviceSummaryInfo encode / TinyXML build+print", "BM_Records_EncodeSummary",
              "BM_TinyXml_BuildPrintSummary");
        ratio("DeviceSummaryInfo encode / TinyXML print only", "BM_Records_EncodeSummary",
              "BM_TinyXml_PrintSummary");
        ratioSum("DeviceSummaryInfo round trip / TinyXML parse+print", "BM_Records_DecodeSummary",
                 "BM_Records_EncodeSummary", "BM_TinyXml_ParseSummary", "BM_TinyXml_PrintSummary");
    }

private:
    // Prints ours divided by theirs; for example, 3.0 ms over 2.0 ms prints 1.50. A name left out
    // of the run, for instance by a filter, or a zero baseline skips the line.
    void ratio(const char* label, const char* ours, const char* theirs)
    {
        if (m_times.count(ours) && m_times.count(theirs) && m_times[theirs] > 0)
            std::printf("  %-52s %.2f\n", label, m_times[ours] / m_times[theirs]);
    }
    // Prints the sum of the first pair over the sum of the second. Decode 4 plus encode 3 against
    // parse 2 plus print 1.5 gives 7 / 3.5 = 2.00.
    void ratioSum(const char* label, const char* a, const char* b, const char* c, const char* d)
    {
        if (m_times.count(a) && m_times.count(b) && m_times.count(c) && m_times.count(d))
            std::printf("  %-52s %.2f\n", label, (m_times[a] + m_times[b]) / (m_times[c] + m_times[d]));
    }

    std::map<std::string, double> m_times;
};
} // namespace

int main(int argc, char** argv)
{
    // Initialize removes the flags it recognises from argv. If any remain, the program exits with
    // 1 before running anything.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The custom reporter takes the console reporter's place, so it records every run and adds the
    // ratios at the end.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
