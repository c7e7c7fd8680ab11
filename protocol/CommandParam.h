#pragma once
// Commands: what travels in one message, a head and a body.

#include <cstdint>
#include <vector>

#include "CommandHead.h"
#include "ICommandBodyParser.h"

class CommandParam
{
public:
    explicit CommandParam(int32_t protocolType) : m_protocolType(protocolType) {}
    CommandParam(const CommandParam&) = default;
    CommandParam& operator=(const CommandParam&) = default;
    virtual ~CommandParam() = default;

    // 1 for an SDKCommandParam, 3 for a BinCommandParam.
    int32_t getProtocolType() const { return m_protocolType; }

private:
    int32_t m_protocolType;
};

// A command of the SDK protocol: a head and a list of records, which a body codec
// chosen by the command id turns into bytes.
class SDKCommandParam : public CommandParam
{
public:
    SDKCommandParam() : CommandParam(kSdkProtocolType) {}

    // Copies all eight fields of the head.
    void setHeadInfo(const SDKCommandHeadInfo& head) { m_head.copyFrom(head); }
    const SDKCommandHeadInfo& getHeadInfo() const { return m_head; }
    SDKCommandHeadInfo& getHeadInfo() { return m_head; }

    // The records are shared, not copied.
    void setBodyList(const CommandBodyList& body) { m_body = body; }
    void setBodyList(CommandBodyList&& body) { m_body = std::move(body); }
    const CommandBodyList& getBodyList() const { return m_body; }
    CommandBodyList& getBodyList() { return m_body; }

private:
    SDKCommandHeadInfo m_head;
    CommandBodyList m_body;
};

// A binary command: a 32-bit body code and a run of raw bytes.
class BinCommandParam : public CommandParam
{
public:
    // Size of the data array a new command holds.
    static constexpr int32_t kInitialDataSize = 1024;

    BinCommandParam() : CommandParam(kBinProtocolType), m_data(kInitialDataSize, 0) {}

    void setHeadInfo(const SDKCommandHeadInfo& head) { m_head.copyFrom(head); }
    const SDKCommandHeadInfo& getHeadInfo() const { return m_head; }
    SDKCommandHeadInfo& getHeadInfo() { return m_head; }

    int32_t getBodyCode() const { return m_bodyCode; }
    void setBodyCode(int32_t value) { m_bodyCode = value; }

    // Stores `length` bytes. Data longer than 1024 bytes gets an array of exactly its
    // length; shorter data reuses the array held. False (nothing changed) for a
    // negative length or a null pointer with a positive length.
    bool setData(const void* data, int32_t length);
    const uint8_t* getData() const { return m_data.data(); }
    int32_t getDataLength() const { return m_dataLength; }
    // Size of the data array held (1024 unless longer data was stored).
    int32_t getDataCapacity() const { return static_cast<int32_t>(m_data.size()); }

private:
    int32_t m_bodyCode = -1;
    int32_t m_dataLength = 0;
    std::vector<uint8_t> m_data;
    SDKCommandHeadInfo m_head;
};
