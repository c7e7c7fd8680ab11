#pragma once
// Hashing for the searchers' sets of kept devices (the duplicate filters of
// multicast discovery, the older-protocol listener and the range sweep): a
// device is looked up by its content, or by its device ID, in constant time,
// however many devices are kept.
//
// Every field of an answer comes from the network, so the hash is keyed:
// SipHash-2-4 with a key drawn at random once per process. Answers made so
// that their hashes collide cannot be worked out ahead of time, and cannot
// turn a lookup back into a walk over every kept device.

#include <cstddef>
#include <cstdint>
#include <string>

class DeviceSearchResult;
class DeviceSummaryInfo;

namespace search {

// SipHash-2-4 over bytes fed in any number of pieces: the same bytes give
// the same value however they are cut.
class KeyedHasher
{
public:
    // With the process's key.
    KeyedHasher();
    // With a given key (k0 from key bytes 0..7, k1 from 8..15, little-endian).
    KeyedHasher(std::uint64_t k0, std::uint64_t k1);

    void add(const void* data, std::size_t size);
    // A text as its length and its bytes, so that field boundaries count.
    void addText(const std::string& text);
    void addNumber(std::int64_t value);
    std::uint64_t finish() const;

private:
    void compress(std::uint64_t word);

    std::uint64_t m_v0;
    std::uint64_t m_v1;
    std::uint64_t m_v2;
    std::uint64_t m_v3;
    std::uint64_t m_tail = 0;       // bytes not yet in a whole word
    std::size_t m_total = 0;        // bytes fed
};

// Every field of a device summary (and its type id): the key of discovery's
// kept devices, which keeps every distinct content it has reported.
struct SummaryContentHash
{
    std::size_t operator()(const DeviceSummaryInfo& summary) const;
};
struct SummaryContentEqual
{
    bool operator()(const DeviceSummaryInfo& a, const DeviceSummaryInfo& b) const;
};

// The device ID alone: the key of the older-protocol listener's kept
// devices, which keeps the last reported summary of each ID.
struct SummaryIdHash
{
    std::size_t operator()(const DeviceSummaryInfo& summary) const;
};
struct SummaryIdEqual
{
    bool operator()(const DeviceSummaryInfo& a, const DeviceSummaryInfo& b) const;
};

// The device ID of a sweep result: the key of the range sweep's kept
// results, which keeps the last reported result of each ID.
struct ResultIdHash
{
    std::size_t operator()(const DeviceSearchResult& result) const;
};
struct ResultIdEqual
{
    bool operator()(const DeviceSearchResult& a, const DeviceSearchResult& b) const;
};

} // namespace search
