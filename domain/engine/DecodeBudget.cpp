#include "DecodeBudget.h"

namespace kv::rec
{
namespace
{
thread_local DecodeBudget* t_current = nullptr;
} // namespace

DecodeBudget::DecodeBudget(std::size_t bytes) noexcept : m_left(bytes), m_previous(t_current)
{
    t_current = this;
}

DecodeBudget::~DecodeBudget()
{
    t_current = m_previous;
}

bool DecodeBudget::charge(std::size_t bytes) noexcept
{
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
    return t_current == nullptr || t_current->charge(bytes);
}
} // namespace kv::rec
