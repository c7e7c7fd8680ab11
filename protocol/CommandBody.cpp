/*
 * Finds records in a body list and frames a complete SDK request. encodeSdkRequest fills a head,
 * puts it with the body into an SDKCommandParam, and lets SDKCommandParser::createCommand turn
 * both into bytes.
 */
#include "CommandBody.h"

#include "ByteBuffer.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "DomainContainer.h"

bool findBodyDomain(int typeId, int elementTypeId, const CommandBodyList& body, SafePointer<BaseDomain>& out)
{
    for (const SafePointer<BaseDomain>& record : body) {
        if (record.isNull() || record->getDomainType() != typeId)
            continue;
        // For list containers the element type must match as well. A record with this type id that
        // is not a DomainContainer is skipped.
        if (typeId == BaseDomain::kListTypeId) {
            const auto* container = dynamic_cast<const DomainContainer*>(record.get());
            if (container == nullptr || container->getElementDomainType() != elementTypeId)
                continue;
        }
        out = record;
        return true;
    }
    return false;
}

bool encodeSdkRequest(std::int32_t commandId, std::uint16_t sequence, std::int32_t sessionId,
                      const CommandBodyList& body, ByteBuffer& out)
{
    SDKCommandHeadInfo head;
    head.setBodyType(static_cast<std::uint16_t>(kSdkProtocolType));
    head.setCommandId(commandId);
    head.setSequence(sequence);
    head.setSessionId(sessionId);
    head.setFlagA(false);
    head.setFlagB(false);
    auto* command = new SDKCommandParam();
    SafePointer<CommandParam> holder(command);
    command->setHeadInfo(head);
    command->setBodyList(body);
    SDKCommandParser parser;
    return parser.createCommand(holder, out);
}
