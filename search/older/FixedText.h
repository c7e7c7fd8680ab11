#pragma once
// Texts kept in fixed zero-terminated char arrays (the device records of the
// search library). Every copy clears the whole array first, so no byte of an
// older text remains behind the new one. Internal to the search library.

#include <cstddef>
#include <cstring>

namespace fixed_text {

// Copies the text cut to size - 1 bytes; false (array untouched) for a null
// text.
inline bool copyCut(char* field, std::size_t size, const char* text)
{
    if (text == nullptr || size == 0)
        return false;
    std::memset(field, 0, size);
    std::memcpy(field, text, ::strnlen(text, size - 1));
    return true;
}

template <std::size_t N>
inline bool copyCut(char (&field)[N], const char* text)
{
    return copyCut(field, N, text);
}

// Copies the text when it fits with its terminator; false (array untouched)
// for a null or too long text.
template <std::size_t N>
inline bool copyRefusing(char (&field)[N], const char* text)
{
    if (text == nullptr)
        return false;
    const std::size_t len = std::strlen(text);
    if (len > N - 1)
        return false;
    std::memset(field, 0, N);
    std::memcpy(field, text, len);
    return true;
}

} // namespace fixed_text
