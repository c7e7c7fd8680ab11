// A program that support_tests runs to watch StdoutCapture from outside: what
// a check that fails inside a capture leaves on the console, and how the run
// goes on after it. Its checks fail only when KV_CAPTURE_PROBE=1 asks for it
// (the lines marked "planted"); otherwise every test passes.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "StdoutCapture.h"

namespace {

bool planted()
{
    const char* asked = std::getenv("KV_CAPTURE_PROBE");
    return asked != nullptr && std::strcmp(asked, "1") == 0;
}

TEST(CaptureProbe, ExpectFailsInsideACapture)
{
    const std::string got = planted() ? "expect got" : "expect wanted";
    StdoutCapture output;
    std::printf("printed before the expectation\n");
    EXPECT_EQ(got, "expect wanted");  // planted: expect
    std::printf("printed after the expectation\n");
    // The capture holds what the code printed and nothing of the failure.
    EXPECT_EQ(output.take(), "printed before the expectation\nprinted after the expectation\n");
}

TEST(CaptureProbe, AssertFailsInsideACapture)
{
    const int got = planted() ? 41 : 42;
    StdoutCapture output;
    std::printf("printed before the assertion\n");
    ASSERT_EQ(got, 42) << "assert message";  // planted: assert
    std::printf("printed after the assertion\n");
    EXPECT_EQ(output.take(), "printed before the assertion\nprinted after the assertion\n");
}

TEST(CaptureProbe, CapturesAgainAfterAFailedAssertion)
{
    EXPECT_EQ(captured([] { std::printf("captured again\n"); }), "captured again\n");
    StdoutCapture output;
    std::printf("and once more\n");
    EXPECT_EQ(output.take(), "and once more\n");
}

}  // namespace
