// The rule every namespace test follows (NetnsRequirement.h): where
// namespaces cannot be made, the test is skipped with its reason, and under
// CI=true it fails instead. The test runs this very program again in a child
// that cannot make namespaces (a root that gave up CAP_SYS_ADMIN and
// CAP_NET_ADMIN before exec, or simply a user that is not root) and reads how
// the probe test below ended.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "ChildOutput.h"
#include "NetnsRequirement.h"

namespace {

// The test that the child runs; in this process it passes (root) or follows
// the rule itself.
TEST(NetnsRequirementProbe, NeedsNamespaces)
{
    KV_REQUIRE_NAMESPACES();
    SUCCEED();
}

struct ChildRun
{
    int exitCode = -1;
    std::string output;
};

// Runs this program with only the probe test, without the capabilities that
// namespaces need, with CI set to `ci` (or unset when empty).
ChildRun runProbeWithoutCapabilities(const std::string& ci)
{
    // Everything the child needs is made before the fork.
    std::vector<std::string> env{"PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
    if (!ci.empty())
        env.push_back("CI=" + ci);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=NetnsRequirementProbe.*";
    char* argv[] = {self.data(), filter.data(), nullptr};

    ChildRun run;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return run;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return run;
    }
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        // A root keeps its capabilities across exec unless they leave the
        // bounding set; a user that is not root has none to give up.
        ::prctl(PR_CAPBSET_DROP, CAP_SYS_ADMIN, 0, 0, 0);
        ::prctl(PR_CAPBSET_DROP, CAP_NET_ADMIN, 0, 0, 0);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    const int status = readToEndAndWait(out[0], pid, run.output);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(NetnsRequirement, WithoutNamespacesATestIsSkippedOutsideCIAndFailsUnderIt)
{
    for (const std::string ci : {"", "false"}) {
        const ChildRun run = runProbeWithoutCapabilities(ci);
        EXPECT_EQ(run.exitCode, 0) << "CI=" << ci << "\n" << run.output;
        EXPECT_NE(run.output.find("[  SKIPPED ] NetnsRequirementProbe.NeedsNamespaces"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("this test creates network namespaces: "), std::string::npos) << run.output;
    }

    const ChildRun run = runProbeWithoutCapabilities("true");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("[  FAILED  ] NetnsRequirementProbe.NeedsNamespaces"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("must run under CI=true, but "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("SKIPPED"), std::string::npos) << run.output;
}

TEST(NetnsRequirement, TheReasonNamesWhatIsMissing)
{
    const ChildRun run = runProbeWithoutCapabilities("");
    if (::geteuid() == 0)
        EXPECT_NE(run.output.find("a network namespace cannot be created (ip netns add: "), std::string::npos)
            << run.output;
    else
        EXPECT_NE(run.output.find("not running as root"), std::string::npos) << run.output;
}

} // namespace
