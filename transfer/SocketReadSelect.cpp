#include "SocketReadSelect.h"

#include <cerrno>
#include <cstdio>
#include <poll.h>

#include "SocketPlatform.h"

namespace
{
// Everything that counts as "something happened" on a watched socket:
// data or a pending connection, the peer's close, an error.
constexpr short kWatchedEvents = POLLIN | POLLRDHUP;

short pollOne(int handle)
{
    pollfd pfd{handle, kWatchedEvents, 0};
    return sockplat::pollHandles(&pfd, 1, 0) > 0 ? pfd.revents : 0;
}
} // namespace

SocketReadSelect::SocketReadSelect()
{
    for (int i = 0; i < kCapacity; ++i) {
        m_sockets[i] = -1;
        m_live[i] = false;
    }
    for (int g = 0; g < kGroupCount; ++g)
        m_groupCounts[g] = 0;
}

SocketReadSelect::~SocketReadSelect()
{
    KVMUTEX_GUARD(guard, m_mutex);
    // The set does not own the sockets: it only forgets them.
    for (int i = 0; i < kCapacity; ++i)
        m_live[i] = false;
    for (int g = 0; g < kGroupCount; ++g)
        m_groupCounts[g] = 0;
    m_heldCount = 0;
}

bool SocketReadSelect::addSocket(int handle)
{
    KVMUTEX_GUARD(guard, m_mutex);
    if (m_heldCount >= kCapacity || handle < 0)
        return false;
    for (int g = 0; g < kGroupCount; ++g) {
        for (int p = 0; p < m_groupCounts[g]; ++p) {
            int slot = g * kGroupSize + p;
            if (m_live[slot] && m_sockets[slot] == handle)
                return true;
        }
    }
    for (int g = 0; g < kGroupCount; ++g) {
        if (m_groupCounts[g] < kGroupSize) {
            int slot = g * kGroupSize + m_groupCounts[g];
            m_sockets[slot] = handle;
            m_live[slot] = true;
            ++m_groupCounts[g];
            ++m_heldCount;
            return true;
        }
    }
    return false;
}

void SocketReadSelect::freeSlot(int slot)
{
    m_live[slot] = false;
    m_compactionDue = true;
}

void SocketReadSelect::removeSocket(int handle)
{
    KVMUTEX_GUARD(guard, m_mutex);
    for (int g = 0; g < kGroupCount; ++g) {
        for (int p = 0; p < m_groupCounts[g]; ++p) {
            int slot = g * kGroupSize + p;
            if (m_live[slot] && m_sockets[slot] == handle) {
                freeSlot(slot);
                return;
            }
        }
    }
}

void SocketReadSelect::compact()
{
    for (int g = 0; g < kGroupCount; ++g) {
        int base = g * kGroupSize;
        int kept = 0;
        for (int p = 0; p < m_groupCounts[g]; ++p) {
            if (!m_live[base + p]) {
                --m_heldCount;
                continue;
            }
            m_sockets[base + kept] = m_sockets[base + p];
            m_live[base + kept] = true;
            ++kept;
        }
        for (int p = kept; p < m_groupCounts[g]; ++p) {
            m_sockets[base + p] = -1;
            m_live[base + p] = false;
        }
        m_groupCounts[g] = kept;
    }
    m_compactionDue = false;
}

int SocketReadSelect::wait(int timeoutMs)
{
    KVMUTEX_GUARD(guard, m_mutex);
    if (m_compactionDue)
        compact();
    if (m_heldCount == 0)
        return -1;

    // One poll over every held socket: the wait blocks for the caller's
    // time-out whichever group answered last, and no group is left unwatched
    // while another one blocks.
    pollfd fds[kCapacity];
    int slotOf[kCapacity];
    int count = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        for (int p = 0; p < m_groupCounts[g]; ++p) {
            int slot = g * kGroupSize + p;
            fds[count] = pollfd{m_sockets[slot], kWatchedEvents, 0};
            slotOf[count] = slot;
            ++count;
        }
    }
    int rc = sockplat::pollHandles(fds, static_cast<unsigned>(count), timeoutMs);
    if (rc < 0) {
        std::printf("error = %d", errno);
        std::fflush(stdout);
        return -1;
    }
    if (rc == 0)
        return -1;

    bool ready[kCapacity] = {};
    for (int i = 0; i < count; ++i) {
        if (fds[i].revents != 0)
            ready[slotOf[i]] = true;
    }
    // The search starts behind the group that answered last and comes round
    // to it at the end.
    for (int step = 1; step <= kGroupCount; ++step) {
        int g = (m_lastGroup + step) % kGroupCount;
        for (int p = 0; p < m_groupCounts[g]; ++p) {
            if (ready[g * kGroupSize + p]) {
                m_lastGroup = g;
                m_lastPosition = p;
                return m_groupCounts[g] - p;
            }
        }
    }
    return -1;
}

int SocketReadSelect::getSocketState(int index, int& state)
{
    KVMUTEX_GUARD(guard, m_mutex);
    state = kStateNothing;
    if (index < 0 || m_lastPosition + index >= m_groupCounts[m_lastGroup])
        return -1;
    int slot = m_lastGroup * kGroupSize + m_lastPosition + index;
    int handle = m_sockets[slot];
    if (!m_live[slot])
        return handle;
    short revents = pollOne(handle);
    if (revents == 0)
        return handle;
    if (revents & (POLLNVAL | POLLHUP | POLLRDHUP)) {
        // Closed by the peer (or the handle is gone): reported once, then
        // the socket leaves the set, even when unread data remains.
        state = kStateClosed;
        freeSlot(slot);
    } else if (revents & (POLLIN | POLLERR)) {
        // A pending error is left for the receive to report.
        state = kStateReadable;
    }
    return handle;
}

int SocketReadSelect::heldCount()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_heldCount;
}

int SocketReadSelect::groupCount(int group)
{
    KVMUTEX_GUARD(guard, m_mutex);
    return group >= 0 && group < kGroupCount ? m_groupCounts[group] : 0;
}

int SocketReadSelect::lastGroup()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_lastGroup;
}

int SocketReadSelect::lastPosition()
{
    KVMUTEX_GUARD(guard, m_mutex);
    return m_lastPosition;
}
