#pragma once
// Expected wire bytes written out by hand: hex("FF 01 00 0C") + zeros(29).

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuffer.h"

namespace hand {

using Bytes = std::vector<std::uint8_t>;

inline Bytes hex(const char* text)
{
    Bytes out;
    int nibble = -1;
    for (const char* p = text; *p; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p)))
            continue;
        const int v = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0'
                                                                  : std::toupper(static_cast<unsigned char>(*p)) - 'A' + 10;
        if (nibble < 0) {
            nibble = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(nibble * 16 + v));
            nibble = -1;
        }
    }
    return out;
}

inline Bytes zeros(std::size_t n)
{
    return Bytes(n, 0);
}

// The characters of a text, without terminator.
inline Bytes ascii(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// A text field: the characters, then zero bytes up to the width.
inline Bytes field(const std::string& s, std::size_t width)
{
    Bytes b = ascii(s);
    b.resize(width, 0);
    return b;
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes unread(const ByteBuffer& buf)
{
    return buf.data() ? Bytes(buf.data(), buf.data() + buf.length()) : Bytes{};
}

inline void load(ByteBuffer& buf, const Bytes& b)
{
    buf.allocate(static_cast<int>(b.empty() ? 1 : b.size()));
    buf.assign(b.data(), static_cast<std::uint32_t>(b.size()));
}

} // namespace hand
