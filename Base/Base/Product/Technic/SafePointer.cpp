#include "SafePointer.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <vector>

int SafePointerSlot::release()
{
    std::int32_t current = count.load(std::memory_order_relaxed);
    do {
        if (current <= 0)
            return -1;
    } while (!count.compare_exchange_weak(current, current - 1, std::memory_order_acq_rel,
                                          std::memory_order_relaxed));
    return current - 1;
}

int SafePointerSlot::addRef()
{
    std::int32_t current = count.load(std::memory_order_relaxed);
    do {
        if (current <= 0)
            return 0;
    } while (!count.compare_exchange_weak(current, current + 1, std::memory_order_acq_rel,
                                          std::memory_order_relaxed));
    return current + 1;
}

struct SafePointerRegistry::Impl
{
    mutable std::mutex mutex;
    std::vector<SafePointerSlot*> slots;     // never shrinks; slots are never freed
    std::vector<std::uint32_t> freeSlots;    // most recently freed last
    std::size_t live = 0;
};

SafePointerRegistry::SafePointerRegistry() : m_impl(new Impl) {}

SafePointerRegistry::~SafePointerRegistry()
{
    delete m_impl;
}

SafePointerRegistry& SafePointerRegistry::instance()
{
    // Never destroyed: smart pointers held by objects of static storage
    // duration may still let go of their targets during exit.
    static SafePointerRegistry* const registry = new SafePointerRegistry;
    return *registry;
}

SafePointerSlot* SafePointerRegistry::registerPointer(void* target, SafePointerDeleter deleter,
                                                      std::uint32_t& generation)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    SafePointerSlot* slot;
    if (!m_impl->freeSlots.empty()) {
        slot = m_impl->slots[m_impl->freeSlots.back()];
        m_impl->freeSlots.pop_back();
    } else {
        slot = new SafePointerSlot;
        slot->index = static_cast<std::uint32_t>(m_impl->slots.size());
        try {
            m_impl->slots.push_back(slot);
            // Room for every slot in the free list, so that unregistration
            // never allocates.
            std::vector<std::uint32_t>& freeSlots = m_impl->freeSlots;
            if (freeSlots.capacity() < m_impl->slots.size())
                freeSlots.reserve(std::max<std::size_t>(m_impl->slots.size(), 2 * freeSlots.capacity()));
        } catch (...) {
            if (!m_impl->slots.empty() && m_impl->slots.back() == slot)
                m_impl->slots.pop_back();
            delete slot;
            throw;
        }
    }
    slot->inUse = true;
    slot->target = target;
    slot->deleter = deleter;
    generation = slot->generation.fetch_add(1, std::memory_order_acq_rel) + 1;
    slot->count.store(1, std::memory_order_release);
    ++m_impl->live;
    return slot;
}

void SafePointerRegistry::unregisterPointer(SafePointerSlot* slot)
{
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    if (!slot->inUse) {
        char text[128] = {};
        std::snprintf(text, sizeof text, "double free poniter(0x%08" PRIxPTR ")",
                      reinterpret_cast<std::uintptr_t>(slot->target));
        lock.unlock();
        throw KVRuntimeError(text);
    }
    slot->inUse = false;
    slot->target = nullptr;
    slot->deleter = nullptr;
    slot->generation.fetch_add(1, std::memory_order_acq_rel);
    m_impl->freeSlots.push_back(slot->index);
    --m_impl->live;
}

std::size_t SafePointerRegistry::liveCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->live;
}

std::size_t SafePointerRegistry::slotCount() const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->slots.size();
}

namespace kv_detail
{

namespace
{
// Takes one share away from a slot whose count includes it; the last share
// deletes the target and frees the slot. False (nothing changed) when the
// count was already 0.
bool releaseShare(SafePointerSlot* slot)
{
    const int remaining = slot->release();
    if (remaining < 0)
        return false;
    if (remaining > 0)
        return true;
    // The last share: nobody else can reach target and deleter now.
    void* target = slot->target;
    SafePointerDeleter deleter = slot->deleter;
    try {
        deleter(target);
    } catch (...) {
        SafePointerRegistry::instance().unregisterPointer(slot);
        throw;
    }
    SafePointerRegistry::instance().unregisterPointer(slot);
    return true;
}
} // namespace

void safePointerReport(SafePointerNameFn name, const char* message)
{
    std::string text = "SafePointer Report:";
    text += name();
    text += ' ';
    text += message;
    std::printf("%s\n", text.c_str());
    throw KVRuntimeError(text);
}

void safePointerIncRef(SafePointerSlot* slot, std::uint32_t generation, SafePointerNameFn name)
{
    if (slot == nullptr)
        safePointerReport(name, "Already destructed 1");
    if (slot->generation.load(std::memory_order_acquire) != generation)
        throw KVRuntimeError("not valid pointer in inc_reference ");
    if (slot->addRef() == 0)
        safePointerReport(name, "Already destructed 3");
    // The slot may have been freed and taken by another target between the
    // test and the count: give that target its share back. Its owners may
    // have let go in the meantime, so this can be the last share.
    if (slot->generation.load(std::memory_order_acquire) != generation) {
        try {
            releaseShare(slot);
        } catch (const std::exception&) {
            // The target's destructor failed; the stale use is what is reported.
        }
        throw KVRuntimeError("not valid pointer in inc_reference ");
    }
}

void safePointerDecRef(SafePointerSlot* slot, std::uint32_t generation)
{
    if (slot == nullptr || slot->generation.load(std::memory_order_acquire) != generation)
        throw KVRuntimeError("not valid pointer in dec_reference");
    if (!releaseShare(slot))
        throw KVRuntimeError("not valid pointer in dec_reference");
}

void safePointerDecRefNoThrow(SafePointerSlot* slot, std::uint32_t generation) noexcept
{
    try {
        safePointerDecRef(slot, generation);
    } catch (const std::exception& e) {
        std::printf("%s\n", e.what());
    } catch (...) {
        std::printf("%s\n", "unknown exception while releasing a SafePointer");
    }
}

} // namespace kv_detail
