#pragma once
// Byte helpers of the older binary protocol: every multi-byte integer of its
// heads and bodies travels big-endian. Internal to the search library.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ByteBuffer.h"

namespace older_wire {

inline std::uint32_t readU32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8)
         | std::uint32_t(p[3]);
}

inline std::uint16_t readU16(const unsigned char* p)
{
    return std::uint16_t((p[0] << 8) | p[1]);
}

inline std::int32_t readI32(const unsigned char* p)
{
    return static_cast<std::int32_t>(readU32(p));
}

inline bool appendU8(ByteBuffer& out, std::uint8_t v)
{
    return out.append(&v, 1);
}

inline bool appendU16(ByteBuffer& out, std::uint16_t v)
{
    const unsigned char b[2] = {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    return out.append(b, 2);
}

inline bool appendU32(ByteBuffer& out, std::uint32_t v)
{
    const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    return out.append(b, 4);
}

inline bool appendI32(ByteBuffer& out, std::int32_t v)
{
    return appendU32(out, static_cast<std::uint32_t>(v));
}

// Appends a text field of `width` bytes: the text cut to the width, padded
// with zero bytes.
inline bool appendText(ByteBuffer& out, const char* text, std::size_t width)
{
    unsigned char field[64] = {};
    if (width > sizeof field)
        return false;
    if (text != nullptr)
        std::memcpy(field, text, ::strnlen(text, width));
    return out.append(field, static_cast<std::uint32_t>(width));
}

inline bool appendText(ByteBuffer& out, const std::string& text, std::size_t width)
{
    return appendText(out, text.c_str(), width);
}

// A text field of `width` bytes: up to its first zero byte, or whole.
inline std::string readText(const unsigned char* p, std::size_t width)
{
    const char* s = reinterpret_cast<const char*>(p);
    return std::string(s, ::strnlen(s, width));
}

} // namespace older_wire
