#pragma once
// Function objects and the periodic thread.
//
// function<int> is a callable value with no arguments and an int result. It
// shares, through a SafePointer, a body object derived from
// function_obj_base<int> that calls either a plain function or a member
// function on a bound object (not owned; the object outlives the binding).
// Copies share one body, deleted with the last copy.
//
//     function<int> body(&Service::onePass, this);   // or make_function(...)
//     function<int> noop(&returnZero);
//
// GThread calls its body function over and over on its own thread until it
// is stopped, until the body returns non-zero, or until the process-wide
// system-running flag turns false. The body runs at once, then every
// interval + 1 passes; the other passes are pauses of one second each, which
// stop() cuts short. The setup function runs on the caller's thread in
// start(), the teardown in stop(). Failures and exceptions of the three are
// written to the thread-exception log; an exception in any of them also
// clears the system-running flag, which ends every periodic thread.

#include "KVMutex.h"
#include "KVThread.h"
#include "SafePointer.h"

#include <atomic>
#include <cstdint>
#include <string>

template <class R>
class function_obj_base
{
public:
    virtual ~function_obj_base() = default;
    virtual R call() = 0;
};

template <class R, class F>
class function_obj;

// A plain function.
template <class R>
class function_obj<R, R (*)()> : public function_obj_base<R>
{
public:
    explicit function_obj(R (*fn)()) : m_fn(fn) {}
    R call() override { return m_fn(); }

private:
    R (*m_fn)();
};

// A member function bound to an object (not owned).
template <class R, class T>
struct bind_funcobj0
{
    R (T::*method)();
    T* object;
};

template <class R, class T>
class function_obj<R, bind_funcobj0<R, T>> : public function_obj_base<R>
{
public:
    explicit function_obj(const bind_funcobj0<R, T>& binding) : m_binding(binding) {}
    R call() override { return (m_binding.object->*m_binding.method)(); }

private:
    bind_funcobj0<R, T> m_binding;
};

template <class R>
class function
{
public:
    function(R (*fn)()) : m_body(new function_obj<R, R (*)()>(fn)) {}

    template <class T>
    function(R (T::*method)(), T* object)
        : m_body(new function_obj<R, bind_funcobj0<R, T>>(bind_funcobj0<R, T>{method, object}))
    {
    }

    function(const function& other) = default;
    function& operator=(const function& other) = default;
    virtual ~function() = default;

    R operator()() const { return m_body->call(); }

private:
    SafePointer<function_obj_base<R>> m_body;
};

template <class R>
function<R> make_function(R (*fn)())
{
    return function<R>(fn);
}

template <class R, class T>
function<R> make_function(R (T::*method)(), T* object)
{
    return function<R>(method, object);
}

// The state record of a periodic thread.
struct GThreadInfo
{
    static constexpr std::int32_t kRunning = 1;
    static constexpr std::int32_t kStopped = 2;

    // Kernel id of the thread that runs the loop; 0 until the loop has begun.
    std::atomic<std::uint32_t> threadId{0};
    std::atomic<std::int32_t> state{kStopped};
    std::string name;
};

// Sets the process-wide thread-channel name to "/tmp/threadchannel".
void initThreadChannel();

class GThread : public KVThread
{
public:
    GThread(function<int> body, const std::string& name, function<int> setup, function<int> teardown);
    // A GThread still running is stopped (and the forced stop logged).
    ~GThread() override;

    // Number of one-second pauses between two calls of the body (negative
    // counts as 0). Call it before start().
    void setInterval(int seconds);
    int getInterval() const { return m_interval.load(); }

    // True when the thread runs (already, or now). False when setup failed
    // or threw, when the thread could not be created, or when the
    // system-running flag is already cleared (the loop would end at once).
    bool start();
    // Ends the loop, waits for the thread, then runs the teardown when a
    // setup ran since the last stop. False when the teardown failed or threw.
    // Must not be called from inside the body.
    bool stop();

    SafePointer<GThreadInfo> getInfo() const { return m_info; }
    // Passes the loop has made since start (body calls and pauses).
    std::uint32_t getTick() const { return m_tick.load(); }
    int getLastResult() const { return m_lastResult.load(); }

    // Length of one pause step in milliseconds (1000 by default), also used
    // for the wait after a failure. For tests that drive the schedule quickly.
    void setPauseStep(int milliseconds);
    int getPauseStep() const { return m_pauseStepMs.load(); }

protected:
    int run() override;

private:
    // One pause step; returns early when the loop is asked to end.
    void pause();
    void pauseAfterFailure();
    std::string describe(std::uint32_t id) const;

    KVMutex m_mutex;
    function<int> m_setup;
    function<int> m_teardown;
    function<int> m_body;
    std::atomic<int> m_lastResult{0};
    SafePointer<GThreadInfo> m_info;
    bool m_setupCalled = false;
    std::atomic<int> m_interval{0};
    std::atomic<std::uint32_t> m_tick{0};
    std::atomic<int> m_pauseStepMs{1000};

    struct Wake;
    Wake* m_wake;
};
