#pragma once
// Body codecs: each turns the record list of a command into the bytes of a
// message body and back.

#include <memory>
#include <vector>

#include "SafePointer.h"

class BaseDomain;
class ByteBuffer;

// The records of one message body, in order.
using CommandBodyList = std::vector<SafePointer<BaseDomain>>;

class ICommandBodyParser
{
public:
    virtual ~ICommandBodyParser() = default;
    // Encodes the records of `body` into `out`, which is allocated anew.
    virtual bool createCommandBody(const CommandBodyList& body, ByteBuffer& out) = 0;
    // Decodes the unread bytes of `in` and appends the records to `body` (which is
    // not cleared first).
    virtual bool parseCommandBody(ByteBuffer& in, CommandBodyList& body) = 0;
};

// The body codec of a command id: a binary codec for the few commands that carry
// raw bytes or a PTZ operation, the XML codec for every other id. Never null.
std::unique_ptr<ICommandBodyParser> createBodyParser(int commandId);
