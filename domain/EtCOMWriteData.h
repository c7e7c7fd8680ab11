#pragma once
// Data to write to a serial port (binary body of the serial-write command).

#include "DataBuffer.h"

class EtCOMWriteData : public BaseDomain
{
public:
    static constexpr int kTypeId = 1067;
    static constexpr const char* kClassName = "EtCOMWriteData";
    static constexpr const char* kElementName = "EtCOMWriteData";
    using Xml = void;

    EtCOMWriteData() noexcept : BaseDomain(kTypeId) {}
    // Copies hold bytes of their own.
    EtCOMWriteData(const EtCOMWriteData& other);
    EtCOMWriteData& operator=(const EtCOMWriteData& other);
    ~EtCOMWriteData() override;

    int getWord1() const noexcept { return m_word1; }
    void setWord1(int value) noexcept { m_word1 = value; }
    int getWord2() const noexcept { return m_word2; }
    void setWord2(int value) noexcept { m_word2 = value; }
    const ComData& getData() const noexcept { return m_data; }
    ComData& getData() noexcept { return m_data; }
    void setData(const ComData& data) { m_data = data; }

private:
    int m_word1 = 0;
    int m_word2 = 0;
    ComData m_data;
};
