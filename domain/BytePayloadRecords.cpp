/*
 * Implements the owned byte block and the copies of the four payload records. DataBuffer and
 * ComData copy through ByteBlock::store, so each copy owns its bytes. EtFileDataPack and
 * EtCOMWriteData copy their payload members through those members' own assignments, so the rule
 * for empty sources carries over.
 */
#include <cstring>

#include "DataBuffer.h"
#include "EtCOMWriteData.h"
#include "EtFileDataPack.h"

namespace kv::rec
{
// Only the stored length is tracked, not the capacity. A 16-byte block that then stores 8 bytes
// has length 8, so a later store of 12 allocates again.
bool ByteBlock::store(const void* bytes, int length)
{
    if (bytes == nullptr || length < 1)
        return false;
    if (m_data == nullptr || m_length < length) {
        // The old block is gone before the new one is asked for, so a failed
        // allocation leaves the record empty.
        release();
        m_data = new unsigned char[static_cast<std::size_t>(length)];
    }
    // memmove also copes with a source that overlaps the block.
    std::memmove(m_data, bytes, static_cast<std::size_t>(length));
    m_length = length;
    return true;
}

void ByteBlock::release() noexcept
{
    delete[] m_data;
    m_data = nullptr;
    m_length = 0;
}
} // namespace kv::rec

// An empty source is refused by store, so the copy stays empty.
DataBuffer::DataBuffer(const DataBuffer& other) : BaseDomain(kTypeId)
{
    m_block.store(other.getData(), other.getLength());
}

DataBuffer& DataBuffer::operator=(const DataBuffer& other)
{
    if (this != &other) {
        BaseDomain::operator=(other);
        // With no release first, a refused empty source keeps this buffer's old bytes.
        m_block.store(other.getData(), other.getLength());
    }
    return *this;
}

DataBuffer::~DataBuffer() = default;

ComData::ComData(const ComData& other) : BaseDomain(kTypeId)
{
    m_block.store(other.getData(), other.getLength());
}

ComData& ComData::operator=(const ComData& other)
{
    if (this != &other) {
        BaseDomain::operator=(other);
        // Releasing first is what leaves the target empty when the source is empty.
        m_block.release();
        m_block.store(other.getData(), other.getLength());
    }
    return *this;
}

ComData::~ComData() = default;

// m_data is copied by DataBuffer's copy constructor, so the bytes are duplicated.
EtFileDataPack::EtFileDataPack(const EtFileDataPack& other)
    : BaseDomain(kTypeId), m_data(other.m_data), m_packFlag(other.m_packFlag)
{
}

EtFileDataPack& EtFileDataPack::operator=(const EtFileDataPack& other)
{
    if (this != &other) {
        BaseDomain::operator=(other);
        m_data = other.m_data;
        m_packFlag = other.m_packFlag;
    }
    return *this;
}

EtFileDataPack::~EtFileDataPack() = default;

EtCOMWriteData::EtCOMWriteData(const EtCOMWriteData& other)
    : BaseDomain(kTypeId), m_word1(other.m_word1), m_word2(other.m_word2), m_data(other.m_data)
{
}

EtCOMWriteData& EtCOMWriteData::operator=(const EtCOMWriteData& other)
{
    if (this != &other) {
        BaseDomain::operator=(other);
        m_word1 = other.m_word1;
        m_word2 = other.m_word2;
        m_data = other.m_data;
    }
    return *this;
}

EtCOMWriteData::~EtCOMWriteData() = default;
