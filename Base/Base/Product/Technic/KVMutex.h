#pragma once
// Mutexes of the base library.
//
// OSMutex   - a recursive, owner-bound mutex of the platform with a validity
//             marker (0x55aa55aa while the mutex exists).
// KVMutex   - the mutex that classes hold as a member; every lock and unlock
//             carries the caller's source file and line, which appear in the
//             error raised when the mutex is unusable.
// KVMutexGuard - locks a KVMutex for the length of a scope.
//
// Typical use:
//     KVMUTEX_GUARD(guard, m_mutex);          // file and line filled in
//     KVMutexGuard guard(m_mutex, KV_SOURCE_FILE, __LINE__);   // the same
//     m_mutex.lock(KV_SOURCE_FILE, __LINE__); ... m_mutex.unlock(KV_SOURCE_FILE, __LINE__);

#include <cstdint>

// The caller's source file name without its directories.
#ifndef KV_SOURCE_FILE
#if defined(__FILE_NAME__)
#define KV_SOURCE_FILE __FILE_NAME__
#else
#define KV_SOURCE_FILE __FILE__
#endif
#endif

class OSMutex
{
public:
    // Value of `marker` while the mutex exists.
    static constexpr std::uint32_t kCreatedMarker = 0x55aa55aa;

    // Creates the mutex (not owned by anyone); marker 0x55aa55aa on success.
    OSMutex();
    ~OSMutex();
    OSMutex(const OSMutex&) = delete;
    OSMutex& operator=(const OSMutex&) = delete;

    // -1 when already created, -3 when creation failed (marker unchanged),
    // 0 when created now.
    int create();
    bool isCreated() const;
    // Waits without a time limit. -2 when the mutex is not created (also when
    // it was closed while this thread waited), else 0. Recursive for the
    // owner thread.
    int lock();
    // Takes the mutex when that is possible without waiting: 0 taken, -1 held
    // by another thread, -2 not created.
    int tryLock();
    // -2 when not created, else 0. An unlock by a thread that does not hold
    // the mutex is ignored.
    int unlock();
    // Destroys the mutex; marker 0 afterwards in every case.
    void close();

    std::uint32_t marker() const;

private:
    struct Handle;
    Handle* m_handle;
    std::uint32_t m_marker;
};

class KVMutex
{
public:
    // Creates the platform mutex.
    KVMutex();
    ~KVMutex();
    KVMutex(const KVMutex&) = delete;
    KVMutex& operator=(const KVMutex&) = delete;

    // 0 created now, -1 already created, -3 creation failed. Owners may call
    // it once more after construction; no effect on a working mutex.
    int init();

    // Always 0 when they return. A mutex that is not created raises
    // std::runtime_error "Mutex(0x<address>) not initialized(Key=<marker>),lock
    // at line <line> of <file> " (the same text for lock and unlock).
    int lock(const char* file, int line);
    int unlock(const char* file, int line);
    // Takes the mutex when that is possible without waiting; raises like lock.
    bool tryLock(const char* file, int line);

    // The same with this header's own file name and line. These also make
    // KVMutex usable with std::lock_guard / std::unique_lock.
    int lock() { return lock("KVMutex.h", __LINE__); }
    int unlock() { return unlock("KVMutex.h", __LINE__); }

    // The underlying mutex record (diagnostics and tests).
    OSMutex* osMutex() const { return m_impl; }

private:
    [[noreturn]] void raiseNotCreated(const char* file, int line) const;

    OSMutex* m_impl;
};

class KVMutexGuard
{
public:
    // Locks `mutex` with the caller's file and line; unlocks it when the scope
    // ends, also when an exception leaves the scope.
    KVMutexGuard(KVMutex& mutex, const char* file, int line);
    ~KVMutexGuard();
    KVMutexGuard(const KVMutexGuard&) = delete;
    KVMutexGuard& operator=(const KVMutexGuard&) = delete;

private:
    KVMutex* m_mutex;
};

// Declares a KVMutexGuard named `name` on `mutex` with the current file and line.
#define KVMUTEX_GUARD(name, mutex) KVMutexGuard name((mutex), KV_SOURCE_FILE, __LINE__)
