#pragma once
// A set of IPv4 addresses kept as disjoint, sorted intervals: adding
// 0.0.0.0 to 255.255.255.255 costs one entry, not four billion.

#include <cstdint>
#include <map>
#include <string>

class IPv4RangeSet
{
public:
    // Adds first..last (host byte order, inclusive); overlapping and
    // adjacent intervals merge. False, nothing added, when last < first.
    bool add(std::uint32_t first, std::uint32_t last);
    bool contains(std::uint32_t address) const;
    bool empty() const { return m_intervals.empty(); }
    void clear() { m_intervals.clear(); }
    // Number of disjoint intervals held.
    std::size_t intervalCount() const { return m_intervals.size(); }
    // Number of addresses held (up to 2^32).
    std::uint64_t addressCount() const;

    // A dotted IPv4 text (inet_pton) in host byte order; false for any other
    // text.
    static bool parse(const std::string& text, std::uint32_t& out);

private:
    std::map<std::uint32_t, std::uint32_t> m_intervals;   // first -> last
};
