/*
 * Spends the per-thread decode budget: a charge that does not fit exhausts it for good.
 */
#include "DecodeBudget.h"

namespace kv::rec
{
bool DecodeBudget::charge(std::size_t bytes) noexcept
{
    // Once exhausted, even a zero-byte charge fails.
    if (m_exhausted || bytes > m_left) {
        m_exhausted = true;
        m_left = 0;
        return false;
    }
    m_left -= bytes;
    return true;
}

bool DecodeBudget::chargeCurrent(std::size_t bytes) noexcept
{
    DecodeBudget* budget = current();
    return budget == nullptr || budget->charge(bytes);
}
} // namespace kv::rec
