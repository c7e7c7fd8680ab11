// Request matching of SDKSession against the simulated device on loopback,
// and the body-list routines.

#include <gtest/gtest.h>

#include "ChannelId.h"
#include "DomainVectorContainer.h"
#include "EtAdapterType.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "HostNetwork.h"
#include "ITransfer.h"
#include "NetId.h"
#include "SDK_DeviceSessionCreator.h"
#include "SessionTestSupport.h"
#include "UserParam.h"

using namespace sessiontest;
using Kind = sim::SessionFault::Kind;

namespace {

// Requests wait this long for a packet; late replies come this long after
// the request: after its time-out, and within the next request's wait.
constexpr int kTimeoutMs = 1000;
// 1600 ms is 600 ms past the 1000 ms wait, so the late reply arrives while the next request, sent
// right after the first one returns -213, is still inside its own 1000 ms wait.
constexpr int kLateMs = 1600;

class SessionRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startDevice(device, "127.0.0.3"));
        // The login happens here, so every test starts with exactly one recorded 11001 request.
        // LoginSendsTheScrambledCredentials reads that request back as requests(11001)[0].
        session = loginSession(device, kTimeoutMs);
        ASSERT_FALSE(session.isNull());
        token = session->getSessionToken();
        // The login head carries session id 0, and a successful logout leaves the token at 0. A
        // non-zero token therefore shows that the login reply set it.
        ASSERT_NE(token, 0);
    }

    // A heartbeat request: body one EtSessionId, generic reply.
    int heartbeat(CommandBodyList& reply)
    {
        EtSessionId id;
        id.setSessionId(session->getSessionToken());
        CommandBodyList body;
        appendBodyRecord(id, body);
        return session->request(11007, body, reply);
    }

    int heartbeat()
    {
        CommandBodyList reply;
        return heartbeat(reply);
    }

    // The fault hits heartbeat command 11007. The count says how many packets it affects: Foreign
    // with count 3 puts three foreign packets ahead of the real reply, as
    // ForeignPacketsAreSkippedUpToTheLimit expects.
    sim::SessionFault fault(Kind kind, int count = 1)
    {
        sim::SessionFault f;
        f.kind = kind;
        f.command = 11007;
        f.count = count;
        return f;
    }

    sim::SimSessionDevice device;
    SafePointer<SDKSession> session;
    std::int32_t token = 0;
};

// Before login no token exists, so the head's session id is 0. The body is compared byte for byte:
// CRLF after the XML declaration, LF and tabs after that, and user and password in the scrambled
// form that scrambleUserParam produces.
TEST_F(SessionRequest, LoginSendsTheScrambledCredentialsInTheHandWrittenBody)
{
    const auto logins = device.requests(11001);
    ASSERT_EQ(logins.size(), 1u);
    const sim::SimRequest& r = logins[0];
    EXPECT_EQ(r.head.bodyType, 1);
    EXPECT_EQ(r.head.flagByteA, 0);
    EXPECT_EQ(r.head.flagByteB, 0);
    EXPECT_EQ(r.head.reserved, 0);
    EXPECT_EQ(r.head.sessionId, 0);
    EXPECT_EQ(r.body, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "<Parameters Version=\"1\">\n"
                                  "\t<UserParam UserName=\"")
                          + kScrambledUser + "\" Password=\"" + kScrambledPassword
                          + "\" Desc=\"\" />\n</Parameters>\n");
    // Zero means the device could parse every packet it was sent.
    EXPECT_EQ(device.malformedCount(), 0);
}

TEST_F(SessionRequest, ResultZeroIsDeliveredWithTheReplyRecords)
{
    CommandBodyList reply;
    // The request appends to the reply list and does not clear it: one record put in beforehand
    // plus the reply's EtResult gives size 2, with the result at index 1.
    reply.push_back(SafePointer<BaseDomain>(new NetId));   // earlier contents stay
    EXPECT_EQ(heartbeat(reply), 0);
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[1]->getDomainType(), EtResult::kTypeId);

    const auto beats = device.requests(11007);
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0].head.sessionId, token);
    EXPECT_EQ(beats[0].body, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<Parameters Version=\"1\">\n"
                             "\t<SessionId SessionId=\"" + std::to_string(token) + "\" />\n"
                             "</Parameters>\n");
    // Each request takes the next sequence number.
    EXPECT_EQ(static_cast<std::uint16_t>(device.requests(11001)[0].head.sequence + 1), beats[0].head.sequence);
}

// The fault swaps the reply's result code for -508 once, and request returns that code. The next
// heartbeat gets an ordinary reply, which shows the fault was used up by one packet.
TEST_F(SessionRequest, TheDevicesResultCodeIsTheResult)
{
    sim::SessionFault f = fault(Kind::ReplyCode);
    f.code = -508;
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), -508);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, RequestsLeaveTheHeartbeatCountersAlone)
{
    // Only the heartbeat round books heartbeats: a request that succeeds or
    // fails reads and writes neither counter.
    session->setHeartbeatFailures(2);
    // These values differ from anything a heartbeat round would write. After a -502 reply and a 0
    // reply the counters still read 2 and 77.
    session->setLastHeartbeatTime(77);
    sim::SessionFault f = fault(Kind::ReplyCode);
    f.code = -502;
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), -502);
    EXPECT_EQ(heartbeat(), 0);
    EXPECT_EQ(session->getHeartbeatFailures(), 2u);
    EXPECT_EQ(session->getLastHeartbeatTime(), 77u);
}

// Packets with another sequence or another session id are skipped. With the default limit, three
// skips still succeed and a fourth gives -501. After that failure the real reply is still in the
// stream, so the next heartbeat skips it as foreign and then reads its own reply.
TEST_F(SessionRequest, ForeignPacketsAreSkippedUpToTheLimit)
{
    // Three of another sequence, then the reply: success.
    device.pushFault(fault(Kind::Foreign, 3));
    EXPECT_EQ(heartbeat(), 0);
    // Three of another session, then the reply: success.
    device.pushFault(fault(Kind::ForeignSession, 3));
    EXPECT_EQ(heartbeat(), 0);
    // Four: -501 after the fourth.
    device.pushFault(fault(Kind::Foreign, 4));
    EXPECT_EQ(heartbeat(), -501);
    // The reply that was not waited for comes first next time and is skipped.
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, ALowerForeignLimitGivesUpEarlier)
{
    // With limit 0 not even one foreign packet may be skipped. A single one already gives -501,
    // where the default limit allowed three.
    session->setForeignReplyLimit(0);
    device.pushFault(fault(Kind::Foreign, 1));
    EXPECT_EQ(heartbeat(), -501);
}

TEST_F(SessionRequest, RightSequenceButWrongCommandIsUnexpected)
{
    // The reply carries the request's own sequence, so it is not skipped as foreign. A wrong
    // command on a matched reply is an error (-501), not a reason to keep waiting. The fault is
    // used up, so the next heartbeat succeeds.
    sim::SessionFault f = fault(Kind::WrongCommand);
    f.code = 32505;
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), -501);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, AReplyWithoutResultIsUnexpectedButItsRecordsAreDelivered)
{
    // A read of the adapter list whose reply lacks the Result record.
    sim::SessionFault f;
    // The Result element is stripped from the adapter-list reply. Request reports -501 but still
    // appends the remaining records: findBodyDomain finds the list container under the same type
    // pair (99999, 410) that the BodyList test uses for a HostNetwork list.
    f.kind = Kind::DropElement;
    f.command = 32504;
    f.element = "Result";
    device.pushFault(f);
    ChannelId channel;
    channel.setId(-1);
    CommandBodyList body;
    appendBodyRecord(channel, body);
    CommandBodyList reply;
    EXPECT_EQ(session->request(32504, body, reply), -501);
    SafePointer<BaseDomain> list;
    EXPECT_TRUE(findBodyDomain(99999, 410, reply, list));
}

TEST_F(SessionRequest, SilenceTimesOutAndTheLateReplyIsSkippedLater)
{
    // With no reply, the request waits out the 1000 ms and returns -213. Nothing stale is left, so
    // the next one succeeds. With the delayed reply, the second request first receives the old
    // reply, skips it by sequence and then gets its own. The third heartbeat shows the stream is
    // back in step.
    device.pushFault(fault(Kind::Silence));
    EXPECT_EQ(heartbeat(), -213);
    EXPECT_EQ(heartbeat(), 0);

    // A reply that comes after the time-out is skipped by the next request.
    sim::SessionFault late = fault(Kind::Delay);
    late.delayMs = kLateMs;
    device.pushFault(late);
    EXPECT_EQ(heartbeat(), -213);
    EXPECT_EQ(heartbeat(), 0);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, AHeadSplitAcrossSegmentsIsReadWhole)
{
    // The head arrives in two segments 50 ms apart, cut after 10 bytes and then after 23. Both
    // must succeed, so the receive keeps reading until the whole head is there instead of treating
    // a short read as a packet.
    sim::SessionFault f = fault(Kind::SplitHead);
    f.splitAt = 10;
    f.delayMs = 50;
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), 0);
    f.splitAt = 23;
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, AHeadCutByTheTimeOutIsCompletedByTheNextRequest)
{
    // The rest of the head comes 1600 ms later, after this request has given up with -213. The
    // bytes already read are kept: the next request completes that head, sees the old sequence and
    // skips the packet as foreign before it reads its own reply.
    sim::SessionFault f = fault(Kind::SplitHead);
    f.splitAt = 10;
    f.delayMs = kLateMs;
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), -213);
    // The next request goes on with the same head: that late reply is
    // foreign, its own reply follows.
    EXPECT_EQ(heartbeat(), 0);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, ABadCheckByteBreaksTheFramingForGood)
{
    // After a bad check byte every later request also fails with -402. The session does not search
    // for the next valid head.
    device.pushFault(fault(Kind::BadCheckByte));
    EXPECT_EQ(heartbeat(), -402);
    EXPECT_EQ(heartbeat(), -402);
}

TEST_F(SessionRequest, ABodyThatIsNotXmlCannotBeParsed)
{
    // Only the body is unreadable, giving -233 once. The next heartbeat succeeds, so the packet
    // did not leave the stream out of step.
    device.pushFault(fault(Kind::GarbageBody));
    EXPECT_EQ(heartbeat(), -233);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, APeerThatClosesGivesAReceiveError)
{
    // The device closes after it reads the request, and the receive reports -212. Whether the next
    // send already sees the closed socket (-210) or only the receive does (-212) depends on the
    // TCP stack, so the test accepts either.
    device.pushFault(fault(Kind::Close));
    EXPECT_EQ(heartbeat(), -212);
    // The connection is gone: sending fails, or the receive finds it closed.
    const int rc = heartbeat();
    EXPECT_TRUE(rc == -210 || rc == -212) << rc;
}

TEST_F(SessionRequest, AHeadOfAnotherProtocolIsRefused)
{
    // 24 identical bytes that do not form a valid head of this protocol. The session refuses them
    // with -402 and does not wait for more.
    sim::SessionFault f = fault(Kind::Raw);
    f.raw = sim::Bytes(24, 0x41);
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), -402);
}

TEST_F(SessionRequest, AnOversizedPayloadIsRefusedBeforeItIsRead)
{
    // A valid head announcing 1 GiB: refused from the head alone.
    sim::CommandHead head;
    // 1 << 30 is 1,073,741,824 bytes. The result is -402 rather than -213, so the session rejects
    // the length from the head alone instead of waiting for that payload.
    head.commandId = 10000;
    head.payloadLength = 1 << 30;
    sim::SessionFault f = fault(Kind::Raw);
    f.raw = sim::writeCommandHead(head);
    device.pushFault(f);
    EXPECT_EQ(heartbeat(), -402);
}

TEST_F(SessionRequest, AReplyCutInsideItsBodyTimesOutAndTheSessionCarriesOn)
{
    // The head announces 100 body bytes; 10 come.
    sim::CommandHead head;
    head.commandId = 10000;
    head.payloadLength = 100;
    sim::SessionFault f = fault(Kind::Raw);
    f.raw = sim::writeCommandHead(head);
    f.raw.insert(f.raw.end(), 10, 'x');
    device.pushFault(f);
    // 10 of the 100 announced body bytes arrive, so the wait ends with -213. The test expects the
    // next heartbeat to succeed, so a body cut short does not stall the session.
    EXPECT_EQ(heartbeat(), -213);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, ACommandMissingFromTheTableIsSentThenRefused)
{
    // 10000 is a reply, not a request: the device answers it, then -506.
    CommandBodyList body;
    CommandBodyList reply;
    // The device records one 10000 request, so it is sent before it is refused with -506. The
    // following heartbeat succeeds, so the answer to the 10000 request was read and not left in
    // the stream.
    EXPECT_EQ(session->request(10000, body, reply), -506);
    EXPECT_EQ(device.requestCount(10000), 1u);
    EXPECT_EQ(heartbeat(), 0);
}

TEST_F(SessionRequest, AClosedSessionFailsWithNullPointer)
{
    // After close, requests return -4 without touching the network, and the device sees its
    // connection closed by the peer.
    EXPECT_EQ(session->close(), 0);
    EXPECT_EQ(heartbeat(), -4);
    EXPECT_TRUE(device.waitClosedByPeer(1, 5000));
}

TEST_F(SessionRequest, ASessionWithoutTransferFailsWithNullPointer)
{
    // A default-built session has no transfer, so request returns -4. The free helpers give the
    // same -4 for a null session pointer.
    SafePointer<SDKSession> empty(new SDKSession);
    CommandBodyList body;
    CommandBodyList reply;
    EXPECT_EQ(empty->request(11007, body, reply), -4);
    EXPECT_EQ(requestNoReply(SafePointer<SDKSession>(), 11007, EtSessionId()), -4);
    EtSessionId id;
    EXPECT_EQ(requestWithReply(SafePointer<SDKSession>(), 11001, UserParam(), id), -4);
}

// The login head carries session id 0, so the ForeignSession packet in front of the reply is
// skipped. The token the device hands out becomes the session token and the device's only valid
// token.
TEST(SessionLogin, TheLoginReplyIsMatchedWithSessionZeroAndGivesTheToken)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.4"));
    device.setFirstToken(0x12345);
    SafePointer<SDKSession> session = connectSession(device, kTimeoutMs);
    ASSERT_FALSE(session.isNull());
    // A packet of another session id before the reply is skipped.
    sim::SessionFault f;
    f.kind = Kind::ForeignSession;
    f.command = 11001;
    device.pushFault(f);
    EXPECT_EQ(SDK_DeviceSessionCreator::login(session), 0);
    EXPECT_EQ(session->getSessionToken(), 0x12345);
    EXPECT_EQ(device.validTokens(), std::set<std::int32_t>{0x12345});

    // A login reply without the session id: -501, token unchanged.
    sim::SessionFault drop;
    drop.kind = Kind::DropElement;
    drop.command = 11001;
    drop.element = "SessionId";
    device.pushFault(drop);
    // The token is reset first, so a -501 that left it untouched can be told apart from a login
    // that wrote 0.
    session->setSessionToken(0);
    EXPECT_EQ(SDK_DeviceSessionCreator::login(session), -501);
    EXPECT_EQ(session->getSessionToken(), 0);
}

TEST(SessionLogin, WrongCredentialsAreRefusedByTheDevice)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.4"));
    device.setCredentials("admin", "other");
    SafePointer<SDKSession> session = connectSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    // The password is wrong here and the device answers -508. With the user "root" and the right
    // password it answers -507. The token stays 0 after both.
    EXPECT_EQ(SDK_DeviceSessionCreator::login(session), -508);
    device.setCredentials("root", kPassword);
    EXPECT_EQ(SDK_DeviceSessionCreator::login(session), -507);
    EXPECT_EQ(session->getSessionToken(), 0);
}

TEST(SessionLogin, LogoutClearsTheTokenOnlyOnSuccess)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.4"));
    SafePointer<SDKSession> session = loginSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    const std::int32_t token = session->getSessionToken();
    sim::SessionFault f;
    f.kind = Kind::ReplyCode;
    f.command = 11003;
    f.code = -512;
    device.pushFault(f);
    // A refused logout returns the device's code and keeps the token. The next logout succeeds,
    // clears the token and leaves the device with no valid token.
    EXPECT_EQ(SDK_DeviceSessionCreator::logout(session), -512);
    EXPECT_EQ(session->getSessionToken(), token);
    EXPECT_EQ(SDK_DeviceSessionCreator::logout(session), 0);
    EXPECT_EQ(session->getSessionToken(), 0);
    EXPECT_TRUE(device.validTokens().empty());
    const auto logouts = device.requests(11003);
    ASSERT_EQ(logouts.size(), 2u);
    EXPECT_EQ(logouts[1].head.sessionId, token);
    // The second logout still carries the old token in its head, and its body is the same
    // scrambled credential body the login sent.
    EXPECT_EQ(logouts[1].body, device.requests(11001)[0].body);
}

TEST(SessionLogin, AnEmptyUserNameTravelsEmpty)
{
    sim::SimSessionDevice device;
    ASSERT_TRUE(startDevice(device, "127.0.0.4"));
    device.setCredentials("", kPassword);
    SafePointer<SDKSession> session = connectSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    DeviceInfoEx info = targetOf(device, "", kPassword);
    // setDeviceInfo replaces the target that connectSession used, so the login sends the empty
    // user name. It arrives empty while the password is still scrambled.
    session->setDeviceInfo(info);
    EXPECT_EQ(SDK_DeviceSessionCreator::login(session), 0);
    const auto logins = device.requests(11001);
    ASSERT_EQ(logins.size(), 1u);
    ASSERT_EQ(logins[0].records.size(), 1u);
    EXPECT_EQ(*logins[0].records[0].attribute("UserName"), "");
    EXPECT_EQ(*logins[0].records[0].attribute("Password"), kScrambledPassword);
}

TEST(SessionLogin, ScrambleUserParamReplacesBothTexts)
{
    UserParam param;
    param.setUserName("admin");
    param.setPassword("12345");
    param.setDesc("kept");
    // Scrambling reports success and changes only the user name and password; Desc keeps its text.
    EXPECT_TRUE(SDK_DeviceSessionCreator::scrambleUserParam(param));
    EXPECT_EQ(param.getUserName(), kScrambledUser);
    EXPECT_EQ(param.getPassword(), kScrambledPassword);
    EXPECT_EQ(param.getDesc(), "kept");
}

TEST(SessionIPv6, ALoginOverTheIPv6Loopback)
{
    sim::SimSessionDevice device;
    // Hosts where ::1 cannot be bound skip the test instead of failing it.
    if (!startDevice(device, "::1"))
        GTEST_SKIP() << "no IPv6 loopback";
    SafePointer<SDKSession> session = loginSession(device, 2000);
    ASSERT_FALSE(session.isNull());
    EXPECT_NE(session->getSessionToken(), 0);
}

TEST(BodyList, FindBodyDomainMatchesTypeAndElementType)
{
    CommandBodyList body;
    // The body holds an empty ChannelId container, a HostNetwork container with net id 7 and an
    // EtResult with code -3.
    body.push_back(SafePointer<BaseDomain>(new DomainVectorContainer<ChannelId>));
    HostNetwork network;
    network.setNetId(7);
    appendBodyRecord(DomainVectorContainer<HostNetwork>(std::vector<HostNetwork>{network}), body);
    EtResult result;
    result.setCode(-3);
    body.push_back(SafePointer<BaseDomain>(new EtResult(result)));

    SafePointer<BaseDomain> found;
    // Both containers share type 99999, so the element type 410 is what selects the HostNetwork
    // list over the ChannelId one.
    ASSERT_TRUE(findBodyDomain(99999, 410, body, found));
    const auto* list = dynamic_cast<const DomainVectorContainer<HostNetwork>*>(found.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->domainList().size(), 1u);
    EXPECT_EQ(list->domainList()[0].getNetId(), 7);

    SafePointer<BaseDomain> untouched;
    // When nothing matches, false is returned and the out pointer stays null.
    EXPECT_FALSE(findBodyDomain(99999, 1023, body, untouched));
    EXPECT_TRUE(untouched.isNull());
    EXPECT_TRUE(findBodyDomain(801, 0, body, untouched));

    EtResult copy;
    // copyBodyDomain copies the record of the target's type into it: the EtResult gives code -3.
    // The body has no EtSessionId, so that copy fails and id keeps 9.
    EXPECT_TRUE(copyBodyDomain(body, copy));
    EXPECT_EQ(copy.getCode(), -3);
    EtSessionId id;
    id.setSessionId(9);
    EXPECT_FALSE(copyBodyDomain(body, id));
    EXPECT_EQ(id.getSessionId(), 9);
}

TEST(BodyList, AppendBodyRecordAppendsCopiesInOrder)
{
    CommandBodyList body;
    ChannelId channel;
    channel.setId(-1);
    NetId net;
    net.setId(-1);
    EtAdapterType type;
    type.setType(1);
    appendBodyRecord(channel, body);
    appendBodyRecord(net, body);
    appendBodyRecord(type, body);
    // The body holds copies: changing channel after it was appended leaves the stored id at -1.
    // The records keep their append order, with types 806, 807 and 1096.
    channel.setId(5);
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[0]->getDomainType(), 806);
    EXPECT_EQ(dynamic_cast<ChannelId&>(*body[0]).getId(), -1);
    EXPECT_EQ(body[1]->getDomainType(), 807);
    EXPECT_EQ(body[2]->getDomainType(), 1096);
}

} // namespace
