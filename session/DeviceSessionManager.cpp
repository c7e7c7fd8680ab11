/*
 * Keeps the sessions in a map under one mutex and runs heartbeat() as the body of a GThread. A
 * round copies the due sessions out under the lock, then sends to each without the lock and
 * updates its failure count and time; sessions at the failure limit are closed and erased while
 * being collected. shutdown sets m_stopping, stops the thread, then swaps the map out under the
 * lock and releases it with no lock held.
 */
#include "DeviceSessionManager.h"

#include "ByteBuffer.h"
#include "CommandParam.h"
#include "CommandParser.h"
#include "ErrorInfo.h"
#include "EtResult.h"
#include "EtSessionId.h"
#include "GThread.h"
#include "KVLogger.h"
#include "SDKSession.h"
#include "TimeValue.h"
#include "TransferFactory.h"

using namespace kvsession;

namespace
{
// The GThread's other two hooks have nothing to do, so both get this function.
int doNothing()
{
    return 0;
}

std::uint32_t tickSeconds()
{
    return static_cast<std::uint32_t>(getCurrentTime().seconds);
}

// Builds the process-wide services that a heartbeat round touches (record
// registry and codecs, error texts, log settings, transfer factories) before
// the manager exists, so that at exit they are destroyed after it.
bool prepareHeartbeatServices()
{
    CommandBodyList body;
    appendBodyRecord(EtSessionId(), body);
    body.push_back(SafePointer<BaseDomain>(new EtResult));
    SafePointer<SDKCommandParam> command(new SDKCommandParam);
    command->getHeadInfo().setCommandId(kCmdHeartbeat);
    command->setBodyList(body);
    SDKCommandParser parser;
    ByteBuffer bytes;
    SafePointer<CommandParam> parsed;
    // Parsing runs only when encoding worked, and neither result is kept.
    if (parser.createCommand(SafePointer<CommandParam>(command), bytes))
        parser.parseCommand(bytes, parsed);
    getErrorText(kErrUnexpectedResponse);
    getThreadExceptionLogPath();
    getSystemRunningFlag();
    registerUDPTransferFactory();
    registerTCPTransferFactory();
    return true;
}
} // namespace

DeviceSessionManager& DeviceSessionManager::instance()
{
    // Function-local statics are initialised once, in order of first reaching them, so the
    // services are built before `manager` is constructed.
    static const bool prepared = prepareHeartbeatServices();
    (void)prepared;
    static DeviceSessionManager manager;
    return manager;
}

DeviceSessionManager::DeviceSessionManager()
    : m_heartbeatThread(new GThread(function<int>(&DeviceSessionManager::heartbeat, this), "SessionHeartBeatThread",
                                    function<int>(&doNothing), function<int>(&doNothing)))
{
    m_heartbeatThread->setInterval(kHeartbeatInterval);
}

DeviceSessionManager::~DeviceSessionManager()
{
    // The thread walks the map: it is stopped before the map goes.
    shutdown();
}

void DeviceSessionManager::addSession(int id, const SafePointer<SDKSession>& session)
{
    KVMUTEX_GUARD(guard, m_mutex);
    // A null session still starts the thread but is not registered.
    if (!m_heartbeatThread->isRunning())
        m_heartbeatThread->start();   // the session is registered either way
    if (session.isNull())
        return;
    m_sessions.emplace(id, session);
}

bool DeviceSessionManager::findSession(int id, SafePointer<SDKSession>& out)
{
    KVMUTEX_GUARD(guard, m_mutex);
    auto it = m_sessions.find(id);
    if (it == m_sessions.end())
        return false;
    out = it->second;
    return true;
}

void DeviceSessionManager::removeSession(int id)
{
    SafePointer<SDKSession> released;   // destroyed after the lock is given back
    KVMUTEX_GUARD(guard, m_mutex);
    auto it = m_sessions.find(id);
    if (it == m_sessions.end())
        return;
    released = std::move(it->second);
    m_sessions.erase(it);
}

std::size_t DeviceSessionManager::sessionCount()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_sessions.size();
}

void DeviceSessionManager::collectHeartbeatSessions(std::uint32_t now, std::vector<SafePointer<SDKSession>>& due)
{
    KVMUTEX_GUARD(guard, m_mutex);
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        SDKSession& session = *it->second;
        if (session.getHeartbeatFailures() >= kHeartbeatFailureLimit) {
            session.close();
            // erase returns the next iterator, so removed entries skip the ++it. Example: with a
            // limit of 3, a session at 3 failures is closed here and gets no further heartbeat.
            it = m_sessions.erase(it);
            continue;
        }
        // Unsigned difference: a clock that wrapped still counts forward.
        if (now - session.getLastHeartbeatTime() > kHeartbeatIdleSeconds)
            due.push_back(it->second);
        ++it;
    }
}

int DeviceSessionManager::sendHeartbeat(const SafePointer<SDKSession>& session)
{
    if (session.isNull())
        return kErrNullPointer;
    EtSessionId id;
    // The reply is not kept, so requestNoReply's result is returned as it is.
    id.setSessionId(session->getSessionToken());
    return requestNoReply(session, kCmdHeartbeat, id);
}

int DeviceSessionManager::heartbeat()
{
    // While stopping, a round sends nothing but is still counted.
    if (!m_stopping.load()) {
        // The clock is read once per round, so every due session gets the same last-heartbeat time
        // however long the sends take.
        const std::uint32_t current = now();
        std::vector<SafePointer<SDKSession>> due;
        collectHeartbeatSessions(current, due);
        for (const SafePointer<SDKSession>& session : due) {
            // Checked before each send, so shutdown does not wait for the rest of a long list.
            if (m_stopping.load())
                break;
            const int rc = sendHeartbeat(session);
            // Any non-zero result adds one failure and success resets the count to 0. The time is
            // set on failure too, so a failing session is tried again only after another idle
            // interval.
            session->setHeartbeatFailures(rc == 0 ? 0 : session->getHeartbeatFailures() + 1);
            session->setLastHeartbeatTime(current);
        }
    }
    // Counted whether or not anything was sent, so heartbeatRounds advances on every round.
    m_rounds.fetch_add(1);
    return 0;
}

void DeviceSessionManager::shutdown()
{
    // Set before the thread is stopped, so a round in progress leaves its loop between sends.
    m_stopping.store(true);
    // Not under the manager's mutex: a round in progress needs it.
    m_heartbeatThread->stop();
    std::map<int, SafePointer<SDKSession>> released;
    {
        KVMUTEX_GUARD(guard, m_mutex);
        // The swap empties m_sessions under the lock; the sessions are then released by clear()
        // with no lock held.
        released.swap(m_sessions);
    }
    released.clear();
    // Cleared again so that a thread restarted by a later addSession runs full rounds.
    m_stopping.store(false);
}

bool DeviceSessionManager::isHeartbeatRunning()
{
    return m_heartbeatThread->isRunning();
}

void DeviceSessionManager::setClock(Clock clock)
{
    KVMUTEX_GUARD(guard, m_mutex);
    m_clock = std::move(clock);
}

std::uint32_t DeviceSessionManager::now()
{
    Clock clock;
    {
        KVMUTEX_GUARD(guard, m_mutex);
        // The clock is copied under the lock but called outside it, so a clock function never runs
        // while the manager's mutex is held.
        clock = m_clock;
    }
    // An empty clock falls back to the tick clock's seconds.
    return clock ? clock() : tickSeconds();
}

void DeviceSessionManager::setPauseStep(int milliseconds)
{
    m_heartbeatThread->setPauseStep(milliseconds);
}
