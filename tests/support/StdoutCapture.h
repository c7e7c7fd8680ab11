#pragma once
// Standard output captured for a test's checks, without swallowing the test's
// own failure texts.
//
// GoogleTest prints a failed check to standard output as it happens; while
// the output is captured, that text would go into the capture and be dropped
// with it (the console showing only "[  FAILED  ]"), and the capture would
// hold more than the code printed. A capture keeps the console's descriptor,
// and GoogleTest's result printer (wrapped with the first capture) prints a
// failure reported meanwhile to the console instead.
//
// One capture runs at a time in a program (GoogleTest's rule): end one, by
// take() or by leaving its scope, before another starts. A check that stops
// the test (ASSERT_*) inside a capture leaves its scope, which ends the
// capture.
//
//     std::string printed;
//     {
//         StdoutCapture output;
//         ...code that prints...;
//         printed = output.take();
//     }
//
// or, for a call without fatal checks of its own, captured([&] { ... }).

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

class StdoutCapture
{
public:
    StdoutCapture() { start(); }
    ~StdoutCapture()
    {
        if (capturing())
            (void)take();
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    // Starts capturing (again, after take()).
    void start()
    {
        static const bool wrapped = [] {
            testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
            if (testing::TestEventListener* printer = listeners.default_result_printer()) {
                listeners.Release(printer);
                listeners.Append(new FailuresToConsole(printer));
            }
            return true;
        }();
        (void)wrapped;
        std::fflush(stdout);
        m_console = ::dup(STDOUT_FILENO);
        testing::internal::CaptureStdout();
        s_console = m_console;
    }

    // Stops capturing; the text printed since start() (empty when no
    // capture runs).
    std::string take()
    {
        if (!capturing())
            return {};
        s_console = -1;
        std::string text = testing::internal::GetCapturedStdout();
        ::close(m_console);
        m_console = -1;
        return text;
    }

    bool capturing() const { return m_console >= 0; }

private:
    // GoogleTest's result printer, which prints a check's result to the
    // console of the capture that is running, if any.
    class FailuresToConsole : public testing::TestEventListener
    {
    public:
        explicit FailuresToConsole(testing::TestEventListener* printer) : m_printer(printer) {}

        void OnTestPartResult(const testing::TestPartResult& result) override
        {
            const int console = s_console;
            if (console < 0) {
                m_printer->OnTestPartResult(result);
                return;
            }
            std::fflush(stdout);  // what the code printed still goes into the capture
            const int capture = ::dup(STDOUT_FILENO);
            ::dup2(console, STDOUT_FILENO);
            m_printer->OnTestPartResult(result);
            std::fflush(stdout);
            ::dup2(capture, STDOUT_FILENO);
            ::close(capture);
        }

        // Everything else is the printer's.
        void OnTestProgramStart(const testing::UnitTest& u) override { m_printer->OnTestProgramStart(u); }
        void OnTestIterationStart(const testing::UnitTest& u, int i) override { m_printer->OnTestIterationStart(u, i); }
        void OnEnvironmentsSetUpStart(const testing::UnitTest& u) override { m_printer->OnEnvironmentsSetUpStart(u); }
        void OnEnvironmentsSetUpEnd(const testing::UnitTest& u) override { m_printer->OnEnvironmentsSetUpEnd(u); }
        void OnTestSuiteStart(const testing::TestSuite& s) override { m_printer->OnTestSuiteStart(s); }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
        void OnTestCaseStart(const testing::TestCase& c) override { m_printer->OnTestCaseStart(c); }
#endif
        void OnTestStart(const testing::TestInfo& t) override { m_printer->OnTestStart(t); }
        void OnTestDisabled(const testing::TestInfo& t) override { m_printer->OnTestDisabled(t); }
        void OnTestEnd(const testing::TestInfo& t) override { m_printer->OnTestEnd(t); }
        void OnTestSuiteEnd(const testing::TestSuite& s) override { m_printer->OnTestSuiteEnd(s); }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
        void OnTestCaseEnd(const testing::TestCase& c) override { m_printer->OnTestCaseEnd(c); }
#endif
        void OnEnvironmentsTearDownStart(const testing::UnitTest& u) override
        {
            m_printer->OnEnvironmentsTearDownStart(u);
        }
        void OnEnvironmentsTearDownEnd(const testing::UnitTest& u) override { m_printer->OnEnvironmentsTearDownEnd(u); }
        void OnTestIterationEnd(const testing::UnitTest& u, int i) override { m_printer->OnTestIterationEnd(u, i); }
        void OnTestProgramEnd(const testing::UnitTest& u) override { m_printer->OnTestProgramEnd(u); }

    private:
        std::unique_ptr<testing::TestEventListener> m_printer;
    };

    int m_console = -1;
    // The console of the capture that runs; a check may fail on another thread.
    static inline std::atomic<int> s_console{-1};
};

// What `code` prints on standard output. A check that fails inside prints its
// text to the console; an ASSERT_* inside `code` ends only `code` itself.
template <class Code>
std::string captured(Code&& code)
{
    StdoutCapture output;
    std::forward<Code>(code)();
    return output.take();
}
