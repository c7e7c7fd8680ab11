/*
 * Writes and reads the 24-byte head and hands out sequence numbers. writeCommandHead fills a
 * zeroed local array field by field, adds the check byte and appends the array. readCommandHead
 * checks the magic, end byte and check byte before setting any field, so a rejected head leaves
 * its target unchanged. SDKCommandHeadParser passes its work to these two functions.
 */
#include "CommandHead.h"

#include <atomic>

#include "ByteBuffer.h"
#include "WireBytes.h"

namespace {

constexpr uint8_t kMagic = 0xAF;
constexpr uint8_t kEndByte = 0x23;
constexpr uint8_t kFlagSet = 0x80;

// The XOR covers bytes 0 to 21. Flipping one bit changes it, but flipping the same bit position in
// two bytes cancels out.
uint8_t checkByte(const uint8_t* bytes) {
    uint8_t check = 0;
    for (int i = 0; i < 22; ++i) check ^= bytes[i];
    return check;
}

}  // namespace

bool writeCommandHead(const SDKCommandHeadInfo& head, ByteBuffer& out) {
    if (!out.allocate(kCommandHeadLength)) return false;
    uint8_t bytes[kCommandHeadLength] = {};
    bytes[0] = kMagic;
    bytes[1] = kMagic;
    wire::putU16(bytes + 2, head.getBodyType());
    wire::putU16(bytes + 4, head.getSequence());
    bytes[6] = head.getFlagA() ? kFlagSet : 0;
    bytes[7] = head.getFlagB() ? kFlagSet : 0;
    wire::putI32(bytes + 8, head.getCommandId());
    wire::putI32(bytes + 12, head.getSessionId());
    wire::putI32(bytes + 16, head.getPayloadLength());
    // bytes 20 and 21 stay zero
    bytes[22] = checkByte(bytes);
    bytes[23] = kEndByte;
    return out.append(bytes, kCommandHeadLength);
}

bool readCommandHead(const void* data, unsigned count, SDKCommandHeadInfo& head) {
    if (data == nullptr || count < static_cast<unsigned>(kCommandHeadLength)) return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (bytes[0] != kMagic || bytes[1] != kMagic) return false;
    if (bytes[23] != kEndByte) return false;
    // The check byte is recomputed over the received bytes and compared with byte 22.
    if (checkByte(bytes) != bytes[22]) return false;
    head.setBodyType(wire::getU16(bytes + 2));
    head.setSequence(wire::getU16(bytes + 4));
    // Only the top bit counts: 0x81 reads as set and 0x01 as clear.
    head.setFlagA((bytes[6] & kFlagSet) != 0);
    head.setFlagB((bytes[7] & kFlagSet) != 0);
    head.setCommandId(wire::getI32(bytes + 8));
    head.setSessionId(wire::getI32(bytes + 12));
    head.setPayloadLength(wire::getI32(bytes + 16));
    return true;
}

uint16_t nextSequence() {
    static std::atomic<uint16_t> counter{0};
    // Unsigned arithmetic wraps from 65535 to 0.
    return counter.fetch_add(1, std::memory_order_relaxed);
}

int SDKCommandHeadParser::getHeadLength() { return kCommandHeadLength; }

bool SDKCommandHeadParser::createCommandHead(const SafePointer<CommandHeadInfo>& head, ByteBuffer& out) {
    // An empty head is a programming fault; SafePointer reports it.
    if (head->getProtocolType() != kSdkProtocolType) return false;
    const auto* sdkHead = dynamic_cast<const SDKCommandHeadInfo*>(head.get());
    // This catches a head whose type says 1 but whose object is not an SDKCommandHeadInfo.
    if (sdkHead == nullptr) return false;  // a bare CommandHeadInfo has no wire fields
    return writeCommandHead(*sdkHead, out);
}

bool SDKCommandHeadParser::parseCommandHead(const void* bytes, unsigned count,
                                            SafePointer<CommandHeadInfo>& head) {
    auto* parsed = new SDKCommandHeadInfo();
    if (!readCommandHead(bytes, count, *parsed)) {
        // The head is not wrapped yet, so it is deleted here. On success, ownership passes to
        // `head`.
        delete parsed;
        return false;
    }
    head = SafePointer<CommandHeadInfo>(parsed);
    return true;
}

bool SDKCommandHeadParser::parseCommandHead(const ByteBuffer& in, SafePointer<CommandHeadInfo>& head) {
    return parseCommandHead(in.data(), in.length(), head);
}

ICommandHeadParser* createCommandHeadParser(int type) {
    if (type != kSdkProtocolType) return nullptr;
    return new SDKCommandHeadParser();
}
