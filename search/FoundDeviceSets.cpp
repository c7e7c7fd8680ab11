/*
 * Implements SipHash-2-4 as an incremental hasher, plus the hash and equality functors of the
 * searchers' kept-device sets. The key is drawn once per process, on first use. A KeyedHasher
 * compresses each complete 8-byte word as bytes arrive, and finish folds in the leftover bytes and
 * the length. The content functors hash every summary field. The ID functors hash and compare the
 * device ID alone, so each hash functor agrees with its paired equality.
 */
#include "FoundDeviceSets.h"

#include <random>

#include "DeviceSearchResult.h"
#include "DeviceSummaryInfo.h"

namespace search {

namespace {

struct ProcessKey
{
    std::uint64_t k0;
    std::uint64_t k1;
};

const ProcessKey& processKey()
{
    // Initialised once, on first call, as a function-local static. Each 64-bit word joins two
    // random_device draws, the first shifted into the high half.
    static const ProcessKey key = [] {
        std::random_device source;
        auto word = [&source] {
            return (static_cast<std::uint64_t>(source()) << 32) ^ static_cast<std::uint64_t>(source());
        };
        ProcessKey k{};
        k.k0 = word();
        k.k1 = word();
        return k;
    }();
    return key;
}

inline std::uint64_t rotateLeft(std::uint64_t x, int bits)
{
    // All rotation counts passed in are between 13 and 32, so neither shift reaches 64.
    return (x << bits) | (x >> (64 - bits));
}

inline void sipRound(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3)
{
    v0 += v1;
    v1 = rotateLeft(v1, 13);
    v1 ^= v0;
    v0 = rotateLeft(v0, 32);
    v2 += v3;
    v3 = rotateLeft(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotateLeft(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotateLeft(v1, 17);
    v1 ^= v2;
    v2 = rotateLeft(v2, 32);
}

std::uint64_t hashText(const std::string& text)
{
    // Hashes the bytes alone, with no length prefix, since only one field is hashed.
    KeyedHasher hasher;
    hasher.add(text.data(), text.size());
    return hasher.finish();
}

} // namespace

KeyedHasher::KeyedHasher() : KeyedHasher(processKey().k0, processKey().k1)
{
}

// Each state word starts as a key word XORed with one of the algorithm's fixed constants.
KeyedHasher::KeyedHasher(std::uint64_t k0, std::uint64_t k1)
    : m_v0(k0 ^ 0x736f6d6570736575ULL), m_v1(k1 ^ 0x646f72616e646f6dULL), m_v2(k0 ^ 0x6c7967656e657261ULL),
      m_v3(k1 ^ 0x7465646279746573ULL)
{
}

void KeyedHasher::compress(std::uint64_t word)
{
    m_v3 ^= word;
    // Two rounds per message word, the "2" of SipHash-2-4.
    sipRound(m_v0, m_v1, m_v2, m_v3);
    sipRound(m_v0, m_v1, m_v2, m_v3);
    m_v0 ^= word;
}

// Feeding 3 bytes and then 10 gives the same state as feeding 13 at once. The second call first
// completes the word with 5 bytes, then finds fewer than 8 left and keeps the last 5 in m_tail,
// leaving m_total at 13.
void KeyedHasher::add(const void* data, std::size_t size)
{
    // Words are read little-endian: byte n of a word is bits 8n..8n+7.
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    auto takeByte = [&] {
        m_tail |= static_cast<std::uint64_t>(bytes[i++]) << (8 * (m_total % 8));
        if (++m_total % 8 == 0) {
            compress(m_tail);
            m_tail = 0;
        }
    };
    // Complete a word that an earlier piece began, then take whole words;
    // the rest waits for the next piece.
    while (i < size && m_total % 8 != 0)
        takeByte();
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        // Builds the word from its highest byte down, so the first byte ends up in the low bits.
        for (int b = 7; b >= 0; --b)
            word = (word << 8) | bytes[i + static_cast<std::size_t>(b)];
        compress(word);
        // Updated directly because here m_tail is empty and m_total stays a multiple of 8.
        m_total += 8;
    }
    while (i < size)
        takeByte();
}

void KeyedHasher::addText(const std::string& text)
{
    // The length prefix keeps field boundaries apart: "ab" then "c" hashes differently from "a"
    // then "bc".
    addNumber(static_cast<std::int64_t>(text.size()));
    add(text.data(), text.size());
}

void KeyedHasher::addNumber(std::int64_t value)
{
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
    add(bytes, sizeof bytes);
}

// Works on copies of the state, so calling finish does not stop more bytes being added.
std::uint64_t KeyedHasher::finish() const
{
    std::uint64_t v0 = m_v0;
    std::uint64_t v1 = m_v1;
    std::uint64_t v2 = m_v2;
    std::uint64_t v3 = m_v3;
    // Leftover bytes plus the low byte of the total length in the top byte. For 13 bytes fed, that
    // is 5 tail bytes and 13 shifted left by 56.
    const std::uint64_t last = m_tail | (static_cast<std::uint64_t>(m_total & 0xff) << 56);
    v3 ^= last;
    sipRound(v0, v1, v2, v3);
    sipRound(v0, v1, v2, v3);
    v0 ^= last;
    // Then four final rounds, the "4" of SipHash-2-4.
    v2 ^= 0xff;
    for (int i = 0; i < 4; ++i)
        sipRound(v0, v1, v2, v3);
    return v0 ^ v1 ^ v2 ^ v3;
}

std::size_t SummaryContentHash::operator()(const DeviceSummaryInfo& s) const
{
    KeyedHasher hasher;
    // Fields go in a fixed order, each number as 8 bytes and each text with its length, so equal
    // summaries always hash alike.
    hasher.addNumber(s.getDomainType());
    hasher.addText(s.getDeviceId());
    hasher.addNumber(s.getDeviceType());
    hasher.addText(s.getDeviceName());
    hasher.addText(s.getDeviceIP());
    hasher.addNumber(s.getDevicePort());
    hasher.addText(s.getMACAddr());
    hasher.addText(s.getManufacturerName());
    hasher.addText(s.getManufacturerId());
    hasher.addText(s.getProductModel());
    hasher.addText(s.getSN());
    hasher.addText(s.getSoftWareInfo());
    hasher.addText(s.getHardWareInfo());
    // Where size_t is 32 bits, only the low half of the hash is kept.
    return static_cast<std::size_t>(hasher.finish());
}

bool SummaryContentEqual::operator()(const DeviceSummaryInfo& a, const DeviceSummaryInfo& b) const
{
    return a == b;
}

std::size_t SummaryIdHash::operator()(const DeviceSummaryInfo& summary) const
{
    // Only the device ID is hashed, matching SummaryIdEqual, so summaries with the same ID always
    // land in the same bucket.
    return static_cast<std::size_t>(hashText(summary.getDeviceId()));
}

bool SummaryIdEqual::operator()(const DeviceSummaryInfo& a, const DeviceSummaryInfo& b) const
{
    return a.getDeviceId() == b.getDeviceId();
}

std::size_t ResultIdHash::operator()(const DeviceSearchResult& result) const
{
    return static_cast<std::size_t>(hashText(result.deviceId));
}

bool ResultIdEqual::operator()(const DeviceSearchResult& a, const DeviceSearchResult& b) const
{
    return a.deviceId == b.deviceId;
}

} // namespace search
