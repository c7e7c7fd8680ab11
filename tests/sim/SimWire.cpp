/*
 * Implements the simulator's big-endian encoder and decoder. Writer appends to a growing byte
 * vector and returns itself so fields chain, while Reader walks a borrowed buffer with a sticky
 * failure flag that every read checks through take().
 */
#include "SimWire.h"

#include <cstdio>
#include <cstring>

namespace sim {

Writer& Writer::u8(std::uint8_t v)
{
    m_bytes.push_back(v);
    return *this;
}

Writer& Writer::u16(std::uint16_t v)
{
    // Most significant byte first: 0x1234 becomes 12 34.
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    m_bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
}

Writer& Writer::u32(std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        m_bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    return *this;
}

Writer& Writer::text(const std::string& s, std::size_t width)
{
    // Longer text is cut and shorter text padded: "ab" at width 4 gives 61 62 00 00; text that
    // fills the width gets no terminating zero.
    const std::size_t n = s.size() < width ? s.size() : width;
    m_bytes.insert(m_bytes.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    m_bytes.insert(m_bytes.end(), width - n, 0);
    return *this;
}

Writer& Writer::raw(const void* data, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + n);
    return *this;
}

Writer& Writer::zeros(std::size_t n)
{
    m_bytes.insert(m_bytes.end(), n, 0);
    return *this;
}

void Writer::patchU32(std::size_t offset, std::uint32_t v)
{
    // An offset whose 4 bytes would run past the end is ignored without notice, so the field must
    // already have been written, for example with zeros.
    if (offset + 4 > m_bytes.size())
        return;
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

bool Reader::take(std::size_t n)
{
    // Only checks; callers advance m_pos. Comparing m_size - m_pos with n cannot overflow as m_pos
    // + n could. Once a read fails, every later read fails too and yields zero, even if bytes
    // remain.
    if (!m_ok || m_size - m_pos < n) {
        m_ok = false;
        return false;
    }
    return true;
}

std::uint8_t Reader::u8()
{
    if (!take(1))
        return 0;
    return m_data[m_pos++];
}

std::uint16_t Reader::u16()
{
    if (!take(2))
        return 0;
    const std::uint16_t v = static_cast<std::uint16_t>((m_data[m_pos] << 8) | m_data[m_pos + 1]);
    m_pos += 2;
    return v;
}

std::uint32_t Reader::u32()
{
    if (!take(4))
        return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | m_data[m_pos + i];
    m_pos += 4;
    return v;
}

std::string Reader::text(std::size_t width)
{
    if (!take(width))
        return {};
    const char* s = reinterpret_cast<const char*>(m_data + m_pos);
    std::size_t n = 0;
    while (n < width && s[n] != 0)
        ++n;
    // The full width is consumed even when a zero ends the text early, so the next field stays
    // aligned.
    m_pos += width;
    return std::string(s, n);
}

Bytes Reader::raw(std::size_t n)
{
    if (!take(n))
        return {};
    Bytes out(m_data + m_pos, m_data + m_pos + n);
    m_pos += n;
    return out;
}

void Reader::skip(std::size_t n)
{
    if (take(n))
        m_pos += n;
}

std::string hex(const Bytes& b)
{
    std::string out;
    // Four bytes hold two hex digits and the terminator; bytes are joined by single spaces, with
    // none leading or trailing.
    char tmp[4];
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::snprintf(tmp, sizeof tmp, "%02X", b[i]);
        if (i)
            out += ' ';
        out += tmp;
    }
    return out;
}

} // namespace sim
