// Round trips of the TCP road against the simulated device on loopback:
// connect and log in, read the adapter list, log out and close.

#include <benchmark/benchmark.h>

#include <vector>

#include "DeviceInfoEx.h"
#include "DeviceSessionManager.h"
#include "HostNetwork.h"
#include "InetAddr.h"
#include "SDK_DeviceController.h"
#include "SDK_DeviceSessionCreator.h"
#include "SimSessionDevice.h"

namespace {

// Builds the login target from the simulator's bound address and port; the credentials must match
// those that setCredentials gives the device in both benchmarks, or every login fails.
DeviceInfoEx targetOf(const sim::SimSessionDevice& device)
{
    DeviceInfoEx info;
    InetAddr addr;
    addr.setIP(device.ip());
    addr.setPORT(device.port());
    addr.setIPProtoVer(1);
    info.setDeviceAddr(addr);
    info.setUserID("admin");
    info.setPassword("12345");
    return info;
}

std::vector<sim::SimAdapter> adapters(int n)
{
    std::vector<sim::SimAdapter> out;
    for (int i = 0; i < n; ++i) {
        sim::SimAdapter a;
        a.netId = i + 1;
        a.localIp = "192.168.1." + std::to_string(10 + i);
        a.mask = "255.255.255.0";
        a.gateway = "192.168.1.1";
        a.primaryDns = "192.168.1.2";
        out.push_back(a);
    }
    return out;
}

// Each iteration times one whole session: login with a 5000 timeout, one adapter-list read, then
// close. state.range(0) sets how many adapters the device reports (1 or 8).
void BM_LoginReadAdaptersLogout(benchmark::State& state)
{
    sim::SimSessionDevice device;
    device.setCredentials("admin", "12345");
    device.setAdapters(adapters(static_cast<int>(state.range(0))));
    device.setLogLimit(16);
    // Port 0 is passed here, and targetOf reads the real port back through device.port().
    if (!device.start("127.0.0.1", 0)) {
        state.SkipWithError("the simulated device cannot listen");
        return;
    }
    const DeviceInfoEx target = targetOf(device);
    for (auto _ : state) {
        int id = 0;
        // A nonzero return counts as failure; the run is marked skipped and the loop ends.
        if (SDK_DeviceSessionCreator::createSession(target, 5000, id) != 0) {
            state.SkipWithError("login failed");
            break;
        }
        std::vector<HostNetwork> networks;
        {
            SDK_DeviceController controller;
            controller.attachSession(id);
            if (controller.getHostNetworkList(networks) != 0) {
                state.SkipWithError("reading the adapters failed");
                break;
            }
        }
        // Keeps the read result observable, so the call is not optimised away.
        benchmark::DoNotOptimize(networks.data());
        SDK_DeviceSessionCreator::closeSession(id);
    }
    // One item per iteration, so items per second reads as sessions per second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("login + read adapters + logout");
}
// Wall time is reported, since the work waits on loopback sockets rather than on this thread.
BENCHMARK(BM_LoginReadAdaptersLogout)->Arg(1)->Arg(8)->UseRealTime();

// Requests on one open session: read the adapter list.
void BM_ReadAdaptersOnOpenSession(benchmark::State& state)
{
    sim::SimSessionDevice device;
    device.setCredentials("admin", "12345");
    device.setAdapters(adapters(2));
    device.setLogLimit(16);
    if (!device.start("127.0.0.1", 0)) {
        state.SkipWithError("the simulated device cannot listen");
        return;
    }
    // Logs in once, outside the timed loop, so only the reads are measured.
    int id = 0;
    if (SDK_DeviceSessionCreator::createSession(targetOf(device), 5000, id) != 0) {
        state.SkipWithError("login failed");
        return;
    }
    SDK_DeviceController controller;
    controller.attachSession(id);
    std::vector<HostNetwork> networks;
    for (auto _ : state) {
        if (controller.getHostNetworkList(networks) != 0) {
            state.SkipWithError("reading the adapters failed");
            break;
        }
    }
    // A failed read breaks out of the loop but still reaches this close.
    SDK_DeviceSessionCreator::closeSession(id);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadAdaptersOnOpenSession)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Unknown flags end the program with 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Stop the heartbeat before the process-wide objects go.
    DeviceSessionManager::instance().shutdown();
    return 0;
}
