/*
 * Keeps two views of the same addresses. m_known is a sorted map of merged intervals and answers
 * whether an address is already held. m_order lists the pieces that each add contributed, in the
 * order they were added, and the Cursor walks it. add first finds the gaps of first..last that
 * m_known does not cover, appends them to m_order and counts them, and only then merges
 * first..last into m_known; swapping those two steps would leave no gaps to find.
 */
#include "IPv4TargetList.h"

#include <arpa/inet.h>

#include <algorithm>
#include <iterator>

bool IPv4TargetList::add(std::uint32_t first, std::uint32_t last)
{
    if (last < first)
        return false;
    // A 64-bit end keeps last = 0xFFFFFFFF from wrapping: the end becomes 2^32.
    const std::uint64_t end = static_cast<std::uint64_t>(last) + 1;

    // The new addresses are the gaps between the known intervals inside
    // first..last, taken in increasing order.
    std::uint64_t cursor = first;
    // An interval that starts at or before `first` and reaches it moves the cursor past its end.
    auto it = m_known.upper_bound(first);
    if (it != m_known.begin()) {
        auto prev = std::prev(it);
        if (prev->second >= first)
            cursor = static_cast<std::uint64_t>(prev->second) + 1;
    }
    while (cursor < end) {
        const std::uint64_t gapEnd =
            it == m_known.end() ? end : std::min<std::uint64_t>(end, it->first);
        if (gapEnd > cursor) {
            const Interval piece{static_cast<std::uint32_t>(cursor), static_cast<std::uint32_t>(gapEnd - 1)};
            // With 10..20 known, add(5,25) appends 5..9 and then 21..25 and adds 10 to the count;
            // a piece that directly follows the last one, as 21..30 after 10..20, extends it
            // instead of being appended.
            if (!m_order.empty() && static_cast<std::uint64_t>(m_order.back().last) + 1 == piece.first)
                m_order.back().last = piece.last;
            else
                m_order.push_back(piece);
            m_count += gapEnd - cursor;
        }
        if (it == m_known.end())
            break;
        cursor = static_cast<std::uint64_t>(it->second) + 1;
        ++it;
    }

    // Record first..last as known, merged with the intervals it touches.
    std::uint32_t mergedFirst = first;
    std::uint32_t mergedLast = last;
    it = m_known.upper_bound(first);
    if (it != m_known.begin()) {
        auto prev = std::prev(it);
        // The +1 also fuses intervals that only touch, so 10..20 and 21..30 become one entry; 64
        // bits keep 0xFFFFFFFF + 1 from wrapping to 0.
        if (static_cast<std::uint64_t>(prev->second) + 1 >= first) {
            mergedFirst = prev->first;
            mergedLast = std::max(mergedLast, prev->second);
            m_known.erase(prev);
        }
    }
    it = m_known.lower_bound(mergedFirst);
    // Absorbs every following interval that starts inside, or right after, the merged range.
    while (it != m_known.end() && static_cast<std::uint64_t>(it->first) <= static_cast<std::uint64_t>(mergedLast) + 1) {
        mergedLast = std::max(mergedLast, it->second);
        it = m_known.erase(it);
    }
    m_known.emplace(mergedFirst, mergedLast);
    return true;
}

void IPv4TargetList::clear()
{
    m_known.clear();
    m_order.clear();
    m_count = 0;
}

bool IPv4TargetList::Cursor::next(std::uint32_t& address)
{
    // The list's size is read on every call, so intervals appended while walking are produced as
    // well.
    const auto& list = *m_intervals;
    if (!m_started) {
        m_started = true;
        m_index = 0;
        if (list.empty())
            return false;
        m_next = list[0].first;
    }
    while (m_index < list.size()) {
        if (m_next <= list[m_index].last) {
            address = static_cast<std::uint32_t>(m_next);
            // m_next is 64-bit, so stepping past 0xFFFFFFFF moves to the next interval instead of
            // wrapping to 0.
            ++m_next;
            return true;
        }
        ++m_index;
        if (m_index < list.size())
            m_next = list[m_index].first;
    }
    return false;
}

bool IPv4TargetList::Cursor::atEnd() const
{
    const auto& list = *m_intervals;
    if (!m_started)
        return list.empty();
    if (m_index >= list.size())
        return true;
    // This becomes true as soon as the last address has been returned, before next() reports
    // false; before the first next() it is true only for an empty list.
    return m_index + 1 == list.size() && m_next > list[m_index].last;
}

bool IPv4TargetList::parse(const char* text, std::uint32_t& out)
{
    in_addr a{};
    if (text == nullptr || ::inet_pton(AF_INET, text, &a) != 1)
        return false;
    out = ntohl(a.s_addr);
    return true;
}
