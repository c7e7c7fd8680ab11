/*
 * Frames commands into messages and parses received messages back, for the two protocol types that
 * createCommandProtocolParser picks from. Each message is a fixed-length head followed by a
 * payload whose length the head carries. On the way out, the body is built first so that its
 * length can be written into the head, and then head and body are joined into one new buffer. On
 * the way in, the head is read, the payload behind it is copied out and decoded, and the new
 * command replaces the caller's only on success.
 */
#include "CommandParser.h"

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

#include "ByteBuffer.h"
#include "CommandParam.h"
#include "LogPrint.h"
#include "SDKNormalXmlBodyParser.h"
#include "TraceText.h"
#include "WireBytes.h"

namespace {

constexpr const char* kSource = ".\\SDKCommandParser.cpp";

// Copies the payload that follows the head into `body`: a buffer of payload length
// + 1 zero-filled bytes, so that the body can also be read as text. Fails for a
// negative length and for a message that holds fewer bytes than its head claims.
bool copyPayload(const ByteBuffer& in, int32_t payloadLength, ByteBuffer& body) {
    // INT_MAX is refused as well, because the allocation below asks for one byte more than the
    // payload length, which would overflow int.
    if (payloadLength < 0 || payloadLength == INT_MAX) return false;
    const uint32_t available = in.length() - static_cast<uint32_t>(kCommandHeadLength);
    // A buffer of head length + 10 bytes passes a payload length of 10 and fails one of 11.
    if (static_cast<uint32_t>(payloadLength) > available) return false;
    if (!body.allocate(payloadLength + 1)) return false;
    return body.append(in.data() + kCommandHeadLength, static_cast<uint32_t>(payloadLength));
}

// Head bytes followed by the body bytes, in a buffer allocated anew.
bool joinMessage(const ByteBuffer& head, const ByteBuffer& body, ByteBuffer& out) {
    // Keeps head length plus body length within int, the type that allocate takes.
    if (body.length() > static_cast<uint32_t>(INT_MAX - kCommandHeadLength)) return false;
    if (!out.allocate(kCommandHeadLength + static_cast<int>(body.length()))) return false;
    if (!out.append(head)) return false;
    return body.length() == 0 || out.append(body);
}

std::string_view bodyText(const ByteBuffer& body) {
    const auto* text = reinterpret_cast<const char*>(body.data());
    if (text == nullptr) return {};
    // Stops at the first zero byte and never goes past the body's length; a buffer with no data
    // gives an empty view.
    return {text, strnlen(text, body.length())};
}

}  // namespace

bool SDKCommandParser::createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) {
    // The protocol type and the dynamic class must both match, so a command that reports type 1
    // but is of another class is refused too.
    if (command.get() == nullptr || command->getProtocolType() != kSdkProtocolType) return false;
    const auto* sdkCommand = dynamic_cast<const SDKCommandParam*>(command.get());
    if (sdkCommand == nullptr) return false;

    // This is a copy, so the head fields set below never change the caller's command.
    SDKCommandHeadInfo head = sdkCommand->getHeadInfo();
    const int32_t commandId = head.getCommandId();
    const auto codec = createBodyParser(commandId);
    if (!codec) {
        logPrint(1, kSource, "SDKCommandParser::createCommand nCommandId = %d createBodyParser failed \n", commandId);
        return false;
    }
    ByteBuffer body;
    // The body is made before the head because the head carries the body's length.
    if (!codec->createCommandBody(sdkCommand->getBodyList(), body)) {
        logPrint(1, kSource, "SDKCommandParser::createCommand  nCommandId = %d createCommandBody failed \n",
                 commandId);
        return false;
    }
    // The head always says 1, whichever codec made the body.
    head.setBodyType(static_cast<uint16_t>(kSdkProtocolType));
    head.setPayloadLength(static_cast<int32_t>(body.length()));
    ByteBuffer headBytes;
    if (!writeCommandHead(head, headBytes)) return false;
    return joinMessage(headBytes, body, out);
}

bool SDKCommandParser::parseCommand(ByteBuffer& in, SafePointer<CommandParam>& command) {
    // Cleared first so that bodyRefused speaks only of this call, including failures that happen
    // before the codec is reached.
    m_bodyRefused = false;
    SDKCommandHeadInfo head;
    if (!readCommandHead(in.data(), in.length(), head)) return false;
    const int32_t payloadLength = head.getPayloadLength();
    logPrint(3, kSource, "recv:nPayloadLength =%d\n\n", payloadLength);

    ByteBuffer body;
    if (!copyPayload(in, payloadLength, body)) return false;
    const int32_t commandId = head.getCommandId();
    if (traceLevelOn(3)) {
        // Secret attribute values are masked before the body reaches the log, and this work is
        // done only when level 3 is traced.
        const std::string masked = maskSecretAttributes(bodyText(body));
        logPrint(3, kSource, "recv:nCommandID =%d\n %s\n", commandId, masked.c_str());
    }

    // The codec is chosen by the command id alone; the head's bodyType is not looked at.
    const auto codec = createBodyParser(commandId);
    if (!codec) {
        logPrint(1, kSource, "SDKCommandParser::parseCommand nCommandId = %d createBodyParser failed \n", commandId);
        return false;
    }
    if (traceLevelOn(3)) {
        logPrint(3, kSource, "SDKCommandParser::parseCommand  CommandBodyParser name is %s\n",
                 traceClassName(*codec).c_str());
    }
    CommandBodyList records;
    if (!codec->parseCommandBody(body, records)) {
        // A body over the limits: the codec has said why in its trace line.
        const auto* xml = dynamic_cast<const SDKNormalXmlBodyParser*>(codec.get());
        // Only the XML codec reports a refusal, and it has already logged its own line, so the
        // generic failure line below is written only for other failures.
        m_bodyRefused = xml != nullptr && xml->refusal() != BodyRefusal::None;
        if (m_bodyRefused) return false;
        logPrint(1, kSource, "SDKCommandParser::parseCommand  nCommandId = %d parseCommandBody failed \n",
                 commandId);
        return false;
    }

    auto* parsed = new SDKCommandParam();
    // The new command is owned by a SafePointer at once and handed to the caller only as the last
    // step, so `command` is left untouched on every failure.
    SafePointer<CommandParam> holder(parsed);
    parsed->setHeadInfo(head);
    parsed->setBodyList(std::move(records));
    command = std::move(holder);
    return true;
}

bool BinCommandParser::createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) {
    if (command.get() == nullptr || command->getProtocolType() != kBinProtocolType) return false;
    const auto* binCommand = dynamic_cast<const BinCommandParam*>(command.get());
    if (binCommand == nullptr) return false;

    SDKCommandHeadInfo head = binCommand->getHeadInfo();
    const int32_t dataLength = binCommand->getDataLength();
    // Bounds dataLength so that the 4-byte code plus the data, and then the head plus that body,
    // both fit in int; 6 data bytes make a 10-byte body and a payload length of 10.
    if (dataLength < 0 || dataLength > INT_MAX - kCommandHeadLength - 4) return false;
    ByteBuffer body;
    if (!body.allocate(dataLength + 4)) return false;
    uint8_t code[4];
    wire::putI32(code, binCommand->getBodyCode());
    if (!body.append(code, sizeof code)) return false;
    if (dataLength > 0 && !body.append(binCommand->getData(), static_cast<uint32_t>(dataLength))) return false;

    head.setBodyType(static_cast<uint16_t>(kBinProtocolType));
    head.setPayloadLength(static_cast<int32_t>(body.length()));
    ByteBuffer headBytes;
    if (!writeCommandHead(head, headBytes)) return false;
    return joinMessage(headBytes, body, out);
}

bool BinCommandParser::parseCommand(ByteBuffer& in, SafePointer<CommandParam>& command) {
    SDKCommandHeadInfo head;
    if (!readCommandHead(in.data(), in.length(), head)) return false;
    ByteBuffer body;
    if (!copyPayload(in, head.getPayloadLength(), body)) return false;
    // The body code takes the first four bytes; a shorter payload is malformed.
    if (body.length() < 4) return false;

    auto* parsed = new BinCommandParam();
    SafePointer<CommandParam> holder(parsed);
    parsed->setHeadInfo(head);
    parsed->setBodyCode(wire::getI32(body.data()));
    // A payload of exactly 4 bytes gives a command with a body code and no data.
    if (body.length() > 4) parsed->setData(body.data() + 4, static_cast<int32_t>(body.length() - 4));
    command = std::move(holder);
    return true;
}

// An unknown type gives null rather than a default parser.
ICommandProtocolParser* createCommandProtocolParser(int type) {
    if (type == kSdkProtocolType) return new SDKCommandParser();
    if (type == kBinProtocolType) return new BinCommandParser();
    return nullptr;
}
