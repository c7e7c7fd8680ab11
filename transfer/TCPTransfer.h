#pragma once
// TCPTransfer: a stream connection that cuts the byte stream into messages.
// A receive reads the command head (through the head parser), learns the
// body length from it and yields exactly one message: its head bytes
// followed by its body.
//
// The time-out of a timed receive bounds the whole frame (the rest of its
// head and its payload), not each piece of it: a peer that sends a byte now
// and then cannot hold a receive longer than the time-out. The receive
// buffer grows as payload bytes arrive (up to the announced length), so a
// head that announces much and sends little costs little memory.
//
// Framing state: collecting head -> head parsed -> payload read -> collecting
// head. A head that the parser rejects, or whose payload length is above the
// frame limit, stays in place: every later receive reports -402 again, so a
// connection that lost its framing stays unusable until it is closed.

#include <cstdint>

#include "ITransfer.h"

class CommandHeadInfo;

class TCPTransfer : public ITransfer
{
public:
    // Size of the head collection buffer (only the head length is used).
    static constexpr int kHeadBufferSize = 1400;
    // Default limit of a message's payload length: 16 MiB.
    static constexpr std::uint32_t kDefaultMaxPayload = 16u * 1024u * 1024u;

    explicit TCPTransfer(int ipVersion);
    ~TCPTransfer() override;

    // False for an empty pointer; otherwise keeps the parser.
    bool setCommandHeadParser(SafePointer<ICommandHeadParser> parser) override;
    int open() override;
    int sendCommand(ByteBuffer& buffer, const InetAddr& destination, int timeoutMs) override;
    int send(ByteBuffer& buffer, int unused) override;
    int recvCommand(ByteBuffer& buffer, int timeoutMs, InetAddr& from) override;
    int recvCommand(ByteBuffer& buffer) override;
    int listen(int backlog) override;
    int accept(ITransfer* peer, int timeoutMs) override;
    // The peer address of the connection (empty without a socket).
    InetAddr getRemoteAddress() override;
    void initSSL() override;
    void stopSSL() override;
    bool startSSLClient() override;
    bool startSSLServer(int timeoutMs) override;

    // The largest payload length a receive accepts; longer frames give -402
    // before anything is allocated. The process-wide default applies to
    // transfers made afterwards.
    void setMaxPayloadLength(std::uint32_t bytes) { m_maxPayload = bytes; }
    std::uint32_t getMaxPayloadLength() const { return m_maxPayload; }
    static void setDefaultMaxPayloadLength(std::uint32_t bytes);
    static std::uint32_t defaultMaxPayloadLength();

    // Framing state, for tests.
    bool isHeadComplete() const { return m_headComplete; }
    std::uint32_t headBytesRead() const { return m_headBytesRead; }

private:
    int receiveFrame(ByteBuffer& buffer, int timeoutMs, bool timed);
    int receivePiece(unsigned char* into, int size, int timeoutMs, bool timed);

    bool m_headComplete = false;
    unsigned char m_headBuffer[kHeadBufferSize] = {};
    std::uint32_t m_headBytesRead = 0;
    SafePointer<ICommandHeadParser> m_headParser;
    SafePointer<CommandHeadInfo> m_lastHead;
    std::uint32_t m_maxPayload;
};
