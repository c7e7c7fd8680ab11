// Framing and parsing of whole messages (messages per second), next to what
// TinyXML alone costs on the same body texts.
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <string>

#include "ByteBuffer.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "DomainVectorContainer.h"
#include "EtResult.h"
#include "HostNetwork.h"
#include "UserParam.h"

namespace {

// Builds a request whose body is one UserParam, with command id 11001 and sequence 1. The returned
// holder owns the command, and the body list holds the param through its own SafePointer.
SafePointer<CommandParam> loginRequest() {
    auto* param = new UserParam();
    param->setUserName("YWRtaW4AKzE=");
    param->setPassword("MTGmCHV5KXe9fMq=");
    auto* command = new SDKCommandParam();
    SafePointer<CommandParam> holder(command);
    SDKCommandHeadInfo head;
    head.setCommandId(11001);
    head.setSequence(1);
    command->setHeadInfo(head);
    command->setBodyList({SafePointer<BaseDomain>(param)});
    return holder;
}

// Builds a reply whose body list holds an EtResult followed by a container of two HostNetwork
// entries. The entries have net ids 1 and 2 and differ only in local IP. This gives a larger body
// than the login request.
SafePointer<CommandParam> adapterListReply() {
    auto* list = new DomainVectorContainer<HostNetwork>();
    for (int i = 0; i < 2; ++i) {
        HostNetwork network;
        network.setNetId(i + 1);
        network.setLocalIp(i == 0 ? "192.168.1.10" : "10.0.0.2");
        network.setLocalSubnetMask("255.255.255.0");
        network.setGateway("192.168.1.1");
        network.setPrimaryDNSIp("192.168.1.1");
        network.setSpareDNSIp("8.8.8.8");
        network.setIPProtoVer(1);
        list->domainList().push_back(network);
    }
    auto* result = new EtResult();
    auto* command = new SDKCommandParam();
    SafePointer<CommandParam> holder(command);
    SDKCommandHeadInfo head;
    head.setCommandId(32505);
    head.setSequence(1);
    head.setSessionId(3);
    command->setHeadInfo(head);
    command->setBodyList({SafePointer<BaseDomain>(result), SafePointer<BaseDomain>(list)});
    return holder;
}

// Times only createCommand. Each pass frames into a fresh ByteBuffer, so no pass reuses the space
// of an earlier one. DoNotOptimize on the output keeps the compiler from dropping the framing
// work.
void frame(benchmark::State& state, const SafePointer<CommandParam>& command) {
    SDKCommandParser parser;
    for (auto _ : state) {
        ByteBuffer out;
        if (!parser.createCommand(command, out)) state.SkipWithError("framing failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Frames the command once, outside the timed loop, then times only parseCommand on those same wire
// bytes. The early return keeps an empty wire from ever being parsed. Bytes processed is
// iterations times the wire length: 1000 iterations of a 300-byte wire report 300000 bytes.
void parse(benchmark::State& state, const SafePointer<CommandParam>& command) {
    SDKCommandParser parser;
    ByteBuffer wire;
    if (!parser.createCommand(command, wire)) {
        state.SkipWithError("framing failed");
        return;
    }
    for (auto _ : state) {
        SafePointer<CommandParam> parsed;
        if (!parser.parseCommand(wire, parsed)) state.SkipWithError("parsing failed");
        benchmark::DoNotOptimize(parsed.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * wire.length());
}

// The body text of a framed command (what TinyXML gets to see).
std::string bodyText(const SafePointer<CommandParam>& command) {
    SDKCommandParser parser;
    ByteBuffer wire;
    if (!parser.createCommand(command, wire)) return {};
    // Drops the first 24 bytes of the framed wire and copies the rest as the body text. A framing
    // failure instead yields an empty string.
    return std::string(reinterpret_cast<const char*>(wire.data()) + 24, wire.length() - 24);
}

// Times TinyXML parsing of the body text alone. A new document is built each pass, so no parse
// tree carries over from an earlier pass.
void tinyXmlParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(text.c_str());
        if (document.Error()) state.SkipWithError("TinyXML parse failed");
        benchmark::DoNotOptimize(document.RootElement());
    }
    state.SetItemsProcessed(state.iterations());
}

// Parses once before the loop and then times only printing the tree with tab indentation. It needs
// the text to parse into a root element, since RootElement is dereferenced without a check.
void tinyXmlPrint(benchmark::State& state, const std::string& text) {
    TiXmlDocument document;
    document.Parse(text.c_str());
    for (auto _ : state) {
        TiXmlPrinter printer;
        printer.SetIndent("\t");
        document.RootElement()->Accept(&printer);
        benchmark::DoNotOptimize(printer.CStr());
    }
    state.SetItemsProcessed(state.iterations());
}

// Each function builds its command or body text once, before its timing loop starts, so that
// construction is not part of the measured time.
void BM_FrameLoginRequest(benchmark::State& state) { frame(state, loginRequest()); }
void BM_ParseLoginRequest(benchmark::State& state) { parse(state, loginRequest()); }
void BM_TinyXmlParseLoginBody(benchmark::State& state) { tinyXmlParse(state, bodyText(loginRequest())); }
void BM_TinyXmlPrintLoginBody(benchmark::State& state) { tinyXmlPrint(state, bodyText(loginRequest())); }
void BM_FrameAdapterListReply(benchmark::State& state) { frame(state, adapterListReply()); }
void BM_ParseAdapterListReply(benchmark::State& state) { parse(state, adapterListReply()); }
void BM_TinyXmlParseAdapterListBody(benchmark::State& state) { tinyXmlParse(state, bodyText(adapterListReply())); }
void BM_TinyXmlPrintAdapterListBody(benchmark::State& state) { tinyXmlPrint(state, bodyText(adapterListReply())); }

BENCHMARK(BM_FrameLoginRequest);
BENCHMARK(BM_ParseLoginRequest);
BENCHMARK(BM_TinyXmlParseLoginBody);
BENCHMARK(BM_TinyXmlPrintLoginBody);
BENCHMARK(BM_FrameAdapterListReply);
BENCHMARK(BM_ParseAdapterListReply);
BENCHMARK(BM_TinyXmlParseAdapterListBody);
BENCHMARK(BM_TinyXmlPrintAdapterListBody);

}  // namespace

BENCHMARK_MAIN();
