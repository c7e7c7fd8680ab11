// StdoutCapture watched from outside: capture_probe runs as a child process,
// its standard output and error on a pipe of ours, and what reached that
// console is checked. The probe's checks fail inside captures when
// KV_CAPTURE_PROBE=1 asks for it: their texts must reach the console, and the
// run must go on past them to its normal end.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ChildOutput.h"
#include "StdoutCapture.h"

extern char** environ;

namespace {

struct ProbeRun
{
    bool started = false;
    int status = 0;       // as waitpid() gives it
    std::string console;  // standard output and error, as they came
};

// Runs the probe with `arguments`; `plant` asks its checks to fail. The probe
// gets this process's environment without GoogleTest's own settings (a filter
// or an output file meant for this program) and without colours.
ProbeRun runProbe(const std::vector<std::string>& arguments, bool plant)
{
    ProbeRun run;
    static const std::string kPlant = "KV_CAPTURE_PROBE=1";
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("GTEST_", 0) != 0 && text.rfind("KV_CAPTURE_PROBE=", 0) != 0)
            environment.push_back(text);
    }
    if (plant)
        environment.push_back(kPlant);
    std::vector<std::string> words = {KV_CAPTURE_PROBE, "--gtest_color=no"};
    words.insert(words.end(), arguments.begin(), arguments.end());

    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return run;
    }
    run.status = readToEndAndWait(pipe[0], pid, run.console);
    run.started = true;
    return run;
}

// The number of the probe's source line that holds `mark`.
int probeLine(const std::string& mark)
{
    std::ifstream source(KV_CAPTURE_PROBE_SOURCE);
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (line.find(mark) != std::string::npos)
            return number;
    }
    return 0;
}

std::string failureAt(const std::string& mark)
{
    return "capture_probe.cpp:" + std::to_string(probeLine(mark)) + ": Failure\n";
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

// What one probe test must leave on the console: its lines from "[ RUN ]" to
// its result, and in between the texts of its failures.
struct TestOutcome
{
    const char* test;
    bool passes;
    std::vector<std::string> failureTexts;
};

struct Expected
{
    const char* what;
    std::vector<std::string> arguments;
    bool plant;
    int exitCode;
    std::vector<TestOutcome> outcomes;  // in the order they run
    std::vector<std::string> summary;   // lines of the closing summary
};

void checkRun(const Expected& expected)
{
    SCOPED_TRACE(expected.what);
    const ProbeRun run = runProbe(expected.arguments, expected.plant);
    ASSERT_TRUE(run.started) << "could not start " << KV_CAPTURE_PROBE;
    const std::string& console = run.console;

    // The run ended on its own, with the exit code of its results: no abort.
    ASSERT_TRUE(WIFEXITED(run.status)) << console;
    EXPECT_EQ(WEXITSTATUS(run.status), expected.exitCode) << console;

    std::size_t failures = 0;
    std::size_t from = 0;
    for (const TestOutcome& outcome : expected.outcomes) {
        SCOPED_TRACE(outcome.test);
        const std::string name = std::string("CaptureProbe.") + outcome.test;
        const std::size_t start = console.find("[ RUN      ] " + name + "\n", from);
        ASSERT_NE(start, std::string::npos) << console;
        const std::string result = (outcome.passes ? "[       OK ] " : "[  FAILED  ] ") + name + " (";
        const std::size_t end = console.find(result, start);
        ASSERT_NE(end, std::string::npos) << console;
        const std::string block = console.substr(start, end - start);
        for (const std::string& text : outcome.failureTexts)
            EXPECT_NE(block.find(text), std::string::npos) << "missing: " << text << "\nin:\n" << block;
        EXPECT_EQ(count(block, ": Failure\n"), outcome.passes ? 0u : 1u) << block;
        failures += outcome.passes ? 0 : 1;
        from = end;
    }
    EXPECT_EQ(count(console, ": Failure\n"), failures) << console;
    for (const std::string& line : expected.summary)
        EXPECT_NE(console.find(line, from), std::string::npos) << "missing: " << line << "\nin:\n" << console;

    // What the code printed stayed in the captures.
    for (const char* printed : {"printed before", "printed after", "captured again", "and once more"})
        EXPECT_EQ(console.find(printed), std::string::npos) << printed << "\nin:\n" << console;
    EXPECT_EQ(console.find("capturer"), std::string::npos) << console;
}

TEST(StdoutCapture, AFailureInsideACaptureReachesTheConsoleAndTheRunGoesOn)
{
    ASSERT_NE(probeLine("// planted: expect"), 0) << KV_CAPTURE_PROBE_SOURCE;
    ASSERT_NE(probeLine("// planted: assert"), 0) << KV_CAPTURE_PROBE_SOURCE;
    const TestOutcome expectFails = {"ExpectFailsInsideACapture",
                                     false,
                                     {failureAt("// planted: expect") +
                                          "Expected equality of these values:\n"
                                          "  got\n"
                                          "    Which is: \"expect got\"\n"
                                          "  \"expect wanted\"\n"}};
    const TestOutcome assertFails = {"AssertFailsInsideACapture",
                                     false,
                                     {failureAt("// planted: assert") +
                                          "Expected equality of these values:\n"
                                          "  got\n"
                                          "    Which is: 41\n"
                                          "  42\n"
                                          "assert message\n"}};
    const TestOutcome capturesAgain = {"CapturesAgainAfterAFailedAssertion", true, {}};
    const Expected runs[] = {
        {"nothing planted",
         {},
         false,
         0,
         {{expectFails.test, true, {}}, {assertFails.test, true, {}}, capturesAgain},
         {"[  PASSED  ] 3 tests.\n"}},
        {"every test, failures planted",
         {},
         true,
         1,
         {expectFails, assertFails, capturesAgain},
         {"[  PASSED  ] 1 test.\n", "[  FAILED  ] 2 tests, listed below:\n",
          "[  FAILED  ] CaptureProbe.ExpectFailsInsideACapture\n",
          "[  FAILED  ] CaptureProbe.AssertFailsInsideACapture\n", " 2 FAILED TESTS\n"}},
        // As ctest runs it: the one test alone.
        {"the failing assertion alone",
         {"--gtest_filter=CaptureProbe.AssertFailsInsideACapture"},
         true,
         1,
         {assertFails},
         {"[  PASSED  ] 0 tests.\n", "[  FAILED  ] 1 test, listed below:\n",
          "[  FAILED  ] CaptureProbe.AssertFailsInsideACapture\n", " 1 FAILED TEST\n"}},
        {"the failing expectation alone",
         {"--gtest_filter=CaptureProbe.ExpectFailsInsideACapture"},
         true,
         1,
         {expectFails},
         {"[  FAILED  ] CaptureProbe.ExpectFailsInsideACapture\n", " 1 FAILED TEST\n"}},
    };
    for (const Expected& run : runs)
        checkRun(run);
}

// In this program too: a capture ends when its scope does, takes what was
// printed, and can run again.
TEST(StdoutCapture, TakesWhatWasPrintedAndRunsAgain)
{
    StdoutCapture output;
    EXPECT_TRUE(output.capturing());
    std::printf("one\n");
    EXPECT_EQ(output.take(), "one\n");
    EXPECT_FALSE(output.capturing());
    EXPECT_EQ(output.take(), "");  // nothing runs: nothing to take
    output.start();
    std::printf("two\n");
    EXPECT_EQ(output.take(), "two\n");
    {
        StdoutCapture inner;
        std::printf("left in a capture that ends with its scope\n");
    }
    EXPECT_EQ(captured([] { std::printf("three"); }), "three");
}

}  // namespace
