#pragma once
// The process-wide SSL state of the socket class: the server and client
// contexts, the server's certificate and key, and a cache of client sessions
// per peer address (so that a second connection to the same device can
// resume its session).
//
// Contexts use the library's TLS methods with TLS 1.2 as the lowest version
// and the library's default ciphers. The client verifies the peer's
// certificate against the CA file of the settings (the system's trust store
// when that is empty) and checks that the certificate names the address it
// connected to.

#include <cstddef>
#include <string>
#include <vector>

#include "KVMutex.h"

class InetAddr;
struct ssl_st;
struct ssl_ctx_st;
struct ssl_session_st;

// The pass phrase that the PEM reader gets by default (the process-wide
// text constant; empty).
std::string defaultSSLPassPhrase();

struct SSLSettings
{
    // PEM certificate and private key of the server side.
    std::string certificateFile = "/mnt/mtd/code/config_file/certs/servercert.pem";
    std::string privateKeyFile = "/mnt/mtd/code/config_file/certs/serverkey.pem";
    // Pass phrase of the private key.
    std::string passPhrase = defaultSSLPassPhrase();
    // PEM file of the certificate authorities that the client trusts; empty
    // means the system's default trust store.
    std::string caFile;
};

class SSLCtxManager
{
public:
    // The one manager, built on first use, destroyed at process exit.
    static SSLCtxManager& instance();

    // Replaces the settings. When the manager exists its contexts are built
    // again from them and its session cache is emptied; connections already
    // established keep the context they were made with.
    static void setSettings(const SSLSettings& settings);
    static SSLSettings settings();

    ~SSLCtxManager();
    SSLCtxManager(const SSLCtxManager&) = delete;
    SSLCtxManager& operator=(const SSLCtxManager&) = delete;

    // A new reference to the server / client context (the caller frees it
    // with SSL_CTX_free), or null when that side could not be set up.
    ssl_ctx_st* acquireServerContext();
    ssl_ctx_st* acquireClientContext();
    bool hasServerContext();
    bool hasClientContext();

    // Sets the cached session of `peer` on a new connection, when there is one.
    void applyCachedSession(const InetAddr& peer, ssl_st* ssl);
    // Records the current session of a connection for `peer`.
    void saveSession(ssl_st* ssl, const InetAddr& peer);
    // Records `session` for `peer` (one reference is taken).
    void saveSession(ssl_session_st* session, const InetAddr& peer);

    // The cache, for diagnostics and tests.
    std::size_t cachedSessionCount();
    // The session cached for `peer` (no reference taken), or null.
    const ssl_session_st* cachedSession(const InetAddr& peer);

private:
    struct SessionEntry;

    SSLCtxManager();
    void buildContexts(const SSLSettings& settings);
    void freeContexts();
    void clearCache();
    SessionEntry* findEntry(const InetAddr& peer);

    ssl_ctx_st* m_serverContext = nullptr;
    ssl_ctx_st* m_clientContext = nullptr;
    std::vector<SessionEntry*> m_sessions;
    std::string m_passPhrase;
    KVMutex m_mutex;
};
