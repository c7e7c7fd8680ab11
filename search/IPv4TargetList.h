#pragma once
// The addresses of a range sweep: IPv4 addresses in the order they were
// added, each at most once, held as intervals so that a range costs the same
// memory whatever its size. The addresses are produced one by one when the
// list is walked.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class IPv4TargetList
{
public:
    struct Interval
    {
        std::uint32_t first;
        std::uint32_t last;   // inclusive
    };

    // Appends the addresses first..last (host byte order) that the list does
    // not hold yet, in increasing order. False, nothing added, when
    // last < first.
    bool add(std::uint32_t first, std::uint32_t last);
    void clear();

    bool empty() const { return m_order.empty(); }
    // Number of addresses (up to 2^32).
    std::uint64_t size() const { return m_count; }
    const std::vector<Interval>& intervals() const { return m_order; }

    // Walks the addresses of a list of intervals in order. The intervals must
    // outlive the cursor.
    class Cursor
    {
    public:
        explicit Cursor(const std::vector<Interval>& intervals) : m_intervals(&intervals) {}
        // The next address; false after the last.
        bool next(std::uint32_t& address);
        // True when the last address given was the last of all.
        bool atEnd() const;

    private:
        const std::vector<Interval>* m_intervals;
        std::size_t m_index = 0;
        std::uint64_t m_next = 0;
        bool m_started = false;
    };

    // A dotted IPv4 text (inet_pton) in host byte order; false for any other
    // text, also for null.
    static bool parse(const char* text, std::uint32_t& out);

private:
    // The known addresses, sorted and merged: first -> last.
    std::map<std::uint32_t, std::uint32_t> m_known;
    std::vector<Interval> m_order;   // in the order added, disjoint
    std::uint64_t m_count = 0;
};
