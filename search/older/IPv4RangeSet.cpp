/*
 * Keeps IPv4 addresses as a map from interval start to interval end. add merges each new interval
 * with the intervals that overlap or touch it, so the intervals stay disjoint and never adjacent.
 * Because of that, contains needs only the one interval that starts at or before the address.
 */
#include "IPv4RangeSet.h"

#include <arpa/inet.h>

#include <cstdint>
#include <iterator>

bool IPv4RangeSet::add(std::uint32_t first, std::uint32_t last)
{
    if (last < first)
        return false;
    // Merge with an interval that starts before `first` and reaches it (or
    // ends right before it).
    auto it = m_intervals.upper_bound(first);
    if (it != m_intervals.begin()) {
        auto prev = std::prev(it);
        // The UINT32_MAX test comes first because prev->second + 1 would wrap to 0 there. Example:
        // with 10..20 held, adding 21..30 merges into 10..30.
        if (prev->second == UINT32_MAX || prev->second + 1 >= first) {
            first = prev->first;
            if (prev->second > last)
                last = prev->second;
            m_intervals.erase(prev);
        }
    }
    // Swallow the intervals that start inside first..last+1.
    it = m_intervals.lower_bound(first);
    // With last at UINT32_MAX, last + 1 would wrap, so every later interval is swallowed instead.
    while (it != m_intervals.end() && (last == UINT32_MAX || it->first <= last + 1)) {
        if (it->second > last)
            last = it->second;
        it = m_intervals.erase(it);
    }
    m_intervals.emplace(first, last);
    return true;
}

bool IPv4RangeSet::contains(std::uint32_t address) const
{
    // The interval before the first one that starts after the address is the only one that can
    // hold it.
    auto it = m_intervals.upper_bound(address);
    if (it == m_intervals.begin())
        return false;
    --it;
    return address <= it->second;
}

std::uint64_t IPv4RangeSet::addressCount() const
{
    std::uint64_t n = 0;
    for (const auto& [first, last] : m_intervals)
        n += static_cast<std::uint64_t>(last) - first + 1;
    return n;
}

bool IPv4RangeSet::parse(const std::string& text, std::uint32_t& out)
{
    in_addr a{};
    if (::inet_pton(AF_INET, text.c_str(), &a) != 1)
        return false;
    // Converted to host order, so numeric order matches address order.
    out = ntohl(a.s_addr);
    return true;
}
