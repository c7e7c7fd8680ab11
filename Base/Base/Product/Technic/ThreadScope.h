#pragma once
// An object installed on its thread for as long as it lives, over the one
// installed before it, which comes back when it goes: what a piece of work
// on this thread and everything it calls use without being handed it (the
// decode budget and the print gate of a received message body).
//
//     class Gate : public ThreadScope<Gate> { ... };
//     { Gate gate; ... Gate::current() is &gate here ... }

template <class T>
class ThreadScope
{
public:
    ThreadScope(const ThreadScope&) = delete;
    ThreadScope& operator=(const ThreadScope&) = delete;

    // The object installed on this thread now; null when none is.
    static T* current() noexcept { return s_current; }

protected:
    ThreadScope() noexcept : m_previous(s_current) { s_current = static_cast<T*>(this); }
    ~ThreadScope() { s_current = m_previous; }

private:
    T* m_previous;
    static inline thread_local T* s_current = nullptr;
};
