#pragma once
// Command parsers: a command to the bytes of one message, and the bytes of one
// received message back to a command.

#include "SafePointer.h"

class ByteBuffer;
class CommandParam;

class ICommandProtocolParser
{
public:
    virtual ~ICommandProtocolParser() = default;
    // Frames a command into `out` (allocated anew: head and body). An empty command
    // or one of another protocol type is refused.
    virtual bool createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) = 0;
    // Parses one message held in `in` from its cursor. On success `command` holds a
    // new command; on failure it is left as it was. Never reads past the unread
    // bytes of `in`: a message shorter than its head says fails.
    virtual bool parseCommand(ByteBuffer& in, SafePointer<CommandParam>& command) = 0;
};

// SDK commands (protocol type 1): the body codec is chosen by the command id.
// One object serves any number of commands; it remembers only whether the
// last parse failed because its body was over the body limits.
class SDKCommandParser : public ICommandProtocolParser
{
public:
    bool createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) override;
    bool parseCommand(ByteBuffer& in, SafePointer<CommandParam>& command) override;
    // The last parseCommand failed because the XML body codec refused the
    // body (XmlBodyLimits), not because it was malformed.
    bool bodyRefused() const { return m_bodyRefused; }

private:
    bool m_bodyRefused = false;
};

// Binary commands (protocol type 3): a 32-bit body code and raw bytes. Stateless.
class BinCommandParser : public ICommandProtocolParser
{
public:
    bool createCommand(const SafePointer<CommandParam>& command, ByteBuffer& out) override;
    bool parseCommand(ByteBuffer& in, SafePointer<CommandParam>& command) override;
};

// A new SDKCommandParser for type 1, a new BinCommandParser for type 3, null for any
// other type. The caller owns the result (it wraps it in a
// SafePointer<ICommandProtocolParser>).
ICommandProtocolParser* createCommandProtocolParser(int type);
