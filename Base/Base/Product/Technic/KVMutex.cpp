/*
 * Implements the owner-aware recursive mutex and its checked wrapper. OSMutex keeps a heap Handle
 * with the real mutex, the owner's id and a depth count, and its marker tells whether the Handle
 * exists. KVMutex owns an OSMutex and turns use of an uncreated one into std::runtime_error
 * carrying the caller's file and line. KVMutexGuard locks in its constructor and unlocks in its
 * destructor.
 */
#include "KVMutex.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

// A recursive mutex that knows its owner, so that an unlock by a thread that
// does not hold it can be ignored instead of corrupting the mutex.
struct OSMutex::Handle
{
    std::recursive_mutex mutex;
    // Atomic because unlock reads it from threads that may not hold the mutex.
    std::atomic<std::thread::id> owner{};
    int depth = 0;   // touched only by the owner
};

OSMutex::OSMutex() : m_handle(nullptr), m_marker(0)
{
    // With nothrow allocation, a failure leaves marker 0 and lets create() try again.
    m_handle = new (std::nothrow) Handle;
    if (m_handle != nullptr)
        m_marker = kCreatedMarker;
}

OSMutex::~OSMutex()
{
    close();
}

int OSMutex::create()
{
    if (m_marker == kCreatedMarker)
        return -1;
    Handle* handle = new (std::nothrow) Handle;
    if (handle == nullptr)
        return -3;
    // The old handle, if any, is released before the new one is stored; after close() it is
    // already null.
    delete m_handle;
    m_handle = handle;
    m_marker = kCreatedMarker;
    return 0;
}

bool OSMutex::isCreated() const
{
    return m_marker == kCreatedMarker;
}

int OSMutex::lock()
{
    if (!isCreated())
        return -2;
    m_handle->mutex.lock();
    m_handle->owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    ++m_handle->depth;
    // Checked again because the mutex may have been closed while this thread was waiting.
    return isCreated() ? 0 : -2;
}

int OSMutex::tryLock()
{
    if (!isCreated())
        return -2;
    if (!m_handle->mutex.try_lock())
        return -1;
    m_handle->owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
    ++m_handle->depth;
    return 0;
}

int OSMutex::unlock()
{
    if (!isCreated())
        return -2;
    if (m_handle->owner.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return 0;   // not held by this thread: ignored
    // Locking twice gives depth 2; the first unlock leaves the owner in place, and the second
    // clears it before the real unlock, so the next owner's id is not overwritten.
    if (--m_handle->depth == 0)
        m_handle->owner.store(std::thread::id(), std::memory_order_relaxed);
    m_handle->mutex.unlock();
    return 0;
}

void OSMutex::close()
{
    delete m_handle;
    m_handle = nullptr;
    m_marker = 0;
}

std::uint32_t OSMutex::marker() const
{
    return m_marker;
}

// The OSMutex constructor already creates, so this create normally returns -1 and only matters
// when that allocation failed.
KVMutex::KVMutex() : m_impl(new OSMutex)
{
    m_impl->create();
}

KVMutex::~KVMutex()
{
    m_impl->close();
    delete m_impl;
    m_impl = nullptr;
}

int KVMutex::init()
{
    return m_impl->create();
}

int KVMutex::lock(const char* file, int line)
{
    if (m_impl == nullptr || !m_impl->isCreated())
        raiseNotCreated(file, line);
    m_impl->lock();
    return 0;
}

int KVMutex::unlock(const char* file, int line)
{
    if (m_impl == nullptr || !m_impl->isCreated())
        raiseNotCreated(file, line);
    m_impl->unlock();
    return 0;
}

bool KVMutex::tryLock(const char* file, int line)
{
    if (m_impl == nullptr || !m_impl->isCreated())
        raiseNotCreated(file, line);
    return m_impl->tryLock() == 0;
}

void KVMutex::raiseNotCreated(const char* file, int line) const
{
    char text[256] = {};
    // A null m_impl is reported as Key=0.
    std::snprintf(text, sizeof text,
                  "Mutex(0x%" PRIxPTR ") not initialized(Key=%x),lock at line %d of %s ",
                  reinterpret_cast<std::uintptr_t>(this),
                  static_cast<unsigned>(m_impl != nullptr ? m_impl->marker() : 0u), line,
                  file != nullptr ? file : "");
    throw std::runtime_error(text);
}

KVMutexGuard::KVMutexGuard(KVMutex& mutex, const char* file, int line) : m_mutex(nullptr)
{
    mutex.lock(file, line);
    // Set only after lock returned; if lock throws, the constructor throws and no destructor
    // unlocks.
    m_mutex = &mutex;
}

KVMutexGuard::~KVMutexGuard()
{
    try {
        m_mutex->unlock(KV_SOURCE_FILE, __LINE__);
    } catch (...) {
        // The mutex was closed while held; nothing is left to release.
    }
}
