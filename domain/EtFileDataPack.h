#pragma once
// One piece of a file being read (binary body of the file-reading command).

#include <cstdint>

#include "DataBuffer.h"

class EtFileDataPack : public BaseDomain
{
public:
    static constexpr int kTypeId = 1125;
    static constexpr const char* kClassName = "EtFileDataPack";
    static constexpr const char* kElementName = "EtFileDataPack";
    using Xml = void;

    EtFileDataPack() noexcept : BaseDomain(kTypeId) {}
    EtFileDataPack(const EtFileDataPack& other);
    // The payload through DataBuffer's assignment (an empty source payload
    // leaves this one's bytes), then packFlag.
    EtFileDataPack& operator=(const EtFileDataPack& other);
    ~EtFileDataPack() override;

    const DataBuffer& getData() const noexcept { return m_data; }
    DataBuffer& getData() noexcept { return m_data; }
    void setData(const DataBuffer& data) { m_data = data; }
    std::uint8_t getPackFlag() const noexcept { return m_packFlag; }
    void setPackFlag(std::uint8_t flag) noexcept { m_packFlag = flag; }

private:
    DataBuffer m_data;
    std::uint8_t m_packFlag = 0;
};
