#include "SearchCommands.h"

#include "ByteBuffer.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "DeviceId.h"
#include "DeviceSummaryInfo.h"
#include "EtAdapterType.h"
#include "EtIPProtoVer.h"
#include "EtResult.h"
#include "HostNetwork.h"
#include "User.h"

namespace search {

namespace {

template <class Record>
void appendCopy(const Record& record, CommandBodyList& body)
{
    body.push_back(SafePointer<BaseDomain>(new Record(record)));
}

template <class Record>
const Record* firstOfType(const SafePointer<CommandParam>& command)
{
    const auto* sdk = dynamic_cast<const SDKCommandParam*>(command.get());
    if (sdk == nullptr)
        return nullptr;
    for (const auto& record : sdk->getBodyList()) {
        if (record.isNull() || record->getDomainType() != Record::kTypeId)
            continue;
        return dynamic_cast<const Record*>(record.get());
    }
    return nullptr;
}

} // namespace

bool encodeRequest(int commandId, std::uint16_t sequence, std::int32_t sessionId, const CommandBodyList& body,
                   ByteBuffer& out)
{
    auto* request = new SDKCommandParam();
    SafePointer<CommandParam> holder(request);
    SDKCommandHeadInfo head;
    head.setProtocolType(kSdkProtocolType);
    head.setCommandId(commandId);
    head.setSequence(sequence);
    head.setSessionId(sessionId);
    head.setFlagA(false);
    head.setFlagB(false);
    request->setHeadInfo(head);
    request->setBodyList(body);
    SDKCommandParser parser;
    return parser.createCommand(holder, out);
}

bool parseMessage(const std::uint8_t* data, std::size_t length, SafePointer<CommandParam>& command)
{
    if (data == nullptr || length == 0 || length > 0x7fffffffu)
        return false;
    ByteBuffer in;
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

void appendUser(const User& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendDeviceId(const DeviceId& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendAdapterType(const EtAdapterType& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendIPProtoVer(const EtIPProtoVer& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendHostNetwork(const HostNetwork& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

} // namespace search
