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
        short events;
        if (error == SSL_ERROR_WANT_READ)
            events = POLLIN;
        else if (error == SSL_ERROR_WANT_WRITE)
            events = POLLOUT;
        else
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
    SSL_CTX* context = manager.acquireClientContext();
    if (context == nullptr)
        return false;
    SSL* ssl = SSL_new(context);
    SSL_CTX_free(context);
    if (ssl == nullptr)
        return false;
    SSL_set_fd(ssl, m_handle);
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
    bool ok = setNonBlocking(true) && runHandshake(ssl, m_handle, false, -1);
    if (!ok) {
        SSL_free(ssl);
        ERR_clear_error();
        setNonBlocking(false);
        return false;
    }
    m_ssl = ssl;
    m_sslActive = 1;
    return true;
}

bool NetSocket::acceptSSL(int timeoutMs)
{
    if (m_handle < 0)
        return false;
    if (m_sslActive)
        return true;
    SSLCtxManager& manager = *prepareSSL();
    SSL_CTX* context = manager.acquireServerContext();
    if (context == nullptr)
        return false;
    SSL* ssl = SSL_new(context);
    SSL_CTX_free(context);
    if (ssl == nullptr)
        return false;
    SSL_set_fd(ssl, m_handle);

    bool readable = false;
    if (!latched()) {
        int rc = sockplat::waitHandle(m_handle, POLLIN, timeoutMs);
        if (rc == -1)
            reportSocketError();
        readable = rc == 0;
    }
    // The handshake as a whole is held to the same time-out.
    if (readable && setNonBlocking(true) && runHandshake(ssl, m_handle, true, timeoutMs)) {
        m_ssl = ssl;
        m_sslActive = 1;
        return true;
    }
    SSL_free(ssl);
    ERR_clear_error();
    setNonBlocking(false);
    return false;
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
    const int attempts = attemptsFor(timeoutMs);
    const int piece = size < kSSLPieceSize ? size : kSSLPieceSize;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        ERR_clear_error();
        int n = SSL_read(m_ssl, buffer, piece);
        int error = SSL_get_error(m_ssl, n);
        if (error == SSL_ERROR_NONE)
            return n;
        if (error == SSL_ERROR_WANT_READ)
            sockplat::waitHandle(m_handle, POLLIN, kSSLRetryWaitMs);
        else if (error == SSL_ERROR_WANT_WRITE)
            sockplat::waitHandle(m_handle, POLLOUT, kSSLRetryWaitMs);
        else
            return -1;
    }
    return 0;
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
    const int attempts = attemptsFor(timeoutMs);
    const int piece = size < kSSLPieceSize ? size : kSSLPieceSize;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        ERR_clear_error();
        int n = SSL_write(m_ssl, data, piece);
        int error = SSL_get_error(m_ssl, n);
        if (error == SSL_ERROR_NONE)
            return n;
        if (error == SSL_ERROR_WANT_WRITE)
            sockplat::waitHandle(m_handle, POLLOUT, kSSLRetryWaitMs);
        else if (error == SSL_ERROR_WANT_READ)
            sockplat::waitHandle(m_handle, POLLIN, kSSLRetryWaitMs);
        else
            return -1;
    }
    return 0;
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
