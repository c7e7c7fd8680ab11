/*
 * Opens and closes device sessions and runs their login and logout. createSession connects a TCP
 * transfer with the SDK head parser, wraps it in an SDKSession and logs in; only after that does
 * it register the session under a new id from a process-wide counter. closeSession finds the
 * session, logs out, closes the transfer and removes the session. Login and logout both send the
 * target's scrambled credentials, which credentialsOf builds from the session's device info; login
 * stores the reply's token, and a successful logout sets it back to 0.
 */
#include "SDK_DeviceSessionCreator.h"

#include "CommandHead.h"
#include "CredentialScrambler.h"
#include "DeviceInfoEx.h"
#include "DeviceSessionManager.h"
#include "EtSessionId.h"
#include "ITransfer.h"
#include "KVMutex.h"
#include "SDKSession.h"
#include "TransferFactory.h"
#include "UserParam.h"

using namespace kvsession;

namespace
{
// The counter and its mutex live together so that concurrent nextSessionId calls each get a
// distinct id.
struct SessionIdCounter
{
    KVMutex mutex;
    int last = 0;
};

SessionIdCounter& sessionIdCounter()
{
    static SessionIdCounter counter;
    return counter;
}

// The login and logout body: the session's credentials, scrambled.
bool credentialsOf(const SafePointer<SDKSession>& session, UserParam& param)
{
    const DeviceInfoEx info = session->getDeviceInfo();
    param.setUserName(info.getUserID());
    param.setPassword(info.getPassword());
    // The description goes out empty; only the user name and password are scrambled.
    param.setDesc(std::string());
    return SDK_DeviceSessionCreator::scrambleUserParam(param);
}
} // namespace

int SDK_DeviceSessionCreator::nextSessionId()
{
    SessionIdCounter& counter = sessionIdCounter();
    KVMUTEX_GUARD(guard, counter.mutex);
    return ++counter.last;
}

bool SDK_DeviceSessionCreator::scrambleUserParam(UserParam& param)
{
    std::string user;
    // If the password then fails, the scrambled user name stays in param; callers drop param
    // whenever this returns false.
    if (!scrambleCredential(param.getUserName(), user))
        return false;
    param.setUserName(user);
    std::string password;
    if (!scrambleCredential(param.getPassword(), password))
        return false;
    param.setPassword(password);
    return true;
}

int SDK_DeviceSessionCreator::login(const SafePointer<SDKSession>& session)
{
    if (session.isNull())
        return kErrNullPointer;
    UserParam param;
    if (!credentialsOf(session, param))
        return kErrScramble;
    EtSessionId token;
    // The token is taken only from a 0 result; a reply without an EtSessionId comes back as -501.
    const int rc = requestWithReply(session, kCmdLogin, param, token);
    if (rc != 0)
        return rc;
    session->setSessionToken(token.getSessionId());
    return kOk;
}

int SDK_DeviceSessionCreator::logout(const SafePointer<SDKSession>& session)
{
    if (session.isNull())
        return kErrNullPointer;
    UserParam param;
    if (!credentialsOf(session, param))
        return kErrScramble;
    const int rc = requestNoReply(session, kCmdLogout, param);
    if (rc != 0)
        return rc;
    // Cleared only when the device accepted the logout; on failure the token stays.
    session->setSessionToken(0);
    return kOk;
}

int SDK_DeviceSessionCreator::createSession(const DeviceInfoEx& device, int requestTimeoutMs, int& sessionId)
{
    DeviceSessionManager& manager = DeviceSessionManager::instance();
    registerUDPTransferFactory();
    registerTCPTransferFactory();

    SafePointer<ITransfer> transfer;
    int rc = connectDeviceTransfer(device, kTransferKindTCP, transfer, kConnectTimeoutMs);
    if (rc != 0)
        return rc;
    transfer->setCommandHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(kSdkProtocolType)));

    SafePointer<SDKSession> session(new SDKSession);
    // Must come before login, because credentialsOf reads the user name and password from the
    // device info.
    session->setDeviceInfo(device);
    session->setTransfer(transfer);
    session->setRequestTimeout(requestTimeoutMs);

    rc = login(session);
    if (rc != 0)
        return rc;   // the session and its connection go with the last reference
    // The session counts as idle from its login on: its first heartbeat is
    // due more than 60 seconds later, not in the next round (where it would
    // hold the session while the caller's first request waits).
    session->setLastHeartbeatTime(manager.now());

    // Ids are drawn only after a successful login, so failed attempts use none.
    const int id = nextSessionId();
    manager.addSession(id, session);
    sessionId = id;
    return kOk;
}

int SDK_DeviceSessionCreator::closeSession(int sessionId)
{
    DeviceSessionManager& manager = DeviceSessionManager::instance();
    registerUDPTransferFactory();
    registerTCPTransferFactory();

    SafePointer<SDKSession> session;
    if (!manager.findSession(sessionId, session))
        return kErrInvalidHandle;
    logout(session);   // a device that no longer answers does not stop the close
    // Closed after the logout, so the logout request still has an open connection.
    session->close();
    manager.removeSession(sessionId);
    return kOk;
}
