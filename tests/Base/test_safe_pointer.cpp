/*
 * Tests SafePointer, a reference-counted pointer whose targets are registered in slots of the
 * shared SafePointerRegistry, along with KVRuntimeError and the type display names. Misuse of an
 * empty pointer gives a report that capture sees twice, as the thrown message and as a printed
 * line. A stale pointer, copied bytewise past the count, raises without printing, but in its
 * destructor it prints instead. The fixture checks after each test that the registry's live count
 * is back to its starting value and that no SpTracked remains, so every test must release what it
 * registers.
 */
#include "SafePointer.h"
#include "StdoutCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Targets of the tests. They live in the global namespace so that their
// display names read "class <name>".
struct SpTracked
{
    // The counters are atomic because several tests create and delete targets on many threads; the
    // fixture resets them before each test.
    explicit SpTracked(int v = 0) : value(v) { ++alive; }
    virtual ~SpTracked() { --alive; ++destroyed; }
    int value;
    static std::atomic<int> alive;
    static std::atomic<int> destroyed;
};
std::atomic<int> SpTracked::alive{0};
std::atomic<int> SpTracked::destroyed{0};

struct SpDerived : SpTracked
{
    SpDerived() : SpTracked(7) {}
};

// No virtual destructor: deleted as the type handed to the constructor.
struct SpPlain
{
    // Each class counts its own destructor calls, so a test can see whether both ran.
    ~SpPlain() { ++destroyed; }
    static int destroyed;
};
int SpPlain::destroyed = 0;
struct SpPlainDerived : SpPlain
{
    ~SpPlainDerived() { ++destroyed; }
    std::string payload = std::string(100, 'x');   // leaks under ASan if deleted as the base
    static int destroyed;
};
int SpPlainDerived::destroyed = 0;

// A second base at a nonzero offset: conversion changes the address.
struct SpOther
{
    virtual ~SpOther() = default;
    int other = 5;
};
// Converting an SpMulti pointer to SpTracked changes the address, yet the count must still be
// found through the adjusted pointer.
struct SpMulti : SpOther, SpTracked
{
};

template <class X>
struct SpBox
{
    virtual ~SpBox() = default;
};

struct SpIncomplete;

// Holders of a smart pointer to a type that is not yet complete can be copied
// and destroyed; only the constructor from a raw pointer needs the full type.
struct SpIncompleteHolder
{
    SafePointer<SpIncomplete> pointer;
};
// Runs while SpIncomplete is only declared: holder, copy and assigned share one target, so the
// count read here is 3.
static int copyAndDropWhileIncomplete(const SpIncompleteHolder& holder)
{
    SpIncompleteHolder copy(holder);
    SpIncompleteHolder assigned;
    assigned = copy;
    return assigned.pointer.useCount();
}
struct SpIncomplete
{
    virtual ~SpIncomplete() { ++destroyed; }
    static int destroyed;
};
int SpIncomplete::destroyed = 0;

namespace
{
struct Outcome
{
    // printed holds stdout during the action, what holds the message of a caught KVRuntimeError,
    // and threw tells whether one was caught.
    std::string printed;
    std::string what;
    bool threw = false;
};

Outcome capture(const std::function<void()>& action)
{
    Outcome outcome;
    // Capture starts before the action and is read after the catch, so text printed just before a
    // throw is kept; other exception types are not caught here.
    StdoutCapture output;
    try {
        action();
    } catch (const KVRuntimeError& e) {
        outcome.threw = true;
        outcome.what = e.what();
    }
    outcome.printed = output.take();
    return outcome;
}

void expectReport(const Outcome& outcome, const std::string& text)
{
    EXPECT_TRUE(outcome.threw);
    EXPECT_EQ(outcome.what, text);
    // A report is both thrown and printed, and the printed copy ends in a newline.
    EXPECT_EQ(outcome.printed, text + "\n");
}

class SafePointerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SpTracked::alive = 0;
        SpTracked::destroyed = 0;
        // All tests share one registry instance, so each test is judged by its change to the live
        // count, not by the absolute value.
        liveBefore = SafePointerRegistry::instance().liveCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(SafePointerRegistry::instance().liveCount(), liveBefore);
        EXPECT_EQ(SpTracked::alive, 0);
    }
    std::size_t liveBefore = 0;
};
} // namespace

TEST(KVRuntimeErrorTest, CarriesItsMessage)
{
    EXPECT_STREQ(KVRuntimeError("abc").what(), "abc");
    EXPECT_STREQ(KVRuntimeError(std::string("def")).what(), "def");
    // A null char pointer gives an empty message.
    EXPECT_STREQ(KVRuntimeError(static_cast<const char*>(nullptr)).what(), "");
    KVRuntimeError original("copied");
    KVRuntimeError copy(original);
    EXPECT_STREQ(copy.what(), "copied");
    try {
        throw KVRuntimeError("as std::exception");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "as std::exception");
    }
}

TEST(SafePointerNameTest, DisplayNameIsClassAndTypeName)
{
    EXPECT_EQ(SafePointerTypeName<SpTracked>::displayName(), "class SpTracked");
    // A display name is the word class, a space and the type as written, template arguments
    // included.
    EXPECT_EQ(SafePointerTypeName<SpBox<int>>::displayName(), "class SpBox<int>");
    // Known while the type is still incomplete.
    EXPECT_EQ(SafePointerTypeName<SpIncomplete>::displayName(), "class SpIncomplete");
}

TEST_F(SafePointerTest, WorksWithTypesDeclaredLater)
{
    SpIncomplete::destroyed = 0;
    {
        SpIncompleteHolder holder{SafePointer<SpIncomplete>(new SpIncomplete)};
        // After the helper returns, only holder's share is left; the single deletion comes at the
        // end of the scope.
        EXPECT_EQ(copyAndDropWhileIncomplete(holder), 3);
        EXPECT_EQ(holder.pointer.useCount(), 1);
    }
    EXPECT_EQ(SpIncomplete::destroyed, 1);
}

TEST_F(SafePointerTest, ComparesByTarget)
{
    SafePointer<SpDerived> a(new SpDerived);
    SafePointer<SpTracked> b(a);
    SafePointer<SpTracked> c(new SpTracked);
    SafePointer<SpTracked> empty;
    // Equality compares targets across pointer types and in both orders; an empty pointer equals
    // nullptr.
    EXPECT_TRUE(b == a);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(b == c);
    EXPECT_TRUE(b != c);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(nullptr == empty);
    EXPECT_FALSE(a == nullptr);
}

TEST_F(SafePointerTest, ReportsOfEmptyPointers)
{
    struct Case
    {
        const char* name;
        std::function<void()> action;
        const char* text;
    };
    // Each report names the pointer's own type, so a null SpDerived raw pointer given to
    // SafePointer<SpTracked> reports SpTracked. Copies say <T> and conversions say <U>.
    const Case cases[] = {
        {"null raw pointer", [] { SafePointer<SpTracked> p(static_cast<SpTracked*>(nullptr)); },
         "SafePointer Report:class SpTracked Construct from NULL original pointer"},
        {"null raw pointer of a template type",
         [] { SafePointer<SpBox<int>> p(static_cast<SpBox<int>*>(nullptr)); },
         "SafePointer Report:class SpBox<int> Construct from NULL original pointer"},
        {"null raw pointer of a derived type",
         [] { SafePointer<SpTracked> p(static_cast<SpDerived*>(nullptr)); },
         "SafePointer Report:class SpTracked Construct from NULL original pointer"},
        {"copy of an empty pointer",
         [] {
             SafePointer<SpTracked> empty;
             SafePointer<SpTracked> copy(empty);
         },
         "SafePointer Report:class SpTracked Construct from NULL <T>pointer"},
        {"conversion of an empty pointer",
         [] {
             SafePointer<SpDerived> empty;
             SafePointer<SpTracked> converted(empty);
         },
         "SafePointer Report:class SpTracked Construct from NULL <U>pointer"},
        {"assignment from an empty pointer to an empty one",
         [] {
             SafePointer<SpTracked> a;
             SafePointer<SpTracked> b;
             a = b;
         },
         "SafePointer Report:class SpTracked Assigned NULL <T>pointer"},
        {"-> on an empty pointer",
         [] {
             SafePointer<SpTracked> empty;
             (void)empty->value;
         },
         "SafePointer Report:class SpTracked Use NULL pointer ->"},
        {"* on an empty pointer",
         [] {
             SafePointer<SpTracked> empty;
             (void)*empty;
         },
         "SafePointer Report:class SpTracked Use NULL pointer *"},
        {"sharing from a pointer that never had a slot",
         [] {
             SafePointer<SpTracked> empty;
             empty.inc_reference();
         },
         "SafePointer Report:class SpTracked Already destructed 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectReport(capture(c.action), c.text);
    }
}

TEST_F(SafePointerTest, NullRawPointerStaysTheCallers)
{
    // The failed constructor registers nothing.
    const std::size_t before = SafePointerRegistry::instance().liveCount();
    // capture swallows the report; the unchanged live count shows that a failed construction
    // registers nothing.
    capture([] { SafePointer<SpTracked> p(static_cast<SpTracked*>(nullptr)); });
    EXPECT_EQ(SafePointerRegistry::instance().liveCount(), before);
}

TEST_F(SafePointerTest, DefaultPointerIsEmptyAndHarmless)
{
    {
        SafePointer<SpTracked> empty;
        EXPECT_EQ(empty.get(), nullptr);
        EXPECT_FALSE(empty);
        EXPECT_EQ(empty.useCount(), 0);
        SafePointer<SpTracked>& same = empty;
        // Self-assignment is exempt from the report that assigning an empty pointer raises.
        empty = same;   // assignment to itself changes nothing, no report
        EXPECT_EQ(empty.get(), nullptr);
    }
    SafePointer<SpTracked> target;
    SafePointer<SpTracked> source(new SpTracked(3));
    // A counted source assigned into an empty target raises no report, and the two then share the
    // target with a count of 2.
    target = source;
    EXPECT_EQ(target.get(), source.get());
    EXPECT_EQ(source.useCount(), 2);
    EXPECT_EQ(target->value, 3);
    EXPECT_EQ((*target).value, 3);
}

TEST_F(SafePointerTest, FailedAssignmentLeavesBothSidesAlone)
{
    SafePointer<SpTracked> holder(new SpTracked(1));
    SafePointer<SpTracked> empty;
    // The raise leaves holder with its target, a count of 1 and the target alive.
    Outcome outcome = capture([&] { holder = empty; });
    EXPECT_TRUE(outcome.threw);
    ASSERT_NE(holder.get(), nullptr);
    EXPECT_EQ(holder.useCount(), 1);
    EXPECT_EQ(SpTracked::alive, 1);
}

TEST_F(SafePointerTest, LastReleaseDeletesOnceAndOnlyItsTarget)
{
    SafePointer<SpTracked> other(new SpTracked(2));
    {
        SafePointer<SpTracked> a(new SpTracked(1));
        SafePointer<SpTracked> b(a);
        SafePointer<SpTracked> c;
        c = b;
        // a constructs, b copies and c assigns, so the count is 3, and two SpTracked are alive,
        // counting other's.
        EXPECT_EQ(a.useCount(), 3);
        EXPECT_EQ(SpTracked::alive, 2);
        // Dropping a's share leaves 2 and deletes nothing; the deletion comes when b and c leave
        // the scope.
        a.reset();
        EXPECT_EQ(b.useCount(), 2);
        EXPECT_EQ(SpTracked::destroyed, 0);
    }
    EXPECT_EQ(SpTracked::destroyed, 1);
    EXPECT_EQ(other.useCount(), 1);
    EXPECT_EQ(other->value, 2);
}

TEST_F(SafePointerTest, AssignmentReleasesTheOldTarget)
{
    SafePointer<SpTracked> a(new SpTracked(1));
    SafePointer<SpTracked> b(new SpTracked(2));
    // a's old target loses its only share and is deleted; assigning the same target again leaves
    // b's count at 2.
    a = b;
    EXPECT_EQ(SpTracked::destroyed, 1);
    EXPECT_EQ(a->value, 2);
    EXPECT_EQ(b.useCount(), 2);
    a = b;   // the same target again: count stays
    EXPECT_EQ(b.useCount(), 2);
}

TEST_F(SafePointerTest, ConversionToBaseSharesTheTarget)
{
    SafePointer<SpDerived> derived(new SpDerived);
    SafePointer<SpTracked> base(derived);
    EXPECT_EQ(base.get(), derived.get());
    EXPECT_EQ(derived.useCount(), 2);
    // base alone keeps the SpDerived alive, whose constructor set value to 7.
    derived.reset();
    EXPECT_EQ(SpTracked::alive, 1);
    EXPECT_EQ(base->value, 7);
}

TEST_F(SafePointerTest, ConversionAcrossAnOffsetKeepsCountingRight)
{
    SafePointer<SpMulti> multi(new SpMulti);
    SafePointer<SpTracked> tracked(multi);
    SafePointer<SpOther> other(multi);
    // The converted pointer holds the adjusted SpTracked address, yet all three pointers count on
    // one slot, giving 3.
    EXPECT_EQ(static_cast<SpTracked*>(multi.get()), tracked.get());
    EXPECT_EQ(multi.useCount(), 3);
    multi.reset();
    other.reset();
    EXPECT_EQ(SpTracked::alive, 1);
    // With multi and other reset, tracked is the sole owner, so a copy brings the count to 2.
    SafePointer<SpTracked> copy(tracked);   // the converted pointer is still counted
    EXPECT_EQ(copy.useCount(), 2);
}

TEST_F(SafePointerTest, TargetIsDeletedAsTheTypeGivenToTheConstructor)
{
    SpPlain::destroyed = 0;
    SpPlainDerived::destroyed = 0;
    {
        SafePointer<SpPlain> p(new SpPlainDerived);
    }
    // Both destructors ran once, so the object was deleted as SpPlainDerived although only an
    // SpPlain pointer held it.
    EXPECT_EQ(SpPlainDerived::destroyed, 1);
    EXPECT_EQ(SpPlain::destroyed, 1);
}

TEST_F(SafePointerTest, CastsShareTheCount)
{
    SafePointer<SpTracked> base(new SpDerived);
    // A successful cast shares the original's count: the dynamic cast makes 2, the static cast 3.
    SafePointer<SpDerived> down = dynamicPointerCast<SpDerived>(base);
    ASSERT_NE(down.get(), nullptr);
    EXPECT_EQ(base.useCount(), 2);
    SafePointer<SpDerived> st = staticPointerCast<SpDerived>(base);
    EXPECT_EQ(base.useCount(), 3);
    SafePointer<SpTracked> plain(new SpTracked);
    // A failed dynamic cast gives an empty pointer and takes no share; a static cast of an empty
    // pointer gives an empty one without a report.
    EXPECT_EQ(dynamicPointerCast<SpDerived>(plain).get(), nullptr);
    EXPECT_EQ(plain.useCount(), 1);
    SafePointer<SpTracked> empty;
    EXPECT_EQ(staticPointerCast<SpDerived>(empty).get(), nullptr);
}

TEST_F(SafePointerTest, MovingNeverReportsAndEmptiesTheSource)
{
    SafePointer<SpTracked> empty;
    // Moving from an empty pointer raises no report, unlike copying one.
    SafePointer<SpTracked> moved(std::move(empty));
    EXPECT_EQ(moved.get(), nullptr);

    SafePointer<SpTracked> a(new SpTracked(4));
    SafePointer<SpTracked> b(std::move(a));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.useCount(), 1);
    SafePointer<SpTracked> c(new SpTracked(5));
    // c's old target, value 5, is deleted, and c takes over b's single share of value 4.
    c = std::move(b);
    EXPECT_EQ(SpTracked::destroyed, 1);
    EXPECT_EQ(c->value, 4);

    // A growing list with empty entries moves them without reports.
    std::vector<SafePointer<SpTracked>> list;
    StdoutCapture output;
    // Half the entries are empty, and relocating them as the vector grows must print nothing. The
    // 50 targets plus value 4 in c make 51 alive.
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0)
            list.emplace_back();
        else
            list.emplace_back(new SpTracked(i));
    }
    EXPECT_EQ(output.take(), "");
    EXPECT_EQ(SpTracked::alive, 51);
}

TEST_F(SafePointerTest, RegistryCountsLiveTargetsAndReusesSlots)
{
    SafePointerRegistry& registry = SafePointerRegistry::instance();
    const std::size_t live = registry.liveCount();
    std::vector<SafePointer<SpTracked>> held;
    for (int i = 0; i < 300; ++i)
        held.emplace_back(new SpTracked(i));
    EXPECT_EQ(registry.liveCount(), live + 300);
    EXPECT_GE(registry.slotCount(), live + 300);

    SafePointerSlot* freed = held[5].slot();
    // The freed slot returns to the registry and is the first one the next registration gets.
    held[5].reset();
    EXPECT_EQ(registry.liveCount(), live + 299);
    // The slot freed most recently is taken first.
    SafePointer<SpTracked> next(new SpTracked);
    EXPECT_EQ(next.slot(), freed);

    const std::size_t slots = registry.slotCount();
    held.clear();
    next.reset();
    EXPECT_EQ(registry.liveCount(), live);
    // The live count returns to its start, while the slot count stays put.
    EXPECT_EQ(registry.slotCount(), slots);   // slots are kept for reuse
}

// A smart pointer that the count does not include: its bytes copied from a
// counted one instead of going through the copy constructor.
TEST_F(SafePointerTest, StalePointerIsCaughtWithoutTouchingCounts)
{
    using Ptr = SafePointer<SpTracked>;
    // memcpy copies the bytes without taking a share, so when counted leaves the scope its target
    // is deleted and its slot freed, while raw still names them.
    alignas(Ptr) unsigned char raw[sizeof(Ptr)];
    SafePointerSlot* slot = nullptr;
    {
        Ptr counted(new SpTracked(9));
        std::memcpy(static_cast<void*>(raw), static_cast<const void*>(&counted), sizeof(Ptr));
        slot = counted.slot();
    }
    EXPECT_EQ(SpTracked::destroyed, 1);
    Ptr* stale = std::launder(reinterpret_cast<Ptr*>(raw));

    Outcome copied = capture([&] { Ptr copy(*stale); });
    EXPECT_TRUE(copied.threw);
    // Stale-pointer errors are thrown but not printed, and the inc_reference text ends in a space.
    EXPECT_EQ(copied.what, "not valid pointer in inc_reference ");
    EXPECT_EQ(copied.printed, "");

    // Once the slot holds another target, the stale pointer still sees the
    // difference and leaves that target's count alone.
    Ptr reuser(new SpTracked(10));
    // The next registration reuses the freed slot, so the stale pointer now names a slot that
    // holds another target.
    ASSERT_EQ(reuser.slot(), slot);
    Outcome assigned = capture([&] {
        Ptr target(new SpTracked(11));
        target = *stale;
    });
    EXPECT_EQ(assigned.what, "not valid pointer in inc_reference ");
    EXPECT_EQ(reuser.useCount(), 1);

    // dec_reference on the stale pointer raises too, with no trailing space, and leaves reuser's
    // count alone.
    Outcome released = capture([&] { stale->dec_reference(); });
    EXPECT_EQ(released.what, "not valid pointer in dec_reference");
    EXPECT_EQ(released.printed, "");
    EXPECT_EQ(reuser.useCount(), 1);

    // A destructor never raises: it prints the text instead.
    StdoutCapture output;
    // Only reuser's target is still alive afterwards.
    stale->~Ptr();
    EXPECT_EQ(output.take(), "not valid pointer in dec_reference\n");
    EXPECT_EQ(reuser.useCount(), 1);
    EXPECT_EQ(SpTracked::alive, 1);
}

TEST_F(SafePointerTest, AssignmentFromStaleSourceLeavesDestinationEmpty)
{
    using Ptr = SafePointer<SpTracked>;
    alignas(Ptr) unsigned char raw[sizeof(Ptr)];
    {
        Ptr counted(new SpTracked(1));
        std::memcpy(static_cast<void*>(raw), static_cast<const void*>(&counted), sizeof(Ptr));
    }
    Ptr* stale = std::launder(reinterpret_cast<Ptr*>(raw));
    Ptr destination(new SpTracked(2));
    // destination lets go of its old target before the stale source is rejected, so it ends empty
    // and the old target is deleted. An empty source, by contrast, left its holder intact.
    Outcome outcome = capture([&] { destination = *stale; });
    EXPECT_EQ(outcome.what, "not valid pointer in inc_reference ");
    EXPECT_EQ(destination.get(), nullptr);
    EXPECT_EQ(SpTracked::alive, 0);   // the destination had let go of its old target
    StdoutCapture output;
    // The stale copy must still be destroyed; its printed complaint is captured and discarded so
    // nothing reaches stdout.
    stale->~Ptr();
    output.take();
}

TEST_F(SafePointerTest, UnregisteringAFreeSlotIsADoubleFree)
{
    SafePointerSlot* slot = nullptr;
    {
        SafePointer<SpTracked> p(new SpTracked);
        slot = p.slot();
    }
    try {
        // The slot was freed when p left its scope, so unregistering it again raises.
        SafePointerRegistry::instance().unregisterPointer(slot);
        FAIL() << "no error raised";
    } catch (const KVRuntimeError& e) {
        EXPECT_STREQ(e.what(), "double free poniter(0x00000000)");
    }
}

TEST_F(SafePointerTest, ManyThreadsCopyAndReleaseOnePointer)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    SafePointer<SpTracked> shared(new SpTracked(42));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each round takes two shares and drops them; after 8 threads of 20000 rounds the count
        // must be back at 1 with nothing deleted.
        threads.emplace_back([&shared, &wrong] {
            for (int i = 0; i < kRounds; ++i) {
                SafePointer<SpTracked> copy(shared);
                SafePointer<SpTracked> second;
                second = copy;
                if (second->value != 42)
                    ++wrong;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(shared.useCount(), 1);
    EXPECT_EQ(SpTracked::destroyed, 0);
    shared.reset();
    EXPECT_EQ(SpTracked::destroyed, 1);
}

TEST_F(SafePointerTest, LastOwnerOnAnyThreadDeletesExactlyOnce)
{
    constexpr int kTargets = 200;
    constexpr int kThreads = 6;
    std::vector<std::vector<SafePointer<SpTracked>>> perThread(kThreads);
    // p leaves scope on each iteration, so each target ends with one share per list, 6 in all.
    for (int i = 0; i < kTargets; ++i) {
        SafePointer<SpTracked> p(new SpTracked(i));
        for (auto& list : perThread)
            list.push_back(p);
    }
    EXPECT_EQ(SpTracked::alive, kTargets);
    std::vector<std::thread> threads;
    for (auto& list : perThread)
        threads.emplace_back([&list] { list.clear(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(SpTracked::destroyed, kTargets);
}

TEST_F(SafePointerTest, ConcurrentRegistrations)
{
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            std::vector<SafePointer<SpTracked>> mine;
            for (int i = 0; i < 2000; ++i) {
                // Whenever i is divisible by 3, the new pointer is dropped at once, so
                // registrations and releases interleave across threads; the rest go when mine is
                // destroyed.
                mine.emplace_back(new SpTracked(i));
                if (i % 3 == 0)
                    mine.pop_back();
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(SpTracked::alive, 0);
}

// A target whose destructor lets go of a smart pointer of its own.
struct SpOwner
{
    virtual ~SpOwner() = default;
    // Deleting an SpOwner releases inner while the owner's own release is still under way, and the
    // test expects both to be deleted.
    SafePointer<SpTracked> inner;
};

TEST_F(SafePointerTest, TargetDestructorMayReleaseOtherPointers)
{
    {
        SafePointer<SpOwner> owner(new SpOwner);
        owner->inner = SafePointer<SpTracked>(new SpTracked(1));
        EXPECT_EQ(SpTracked::alive, 1);
    }
    EXPECT_EQ(SpTracked::destroyed, 1);
}

// A list node that holds the next one.
struct SpNode
{
    explicit SpNode(int v) : value(v) { ++alive; }
    virtual ~SpNode() { --alive; }
    int value;
    SafePointer<SpNode> next;
    // A plain int is enough, since the list tests run on one thread.
    static int alive;
};
int SpNode::alive = 0;

// The source of an assignment may live inside the destination's old target:
// walking a list with p = p->next lets go of the node that holds the source.
TEST_F(SafePointerTest, AssignmentFromInsideTheOldTarget)
{
    SpNode::alive = 0;
    {
        SafePointer<SpNode> p(new SpNode(1));
        p->next = SafePointer<SpNode>(new SpNode(2));
        p->next->next = SafePointer<SpNode>(new SpNode(3));
        // Node 1 goes, and with it the smart pointer that is copied from.
        const Outcome copied = capture([&] { p = p->next; });
        EXPECT_FALSE(copied.threw) << copied.what;
        EXPECT_EQ(copied.printed, "");
        ASSERT_NE(p.get(), nullptr);
        EXPECT_EQ(p->value, 2);
        EXPECT_EQ(p.useCount(), 1);
        EXPECT_EQ(SpNode::alive, 2);

        // Node 2 is released once its next has been moved out, and node 3 ends with p's single
        // share.
        p = std::move(p->next);   // the same when moving
        ASSERT_NE(p.get(), nullptr);
        EXPECT_EQ(p->value, 3);
        EXPECT_EQ(p.useCount(), 1);
        EXPECT_EQ(SpNode::alive, 1);
    }
    EXPECT_EQ(SpNode::alive, 0);
}

// A stale destination: the assignment raises and changes no count.
TEST_F(SafePointerTest, AssignmentToAStalePointerLeavesTheSourceAlone)
{
    using Ptr = SafePointer<SpTracked>;
    alignas(Ptr) unsigned char raw[sizeof(Ptr)];
    {
        Ptr counted(new SpTracked(1));
        std::memcpy(static_cast<void*>(raw), static_cast<const void*>(&counted), sizeof(Ptr));
    }
    Ptr* stale = std::launder(reinterpret_cast<Ptr*>(raw));
    Ptr source(new SpTracked(2));
    // The stale destination fails first, in dec_reference, and the raise leaves source at count 1
    // with only its target alive.
    Outcome outcome = capture([&] { *stale = source; });
    EXPECT_EQ(outcome.what, "not valid pointer in dec_reference");
    EXPECT_EQ(source.useCount(), 1);
    EXPECT_EQ(SpTracked::alive, 1);
    StdoutCapture output;
    stale->~Ptr();
    output.take();
}
