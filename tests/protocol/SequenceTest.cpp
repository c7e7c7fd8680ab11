// Runs in a process of its own: nothing else may step the counter first.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "CommandHead.h"

TEST(Sequence, StartsAtZeroWrapsAndNeverRepeatsAcrossThreads) {
    EXPECT_EQ(nextSequence(), 0);
    EXPECT_EQ(nextSequence(), 1);
    for (int i = 2; i < 65536; ++i) nextSequence();
    EXPECT_EQ(nextSequence(), 0);  // the 65537th call

    // Four threads share the one counter: together they get successive values, each once.
    constexpr int kThreads = 4;
    constexpr int kPerThread = 10000;
    std::vector<std::vector<uint16_t>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&seen, t] {
            seen[t].reserve(kPerThread);
            for (int i = 0; i < kPerThread; ++i) seen[t].push_back(nextSequence());
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<uint16_t> all;
    for (const auto& values : seen) all.insert(all.end(), values.begin(), values.end());
    std::sort(all.begin(), all.end());
    for (int i = 0; i < kThreads * kPerThread; ++i) ASSERT_EQ(all[i], i + 1);
    EXPECT_EQ(nextSequence(), kThreads * kPerThread + 1);
}
