/*
 * Owns the process-wide server and client SSL contexts and a per-peer cache of client sessions,
 * all guarded by m_mutex. The single instance builds both contexts from the stored settings when
 * it is constructed. setSettings stores new settings under their own mutex and, once the instance
 * is registered in g_manager, rebuilds its contexts and empties the cache. Connections take their
 * own reference through the acquire methods, so a rebuild does not free a context one of them
 * still holds. On the client side, newSessionCallback feeds each new session into saveSession, and
 * applyCachedSession later sets it on a new connection to the same address.
 */
#include "SSLCtxManager.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "InetAddrAccess.h"
#include "NetSocket.h"
#include "StringUtil.h"

namespace
{
// Guards only storedSettings. setSettings releases it before taking a manager's m_mutex, so it is
// never held while waiting for m_mutex; the constructor takes it while holding m_mutex.
std::mutex& settingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

SSLSettings& storedSettings()
{
    static SSLSettings settings;
    return settings;
}

// Set at the end of the constructor and cleared first in the destructor, so setSettings rebuilds
// only a fully built manager; before instance() runs, setSettings just stores the settings.
std::atomic<SSLCtxManager*> g_manager{nullptr};

// Hands the stored pass phrase to the PEM reader when it fits its buffer.
int pemPasswordCallback(char* buffer, int size, int /*rwflag*/, void* userData)
{
    const auto* phrase = static_cast<const std::string*>(userData);
    if (phrase == nullptr || buffer == nullptr || size <= 0)
        return 0;
    // The phrase needs room for its terminating NUL: with an 8-byte buffer an 8-character phrase
    // is refused and 0 is returned, so an encrypted key then fails to load.
    if (phrase->size() >= static_cast<std::size_t>(size))
        return 0;
    std::memcpy(buffer, phrase->data(), phrase->size());
    buffer[phrase->size()] = '\0';
    return static_cast<int>(phrase->size());
}

// Client side: every session the library hands out (after a full TLS 1.2
// handshake, and each TLS 1.3 ticket, which arrives after the handshake)
// goes into the cache under the address the socket connected to.
int newSessionCallback(SSL* ssl, SSL_SESSION* session)
{
    // connectSSL stores the socket with SSL_set_app_data; a connection without it is not cached.
    auto* socket = static_cast<NetSocket*>(SSL_get_app_data(ssl));
    if (socket != nullptr && session != nullptr)
        SSLCtxManager::instance().saveSession(session, socket->getAddress());
    return 0;   // the library keeps its own reference
}

bool sameSession(const SSL_SESSION* a, const SSL_SESSION* b)
{
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    // Sessions match only with the same protocol version and identical session id bytes; the
    // lengths are compared first, so memcmp reads no further than both ids reach.
    if (SSL_SESSION_get_protocol_version(a) != SSL_SESSION_get_protocol_version(b))
        return false;
    unsigned lengthA = 0;
    unsigned lengthB = 0;
    const unsigned char* idA = SSL_SESSION_get_id(a, &lengthA);
    const unsigned char* idB = SSL_SESSION_get_id(b, &lengthB);
    return lengthA == lengthB && std::memcmp(idA, idB, lengthA) == 0;
}

// Passed without its terminating NUL (sizeof minus one) as the server's session id context.
const unsigned char kSessionIdContext[] = "kvtransfer";
} // namespace

std::string defaultSSLPassPhrase()
{
    return processTexts().privateKeyPassPhrase;
}

struct SSLCtxManager::SessionEntry
{
    InetAddr peer;
    SSL_SESSION* session = nullptr;
};

SSLCtxManager& SSLCtxManager::instance()
{
    // Function-local static: built once on the first call, with thread-safe initialisation
    // guaranteed by the language, and destroyed at exit.
    static SSLCtxManager manager;
    return manager;
}

void SSLCtxManager::setSettings(const SSLSettings& settings)
{
    {
        std::lock_guard<std::mutex> lock(settingsMutex());
        storedSettings() = settings;
    }
    SSLCtxManager* manager = g_manager.load();
    if (manager != nullptr) {
        // Held across free, clear and build so that the acquire methods never see a half-rebuilt
        // pair of contexts.
        KVMUTEX_GUARD(guard, manager->m_mutex);
        manager->freeContexts();
        manager->clearCache();
        manager->buildContexts(settings);
    }
}

SSLSettings SSLCtxManager::settings()
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    return storedSettings();
}

SSLCtxManager::SSLCtxManager()
{
    KVMUTEX_GUARD(guard, m_mutex);
    // OpenSSL 3 sets up its own thread locking; loading the error strings and
    // the algorithms is all that is left of the library's initialisation.
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    buildContexts(settings());
    g_manager.store(this);
}

SSLCtxManager::~SSLCtxManager()
{
    // Unpublished before locking, so a later setSettings no longer reaches this manager.
    g_manager.store(nullptr);
    KVMUTEX_GUARD(guard, m_mutex);
    clearCache();
    freeContexts();
}

void SSLCtxManager::buildContexts(const SSLSettings& settings)
{
    // The PEM callback is given a pointer to this member, not a copy, so the phrase must be stored
    // before the key file is read below.
    m_passPhrase = settings.passPhrase;

    // Server side: any failing step leaves it without a context.
    SSL_CTX* server = SSL_CTX_new(TLS_server_method());
    // Each step runs only when the previous one succeeded; on any failure the context is freed and
    // m_serverContext stays null, as its initial value or freeContexts left it.
    bool ok = server != nullptr;
    if (ok) {
        SSL_CTX_set_default_passwd_cb(server, pemPasswordCallback);
        SSL_CTX_set_default_passwd_cb_userdata(server, &m_passPhrase);
        ok = SSL_CTX_set_min_proto_version(server, TLS1_2_VERSION) == 1 &&
             SSL_CTX_use_certificate_file(server, settings.certificateFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
             SSL_CTX_use_PrivateKey_file(server, settings.privateKeyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
             SSL_CTX_check_private_key(server) == 1 &&
             SSL_CTX_set_session_id_context(server, kSessionIdContext, sizeof kSessionIdContext - 1) == 1;
    }
    if (ok) {
        // Quiet shutdown makes SSL_shutdown skip sending the close_notify alert.
        SSL_CTX_set_quiet_shutdown(server, 1);
        m_serverContext = server;
    } else if (server != nullptr) {
        SSL_CTX_free(server);
    }

    // Client side: verify the peer against the configured authorities.
    SSL_CTX* client = SSL_CTX_new(TLS_client_method());
    if (client != nullptr) {
        bool trust = SSL_CTX_set_min_proto_version(client, TLS1_2_VERSION) == 1;
        if (settings.caFile.empty())
            trust = trust && SSL_CTX_set_default_verify_paths(client) == 1;
        else
            trust = trust && SSL_CTX_load_verify_locations(client, settings.caFile.c_str(), nullptr) == 1;
        // Without a trust anchor verification fails; the context is still
        // made so that the failure shows at the handshake.
        (void)trust;
        SSL_CTX_set_verify(client, SSL_VERIFY_PEER, nullptr);
        // The library's internal session store is off, so sessions survive only through
        // newSessionCallback into m_sessions, keyed by peer address.
        SSL_CTX_set_session_cache_mode(client, SSL_SESS_CACHE_CLIENT | SSL_SESS_CACHE_NO_INTERNAL_STORE);
        SSL_CTX_sess_set_new_cb(client, newSessionCallback);
        SSL_CTX_set_quiet_shutdown(client, 1);
        m_clientContext = client;
    }
    // Drops errors queued by failed steps so that a later SSL_get_error on this thread does not
    // pick them up.
    ERR_clear_error();
}

void SSLCtxManager::freeContexts()
{
    if (m_serverContext != nullptr)
        SSL_CTX_free(m_serverContext);
    if (m_clientContext != nullptr)
        SSL_CTX_free(m_clientContext);
    m_serverContext = nullptr;
    m_clientContext = nullptr;
}

void SSLCtxManager::clearCache()
{
    for (SessionEntry* entry : m_sessions) {
        if (entry->session != nullptr)
            SSL_SESSION_free(entry->session);
        delete entry;
    }
    m_sessions.clear();
}

ssl_ctx_st* SSLCtxManager::acquireServerContext()
{
    KVMUTEX_GUARD(guard, m_mutex);
    // The reference is taken under m_mutex, so setSettings cannot free the context between the
    // null check and SSL_CTX_up_ref.
    if (m_serverContext == nullptr || SSL_CTX_up_ref(m_serverContext) != 1)
        return nullptr;
    return m_serverContext;
}

ssl_ctx_st* SSLCtxManager::acquireClientContext()
{
    KVMUTEX_GUARD(guard, m_mutex);
    if (m_clientContext == nullptr || SSL_CTX_up_ref(m_clientContext) != 1)
        return nullptr;
    return m_clientContext;
}

bool SSLCtxManager::hasServerContext()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_serverContext != nullptr;
}

bool SSLCtxManager::hasClientContext()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_clientContext != nullptr;
}

// Linear search by address; callers must already hold m_mutex.
SSLCtxManager::SessionEntry* SSLCtxManager::findEntry(const InetAddr& peer)
{
    for (SessionEntry* entry : m_sessions) {
        if (entry->peer == peer)
            return entry;
    }
    return nullptr;
}

void SSLCtxManager::applyCachedSession(const InetAddr& peer, ssl_st* ssl)
{
    if (ssl == nullptr)
        return;
    KVMUTEX_GUARD(guard, m_mutex);
    // An entry without a session is skipped, so the handshake then starts without resumption.
    for (SessionEntry* entry : m_sessions) {
        if (entry->peer == peer && entry->session != nullptr) {
            SSL_set_session(ssl, entry->session);
            return;
        }
    }
}

void SSLCtxManager::saveSession(ssl_st* ssl, const InetAddr& peer)
{
    if (ssl == nullptr)
        return;
    // SSL_get1_session returns a counted reference; the other overload takes its own, so this one
    // is released afterwards.
    SSL_SESSION* session = SSL_get1_session(ssl);
    if (session == nullptr)
        return;
    saveSession(session, peer);
    SSL_SESSION_free(session);
}

void SSLCtxManager::saveSession(ssl_session_st* session, const InetAddr& peer)
{
    if (session == nullptr)
        return;
    KVMUTEX_GUARD(guard, m_mutex);
    // One entry per peer: a new session replaces the previous one for that address, and when
    // sameSession finds it is the same session nothing changes.
    SessionEntry* entry = findEntry(peer);
    if (entry == nullptr) {
        entry = new SessionEntry;
        entry->peer = peer;
        m_sessions.push_back(entry);
    } else if (sameSession(entry->session, session)) {
        return;
    }
    // The new reference is taken before the old one is released; if it cannot be taken the entry
    // keeps its previous session, or none when it was just created.
    if (SSL_SESSION_up_ref(session) != 1)
        return;
    if (entry->session != nullptr)
        SSL_SESSION_free(entry->session);
    entry->session = session;
}

// Counts entries, including any whose session is null.
std::size_t SSLCtxManager::cachedSessionCount()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_sessions.size();
}

// The pointer stays valid only while the entry keeps that session: a later saveSession for the
// peer, setSettings or destruction of the manager frees it.
const ssl_session_st* SSLCtxManager::cachedSession(const InetAddr& peer)
{
    KVMUTEX_GUARD(guard, m_mutex);
    SessionEntry* entry = findEntry(peer);
    return entry != nullptr ? entry->session : nullptr;
}
