#pragma once
// A fixed-size block of raw bytes with a read cursor, in which the protocols
// assemble what goes onto the wire and hold what came off it. It never grows:
// the owner chooses the size with `allocate`, and every write that does not
// fit is refused (false, nothing changed). The buffer never converts byte
// order: values are stored as they lie in memory.
//
// Fields: the block (owned), the cursor (first unread byte), the capacity and
// the length (bytes held, counted from the cursor). All bounds are counted
// from the cursor: the room of the buffer is the block's end minus the cursor.
//
// Two ways of use:
//   building: allocate, then append (cursor stays at the block's start);
//   reading:  allocate, then assign (or receive into data() + setLength),
//             then consume / at.
//
// The buffer frees its block in `release`, in `allocate` when the size
// changes, and in its destructor. It cannot be copied; it can be moved.

#include <cstdint>

class ByteBuffer
{
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;

    // False for a size of 0 or less, or when the memory cannot be had (the
    // buffer then holds no block). A block of exactly that size is zero-filled
    // and reused; any other is replaced by a new zero-filled block. Afterwards
    // the cursor is at the start and the length 0.
    bool allocate(int size);
    // Frees the block; the buffer holds none afterwards (all fields zero).
    void release();

    // length = the smaller of n and the room from the cursor (after a
    // receive into data()).
    void setLength(std::uint32_t n);

    // Copies `len` bytes to the start of the block (the cursor returns to the
    // start) and sets the length. False for a null pointer, no block, or
    // len > capacity.
    bool assign(const void* data, std::uint32_t len);
    // The same with the other buffer's unread bytes. False when the other has
    // no block, this one has none, or they exceed the capacity.
    bool assign(const ByteBuffer& other);

    // Copies the bytes behind the held ones. False, nothing copied, for a
    // null pointer, no block, or too little room.
    bool append(const void* data, std::uint32_t len);
    // Appends the other buffer's unread bytes. False when either has no
    // block or they do not fit.
    bool append(const ByteBuffer& other);
    // Appends the 4 / 2 bytes of a value as they lie in memory (callers
    // convert to network order first). False for a null pointer, no block,
    // or too little room.
    bool appendU32(const std::uint32_t* value);
    bool appendU16(const std::uint16_t* value);
    bool appendUInt32(std::uint32_t value) { return appendU32(&value); }
    bool appendUInt16(std::uint16_t value) { return appendU16(&value); }

    // When n <= length: cursor forward by n, length down by n, true.
    // Otherwise false and nothing changes.
    bool consume(std::uint32_t n);

    // The address `index` bytes after the cursor; null when there is no block
    // or the address lies at or beyond the block's end.
    unsigned char* at(std::uint32_t index);
    const unsigned char* at(std::uint32_t index) const;

    // The cursor (address of the unread bytes; null without a block).
    unsigned char* data() { return m_cursor; }
    const unsigned char* data() const { return m_cursor; }
    std::uint32_t length() const { return m_length; }
    std::uint32_t capacity() const { return m_capacity; }
    // Bytes from the cursor to the block's end.
    std::uint32_t room() const;
    // Bytes that may still be appended.
    std::uint32_t freeSpace() const { return room() - m_length; }
    bool hasBlock() const { return m_start != nullptr; }

private:
    unsigned char* m_start = nullptr;
    unsigned char* m_cursor = nullptr;
    std::uint32_t m_capacity = 0;
    std::uint32_t m_length = 0;
};
