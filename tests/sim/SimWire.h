#pragma once
// The simulator's own byte writer and reader. The simulated devices build and
// read every message with these, never with the library's codecs, so a field
// that the library misplaces shows up as a mismatch instead of being mirrored.
// Integers are big-endian; text fields are fixed-width, zero-padded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

class Writer
{
public:
    Writer& u8(std::uint8_t v);
    Writer& u16(std::uint16_t v);
    Writer& u32(std::uint32_t v);
    Writer& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    // `width` bytes: the text cut to the width, then zero bytes.
    Writer& text(const std::string& s, std::size_t width);
    Writer& raw(const void* data, std::size_t n);
    Writer& raw(const Bytes& b) { return raw(b.data(), b.size()); }
    Writer& zeros(std::size_t n);
    // Overwrites 4 bytes at `offset` (for length fields filled in afterwards).
    void patchU32(std::size_t offset, std::uint32_t v);

    std::size_t size() const { return m_bytes.size(); }
    const Bytes& bytes() const { return m_bytes; }
    Bytes take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

// Bounds-checked reader: a read past the end sets the failure flag and yields
// zero / empty; callers test ok() once at the end.
class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit Reader(const Bytes& b) : Reader(b.data(), b.size()) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    // A fixed-width text field, up to its first zero byte.
    std::string text(std::size_t width);
    Bytes raw(std::size_t n);
    void skip(std::size_t n);

    bool ok() const { return m_ok; }
    std::size_t offset() const { return m_pos; }
    std::size_t remaining() const { return m_ok ? m_size - m_pos : 0; }

private:
    bool take(std::size_t n);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

// Hex dump "AA BB CC" for failure messages.
std::string hex(const Bytes& b);

} // namespace sim
