#pragma once
// Polls a condition of the code under test (a counter of a searcher, say)
// until it holds.

#include <chrono>
#include <functional>
#include <thread>

namespace sim
{
// True once `condition` holds; false after `timeoutMs` (a generous bound,
// not a measurement).
inline bool eventually(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
} // namespace sim
