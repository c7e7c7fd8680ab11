#include "TCPTransfer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <utility>

#include "ByteBuffer.h"
#include "CommandHead.h"
#include "InetAddrAccess.h"
#include "LogPrint.h"
#include "NetSocket.h"
#include "TimeValue.h"

namespace
{
std::atomic<std::uint32_t> g_defaultMaxPayload{TCPTransfer::kDefaultMaxPayload};
}

void TCPTransfer::setDefaultMaxPayloadLength(std::uint32_t bytes)
{
    g_defaultMaxPayload.store(bytes);
}

std::uint32_t TCPTransfer::defaultMaxPayloadLength()
{
    return g_defaultMaxPayload.load();
}

TCPTransfer::TCPTransfer(int ipVersion)
    : ITransfer(ipVersion, kTransferKindTCP), m_maxPayload(g_defaultMaxPayload.load())
{
}

TCPTransfer::~TCPTransfer()
{
    close();
}

bool TCPTransfer::setCommandHeadParser(SafePointer<ICommandHeadParser> parser)
{
    if (parser.isNull())
        return false;
    if (parser.get() != m_headParser.get())
        m_headParser = parser;
    return true;
}

int TCPTransfer::open()
{
    return openSocket(1);
}

int TCPTransfer::sendCommand(ByteBuffer& buffer, const InetAddr& /*destination*/, int timeoutMs)
{
    if (m_pobjSocket == nullptr)
        return -4;
    int length = static_cast<int>(buffer.length());
    int sent = m_pobjSocket->sendData(buffer.data(), length, timeoutMs);
    if (sent == -2)
        return -211;
    if (sent < 0) {
        logPrint(3, KV_SOURCE_FILE, "[%s %s %d] m_pobjSocket->send() nRet=%d Failed\n", KV_SOURCE_FILE,
                 "TCPTransfer::sendCommand", 106, sent);
        return -210;
    }
    return sent < length ? -210 : 0;
}

int TCPTransfer::send(ByteBuffer& buffer, int /*unused*/)
{
    if (m_pobjSocket == nullptr)
        return -4;
    int length = static_cast<int>(buffer.length());
    int sent = m_pobjSocket->sendNonBlocking(buffer.data(), length, true);
    return sent < 0 || sent < length ? -210 : 0;
}

int TCPTransfer::receivePiece(unsigned char* into, int size, int timeoutMs, bool timed)
{
    if (timed) {
        int rc = m_pobjSocket->recvData(into, size, timeoutMs, false);
        if (rc == -2)
            return -213;
        return rc > 0 ? rc : -212;
    }
    int rc = m_pobjSocket->recvData(into, size);
    if (rc == -3)
        return -238;
    return rc > 0 ? rc : -212;
}

namespace
{

// The first block of a payload: most replies fit in it. A longer payload
// doubles the buffer each time it is full, so the buffer never holds more
// than twice what has come (or the first block).
constexpr std::int64_t kFirstPayloadBlock = 64 * 1024;

// Replaces the buffer by a zeroed block of `size` bytes that starts with the
// `held` bytes the buffer holds. False, the buffer unchanged, when the block
// cannot be had.
bool growBuffer(ByteBuffer& buffer, std::uint32_t held, std::int64_t size)
{
    if (size > std::numeric_limits<int>::max())
        return false;
    ByteBuffer larger;
    if (!larger.allocate(static_cast<int>(size)))
        return false;
    buffer.setLength(held);
    if (!larger.append(buffer.data(), held))
        return false;
    buffer = std::move(larger);
    return true;
}

} // namespace

int TCPTransfer::receiveFrame(ByteBuffer& buffer, int timeoutMs, bool timed)
{
    // One deadline for the whole frame: every piece waits only for what is
    // left of the time-out, so a peer that sends a byte now and then cannot
    // stretch the receive. A piece whose bytes are already there is still
    // taken when no time is left.
    const bool bounded = timed && timeoutMs >= 0;
    const std::int64_t deadline = bounded ? currentTimeMillis() + timeoutMs : 0;
    auto waitLeft = [&]() -> int {
        if (!bounded)
            return timeoutMs;
        const std::int64_t left = deadline - currentTimeMillis();
        return left > 0 ? static_cast<int>(left) : 0;
    };

    if (!m_headComplete) {
        if (m_headParser.isNull())
            return -212;
        if (m_pobjSocket == nullptr)
            return -4;
        int headLength = m_headParser->getHeadLength();
        if (headLength <= 0 || headLength > kHeadBufferSize)
            return -402;
        while (m_headBytesRead < static_cast<std::uint32_t>(headLength)) {
            int rc = receivePiece(m_headBuffer + m_headBytesRead, headLength - static_cast<int>(m_headBytesRead),
                                  waitLeft(), timed);
            if (rc < 0)
                return rc;   // the bytes collected so far are kept
            m_headBytesRead += static_cast<std::uint32_t>(rc);
        }
        SafePointer<CommandHeadInfo> head;
        if (!m_headParser->parseCommandHead(m_headBuffer, m_headBytesRead, head) || head.isNull())
            return -402;
        // A length above the limit is refused before anything is allocated;
        // the head stays in place, so the connection stays refused.
        std::int32_t announced = head->getPayloadLength();
        if (announced > 0 && static_cast<std::uint32_t>(announced) > m_maxPayload)
            return -402;
        m_lastHead = head;
        m_headComplete = true;
    }
    if (m_pobjSocket == nullptr)
        return -4;

    // The buffer holds the head and a first block of the payload; it grows
    // as the payload's bytes come in, up to the announced length.
    const int headLength = static_cast<int>(m_headBytesRead);
    const std::int32_t payload = m_lastHead->getPayloadLength();
    const std::int64_t firstBlock = std::min<std::int64_t>(payload, kFirstPayloadBlock);
    if (payload < 0 || headLength + firstBlock > std::numeric_limits<int>::max() ||
        !buffer.allocate(static_cast<int>(headLength + firstBlock)) ||
        !buffer.append(m_headBuffer, static_cast<std::uint32_t>(headLength))) {
        m_headComplete = false;
        return -2;
    }
    std::memset(m_headBuffer, 0, sizeof m_headBuffer);
    m_headBytesRead = 0;

    std::int64_t got = 0;
    int result = 0;
    while (got < payload) {
        std::int64_t room = static_cast<std::int64_t>(buffer.room()) - headLength - got;
        if (room <= 0) {
            const std::int64_t block = std::min<std::int64_t>(payload, 2 * got);
            if (!growBuffer(buffer, static_cast<std::uint32_t>(headLength + got), headLength + block)) {
                result = -2;
                break;
            }
            room = block - got;
        }
        const std::int64_t want = std::min<std::int64_t>(payload - got, room);
        int rc = receivePiece(buffer.data() + headLength + got, static_cast<int>(want), waitLeft(), timed);
        if (rc < 0) {
            result = rc;
            break;
        }
        got += rc;
    }
    m_headComplete = false;
    if (result != 0) {
        buffer.setLength(static_cast<std::uint32_t>(headLength + got));
        return result;
    }
    buffer.setLength(static_cast<std::uint32_t>(headLength + payload));
    return 0;
}

int TCPTransfer::recvCommand(ByteBuffer& buffer, int timeoutMs, InetAddr& from)
{
    int rc = receiveFrame(buffer, timeoutMs, true);
    if (rc == 0)
        from = getRemoteAddress();
    return rc;
}

int TCPTransfer::recvCommand(ByteBuffer& buffer)
{
    return receiveFrame(buffer, -1, false);
}

int TCPTransfer::listen(int backlog)
{
    if (m_pobjSocket == nullptr)
        return -4;
    return m_pobjSocket->listenOn(backlog) ? 0 : -206;
}

int TCPTransfer::accept(ITransfer* peer, int timeoutMs)
{
    if (m_pobjSocket == nullptr)
        return -4;
    if (peer == nullptr)
        return -207;
    auto* client = new NetSocket(m_pobjSocket->getIPVersion(), 1);
    int rc = m_pobjSocket->acceptInto(*client, timeoutMs);
    if (rc != 0) {
        delete client;
        return rc == -2 ? -208 : -207;
    }
    // The peer takes the connection; a socket it held before is closed.
    NetSocket* old = peer->getSocket();
    peer->setSocket(client);
    if (old != nullptr && old != client)
        delete old;
    return 0;
}

InetAddr TCPTransfer::getRemoteAddress()
{
    if (m_pobjSocket == nullptr)
        return InetAddr();
    return m_pobjSocket->getAddress();
}

void TCPTransfer::initSSL()
{
    if (m_pobjSocket != nullptr)
        m_pobjSocket->prepareSSL();
}

void TCPTransfer::stopSSL()
{
    if (m_pobjSocket != nullptr)
        m_pobjSocket->closeSSL();
}

bool TCPTransfer::startSSLClient()
{
    return m_pobjSocket != nullptr && m_pobjSocket->connectSSL();
}

bool TCPTransfer::startSSLServer(int timeoutMs)
{
    return m_pobjSocket != nullptr && m_pobjSocket->acceptSSL(timeoutMs);
}
