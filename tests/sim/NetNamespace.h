#pragma once
// Network namespaces for tests that need real adapters: each test makes its
// own namespaces (ip netns add, unique names), joins them with veth pairs and
// gives the veth ends addresses of the benchmarking range 198.18.0.0/15, which
// exist only inside those namespaces. Nothing touches the machine's own
// adapters. Everything is removed when the objects go, and namespaces left by
// a test process that died are removed by the next one that starts.
//
// Needs root (CAP_SYS_ADMIN, CAP_NET_ADMIN).
//
//     sim::NetNamespace host, dev;
//     host.create(); dev.create();
//     sim::connectVeth(host, "h0", "198.18.1.1", dev, "d0", "198.18.1.2", 24);
//     {
//         sim::NetnsScope in(host);     // this thread now lives in `host`
//         ... sockets made here belong to `host` ...
//     }                                 // back where it was

#include <string>
#include <vector>

namespace sim {

// Runs a program (no shell) and waits for it; its exit code, or -1 when it
// could not be run. Standard output and error go to `output` when given.
int runProgram(const std::vector<std::string>& argv, std::string* output = nullptr);

// Why this process cannot create network namespaces; empty when it can.
// Worked out once per process: root, the ip tool, then a namespace really
// added and deleted again (a root without CAP_SYS_ADMIN fails there).
const std::string& namespaceUnavailableReason();
// True when this process may create network namespaces.
bool canCreateNamespaces();
// True when the environment says CI=true: there a test that cannot create
// its namespaces fails instead of being skipped (see NetnsRequirement.h).
bool runningUnderCI();

class NetNamespace
{
public:
    NetNamespace() = default;
    ~NetNamespace();
    NetNamespace(const NetNamespace&) = delete;
    NetNamespace& operator=(const NetNamespace&) = delete;

    // Creates a namespace with a unique name ("kvt<pid>x<n>") and brings its
    // loopback up. False (and nothing left behind) on failure.
    bool create();
    void destroy();

    const std::string& name() const { return m_name; }
    bool exists() const { return !m_name.empty(); }

    // Runs `ip -n <name> <args...>`; true on exit code 0.
    bool ip(const std::vector<std::string>& args) const;

private:
    std::string m_name;
};

// Makes a veth pair between two namespaces, gives each end its address with
// the prefix length, brings both up and waits until both pass traffic.
bool connectVeth(const NetNamespace& a, const std::string& ifA, const std::string& ipA,
                 const NetNamespace& b, const std::string& ifB, const std::string& ipB, int prefix);

// Moves the calling thread into a namespace for the scope's lifetime.
class NetnsScope
{
public:
    explicit NetnsScope(const NetNamespace& ns);
    ~NetnsScope();
    NetnsScope(const NetnsScope&) = delete;
    NetnsScope& operator=(const NetnsScope&) = delete;
    bool ok() const { return m_entered; }

private:
    int m_saved = -1;
    bool m_entered = false;
};

// Removes namespaces of this naming scheme whose creating process is gone.
void removeStaleNamespaces();

// Number of file descriptors that this process holds open: the least of a
// few readings a few milliseconds apart, so that a descriptor that another
// thread (or the sanitizers' runtime) holds only for a moment is not counted.
int openDescriptorCount();

} // namespace sim
