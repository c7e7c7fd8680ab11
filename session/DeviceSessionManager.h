#pragma once
// DeviceSessionManager: the process-wide register of open device sessions,
// keyed by session id, and their heartbeat.
//
// The heartbeat thread ("SessionHeartBeatThread", a GThread started with the
// first registered session) runs a round at once and then after every five
// pause steps of one second. A round closes and forgets every session with 3
// or more failed heartbeats in a row (no logout is sent), and sends command
// 11007 to every session whose last heartbeat lies more than 60 seconds back
// on the heartbeat clock. Ordinary requests do not count as heartbeats; a
// session made by SDK_DeviceSessionCreator counts its idle time from its login.
//
// Shut-down: call shutdown() before process-wide objects are torn down; it
// stops the thread (waiting for a heartbeat in flight) and releases the
// sessions. The destructor does the same, and instance() builds the services
// that a heartbeat uses before the manager itself, so that at exit they are
// destroyed after it.
//
// Lock order: the manager's mutex before a session's mutex, never the other
// way round. Heartbeats are sent without the manager's mutex.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "KVMutex.h"
#include "SafePointer.h"

class GThread;
class SDKSession;

class DeviceSessionManager
{
public:
    // Seconds on the heartbeat clock. The default is the monotonic tick
    // clock's seconds; tests install a clock of their own.
    using Clock = std::function<std::uint32_t()>;

    // The single manager, built on first use and destroyed at process exit.
    static DeviceSessionManager& instance();

    // A manager of its own (tests); the process uses instance().
    DeviceSessionManager();
    ~DeviceSessionManager();
    DeviceSessionManager(const DeviceSessionManager&) = delete;
    DeviceSessionManager& operator=(const DeviceSessionManager&) = delete;

    // Starts the heartbeat thread when it is not running (the session is
    // registered whether that works or not), then registers the session. An
    // id already present keeps its old session.
    void addSession(int id, const SafePointer<SDKSession>& session);
    // True and the session shared into `out` when the id is registered.
    bool findSession(int id, SafePointer<SDKSession>& out);
    // Forgets the id (nothing when absent).
    void removeSession(int id);
    std::size_t sessionCount();

    // The heartbeat thread's body: one round; always 0.
    int heartbeat();
    // Under the lock: closes and erases sessions with too many failures and
    // collects the due ones.
    void collectHeartbeatSessions(std::uint32_t now, std::vector<SafePointer<SDKSession>>& due);
    // Command 11007 with the session's token: the reply's result code or the
    // request's error.
    int sendHeartbeat(const SafePointer<SDKSession>& session);

    // Stops the heartbeat thread and releases every session (no logout).
    // A later addSession starts the thread again.
    void shutdown();
    bool isHeartbeatRunning();

    // The heartbeat clock (an empty function restores the default).
    void setClock(Clock clock);
    std::uint32_t now();
    // Length of one pause step of the heartbeat thread in ms (1000); tests
    // shorten it so that rounds follow each other quickly.
    void setPauseStep(int milliseconds);
    // Rounds completed since the manager was made.
    std::uint64_t heartbeatRounds() const { return m_rounds.load(); }

private:
    KVMutex m_mutex;
    std::map<int, SafePointer<SDKSession>> m_sessions;
    SafePointer<GThread> m_heartbeatThread;
    Clock m_clock;                         // guarded by m_mutex
    std::atomic<bool> m_stopping{false};   // ends a round early during shutdown
    std::atomic<std::uint64_t> m_rounds{0};
};
