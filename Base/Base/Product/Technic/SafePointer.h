#pragma once
// Reference-counted smart pointers with a process-wide registry of live
// targets.
//
// A target is created with new and handed at once to one SafePointer<T>
// (count 1); every further owner copies, converts or assigns that smart
// pointer, and the last one to let go deletes the target (as the type that
// was handed to the constructor from a raw pointer). Counting is thread-safe:
// smart pointers to one target may be copied and released on many threads.
// One smart-pointer object must not be changed by two threads at once.
//
// Misuse is reported: "SafePointer Report:" followed directly by the display
// name of the type ("class BaseDomain"), one blank and the message is written
// to standard output and raised as KVRuntimeError:
//   "Construct from NULL original pointer"  raw constructor given null
//   "Construct from NULL <T>pointer"        copy of an empty smart pointer
//   "Construct from NULL <U>pointer"        conversion of an empty smart pointer
//   "Assigned NULL <T>pointer"              assignment from an empty one
//   "Use NULL pointer ->", "Use NULL pointer *"
//   "Already destructed 1" / "Already destructed 3"  sharing without a slot /
//                                           with the count already at 0
// A smart pointer that the count does not include (a stale one) raises
// KVRuntimeError "not valid pointer in inc_reference " when shared and "not
// valid pointer in dec_reference" when released (a destructor prints the
// text instead of raising it). Destructors never throw.
//
// Moving a smart pointer is not a copy: it never reports, and the source is
// empty afterwards (so containers of smart pointers, empty ones included, can
// grow safely).
//
// The display name comes from SafePointerTypeName<T>, which may be
// specialised; by default it is "class " and the type's name as the compiler
// spells it (also for incomplete types).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "KVRuntimeError.h"

namespace kv_detail
{
// The compiler's spelling of T, taken from the signature of this function.
template <class T>
std::string_view typeNameOf()
{
    std::string_view s = __PRETTY_FUNCTION__;
    std::size_t begin = s.find("T = ");
    if (begin == std::string_view::npos)
        return "?";
    begin += 4;
    std::size_t end = s.find(';', begin);
    if (end == std::string_view::npos)
        end = s.rfind(']');
    if (end == std::string_view::npos || end < begin)
        return "?";
    return s.substr(begin, end - begin);
}
} // namespace kv_detail

template <class T>
struct SafePointerTypeName
{
    // "class " and the type's name, e.g. "class function_obj_base<int>".
    static const std::string& displayName()
    {
        static const std::string name = "class " + std::string(kv_detail::typeNameOf<T>());
        return name;
    }
};

using SafePointerDeleter = void (*)(void*);

// One entry of the registry: the count and deleter of one target. Slots are
// kept for reuse and never freed, so a stale smart pointer can still look at
// its old slot safely. `generation` changes whenever the slot is taken or
// freed; a smart pointer carries the generation of its registration.
struct SafePointerSlot
{
    std::atomic<std::int32_t> count{0};
    std::atomic<std::uint32_t> generation{0};
    std::uint32_t index = 0;                 // position in the registry
    void* target = nullptr;                  // the registered object; null when free
    SafePointerDeleter deleter = nullptr;    // deletes `target` as its real type
    bool inUse = false;                      // guarded by the registry

    // count - 1; returns the new count, or -1 (count unchanged) when the
    // count was already 0.
    int release();
    // When the count is 0: returns 0 and leaves it. Otherwise count + 1 and
    // returns the new count.
    int addRef();
    int useCount() const { return count.load(std::memory_order_acquire); }
};

class SafePointerRegistry
{
public:
    // The one registry, created on first use and never destroyed.
    static SafePointerRegistry& instance();

    // Registers a target with count 1; returns its slot and stores the
    // slot's current generation in `generation`.
    SafePointerSlot* registerPointer(void* target, SafePointerDeleter deleter,
                                     std::uint32_t& generation);
    // Frees a slot. Raises KVRuntimeError "double free poniter(0x%08x)"
    // (the slot's target address) when the slot is not in use.
    void unregisterPointer(SafePointerSlot* slot);

    // Number of targets registered now (for diagnostics and leak tests).
    std::size_t liveCount() const;
    // Number of slots made so far.
    std::size_t slotCount() const;

    SafePointerRegistry(const SafePointerRegistry&) = delete;
    SafePointerRegistry& operator=(const SafePointerRegistry&) = delete;

private:
    SafePointerRegistry();
    ~SafePointerRegistry();
    struct Impl;
    Impl* m_impl;
};

using SafePointerNameFn = const std::string& (*)();

namespace kv_detail
{
// Prints "SafePointer Report:<display name> <message>" and raises it.
[[noreturn]] void safePointerReport(SafePointerNameFn name, const char* message);
// Adds one share to the slot (the work of inc_reference).
void safePointerIncRef(SafePointerSlot* slot, std::uint32_t generation,
                       SafePointerNameFn name);
// Takes one share away; deletes the target and frees the slot at 0.
// Raises "not valid pointer in dec_reference" for a stale smart pointer.
void safePointerDecRef(SafePointerSlot* slot, std::uint32_t generation);
// The same, never raising: errors are printed to standard output.
void safePointerDecRefNoThrow(SafePointerSlot* slot, std::uint32_t generation) noexcept;

template <class Y>
void deleteAs(void* p)
{
    delete static_cast<Y*>(p);
}

template <class Y>
void* untyped(Y* p)
{
    return const_cast<void*>(static_cast<const volatile void*>(p));
}
} // namespace kv_detail

class BaseSafePointer
{
public:
    virtual ~BaseSafePointer() = default;
};

template <class T>
class SafePointer : public BaseSafePointer
{
public:
    using element_type = T;

    // An empty smart pointer; the registry is not touched.
    SafePointer() noexcept = default;

    // Takes ownership of an object just created with new (count 1). Null is
    // reported ("Construct from NULL original pointer").
    explicit SafePointer(T* p) : m_pointer(p)
    {
        if (p == nullptr)
            report("Construct from NULL original pointer");
        m_slot = SafePointerRegistry::instance().registerPointer(
            kv_detail::untyped(p), &kv_detail::deleteAs<T>, m_generation);
    }

    // The same for an object of a derived type, which the last release
    // deletes as that derived type.
    template <class Y, std::enable_if_t<!std::is_same_v<Y, T> && std::is_convertible_v<Y*, T*>, int> = 0>
    explicit SafePointer(Y* p) : m_pointer(p)
    {
        if (p == nullptr)
            report("Construct from NULL original pointer");
        m_slot = SafePointerRegistry::instance().registerPointer(
            kv_detail::untyped(p), &kv_detail::deleteAs<Y>, m_generation);
    }

    SafePointer(const SafePointer& other)
    {
        if (other.m_pointer == nullptr)
            report("Construct from NULL <T>pointer");
        other.inc_reference();
        m_pointer = other.m_pointer;
        m_slot = other.m_slot;
        m_generation = other.m_generation;
    }

    // Shares the target of a smart pointer to a derived type.
    template <class U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>, int> = 0>
    SafePointer(const SafePointer<U>& other)
    {
        if (other.m_pointer == nullptr)
            report("Construct from NULL <U>pointer");
        other.inc_reference();
        m_pointer = other.m_pointer;
        m_slot = other.m_slot;
        m_generation = other.m_generation;
    }

    SafePointer(SafePointer&& other) noexcept
        : m_pointer(other.m_pointer), m_slot(other.m_slot), m_generation(other.m_generation)
    {
        other.clearFields();
    }

    template <class U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>, int> = 0>
    SafePointer(SafePointer<U>&& other) noexcept
        : m_pointer(other.m_pointer), m_slot(other.m_slot), m_generation(other.m_generation)
    {
        other.clearFields();
    }

    ~SafePointer() override
    {
        if (m_pointer != nullptr)
            kv_detail::safePointerDecRefNoThrow(m_slot, m_generation);
    }

    // Lets go of the old target and shares the source's. Assignment to itself
    // changes nothing; an empty source is reported ("Assigned NULL <T>pointer").
    // A source that cannot be shared (a stale one) raises after this smart
    // pointer has let go of its old target, leaving it empty.
    //
    // The source may live inside the old target (p = p->next), so its share is
    // taken and its fields read before the old target is let go of.
    SafePointer& operator=(const SafePointer& other)
    {
        if (this == &other)
            return *this;
        if (other.m_pointer == nullptr)
            report("Assigned NULL <T>pointer");
        try {
            other.inc_reference();
        } catch (...) {
            dec_reference();
            throw;
        }
        T* const pointer = other.m_pointer;
        SafePointerSlot* const slot = other.m_slot;
        const std::uint32_t generation = other.m_generation;
        try {
            dec_reference();
        } catch (...) {
            // This smart pointer is stale: keep it as it was and give the
            // source's target its share back.
            kv_detail::safePointerDecRefNoThrow(slot, generation);
            throw;
        }
        m_pointer = pointer;
        m_slot = slot;
        m_generation = generation;
        return *this;
    }

    SafePointer& operator=(SafePointer&& other) noexcept
    {
        if (this != &other) {
            // Take the source over first: it may live inside the old target.
            T* const pointer = other.m_pointer;
            SafePointerSlot* const slot = other.m_slot;
            const std::uint32_t generation = other.m_generation;
            other.clearFields();
            reset();
            m_pointer = pointer;
            m_slot = slot;
            m_generation = generation;
        }
        return *this;
    }

    T* operator->() const
    {
        if (m_pointer == nullptr)
            report("Use NULL pointer ->");
        return m_pointer;
    }

    T& operator*() const
    {
        if (m_pointer == nullptr)
            report("Use NULL pointer *");
        return *m_pointer;
    }

    // The target, or null; never reports.
    T* get() const noexcept { return m_pointer; }
    explicit operator bool() const noexcept { return m_pointer != nullptr; }
    bool isNull() const noexcept { return m_pointer == nullptr; }

    // Lets go of the target (if any); empty afterwards. Never raises.
    void reset() noexcept
    {
        if (m_pointer != nullptr)
            kv_detail::safePointerDecRefNoThrow(m_slot, m_generation);
        clearFields();
    }

    // How many smart pointers hold the target (0 when empty).
    int useCount() const noexcept { return m_pointer != nullptr ? m_slot->useCount() : 0; }

    void swap(SafePointer& other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_slot, other.m_slot);
        std::swap(m_generation, other.m_generation);
    }

    template <class U>
    bool operator==(const SafePointer<U>& other) const noexcept { return m_pointer == other.get(); }
    bool operator==(std::nullptr_t) const noexcept { return m_pointer == nullptr; }

    // Adds this smart pointer's share to the count of its target.
    void inc_reference() const
    {
        kv_detail::safePointerIncRef(m_slot, m_generation, &SafePointerTypeName<T>::displayName);
    }

    // Takes this smart pointer's share away; deletes the target when the count
    // reaches 0. Empty afterwards (an empty one lets go of nothing). Raises
    // "not valid pointer in dec_reference" for a stale smart pointer.
    void dec_reference()
    {
        if (m_pointer == nullptr)
            return;
        kv_detail::safePointerDecRef(m_slot, m_generation);
        m_pointer = nullptr;
    }

    // Prints the report text of this type and raises it as KVRuntimeError.
    [[noreturn]] static void report(const char* message)
    {
        kv_detail::safePointerReport(&SafePointerTypeName<T>::displayName, message);
    }

    // The registry slot of the target (null in a default-constructed one).
    SafePointerSlot* slot() const noexcept { return m_slot; }

private:
    template <class U>
    friend class SafePointer;
    template <class U, class V>
    friend SafePointer<U> staticPointerCast(const SafePointer<V>& from);
    template <class U, class V>
    friend SafePointer<U> dynamicPointerCast(const SafePointer<V>& from);

    // Shares `from`'s target under another static type.
    template <class V>
    SafePointer(const SafePointer<V>& from, T* pointer)
    {
        from.inc_reference();
        m_pointer = pointer;
        m_slot = from.m_slot;
        m_generation = from.m_generation;
    }

    void clearFields() noexcept
    {
        m_pointer = nullptr;
        m_slot = nullptr;
        m_generation = 0;
    }

    T* m_pointer = nullptr;
    SafePointerSlot* m_slot = nullptr;
    std::uint32_t m_generation = 0;
};

// Shares the target of `from` as a U (static_cast); empty when `from` is.
template <class U, class V>
SafePointer<U> staticPointerCast(const SafePointer<V>& from)
{
    if (from.m_pointer == nullptr)
        return SafePointer<U>();
    return SafePointer<U>(from, static_cast<U*>(from.m_pointer));
}

// Shares the target of `from` as a U when it is one (dynamic_cast); empty
// otherwise.
template <class U, class V>
SafePointer<U> dynamicPointerCast(const SafePointer<V>& from)
{
    U* p = dynamic_cast<U*>(from.m_pointer);
    if (p == nullptr)
        return SafePointer<U>();
    return SafePointer<U>(from, p);
}
