#pragma once
// The one rule of every test that creates network namespaces, whatever its
// folder: where namespaces cannot be made (not root, no ip program, a root
// without the capabilities) the test is skipped with the reason, except under
// CI=true, where it fails with the reason, so that a CI machine that lost
// root cannot turn the namespace tests into silent skips.
//
// Use it first thing in a test body or in a fixture's SetUp:
//
//     void SetUp() override
//     {
//         KV_REQUIRE_NAMESPACES();
//         ...
//     }
//
// A derived fixture's SetUp that calls this SetUp first goes on only when
// the base neither skipped nor failed:
//
//     Base::SetUp();
//     if (IsSkipped() || HasFatalFailure())
//         return;

#include <gtest/gtest.h>

#include <string>

#include "NetNamespace.h"

#define KV_REQUIRE_NAMESPACES()                                                                          \
    do {                                                                                                  \
        const std::string& kvNetnsReason = ::sim::namespaceUnavailableReason();                          \
        if (!kvNetnsReason.empty()) {                                                                     \
            if (::sim::runningUnderCI())                                                                  \
                GTEST_FAIL() << "this test creates network namespaces and must run under CI=true, but "   \
                             << kvNetnsReason;                                                            \
            GTEST_SKIP() << "this test creates network namespaces: " << kvNetnsReason;                  \
        }                                                                                                 \
    } while (false)
