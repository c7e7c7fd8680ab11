// kvsim: a simulated device as a program, for use by hand or inside a
// network namespace (ip netns exec NS kvsim ...). Each protocol role is a
// class of the kvsim library; this program only picks roles and settings from
// its command line.
//
//   kvsim --adapter 198.18.1.2 [--device-id ID] [--model M] [--software V]
//         [--ip IP] [--announce 16,20,23] [--repeat N] [--interval-ms MS]
//         [--configure accept|refuse|silent] [--reply-to group|sender]
//         [--run-ms MS]
//         [--session-port PORT [--user U] [--password P]]
//
// Prints "ready" once its roles listen, then runs until --run-ms passes or it
// gets SIGTERM / SIGINT.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OlderAnnouncer.h"
#include "OlderConfigResponder.h"
#include "SimSessionDevice.h"

namespace {

// Written by the signal handler and read by main's loops; a volatile sig_atomic_t is the type a
// handler may write.
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// Empty items are skipped and atoi turns a non-number into 0, so "16,,x" gives {16, 0}.
std::vector<int> parseList(const std::string& text)
{
    std::vector<int> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty())
            out.push_back(std::atoi(item.c_str()));
    return out;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: kvsim --adapter IP [--device-id ID] [--model M] [--software V] [--ip IP]\n"
                 "             [--announce 16,20,23] [--repeat N] [--interval-ms MS]\n"
                 "             [--configure accept|refuse|silent] [--reply-to group|sender] [--run-ms MS]\n"
                 "             [--session-port PORT [--user U] [--password P]]\n");
    // Exit code 2 marks a bad command line.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    sim::OlderDeviceInfo info;
    std::string adapter;
    std::vector<int> announce;
    int repeat = 1;
    int intervalMs = 200;
    std::string configure;
    std::string replyTo = "group";
    long runMs = -1;
    int sessionPort = -1;
    std::string sessionUser = "admin";
    std::string sessionPassword;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value: an option given last, or an unknown one, ends with usage. A
        // repeated option overwrites its earlier value.
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (arg == "--adapter") adapter = value;
        else if (arg == "--device-id") info.deviceId = value;
        else if (arg == "--model") info.productModel = value;
        else if (arg == "--software") info.softwareVer = value;
        else if (arg == "--ip") info.ip = value;
        else if (arg == "--announce") announce = parseList(value);
        else if (arg == "--repeat") repeat = std::atoi(value.c_str());
        else if (arg == "--interval-ms") intervalMs = std::atoi(value.c_str());
        else if (arg == "--configure") configure = value;
        else if (arg == "--reply-to") replyTo = value;
        else if (arg == "--run-ms") runMs = std::atol(value.c_str());
        else if (arg == "--session-port") sessionPort = std::atoi(value.c_str());
        else if (arg == "--user") sessionUser = value;
        else if (arg == "--password") sessionPassword = value;
        else return usage();
    }
    if (adapter.empty())
        return usage();
    // Without --ip, the device reports the adapter address as its own.
    if (info.ip.empty())
        info.ip = adapter;

    // Installed before any role starts, so a signal during startup only sets g_stop and the wait
    // loops below end instead of the process being killed.
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    std::unique_ptr<sim::OlderConfigResponder> responder;
    if (!configure.empty()) {
        responder = std::make_unique<sim::OlderConfigResponder>();
        // "accept" keeps the responder's defaults and any word other than the three ends with
        // usage; --reply-to picks Sender only for "sender", and every other value means Group.
        if (configure == "refuse")
            responder->setAnswer(1, -1);
        else if (configure == "silent")
            responder->setSilent(true);
        else if (configure != "accept")
            return usage();
        responder->setReplyTo(replyTo == "sender" ? sim::OlderConfigResponder::ReplyTo::Sender
                                                  : sim::OlderConfigResponder::ReplyTo::Group);
        if (!responder->start(adapter, info)) {
            std::fprintf(stderr, "kvsim: cannot listen for configure commands on %s\n", adapter.c_str());
            return 1;
        }
    }
    std::unique_ptr<sim::SimSessionDevice> session;
    // Port 0 also starts a session device. It reports one adapter with info.ip and a /24 mask;
    // without --user the name is admin, and without --password the password is empty.
    if (sessionPort >= 0) {
        session = std::make_unique<sim::SimSessionDevice>();
        session->setCredentials(sessionUser, sessionPassword);
        sim::SimAdapter adapter0;
        adapter0.localIp = info.ip;
        adapter0.mask = "255.255.255.0";
        session->setAdapters({adapter0});
        if (!session->start(adapter, static_cast<std::uint16_t>(sessionPort))) {
            std::fprintf(stderr, "kvsim: cannot listen for sessions on %s\n", adapter.c_str());
            return 1;
        }
    }
    sim::OlderAnnouncer announcer;
    // The announce socket is opened only when --announce lists types.
    if (!announce.empty() && !announcer.open(adapter)) {
        std::fprintf(stderr, "kvsim: cannot announce on %s\n", adapter.c_str());
        return 1;
    }
    std::printf("ready\n");
    // Flushed at once because standard output to a pipe is fully buffered, and a parent waits for
    // this line.
    std::fflush(stdout);

    // The clock starts after "ready", so --run-ms also covers the announce rounds.
    const auto start = std::chrono::steady_clock::now();
    auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    // Each round sends every listed type once, then sleeps, also after the last round: --repeat 3
    // with the default 200 ms takes about 600 ms. With a configure role the responder's current
    // info is announced instead of the command-line info.
    for (int round = 0; !g_stop && round < repeat && !announce.empty(); ++round) {
        for (int type : announce)
            announcer.announce(type, responder ? responder->info() : info);
        std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
    // A negative --run-ms, the default, waits only for a signal; the 20 ms sleep bounds how late a
    // signal is noticed.
    while (!g_stop && (runMs < 0 || elapsedMs() < runMs))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (responder)
        responder->stop();
    if (session)
        session->stop();
    return 0;
}
