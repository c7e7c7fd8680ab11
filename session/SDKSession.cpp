#include "SDKSession.h"

#include "ByteBuffer.h"
#include "ChannelId.h"
#include "CommandHead.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "CommandReplyTable.h"
#include "DomainVectorContainer.h"
#include "EtAdapterType.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "HostNetwork.h"
#include "ITransfer.h"
#include "NetId.h"
#include "UserParam.h"

using namespace kvsession;

SDKSession::SDKSession() = default;

SDKSession::~SDKSession() = default;

void SDKSession::setTransfer(const SafePointer<ITransfer>& transfer)
{
    KVMUTEX_GUARD(guard, m_mutex);
    if (transfer.get() == m_transfer.get())
        return;
    if (transfer.isNull())
        m_transfer.reset();
    else
        m_transfer = transfer;
}

SafePointer<ITransfer> SDKSession::getTransfer()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_transfer.isNull() ? SafePointer<ITransfer>() : SafePointer<ITransfer>(m_transfer);
}

void SDKSession::setDeviceInfo(const DeviceInfoEx& info)
{
    // The TCP transfer sends on its connection and ignores the destination,
    // so the connect address (which may need a name lookup) is worked out
    // once here rather than for every request.
    InetAddr connectAddr = info.getConnectAddr();
    KVMUTEX_GUARD(guard, m_mutex);
    m_deviceInfo = info;
    m_connectAddr = connectAddr;
}

DeviceInfoEx SDKSession::getDeviceInfo()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_deviceInfo;
}

int SDKSession::close()
{
    KVMUTEX_GUARD(guard, m_mutex);
    if (!m_transfer.isNull())
        m_transfer->close();
    return 0;
}

int SDKSession::send(int commandId, std::uint16_t sequence, const CommandBodyList& body)
{
    SDKCommandHeadInfo head;
    head.setBodyType(1);
    head.setSequence(sequence);
    head.setCommandId(commandId);
    head.setSessionId(m_sessionToken.load());
    head.setFlagA(false);
    head.setFlagB(false);

    SafePointer<SDKCommandParam> command(new SDKCommandParam);
    command->setHeadInfo(head);
    command->setBodyList(body);

    SDKCommandParser parser;
    ByteBuffer bytes;
    if (!parser.createCommand(SafePointer<CommandParam>(command), bytes))
        return kErrCreatePacket;
    return m_transfer->sendCommand(bytes, m_connectAddr, kSendTimeoutMs);
}

int SDKSession::request(int commandId, const CommandBodyList& body, CommandBodyList& reply)
{
    KVMUTEX_GUARD(guard, m_mutex);
    if (m_transfer.isNull())
        return kErrNullPointer;

    const std::uint16_t sequence = nextSequence();
    const std::int32_t token = m_sessionToken.load();
    int rc = send(commandId, sequence, body);
    if (rc != 0)
        return rc;

    SDKCommandParser parser;
    ByteBuffer buffer;
    std::uint32_t skipped = 0;
    for (;;) {
        InetAddr from;
        rc = m_transfer->recvCommand(buffer, m_requestTimeoutMs.load(), from);
        if (rc != 0)
            return rc;

        SafePointer<CommandParam> parsed;
        if (!parser.parseCommand(buffer, parsed) || parsed.isNull())
            return kErrParsePacket;
        auto* packet = dynamic_cast<SDKCommandParam*>(parsed.get());
        if (packet == nullptr)
            return kErrParsePacket;

        // Looked up once a packet is in, so an unknown command still waits
        // for one packet.
        const std::optional<std::int32_t> replyCommand = findReplyCommand(commandId);
        if (!replyCommand)
            return kErrNotSupported;

        const SDKCommandHeadInfo& head = packet->getHeadInfo();
        if (head.getSessionId() == token && head.getSequence() == sequence) {
            if (head.getCommandId() != *replyCommand)
                return kErrUnexpectedResponse;
            int result = kErrUnexpectedResponse;
            for (const SafePointer<BaseDomain>& record : packet->getBodyList()) {
                reply.push_back(record);
                if (record->getDomainType() == EtResult::kTypeId) {
                    if (const auto* code = dynamic_cast<const EtResult*>(record.get()))
                        result = code->getCode();
                }
            }
            return result;
        }
        // A packet of another request or session: dropped.
        if (++skipped > m_foreignReplyLimit.load())
            return kErrUnexpectedResponse;
    }
}

// ---- body lists ------------------------------------------------------------

namespace
{
template <class T>
void appendCopy(const T& record, CommandBodyList& body)
{
    body.push_back(SafePointer<BaseDomain>(new T(record)));
}

template <class T>
bool copyFirst(const CommandBodyList& reply, T& record)
{
    SafePointer<BaseDomain> found;
    if (!findBodyDomain(record.getDomainType(), 0, reply, found))
        return false;
    const auto* source = dynamic_cast<const T*>(found.get());
    if (source == nullptr)
        return false;
    record = *source;
    return true;
}
} // namespace

void appendBodyRecord(const UserParam& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendBodyRecord(const EtSessionId& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendBodyRecord(const ChannelId& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendBodyRecord(const NetId& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendBodyRecord(const EtAdapterType& record, CommandBodyList& body)
{
    appendCopy(record, body);
}

void appendBodyRecord(const DomainVectorContainer<HostNetwork>& record, CommandBodyList& body)
{
    // A container is never copied whole; a new one gets a copy of the list.
    body.push_back(SafePointer<BaseDomain>(new DomainVectorContainer<HostNetwork>(record.domainList())));
}

bool findBodyDomain(int typeId, int elementTypeId, const CommandBodyList& body, SafePointer<BaseDomain>& out)
{
    for (const SafePointer<BaseDomain>& record : body) {
        if (record.isNull() || record->getDomainType() != typeId)
            continue;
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

bool copyBodyDomain(const CommandBodyList& reply, EtSessionId& record)
{
    return copyFirst(reply, record);
}

bool copyBodyDomain(const CommandBodyList& reply, EtResult& record)
{
    return copyFirst(reply, record);
}

int requestWithReply(const SafePointer<SDKSession>& session, int commandId, const UserParam& param,
                     EtSessionId& reply)
{
    if (session.isNull())
        return kErrNullPointer;
    CommandBodyList body;
    appendBodyRecord(param, body);
    CommandBodyList records;
    const int rc = session->request(commandId, body, records);
    if (rc != 0)
        return rc;
    return copyBodyDomain(records, reply) ? kOk : kErrUnexpectedResponse;
}

namespace
{
template <class T>
int requestOneRecord(const SafePointer<SDKSession>& session, int commandId, const T& record)
{
    if (session.isNull())
        return kErrNullPointer;
    CommandBodyList body;
    appendBodyRecord(record, body);
    CommandBodyList records;
    return session->request(commandId, body, records);
}
} // namespace

int requestNoReply(const SafePointer<SDKSession>& session, int commandId, const UserParam& record)
{
    return requestOneRecord(session, commandId, record);
}

int requestNoReply(const SafePointer<SDKSession>& session, int commandId, const EtSessionId& record)
{
    return requestOneRecord(session, commandId, record);
}
