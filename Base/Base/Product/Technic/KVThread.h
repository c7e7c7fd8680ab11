#pragma once
// KVThread: the base of every worker thread and the only place that creates
// threads.
//
// A subclass implements run(), whose very first statement must be
// notifyStarted(); start() returns once the body has begun (or has ended
// without calling notifyStarted, so start never hangs). The base cannot ask a
// body to end: a subclass keeps its own stop condition, sets it, then calls
// stop(). A subclass must stop its thread before its own destruction begins:
// the base destructor only joins, and by then the subclass's members are gone.
// Exceptions leaving run() are not caught (the process ends).
//
// Every thread is joined: by stop(), join(), the destructor, or by the next
// start() when the previous body ended by itself. stop() and join() called
// from the body itself return -11 instead of waiting for themselves;
// destroying the object from its own body is a fault that ends the process.
//
// Thread safety: start, stop, join and isRunning may be called from any
// thread other than the body's own; an owner that starts and stops from
// several threads serialises the two itself.

#include <cstdint>
#include <string>

class KVThread
{
public:
    // Results of start / stop / join.
    static constexpr int kOk = 0;
    static constexpr int kCreateFailed = -2;
    static constexpr int kNotRunning = -4;
    static constexpr int kAlreadyRunning = -5;
    // stop or join called from the thread's own body (it would wait for itself).
    static constexpr int kCalledFromOwnThread = -11;

    KVThread();
    explicit KVThread(const std::string& name);
    virtual ~KVThread();
    KVThread(const KVThread&) = delete;
    KVThread& operator=(const KVThread&) = delete;

    // 0 once the new thread's body has begun; -5 when the thread is already
    // running; -2 when the thread could not be created.
    int start();
    // Waits up to about 5 seconds for the body to end by itself, then joins
    // without limit. Returns the result of join().
    int stop();
    // 0 when a running thread was waited for; -4 when no thread was running
    // (a thread whose body already ended is joined all the same).
    int join();
    bool isRunning() const;

    const std::string& getName() const { return m_name; }
    // The value run() returned the last time it ended; 0 before.
    int getExitCode() const;
    // The kernel id of the thread that runs (or last ran) the body; 0 before.
    std::uint32_t getThreadId() const;

    // The kernel id of the calling thread.
    static std::uint32_t currentThreadId();

protected:
    // The body of the thread.
    virtual int run() = 0;
    // Lets start() return; the first statement of every run().
    void notifyStarted();
    // The id the new thread read for itself before calling run().
    std::uint32_t ownThreadId() const { return getThreadId(); }

private:
    static void threadProc(KVThread* self);
    bool onOwnThread() const;

    struct State;
    State* m_state;
    std::string m_name;
};
