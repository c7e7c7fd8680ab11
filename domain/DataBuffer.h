#pragma once
// Byte payload records: a length and an owned copy of the bytes. They never
// travel as XML (no element name, list container or mapper) and never share
// a block: every copy holds bytes of its own.
//
// setData(bytes, len): a null pointer or len below 1 is refused (false,
// nothing changes). Otherwise the bytes are copied to the start of the block,
// which is reused when the length held is at least len and allocated anew
// otherwise; the length becomes len. A store never shrinks the block.
//
// DataBuffer and ComData differ in their type ids and in assignment: an empty
// source leaves a DataBuffer as it was, while a ComData target always drops
// its bytes first (an empty source leaves it empty).

#include <cstdint>

#include "BaseDomain.h"

namespace kv::rec
{
// The stored bytes of a payload record.
class ByteBlock
{
public:
    ByteBlock() noexcept = default;
    ByteBlock(const ByteBlock&) = delete;
    ByteBlock& operator=(const ByteBlock&) = delete;
    ~ByteBlock() { release(); }

    bool store(const void* bytes, int length);
    void release() noexcept;

    int length() const noexcept { return m_length; }
    const unsigned char* data() const noexcept { return m_data; }
    unsigned char* data() noexcept { return m_data; }

private:
    int m_length = 0;
    unsigned char* m_data = nullptr;
};
} // namespace kv::rec

class DataBuffer : public BaseDomain
{
public:
    static constexpr int kTypeId = 416;
    static constexpr const char* kClassName = "DataBuffer";
    static constexpr const char* kElementName = "DataBuffer";
    using Xml = void;

    DataBuffer() noexcept : BaseDomain(kTypeId) {}
    // A copy of the other's bytes (an empty other gives an empty copy).
    DataBuffer(const DataBuffer& other);
    // An empty other (null data or length below 1) leaves this record as it was.
    DataBuffer& operator=(const DataBuffer& other);
    ~DataBuffer() override;

    bool setData(const void* bytes, int length) { return m_block.store(bytes, length); }
    int getLength() const noexcept { return m_block.length(); }
    const unsigned char* getData() const noexcept { return m_block.data(); }

private:
    kv::rec::ByteBlock m_block;
};

class ComData : public BaseDomain
{
public:
    static constexpr int kTypeId = 80;
    static constexpr const char* kClassName = "ComData";
    static constexpr const char* kElementName = "ComData";
    using Xml = void;

    ComData() noexcept : BaseDomain(kTypeId) {}
    // A copy of the other's bytes (an empty other gives an empty copy).
    ComData(const ComData& other);
    // Drops this record's bytes, then stores the other's (an empty other
    // leaves this record empty).
    ComData& operator=(const ComData& other);
    ~ComData() override;

    bool setData(const void* bytes, int length) { return m_block.store(bytes, length); }
    int getLength() const noexcept { return m_block.length(); }
    const unsigned char* getData() const noexcept { return m_block.data(); }

private:
    kv::rec::ByteBlock m_block;
};
