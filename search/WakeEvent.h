#pragma once
// WakeEvent: an eventfd that sits in a SocketReadSelect beside the sockets,
// so that another thread can end a wait at once (stop does not have to sit
// out the wait's time-out).

class SocketReadSelect;

class WakeEvent
{
public:
    // Makes the eventfd and adds it to `set`. Without one (none could be
    // made, or the set refused it) fd() is -1 and signal and drain do
    // nothing. The set must outlive this object.
    explicit WakeEvent(SocketReadSelect& set);
    // Takes the eventfd out of the set and closes it.
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    int fd() const { return m_fd; }
    // Makes the eventfd readable: a wait on the set returns.
    void signal();
    // Clears it again.
    void drain();

private:
    SocketReadSelect& m_set;
    int m_fd = -1;
};
