// SDKCommandParser::parseCommand over arbitrary bytes: the head, the XML body and
// the binary bodies (the command id in the head chooses the codec). A parsed
// command is framed again, which must succeed for every decoded body.
#include <cstddef>
#include <cstdint>

#include "ByteBuffer.h"
#include "CommandParam.h"
#include "CommandParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    ByteBuffer in;
    // An exact-size block, so that any read past the input is caught.
    if (size == 0 || !in.allocate(static_cast<int>(size)) || !in.assign(data, static_cast<uint32_t>(size))) {
        return 0;
    }
    SDKCommandParser parser;
    SafePointer<CommandParam> command;
    if (parser.parseCommand(in, command)) {
        ByteBuffer out;
        parser.createCommand(command, out);
    }
    BinCommandParser binParser;
    SafePointer<CommandParam> binCommand;
    if (binParser.parseCommand(in, binCommand)) {
        ByteBuffer out;
        binParser.createCommand(binCommand, out);
    }
    return 0;
}
