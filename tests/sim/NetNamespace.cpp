#include "NetNamespace.h"

#include "ChildOutput.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sim {

namespace {

constexpr const char* kPrefix = "kvt";
std::atomic<int> g_nextIndex{0};

} // namespace

int runProgram(const std::vector<std::string>& argv, std::string* output)
{
    if (argv.empty())
        return -1;
    // Everything the child needs is prepared before the fork: after it, the
    // child only redirects and execs.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return -1;
    }
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string text;
    const int status = readToEndAndWait(pipeFds[0], pid, text);
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The first line of a program's output, without its line feed.
std::string firstLine(const std::string& text)
{
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end);
}

std::string probeNamespaces()
{
    if (::geteuid() != 0)
        return "not running as root (network namespaces need CAP_SYS_ADMIN and CAP_NET_ADMIN)";
    if (runProgram({"ip", "-V"}) != 0)
        return "the ip program (iproute2) cannot be run";
    removeStaleNamespaces();
    // Named like every namespace of the tests, so that a probe left behind by
    // a process that died is removed as stale.
    const std::string name = std::string(kPrefix) + std::to_string(::getpid()) + "xprobe";
    std::string output;
    if (runProgram({"ip", "netns", "add", name}, &output) != 0)
        return "a network namespace cannot be created (ip netns add: " + firstLine(output) + ")";
    runProgram({"ip", "netns", "del", name});
    return {};
}

} // namespace

const std::string& namespaceUnavailableReason()
{
    static const std::string reason = probeNamespaces();
    return reason;
}

bool canCreateNamespaces()
{
    return namespaceUnavailableReason().empty();
}

bool runningUnderCI()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

void removeStaleNamespaces()
{
    DIR* dir = ::opendir("/run/netns");
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        const std::size_t x = name.find('x');
        if (x == std::string::npos)
            continue;
        const long pid = std::strtol(name.c_str() + std::strlen(kPrefix), nullptr, 10);
        if (pid <= 0)
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            stale.push_back(name);
    }
    ::closedir(dir);
    for (const auto& name : stale)
        runProgram({"ip", "netns", "del", name});
}

NetNamespace::~NetNamespace()
{
    destroy();
}

bool NetNamespace::create()
{
    destroy();
    removeStaleNamespaces();
    const std::string name = std::string(kPrefix) + std::to_string(::getpid()) + "x"
                           + std::to_string(g_nextIndex.fetch_add(1));
    if (runProgram({"ip", "netns", "add", name}) != 0)
        return false;
    m_name = name;
    if (!ip({"link", "set", "lo", "up"})) {
        destroy();
        return false;
    }
    return true;
}

void NetNamespace::destroy()
{
    if (m_name.empty())
        return;
    runProgram({"ip", "netns", "del", m_name});
    m_name.clear();
}

bool NetNamespace::ip(const std::vector<std::string>& args) const
{
    if (m_name.empty())
        return false;
    std::vector<std::string> argv{"ip", "-n", m_name};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProgram(argv) == 0;
}

namespace {

// Whether an adapter of a namespace is operationally up ("state UP").
bool operationallyUp(const NetNamespace& ns, const std::string& ifName)
{
    std::string output;
    return runProgram({"ip", "-n", ns.name(), "-o", "link", "show", "dev", ifName}, &output) == 0
        && output.find(" state UP ") != std::string::npos;
}

} // namespace

bool connectVeth(const NetNamespace& a, const std::string& ifA, const std::string& ipA,
                 const NetNamespace& b, const std::string& ifB, const std::string& ipB, int prefix)
{
    const std::string len = "/" + std::to_string(prefix);
    if (!(a.ip({"link", "add", ifA, "type", "veth", "peer", "name", ifB, "netns", b.name()})
          && a.ip({"addr", "add", ipA + len, "dev", ifA})
          && b.ip({"addr", "add", ipB + len, "dev", ifB})
          && a.ip({"link", "set", ifA, "up"})
          && b.ip({"link", "set", ifB, "up"})))
        return false;
    // An end brought up before its peer has no carrier; it passes traffic only
    // once the kernel's link watch has seen the carrier come (which a loaded
    // machine can put off), and a datagram sent before that is dropped
    // without a word. Wait for both ends, for ten seconds at the most.
    for (int i = 0; i < 1000; ++i) {
        if (operationallyUp(a, ifA) && operationallyUp(b, ifB))
            return true;
        ::usleep(10 * 1000);
    }
    return false;
}

NetnsScope::NetnsScope(const NetNamespace& ns)
{
    m_saved = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (m_saved < 0)
        return;
    const std::string path = "/run/netns/" + ns.name();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    m_entered = ::setns(fd, CLONE_NEWNET) == 0;
    ::close(fd);
}

NetnsScope::~NetnsScope()
{
    if (m_saved >= 0) {
        if (m_entered)
            ::setns(m_saved, CLONE_NEWNET);
        ::close(m_saved);
    }
}

namespace {

int descriptorsOpenNow()
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int n = 0;
    while (dirent* e = ::readdir(dir)) {
        if (e->d_name[0] != '.')
            ++n;
    }
    ::closedir(dir);
    return n - 1;   // the directory's own descriptor
}

} // namespace

int openDescriptorCount()
{
    int least = descriptorsOpenNow();
    for (int i = 1; i < 5; ++i) {
        ::usleep(2 * 1000);
        least = std::min(least, descriptorsOpenNow());
    }
    return least;
}

} // namespace sim
