/*
 * Implements the fixed-size block with a read cursor. allocate and release manage the one owned
 * block, assign and append copy bytes in, and consume moves the cursor forward. Every bound is
 * measured from the cursor through room(). A move hands the block to the new owner and empties the
 * source, so only one object ever deletes it.
 */
#include "ByteBuffer.h"

#include <cstring>
#include <new>

ByteBuffer::~ByteBuffer()
{
    release();
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : m_start(other.m_start), m_cursor(other.m_cursor), m_capacity(other.m_capacity),
      m_length(other.m_length)
{
    other.m_start = nullptr;
    other.m_cursor = nullptr;
    other.m_capacity = 0;
    other.m_length = 0;
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept
{
    if (this != &other) {
        // The old block is freed before the other's is taken over. The self check keeps a
        // self-move from freeing the block it is about to keep.
        release();
        m_start = other.m_start;
        m_cursor = other.m_cursor;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        other.m_start = nullptr;
        other.m_cursor = nullptr;
        other.m_capacity = 0;
        other.m_length = 0;
    }
    return *this;
}

bool ByteBuffer::allocate(int size)
{
    if (size <= 0)
        return false;
    const std::uint32_t wanted = static_cast<std::uint32_t>(size);
    // When the size is the same, the block is zeroed and kept. Any other size goes through
    // release, so a failed allocation leaves the buffer with no block.
    if (m_start != nullptr && m_capacity == wanted) {
        std::memset(m_start, 0, wanted);
        m_cursor = m_start;
        m_length = 0;
        return true;
    }
    release();
    unsigned char* block = new (std::nothrow) unsigned char[wanted]();
    if (block == nullptr)
        return false;
    m_start = block;
    m_cursor = block;
    m_capacity = wanted;
    m_length = 0;
    return true;
}

void ByteBuffer::release()
{
    delete[] m_start;
    m_start = nullptr;
    m_cursor = nullptr;
    m_capacity = 0;
    m_length = 0;
}

std::uint32_t ByteBuffer::room() const
{
    if (m_start == nullptr)
        return 0;
    // Example: capacity 16 and a cursor 4 bytes past the start give a room of 12. With 5 bytes
    // held, freeSpace is 7.
    return m_capacity - static_cast<std::uint32_t>(m_cursor - m_start);
}

void ByteBuffer::setLength(std::uint32_t n)
{
    const std::uint32_t limit = room();
    m_length = n < limit ? n : limit;
}

bool ByteBuffer::assign(const void* data, std::uint32_t len)
{
    if (data == nullptr || m_start == nullptr || len > m_capacity)
        return false;
    if (len > 0)
        std::memmove(m_start, data, len);
    m_cursor = m_start;
    m_length = len;
    return true;
}

bool ByteBuffer::assign(const ByteBuffer& other)
{
    if (other.m_cursor == nullptr)
        return false;
    return assign(other.m_cursor, other.m_length);
}

bool ByteBuffer::append(const void* data, std::uint32_t len)
{
    if (data == nullptr || m_start == nullptr || freeSpace() < len)
        return false;
    if (len > 0)
        std::memmove(m_cursor + m_length, data, len);
    m_length += len;
    return true;
}

bool ByteBuffer::append(const ByteBuffer& other)
{
    if (other.m_cursor == nullptr)
        return false;
    return append(other.m_cursor, other.m_length);
}

bool ByteBuffer::appendU32(const std::uint32_t* value)
{
    return append(value, sizeof *value);
}

bool ByteBuffer::appendU16(const std::uint16_t* value)
{
    return append(value, sizeof *value);
}

bool ByteBuffer::consume(std::uint32_t n)
{
    if (n > m_length)
        return false;
    // Consumed bytes stay in the block and room shrinks by n. The space before the cursor is
    // reused only after assign or allocate.
    m_cursor += n;
    m_length -= n;
    return true;
}

unsigned char* ByteBuffer::at(std::uint32_t index)
{
    // The bound is room, not length, so an index past the held bytes but inside the block still
    // gets an address.
    if (m_start == nullptr || index >= room())
        return nullptr;
    return m_cursor + index;
}

const unsigned char* ByteBuffer::at(std::uint32_t index) const
{
    if (m_start == nullptr || index >= room())
        return nullptr;
    return m_cursor + index;
}
