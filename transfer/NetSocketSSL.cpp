// The SSL mode of NetSocket: handshakes, SSL reads and writes, and leaving
// SSL mode.

#include "NetSocket.h"

#include <cstdint>
#include <poll.h>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "InetAddrAccess.h"
#include "SSLCtxManager.h"
#include "SocketPlatform.h"
#include "TimeValue.h"

namespace
{
constexpr int kSSLPieceSize = 1024;
constexpr int kSSLRetryWaitMs = 100;
constexpr int kSSLDefaultAttempts = 30;

int attemptsFor(int timeoutMs)
{
    return timeoutMs > 0 ? timeoutMs / 100 + 2 : kSSLDefaultAttempts;
}

// The socket event an SSL call waits for after failing with `error`; 0 when
// the failure is final.
short wantedEvent(int error)
{
    if (error == SSL_ERROR_WANT_READ)
        return POLLIN;
    if (error == SSL_ERROR_WANT_WRITE)
        return POLLOUT;
    return 0;
}

// A connection object on `handle` from `context` (whose reference it drops);
// null on failure.
SSL* newConnection(SSL_CTX* context, int handle)
{
    if (context == nullptr)
        return nullptr;
    SSL* ssl = SSL_new(context);
    SSL_CTX_free(context);
    if (ssl != nullptr)
        SSL_set_fd(ssl, handle);
    return ssl;
}

// One SSL read or write (`io` of at most kSSLPieceSize bytes), tried up to
// attemptsFor(timeoutMs) times; between tries it waits up to 100 ms for the
// socket to become ready the way the connection asks for. Bytes, 0 when
// every attempt had to wait, -1 on error.
template <class Io>
int retrySSL(SSL* ssl, int handle, int timeoutMs, Io io)
{
    const int attempts = attemptsFor(timeoutMs);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        ERR_clear_error();
        int n = io();
        int error = SSL_get_error(ssl, n);
        if (error == SSL_ERROR_NONE)
            return n;
        const short events = wantedEvent(error);
        if (events == 0)
            return -1;
        sockplat::waitHandle(handle, events, kSSLRetryWaitMs);
    }
    return 0;
}

// Runs a handshake on a non-blocking socket, waiting for the socket between
// steps, for at most `timeoutMs` in all (negative: no limit).
bool runHandshake(SSL* ssl, int handle, bool server, int timeoutMs)
{
    const std::int64_t start = currentTimeMillis();
    for (;;) {
        ERR_clear_error();
        int rc = server ? SSL_accept(ssl) : SSL_connect(ssl);
        int error = SSL_get_error(ssl, rc);
        if (error == SSL_ERROR_NONE)
            return true;
        const short events = wantedEvent(error);
        if (events == 0)
            return false;
        int wait = -1;
        if (timeoutMs >= 0) {
            std::int64_t left = timeoutMs - (currentTimeMillis() - start);
            if (left <= 0)
                return false;
            wait = static_cast<int>(left);
        }
        if (sockplat::waitHandle(handle, events, wait) != 0)
            return false;
    }
}
} // namespace

SSLCtxManager* NetSocket::prepareSSL()
{
    return &SSLCtxManager::instance();
}

bool NetSocket::isSSLSessionReused() const
{
    return m_ssl != nullptr && SSL_session_reused(m_ssl) == 1;
}

bool NetSocket::connectSSL()
{
    if (m_handle < 0)
        return false;
    if (m_sslActive)
        return true;
    SSLCtxManager& manager = *prepareSSL();
    SSL* ssl = newConnection(manager.acquireClientContext(), m_handle);
    if (ssl == nullptr)
        return false;
    SSL_set_app_data(ssl, this);

    // The peer must prove that it is the address we connected to.
    bool named = !m_address.ip.empty();
    if (named) {
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        if (X509_VERIFY_PARAM_set1_ip_asc(param, m_address.ip.c_str()) != 1)
            named = SSL_set1_host(ssl, m_address.ip.c_str()) == 1;
    }
    if (!named) {
        SSL_free(ssl);
        ERR_clear_error();
        return false;
    }
    manager.applyCachedSession(getAddress(), ssl);

    // The session itself reaches the cache through the manager's new-session
    // callback (also for TLS 1.3 tickets, which arrive after the handshake).
    return adoptSSL(ssl, setNonBlocking(true) && runHandshake(ssl, m_handle, false, -1));
}

bool NetSocket::acceptSSL(int timeoutMs)
{
    if (m_handle < 0)
        return false;
    if (m_sslActive)
        return true;
    SSLCtxManager& manager = *prepareSSL();
    SSL* ssl = newConnection(manager.acquireServerContext(), m_handle);
    if (ssl == nullptr)
        return false;
    bool readable = waitReadable(timeoutMs) == 0;
    // The handshake as a whole is held to the same time-out.
    return adoptSSL(ssl, readable && setNonBlocking(true) && runHandshake(ssl, m_handle, true, timeoutMs));
}

bool NetSocket::adoptSSL(ssl_st* ssl, bool handshook)
{
    if (!handshook) {
        SSL_free(ssl);
        ERR_clear_error();
        setNonBlocking(false);
        return false;
    }
    m_ssl = ssl;
    m_sslActive = 1;
    return true;
}

void NetSocket::closeSSL()
{
    if (!m_sslActive)
        return;
    if (m_ssl != nullptr) {
        SSL_shutdown(m_ssl);
        SSL_free(m_ssl);
        ERR_clear_error();
    }
    if (m_handle >= 0)
        setNonBlocking(false);
    m_ssl = nullptr;
    m_sslActive = 0;
}

int NetSocket::sslRead(void* buffer, int size, int timeoutMs)
{
    if (size <= 0 || buffer == nullptr || m_ssl == nullptr)
        return -1;
    const int piece = size < kSSLPieceSize ? size : kSSLPieceSize;
    return retrySSL(m_ssl, m_handle, timeoutMs, [&] { return SSL_read(m_ssl, buffer, piece); });
}

int NetSocket::sslReadOnce(void* buffer, int size)
{
    if (size <= 0 || buffer == nullptr || m_ssl == nullptr)
        return -1;
    ERR_clear_error();
    int n = SSL_read(m_ssl, buffer, size < kSSLPieceSize ? size : kSSLPieceSize);
    int error = SSL_get_error(m_ssl, n);
    if (error == SSL_ERROR_NONE)
        return n;
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
        return -3;
    return -1;
}

int NetSocket::sslWrite(const void* data, int size, int timeoutMs)
{
    if (size <= 0 || data == nullptr || m_ssl == nullptr)
        return -1;
    const int piece = size < kSSLPieceSize ? size : kSSLPieceSize;
    return retrySSL(m_ssl, m_handle, timeoutMs, [&] { return SSL_write(m_ssl, data, piece); });
}

int NetSocket::sslWriteAll(const void* data, int length, int timeoutMs)
{
    if (length <= 0 || data == nullptr)
        return -1;
    const char* bytes = static_cast<const char*>(data);
    int total = 0;
    while (total < length) {
        int written = sslWrite(bytes + total, length - total, timeoutMs);
        if (written < 0)
            return -1;
        if (written == 0)
            return -2;
        total += written;
    }
    return length;
}
