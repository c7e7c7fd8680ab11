#pragma once
// The records of a command body as the callers of the command protocol use
// them (the session layer and the search roads alike): appending copies,
// finding a record by type, and framing a whole SDK command.

#include <cstdint>

#include "BaseDomain.h"
#include "ICommandBodyParser.h"
#include "SafePointer.h"

class ByteBuffer;

// Appends to the body a new heap copy of the record.
template <class Record>
void appendBodyCopy(const Record& record, CommandBodyList& body)
{
    body.push_back(SafePointer<BaseDomain>(new Record(record)));
}

// The first record of the list with that type id (and, for a list container,
// type id 99999, with that element type id), shared into `out`; false and
// `out` untouched when there is none.
bool findBodyDomain(int typeId, int elementTypeId, const CommandBodyList& body, SafePointer<BaseDomain>& out);

// The first record of the list with the type id of Record; null when there is
// none or when that record is not a Record.
template <class Record>
const Record* firstBodyDomain(const CommandBodyList& body)
{
    SafePointer<BaseDomain> found;
    if (!findBodyDomain(Record::kTypeId, 0, body, found))
        return nullptr;
    return dynamic_cast<const Record*>(found.get());
}

// Frames one request of the SDK protocol into `out` (allocated anew: head and
// body): the command id, sequence and session id in the head, flags A and B
// off; false when it cannot be encoded.
bool encodeSdkRequest(std::int32_t commandId, std::uint16_t sequence, std::int32_t sessionId,
                      const CommandBodyList& body, ByteBuffer& out);
