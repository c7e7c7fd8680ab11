/*
 * TLS tests of NetSocket and TCPTransfer over loopback. A certificate set is generated once for
 * the suite, and each test installs SSLSettings into the process-wide SSLCtxManager before making
 * sockets; whether a server context exists depends on those settings. The handshake helper
 * connects a client and accepts the server end, then runs acceptSSL on a second thread while the
 * client calls connectSSL, because each side's handshake waits on the other. Tests cover data both
 * ways, read time-outs, rejected certificates, server context needs, the per-peer session cache
 * and framed messages through transfers.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

#include "ByteBuffer.h"
#include "InetAddrAccess.h"
#include "NetSocket.h"
#include "SSLCtxManager.h"
#include "TCPTransfer.h"
#include "TestCertificates.h"
#include "TestSupport.h"

namespace
{

class SSLTest : public ::testing::Test
{
protected:
    // Generates the certificate set once and keeps it in the static certs that every test reads.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(testcerts::make(certs));
    }
    // Default settings go back before the files are deleted, so the manager is left with no paths
    // to removed files.
    static void TearDownTestSuite()
    {
        SSLCtxManager::setSettings(SSLSettings());
        testcerts::remove(certs);
    }

    // A setup both ends accept: the server certificate and key are issued by caFile, the authority
    // the client trusts, as the rejection cases with otherCaFile show.
    static SSLSettings trusted()
    {
        SSLSettings s;
        s.certificateFile = certs.serverCertFile;
        s.privateKeyFile = certs.serverKeyFile;
        s.caFile = certs.caFile;
        return s;
    }

    // Owns both sockets. The flags hold each side's handshake result and stay false when the
    // handshake is not reached.
    struct Handshake
    {
        std::unique_ptr<NetSocket> client;
        std::unique_ptr<NetSocket> server;
        bool clientOk = false;
        bool serverOk = false;
    };

    // Connects to the listener and runs both handshakes at once.
    static Handshake handshake(NetSocket& listener, const char* ip, int port)
    {
        Handshake h;
        h.client = std::make_unique<NetSocket>(1, 1);
        EXPECT_TRUE(h.client->open());
        EXPECT_TRUE(h.client->connectTo(ip, port, 5000));
        NetSocket* accepted = nullptr;
        // acceptNew hands over a new NetSocket, owned from here by h.server. If accepting failed,
        // the handshake is skipped and both flags stay false.
        EXPECT_EQ(listener.acceptNew(accepted, 5000), 0);
        h.server.reset(accepted);
        if (!h.server)
            return h;
        // The lambda captures h by reference. That reference stays valid because serverSide.get()
        // waits for the thread before h is returned.
        auto serverSide = std::async(std::launch::async, [&] { return h.server->acceptSSL(5000); });
        h.clientOk = h.client->connectSSL();
        if (!h.clientOk)
            h.client->close();   // lets a waiting server side fail at once
        h.serverOk = serverSide.get();
        return h;
    }

    // The server writes, the client reads (this also delivers TLS 1.3 tickets).
    static void exchange(Handshake& h)
    {
        const std::string reply = "reply from device";
        EXPECT_EQ(h.server->sendData(reply.data(), static_cast<int>(reply.size()), 1000),
                  static_cast<int>(reply.size()));
        char buffer[64] = {};
        int n = h.client->recvData(buffer, sizeof buffer, 5000, false);
        ASSERT_EQ(n, static_cast<int>(reply.size()));
        EXPECT_EQ(std::string(buffer, n), reply);
    }

    // Shared by all tests of the suite. It is a non-inline static member, hence the definition
    // outside the class.
    static testcerts::CertificateSet certs;
};

testcerts::CertificateSet SSLTest::certs;

} // namespace

TEST_F(SSLTest, HandshakeAndDataOnLoopback)
{
    SSLCtxManager::setSettings(trusted());
    int port = 0;
    auto listener = testsupport::listeningTcp("127.0.0.1", port);
    ASSERT_TRUE(listener);
    Handshake h = handshake(*listener, "127.0.0.1", port);
    ASSERT_TRUE(h.clientOk);
    ASSERT_TRUE(h.serverOk);
    EXPECT_TRUE(h.client->isSSLActive());
    EXPECT_TRUE(h.server->isSSLActive());
    EXPECT_TRUE(h.client->connectSSL());   // already on: true at once

    // 3000 bytes go out in SSL pieces of at most 1024 bytes.
    std::vector<char> data(3000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i % 251);
    // sendData reports the whole 3000 though the data goes out in pieces, and recvAll on the
    // server must gather all of them.
    EXPECT_EQ(h.client->sendData(data.data(), 3000, 1000), 3000);
    std::vector<char> got(3000);
    EXPECT_EQ(h.server->recvAll(got.data(), 3000), 3000);
    EXPECT_EQ(got, data);
    exchange(h);

    // closeSSL turns TLS off on the client; only the client side is checked.
    h.client->closeSSL();
    EXPECT_FALSE(h.client->isSSLActive());
}

TEST_F(SSLTest, SSLReadTimesOutAfterItsAttempts)
{
    SSLCtxManager::setSettings(trusted());
    int port = 0;
    auto listener = testsupport::listeningTcp("127.0.0.1", port);
    ASSERT_TRUE(listener);
    Handshake h = handshake(*listener, "127.0.0.1", port);
    ASSERT_TRUE(h.clientOk && h.serverOk);
    char buffer[16];
    // t = 250: four attempts, nothing arrives.
    EXPECT_EQ(h.server->sslRead(buffer, sizeof buffer, 250), 0);
    // The same time-out that sslRead reports as 0 comes out of recvData as -2.
    EXPECT_EQ(h.server->recvData(buffer, sizeof buffer, 250, false), -2);
    // A zero length is rejected with -1 by both sslRead and sslWriteAll.
    EXPECT_EQ(h.server->sslRead(buffer, 0, 250), -1);
    EXPECT_EQ(h.server->sslWriteAll(buffer, 0, 250), -1);
    // The peer goes away: an error, not a time-out.
    h.client->close();
    EXPECT_EQ(h.server->recvData(buffer, sizeof buffer, 1000, false), -1);
}

TEST_F(SSLTest, UntrustedOrMisnamedCertificateIsRejected)
{
    struct Case
    {
        const char* what;
        // Brace order of SSLSettings: certificate file, key file, pass phrase, CA file, as the
        // encrypted-key cases show.
        SSLSettings settings;
        const char* ip;
    } cases[] = {
        {"authority the client does not trust",
         {certs.serverCertFile, certs.serverKeyFile, "", certs.otherCaFile}, "127.0.0.1"},
        {"self-signed server certificate",
         {certs.selfSignedCertFile, certs.selfSignedKeyFile, "", certs.caFile}, "127.0.0.1"},
        {"certificate for another address", trusted(), "127.0.0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SSLCtxManager::setSettings(c.settings);
        int port = 0;
        auto listener = testsupport::listeningTcp(c.ip, port);
        ASSERT_TRUE(listener);
        Handshake h = handshake(*listener, c.ip, port);
        EXPECT_FALSE(h.clientOk);
        EXPECT_FALSE(h.serverOk);
        EXPECT_FALSE(h.client->isSSLActive());
        EXPECT_FALSE(h.server->isSSLActive());
        // Each case must fail on both ends, leave TLS off on both sockets and store no session in
        // the cache.
        EXPECT_EQ(SSLCtxManager::instance().cachedSessionCount(), 0u);
    }
}

TEST_F(SSLTest, ServerSideNeedsCertificateAndKey)
{
    struct Case
    {
        const char* what;
        SSLSettings settings;
        bool server;
    } cases[] = {
        {"missing certificate file", {certs.folder + "/none.pem", certs.serverKeyFile, "", certs.caFile}, false},
        {"key that does not match", {certs.serverCertFile, certs.selfSignedKeyFile, "", certs.caFile}, false},
        {"encrypted key with its pass phrase",
         {certs.serverCertFile, certs.encryptedKeyFile, certs.passPhrase, certs.caFile}, true},
        {"encrypted key with a wrong pass phrase",
         {certs.serverCertFile, certs.encryptedKeyFile, "wrong", certs.caFile}, false},
        {"the built-in paths (absent here)", SSLSettings(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SSLCtxManager::setSettings(c.settings);
        // A server context exists only when certificate and key load. A missing file, a key of
        // another certificate or a wrong pass phrase leave none, and default settings point at
        // files absent here. A client context exists in every case.
        EXPECT_EQ(SSLCtxManager::instance().hasServerContext(), c.server);
        EXPECT_TRUE(SSLCtxManager::instance().hasClientContext());
    }
    // Without a server context accepting fails at once.
    SSLCtxManager::setSettings(cases[0].settings);
    testsupport::TcpPair pair;
    std::string why;
    ASSERT_TRUE(testsupport::makeTcpPair(pair, 1, why)) << why;
    // With no server context, acceptSSL returns false even with a time-out of -1, so it must not
    // wait.
    EXPECT_FALSE(pair.server->acceptSSL(-1));
    EXPECT_FALSE(pair.server->isSSLActive());
}

TEST_F(SSLTest, SessionIsReusedPerPeerAddress)
{
    struct Case
    {
        const char* what;
        int maxVersion;
        bool renewed;   // the resumed connection brings a new session
    } cases[] = {{"TLS 1.3 tickets", 0, true}, {"TLS 1.2 sessions", TLS1_2_VERSION, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SSLCtxManager::setSettings(trusted());
        SSLCtxManager& manager = SSLCtxManager::instance();
        if (c.maxVersion != 0) {
            // The test releases the context with SSL_CTX_free once it is capped. The cap must
            // remain on the manager's server context that the accepts below use.
            SSL_CTX* server = manager.acquireServerContext();
            ASSERT_NE(server, nullptr);
            SSL_CTX_set_max_proto_version(server, c.maxVersion);
            SSL_CTX_free(server);
        }
        int port = 0;
        auto listener = testsupport::listeningTcp("127.0.0.1", port);
        ASSERT_TRUE(listener);
        // The cache key: the address and port of the server the client connected to.
        InetAddr peer = inetaddr::make("127.0.0.1", port, 1);

        Handshake first = handshake(*listener, "127.0.0.1", port);
        ASSERT_TRUE(first.clientOk && first.serverOk);
        EXPECT_FALSE(first.client->isSSLSessionReused());
        exchange(first);
        // saved is compared only as a pointer, and the cache must hold exactly one entry after the
        // first connection.
        const ssl_session_st* saved = manager.cachedSession(peer);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(manager.cachedSessionCount(), 1u);
        // Both ends close before the second connection, which must resume the session and still
        // count one entry for this peer.
        first.client->close();
        first.server->close();

        Handshake second = handshake(*listener, "127.0.0.1", port);
        ASSERT_TRUE(second.clientOk && second.serverOk);
        EXPECT_TRUE(second.client->isSSLSessionReused());
        exchange(second);
        EXPECT_EQ(manager.cachedSessionCount(), 1u);
        if (c.renewed) {
            EXPECT_NE(manager.cachedSession(peer), saved);
        } else {
            EXPECT_EQ(manager.cachedSession(peer), saved);
        }

        // A peer that differs only in its port gets an entry of its own.
        int otherPort = 0;
        auto otherListener = testsupport::listeningTcp("127.0.0.1", otherPort);
        ASSERT_TRUE(otherListener);
        Handshake third = handshake(*otherListener, "127.0.0.1", otherPort);
        ASSERT_TRUE(third.clientOk && third.serverOk);
        EXPECT_FALSE(third.client->isSSLSessionReused());
        exchange(third);
        EXPECT_EQ(manager.cachedSessionCount(), 2u);
    }
}

TEST_F(SSLTest, FramedMessagesThroughTransfersInSSLMode)
{
    SSLCtxManager::setSettings(trusted());
    // TCPTransfer in SSL mode: a listener on an ephemeral loopback port, a client, and the
    // accepted device transfer.
    TCPTransfer listener(1);
    ASSERT_EQ(listener.open(), 0);
    ASSERT_EQ(listener.bind(inetaddr::make("127.0.0.1", 0, 1)), 0);
    ASSERT_EQ(listener.listen(4), 0);
    InetAddr local;
    ASSERT_TRUE(listener.getLocalAddress(local));

    TCPTransfer client(1);
    ASSERT_EQ(client.open(), 0);
    ASSERT_EQ(client.connect(local, 5000), 0);
    TCPTransfer device(1);
    ASSERT_EQ(listener.accept(&device, 5000), 0);
    // initSSL comes before startSSLClient, and the device's server handshake runs on another
    // thread, as in handshake().
    client.initSSL();
    auto serverSide = std::async(std::launch::async, [&] { return device.startSSLServer(5000); });
    ASSERT_TRUE(client.startSSLClient());
    ASSERT_TRUE(serverSide.get());

    // recvCommand on device reads with the TestHeadParser installed here. The message, with a
    // 2500-byte body, is sent twice (by sendCommand and by plain send) and must come back whole
    // both times.
    ASSERT_TRUE(device.setCommandHeadParser(SafePointer<ICommandHeadParser>(new testsupport::TestHeadParser)));
    auto msg = testsupport::message(11001, std::string(2500, 'x'));
    ByteBuffer out;
    ASSERT_TRUE(out.allocate(static_cast<int>(msg.size())));
    ASSERT_TRUE(out.append(msg.data(), static_cast<std::uint32_t>(msg.size())));
    EXPECT_EQ(client.sendCommand(out, local, 1000), 0);
    EXPECT_EQ(client.send(out, 0), 0);
    for (int i = 0; i < 2; ++i) {
        ByteBuffer in;
        InetAddr from;
        ASSERT_EQ(device.recvCommand(in, 5000, from), 0);
        EXPECT_EQ(std::vector<unsigned char>(in.data(), in.data() + in.length()), msg);
    }
    client.stopSSL();
    EXPECT_FALSE(client.getSocket()->isSSLActive());
}

TEST_F(SSLTest, ClientWorksWithoutServerCertificateAndWritesInPieces)
{
    // With the server certificate file missing there is no server context, yet the client side
    // must still work. The server below is built directly with OpenSSL from the real certificate
    // and key.
    SSLSettings settings = trusted();
    settings.certificateFile = certs.folder + "/none.pem";
    SSLCtxManager::setSettings(settings);
    ASSERT_FALSE(SSLCtxManager::instance().hasServerContext());

    // A server of the test's own, straight on the library.
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(SSL_CTX_use_certificate_file(context, certs.serverCertFile.c_str(), SSL_FILETYPE_PEM), 1);
    ASSERT_EQ(SSL_CTX_use_PrivateKey_file(context, certs.serverKeyFile.c_str(), SSL_FILETYPE_PEM), 1);
    int port = 0;
    auto listener = testsupport::listeningTcp("127.0.0.1", port);
    ASSERT_TRUE(listener);
    NetSocket client(1, 1);
    ASSERT_TRUE(client.open());
    ASSERT_TRUE(client.connectTo("127.0.0.1", port, 5000));
    NetSocket* accepted = nullptr;
    ASSERT_EQ(listener->acceptNew(accepted, 5000), 0);
    std::unique_ptr<NetSocket> server(accepted);

    std::vector<int> pieces;
    auto serverSide = std::async(std::launch::async, [&] {
        // Reads until 3000 bytes arrive or SSL_read fails, then answers with 2 bytes for the
        // client's recvData.
        SSL* ssl = SSL_new(context);
        SSL_set_fd(ssl, server->getHandle());
        int total = 0;
        if (SSL_accept(ssl) == 1) {
            char buffer[4096];
            while (total < 3000) {
                int n = SSL_read(ssl, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                // SSL_read returns data from one record at a time, so each entry bounds the size
                // of one client write.
                pieces.push_back(n);
                total += n;
            }
            SSL_write(ssl, "ok", 2);
        }
        SSL_free(ssl);
        return total;
    });
    bool connected = client.connectSSL();
    if (!connected)
        client.close();   // lets the server side give up
    EXPECT_TRUE(connected);
    std::vector<char> data(3000, 'w');
    if (connected) {
        EXPECT_EQ(client.sendData(data.data(), 3000, 1000), 3000);
    }
    // The server's total is 0 when its handshake failed and 3000 otherwise.
    EXPECT_EQ(serverSide.get(), connected ? 3000 : 0);
    // One SSL write per piece of at most 1024 bytes.
    for (int piece : pieces)
        EXPECT_LE(piece, 1024);
    if (connected) {
        char buffer[4];
        EXPECT_EQ(client.recvData(buffer, sizeof buffer, 5000, false), 2);
    }
    // Freed last, after get() has waited for the thread that used it.
    SSL_CTX_free(context);
}

// closeSSL on a socket that never started TLS leaves plain sending and receiving working, while
// sslRead on it returns -1.
TEST(SSLPlainTest, CloseSSLOnPlainSocketChangesNothing)
{
    testsupport::TcpPair pair;
    std::string why;
    ASSERT_TRUE(testsupport::makeTcpPair(pair, 1, why)) << why;
    pair.client->closeSSL();
    EXPECT_FALSE(pair.client->isSSLActive());
    EXPECT_EQ(pair.client->sendData("ok", 2, 1000), 2);
    char buffer[4];
    EXPECT_EQ(pair.server->recvData(buffer, sizeof buffer, 5000, false), 2);
    EXPECT_EQ(pair.client->sslRead(buffer, sizeof buffer, 100), -1);
}
