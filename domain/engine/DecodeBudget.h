#pragma once
// What decoding one received message body may still spend on the records it
// makes, in bytes.
//
// The body decoder installs a budget on its thread for the length of one
// decode. While it is installed, every record made by element name
// (DomainFactory) and every item that a mapper appends to a list is charged
// its size. A charge that does not fit spends the budget: that charge and
// every later one fail, the read that asked for it fails, and the decoder
// refuses the whole body. Without a budget installed, every charge succeeds.

#include <cstddef>

#include "ThreadScope.h"

namespace kv::rec
{
class DecodeBudget : public ThreadScope<DecodeBudget>
{
public:
    // Installs a budget of `bytes` on this thread (over any installed before,
    // which comes back when this one goes).
    explicit DecodeBudget(std::size_t bytes) noexcept : m_left(bytes) {}

    // Takes `bytes` from what is left; false, and spent for good, when they do
    // not fit.
    bool charge(std::size_t bytes) noexcept;
    bool exhausted() const noexcept { return m_exhausted; }

    // Charges the budget installed on this thread; true when none is.
    static bool chargeCurrent(std::size_t bytes) noexcept;

private:
    std::size_t m_left;
    bool m_exhausted = false;
};
} // namespace kv::rec
