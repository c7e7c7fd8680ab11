#pragma once
// Big-endian integer fields of the command protocol's heads and binary bodies.

#include <cstdint>

namespace wire {

inline void putU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

inline void putU32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

inline void putI32(uint8_t* p, int32_t v) { putU32(p, static_cast<uint32_t>(v)); }

inline uint16_t getU16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

inline uint32_t getU32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

inline int32_t getI32(const uint8_t* p) { return static_cast<int32_t>(getU32(p)); }

}  // namespace wire

namespace wire {

// Reads big-endian fields from a run of bytes and never past its end: every read
// that does not fit fails and leaves the reader where it was.
class Reader
{
public:
    Reader(const uint8_t* bytes, uint32_t count) : m_pos(bytes), m_left(bytes ? count : 0) {}

    uint32_t remaining() const { return m_left; }

    bool readI32(int32_t& value) {
        if (m_left < 4) return false;
        value = getI32(m_pos);
        skipUnchecked(4);
        return true;
    }
    bool readU8(uint8_t& value) {
        if (m_left < 1) return false;
        value = *m_pos;
        skipUnchecked(1);
        return true;
    }
    // Points `bytes` at the next `count` bytes and steps over them. A negative count
    // or one beyond the end fails.
    bool readBlock(int64_t count, const uint8_t*& bytes) {
        if (count < 0 || static_cast<uint64_t>(count) > m_left) return false;
        bytes = m_pos;
        skipUnchecked(static_cast<uint32_t>(count));
        return true;
    }

private:
    void skipUnchecked(uint32_t n) {
        m_pos += n;
        m_left -= n;
    }

    const uint8_t* m_pos;
    uint32_t m_left;
};

}  // namespace wire
