#pragma once
// Small helpers shared by the protocol tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ByteBuffer.h"
#include "LogPrint.h"

using Bytes = std::vector<uint8_t>;

inline Bytes bufferBytes(const ByteBuffer& buffer) {
    if (buffer.data() == nullptr) return {};
    return Bytes(buffer.data(), buffer.data() + buffer.length());
}

inline std::string bufferText(const ByteBuffer& buffer) {
    const Bytes bytes = bufferBytes(buffer);
    return std::string(bytes.begin(), bytes.end());
}

inline void fillBuffer(ByteBuffer& buffer, const Bytes& bytes) {
    ASSERT_TRUE(buffer.allocate(bytes.empty() ? 1 : static_cast<int>(bytes.size())));
    if (!bytes.empty()) {
        ASSERT_TRUE(buffer.assign(bytes.data(), static_cast<uint32_t>(bytes.size())));
    }
}

inline Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

inline Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes be32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return Bytes{static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8),
                 static_cast<uint8_t>(u)};
}

// A head written out field by field: magic, body type, sequence, flags, command id,
// session id, payload length, reserved, check byte, end byte.
inline Bytes headBytes(uint16_t bodyType, uint16_t sequence, int32_t commandId, int32_t sessionId,
                       int32_t payloadLength) {
    Bytes head = {0xAF, 0xAF, static_cast<uint8_t>(bodyType >> 8), static_cast<uint8_t>(bodyType),
                  static_cast<uint8_t>(sequence >> 8), static_cast<uint8_t>(sequence), 0x00, 0x00};
    head = concat(head, be32(commandId));
    head = concat(head, be32(sessionId));
    head = concat(head, be32(payloadLength));
    head.push_back(0x00);
    head.push_back(0x00);
    uint8_t check = 0;
    for (uint8_t b : head) check ^= b;
    head.push_back(check);
    head.push_back(0x23);
    return head;
}

// Restores the default trace settings around a test that raises them.
class TraceSettingsGuard
{
public:
    TraceSettingsGuard() { resetTraceSettings(); }
    ~TraceSettingsGuard() { resetTraceSettings(); }
};
