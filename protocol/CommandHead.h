#pragma once
// The 24-byte head that starts every message of the device command protocol.
//
// Wire layout (multi-byte fields big-endian):
//   0  2  magic 0xAF 0xAF
//   2  2  bodyType
//   4  2  sequence
//   6  1  0x80 when flagA is set, else 0x00
//   7  1  0x80 when flagB is set, else 0x00
//   8  4  commandId
//  12  4  sessionId
//  16  4  payloadLength
//  20  2  0x00 0x00
//  22  1  check byte: XOR of bytes 0 to 21
//  23  1  end byte 0x23 ('#')
// protocolType is not carried on the wire.

#include <cstdint>

#include "SafePointer.h"

class ByteBuffer;

// Size of the head in bytes.
inline constexpr int kCommandHeadLength = 24;
// Protocol type of the SDK command protocol (the only one that has a head parser).
inline constexpr int kSdkProtocolType = 1;
// Protocol type of the binary command (BinCommandParam).
inline constexpr int kBinProtocolType = 3;

class CommandHeadInfo
{
public:
    CommandHeadInfo() = default;
    CommandHeadInfo(const CommandHeadInfo&) = default;
    CommandHeadInfo& operator=(const CommandHeadInfo&) = default;
    virtual ~CommandHeadInfo() = default;

    int32_t getProtocolType() const { return m_protocolType; }
    void setProtocolType(int32_t value) { m_protocolType = value; }
    int32_t getPayloadLength() const { return m_payloadLength; }
    void setPayloadLength(int32_t value) { m_payloadLength = value; }

protected:
    int32_t m_protocolType = 0;
    int32_t m_payloadLength = 0;
};

class SDKCommandHeadInfo : public CommandHeadInfo
{
public:
    uint16_t getBodyType() const { return m_bodyType; }
    void setBodyType(uint16_t value) { m_bodyType = value; }
    uint16_t getSequence() const { return m_sequence; }
    void setSequence(uint16_t value) { m_sequence = value; }
    bool getFlagA() const { return m_flagA; }
    void setFlagA(bool value) { m_flagA = value; }
    bool getFlagB() const { return m_flagB; }
    void setFlagB(bool value) { m_flagB = value; }
    int32_t getCommandId() const { return m_commandId; }
    void setCommandId(int32_t value) { m_commandId = value; }
    int32_t getSessionId() const { return m_sessionId; }
    void setSessionId(int32_t value) { m_sessionId = value; }

    // Copies all eight fields.
    void copyFrom(const SDKCommandHeadInfo& other) { *this = other; }

private:
    uint16_t m_bodyType = 0;
    uint16_t m_sequence = 0;
    bool m_flagA = false;
    bool m_flagB = false;
    int32_t m_commandId = 0;
    int32_t m_sessionId = 0;
};

class ICommandHeadParser
{
public:
    virtual ~ICommandHeadParser() = default;
    // 24.
    virtual int getHeadLength() = 0;
    // Writes the 24 head bytes into `out` (replacing its contents) when the head's
    // protocolType is 1; false, `out` untouched, otherwise.
    virtual bool createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out) = 0;
    // Reads a head from `count` bytes. On success `head` holds a new SDKCommandHeadInfo;
    // on failure it is left as it was.
    virtual bool parseCommandHead(const void* bytes, unsigned count, SafePointer<CommandHeadInfo>& head) = 0;
    // The same over the unread bytes of a buffer.
    virtual bool parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& head) = 0;
};

// Stateless; one instance may serve any number of callers and threads.
class SDKCommandHeadParser : public ICommandHeadParser
{
public:
    int getHeadLength() override;
    bool createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out) override;
    bool parseCommandHead(const void* bytes, unsigned count, SafePointer<CommandHeadInfo>& head) override;
    bool parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& head) override;
};

// A new SDKCommandHeadParser for type 1, null for any other type. The caller owns
// the result (it wraps it in a SafePointer<ICommandHeadParser>).
ICommandHeadParser* createCommandHeadParser(int type);

// Writes the 24 head bytes of `head` into `out`, which is allocated anew with
// capacity 24. protocolType is not looked at.
bool writeCommandHead(const SDKCommandHeadInfo& head, ByteBuffer& out);

// Reads a head from `count` bytes; false when fewer than 24 bytes are given, the
// magic or the end byte is wrong, or the check byte does not match. Never reads
// beyond byte 23. protocolType is left as it was.
bool readCommandHead(const void* bytes, unsigned count, SDKCommandHeadInfo& head);

// The next value of the one process-wide sequence counter (starts at 0, wraps from
// 65535 to 0); safe to call from any thread.
uint16_t nextSequence();
