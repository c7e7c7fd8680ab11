/*
 * Wraps a nonblocking eventfd that is registered in a SocketReadSelect, so that a signal from any
 * thread makes a wait on that set return.
 */
#include "WakeEvent.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "SocketReadSelect.h"

WakeEvent::WakeEvent(SocketReadSelect& set) : m_set(set)
{
    m_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_fd >= 0 && !m_set.addSocket(m_fd)) {
        ::close(m_fd);
        m_fd = -1;
    }
}

WakeEvent::~WakeEvent()
{
    if (m_fd >= 0) {
        m_set.removeSocket(m_fd);
        ::close(m_fd);
    }
}

void WakeEvent::signal()
{
    if (m_fd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_fd, &one, sizeof one);
    }
}

void WakeEvent::drain()
{
    if (m_fd >= 0) {
        std::uint64_t value = 0;
        // Reading an eventfd returns its counter and resets it to zero, so one drain clears any
        // number of signals; when the counter is zero the read fails at once.
        [[maybe_unused]] const ssize_t n = ::read(m_fd, &value, sizeof value);
    }
}
