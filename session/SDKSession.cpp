#include "SDKSession.h"

#include "ByteBuffer.h"
#include "ChannelId.h"
#include "CommandBody.h"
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
    // A request under way holds the mutex; the count tells it to give up
    // once the frame it waits for has come or timed out.
    ++m_closesWaiting;
    KVMUTEX_GUARD(guard, m_mutex);
    if (!m_transfer.isNull())
        m_transfer->close();
    --m_closesWaiting;
    return 0;
}

int SDKSession::send(int commandId, std::uint16_t sequence, const CommandBodyList& body)
{
    ByteBuffer bytes;
    if (!encodeSdkRequest(commandId, sequence, m_sessionToken.load(), body, bytes))
        return kErrCreatePacket;
    return m_transfer->sendCommand(bytes, m_connectAddr, kSendTimeoutMs);
}

int SDKSession::request(int commandId, const CommandBodyList& body, CommandBodyList& reply)
{
    KVMUTEX_GUARD(guard, m_mutex);
    // No transfer, or one about to be closed: nothing is sent.
    if (m_transfer.isNull() || m_closesWaiting.load() > 0)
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
        // Each packet is waited for at most the request time-out (the
        // transfer's deadline covers the whole frame), and a close waits
        // for no more than the packet under way.
        if (m_closesWaiting.load() > 0)
            return kErrNullPointer;
        InetAddr from;
        rc = m_transfer->recvCommand(buffer, m_requestTimeoutMs.load(), from);
        if (rc != 0)
            return rc;

        SafePointer<CommandParam> parsed;
        if (!parser.parseCommand(buffer, parsed) || parsed.isNull())
            return parser.bodyRefused() ? kErrBodyOverLimit : kErrParsePacket;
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
bool copyFirst(const CommandBodyList& reply, T& record)
{
    const T* source = firstBodyDomain<T>(reply);
    if (source == nullptr)
        return false;
    record = *source;
    return true;
}
} // namespace

void appendBodyRecord(const UserParam& record, CommandBodyList& body)
{
    appendBodyCopy(record, body);
}

void appendBodyRecord(const EtSessionId& record, CommandBodyList& body)
{
    appendBodyCopy(record, body);
}

void appendBodyRecord(const ChannelId& record, CommandBodyList& body)
{
    appendBodyCopy(record, body);
}

void appendBodyRecord(const NetId& record, CommandBodyList& body)
{
    appendBodyCopy(record, body);
}

void appendBodyRecord(const EtAdapterType& record, CommandBodyList& body)
{
    appendBodyCopy(record, body);
}

void appendBodyRecord(const DomainVectorContainer<HostNetwork>& record, CommandBodyList& body)
{
    // A container is never copied whole; a new one gets a copy of the list.
    body.push_back(SafePointer<BaseDomain>(new DomainVectorContainer<HostNetwork>(record.domainList())));
}

bool copyBodyDomain(const CommandBodyList& reply, EtSessionId& record)
{
    return copyFirst(reply, record);
}

bool copyBodyDomain(const CommandBodyList& reply, EtResult& record)
{
    return copyFirst(reply, record);
}

int requestOn(const SafePointer<SDKSession>& session, int commandId, const CommandBodyList& body,
              CommandBodyList& reply)
{
    if (session.isNull())
        return kErrNullPointer;
    return session->request(commandId, body, reply);
}

int requestWithReply(const SafePointer<SDKSession>& session, int commandId, const UserParam& param,
                     EtSessionId& reply)
{
    CommandBodyList body;
    appendBodyRecord(param, body);
    CommandBodyList records;
    const int rc = requestOn(session, commandId, body, records);
    if (rc != 0)
        return rc;
    return copyBodyDomain(records, reply) ? kOk : kErrUnexpectedResponse;
}

namespace
{
template <class T>
int requestOneRecord(const SafePointer<SDKSession>& session, int commandId, const T& record)
{
    CommandBodyList body;
    appendBodyRecord(record, body);
    CommandBodyList records;
    return requestOn(session, commandId, body, records);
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
