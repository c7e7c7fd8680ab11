/*
 * Turns received bytes into a parsed command and reads fields and records out of it. parseMessage
 * copies the bytes into a ByteBuffer and lets SDKCommandParser build the command. messageHead and
 * the two record getters then accept only a command that is an SDKCommandParam and return false
 * for any other.
 */
#include "SearchCommands.h"

#include "ByteBuffer.h"
#include "CommandBody.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "DeviceSummaryInfo.h"
#include "EtResult.h"

namespace search {

namespace {

template <class Record>
const Record* firstOfType(const SafePointer<CommandParam>& command)
{
    // A command of another class, or an empty pointer, gives null here, so the record getters
    // report no record.
    const auto* sdk = dynamic_cast<const SDKCommandParam*>(command.get());
    return sdk == nullptr ? nullptr : firstBodyDomain<Record>(sdk->getBodyList());
}

} // namespace

bool parseMessage(const std::uint8_t* data, std::size_t length, SafePointer<CommandParam>& command)
{
    // The upper bound keeps the length within the int that allocate takes.
    if (data == nullptr || length == 0 || length > 0x7fffffffu)
        return false;
    ByteBuffer in;
    // Both the allocation and the copy into the buffer must succeed before the parser sees the
    // bytes.
    if (!in.allocate(static_cast<int>(length)) || !in.assign(data, static_cast<std::uint32_t>(length)))
        return false;
    SDKCommandParser parser;
    return parser.parseCommand(in, command);
}

bool messageHead(const SafePointer<CommandParam>& command, std::int32_t& commandId, std::uint16_t& sequence,
                 std::int32_t& sessionId)
{
    const auto* sdk = dynamic_cast<const SDKCommandParam*>(command.get());
    if (sdk == nullptr)
        return false;
    commandId = sdk->getHeadInfo().getCommandId();
    sequence = sdk->getHeadInfo().getSequence();
    sessionId = sdk->getHeadInfo().getSessionId();
    return true;
}

bool firstDeviceSummary(const SafePointer<CommandParam>& command, DeviceSummaryInfo& out)
{
    const DeviceSummaryInfo* found = firstOfType<DeviceSummaryInfo>(command);
    if (found == nullptr)
        return false;
    out = *found;
    return true;
}

bool firstResultCode(const SafePointer<CommandParam>& command, std::int32_t& code)
{
    const EtResult* found = firstOfType<EtResult>(command);
    if (found == nullptr)
        return false;
    code = found->getCode();
    return true;
}

} // namespace search
