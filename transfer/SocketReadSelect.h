#pragma once
// SocketReadSelect: one thread waits for incoming data (or a connection, or a
// close) on up to 256 sockets at once.
//
// Sockets sit in four groups of 64 slots (slot = group * 64 + position).
// `wait` reports how many slots are worth examining, counted from the first
// ready slot of the group it chose; the caller then asks, slot by slot, which
// socket it is and what happened to it:
//
//     int n = set.wait(2000);
//     for (int i = 0; n != -1 && i < n; ++i) {
//         int state = 0;
//         int handle = set.getSocketState(i, state);
//         if (state == 2) ... read handle ...
//     }
//
// Removed slots keep their place until the next `wait` compacts the groups,
// so positions stay fixed between a wait and the examinations that follow.
// One mutex serialises every operation; `wait` holds it while it blocks.

#include "KVMutex.h"

class SocketReadSelect
{
public:
    static constexpr int kGroupSize = 64;
    static constexpr int kGroupCount = 4;
    static constexpr int kCapacity = kGroupSize * kGroupCount;

    // States reported by getSocketState.
    static constexpr int kStateNothing = 0;
    static constexpr int kStateClosed = 1;     // closed or failed; removed from the set
    static constexpr int kStateReadable = 2;   // data or a connection to accept

    SocketReadSelect();
    ~SocketReadSelect();
    SocketReadSelect(const SocketReadSelect&) = delete;
    SocketReadSelect& operator=(const SocketReadSelect&) = delete;

    // False when 256 slots are held (removed ones count until the next wait)
    // or the handle is invalid; true, without a second slot, for a socket
    // already held.
    bool addSocket(int handle);
    // Frees the socket's slot (compacted at the next wait); a socket that is
    // not held is ignored.
    void removeSocket(int handle);
    // Waits up to `timeoutMs` (negative: no limit) for any held socket.
    // -1 when nothing became ready (an empty set returns -1 at once), else
    // the number of slots to examine.
    int wait(int timeoutMs);
    // The socket of the index-th slot counted from the slot that the last
    // wait found ready, and its state (see above). An index outside that
    // group gives state 0 and handle -1.
    int getSocketState(int index, int& state);

    // Diagnostics and tests.
    int heldCount();
    int groupCount(int group);
    int lastGroup();
    int lastPosition();

private:
    void compact();
    void freeSlot(int slot);

    int m_heldCount = 0;
    KVMutex m_mutex;
    int m_sockets[kCapacity];
    bool m_live[kCapacity];
    int m_groupCounts[kGroupCount];
    bool m_compactionDue = false;
    int m_lastGroup = 0;
    int m_lastPosition = 0;
};
