/*
 * Checks how handlers are added, raised and removed, and what happens when one side is gone before
 * the other. It starts with Subscription, the owner that removes a handler when it ends, then
 * turns to the subscriber list with its ids, snapshots and optional lock. Next, Subscribe wraps
 * add and remove pairs of arbitrary sources, and the last test runs stored calls that find their
 * methods by registered name. Source and CallTarget keep what was done to them in vectors, which
 * the tests compare in order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/events/event.h"
#include "engine/events/persistent_call_list.h"
#include "engine/events/subscribe.h"
#include "engine/events/subscriber_list.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

TEST(SubscriptionTest, RemovesItsHandlerOnceWhenDestroyedResetOrReplaced) {
    Event<int> e;
    std::vector<std::string> got;
    {
        Subscription a = e.Subscribe([&](int v) { got.push_back("a" + std::to_string(v)); });
        Subscription moved = std::move(a);  // moving hands the removal over, it does not remove
        EXPECT_FALSE(a);
        EXPECT_TRUE(moved);
        // The handler is still attached after the move and fires once. Two subscriptions leave the
        // scope next, but the moved-from one has nothing to remove.
        e.Invoke(1);
    }
    e.Invoke(2);
    EXPECT_THAT(got, ElementsAre("a1"));

    Subscription b = e.Subscribe([&](int v) { got.push_back("b" + std::to_string(v)); });
    // The right side is subscribed first, and assigning it then drops the old handler, so one
    // remains.
    b = e.Subscribe([&](int v) { got.push_back("c" + std::to_string(v)); });  // b's handler goes
    EXPECT_EQ(e.Count(), 1u);
    b.Reset();
    // A second Reset finds nothing to remove and does nothing.
    b.Reset();
    EXPECT_FALSE(b);
    EXPECT_TRUE(e.Empty());

    // A handler added by handle is not touched by another's subscription.
    EventHandle kept = e.Add([&](int) { got.push_back("kept"); });
    {
        Subscription other = e.Subscribe([](int) {});
    }
    e.Invoke(3);
    EXPECT_THAT(got, ElementsAre("a1", "kept"));
    // Returns true because the handler was still there: the end of the other subscription removed
    // its own entry alone.
    EXPECT_TRUE(e.Remove(kept));
}

TEST(SubscriptionTest, OutlivesItsListAndFollowsAMovedOne) {
    // Declared outside the block so that it outlives the event.
    Subscription orphan;
    {
        Event<> gone;
        orphan = gone.Subscribe([] {});
    }
    orphan.Reset();  // the list is gone: nothing to remove, nothing touched

    Event<> first;
    int calls = 0;
    Subscription s = first.Subscribe([&] { ++calls; });
    Event<> moved = std::move(first);
    Event<> copy = moved;  // the same handlers; the subscription stays with `moved`
    // Removes the handler from moved, where it went with the list. The copy holds an independent
    // handler, so of the two raises below only the copy's counts and calls ends at 1.
    s.Reset();
    moved.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.Empty());
    EXPECT_EQ(copy.Count(), 1u);
}

TEST(SubscriberListTest, RemovesTheFirstOrLastMatchAndAnUnsubscribedIdIsRefused) {
    SubscriberList<std::string> list;
    for (const char* name : {"x", "y", "x", "z", "x"}) list.Add(name);
    auto names = [&] {
        std::vector<std::string> out;
        // An empty list gives a null snapshot instead of an empty one, so it must be checked
        // before the loop.
        if (auto entries = list.Entries())
            for (const auto& e : *entries) out.push_back(e.handler);
        return out;
    };
    auto isX = [](const std::string& h) { return h == "x"; };
    // From x y x z x the first x goes, leaving y x z x; RemoveLast then takes the x at the end.
    EXPECT_TRUE(list.RemoveFirst(isX));
    EXPECT_THAT(names(), ElementsAre("y", "x", "z", "x"));
    EXPECT_TRUE(list.RemoveLast(isX));
    EXPECT_THAT(names(), ElementsAre("y", "x", "z"));
    EXPECT_FALSE(list.RemoveFirst([](const std::string& h) { return h == "w"; }));
    // The five adds used ids 1 to 5, so 99 was never given out.
    EXPECT_FALSE(list.Remove(99));

    // A snapshot taken before a change keeps what it saw.
    auto before = list.Entries();
    list.Clear();
    EXPECT_EQ(before->size(), 3u);
    EXPECT_EQ(list.Entries(), nullptr);
    // Clearing does not restart the count: after 1 to 5 the next id is 6, so an old id can never
    // hit a newer handler.
    EXPECT_EQ(list.Add("after"), 6u);  // ids are never given twice in one list
}

TEST(SubscriberListTest, ALockedListTakesChangesFromOtherThreadsDuringRaises) {
    SubscriberList<std::function<void()>, std::mutex> list;
    std::atomic<int> calls = 0;
    // Subscribing and unsubscribing inside a raise: the raise runs outside the lock.
    Subscription mine = list.Subscribe([&] {
        ++calls;
        // Locks the list again from within a raise. std::mutex is not recursive, so a raise that
        // held the lock could not get past this line. The inner subscription ends with the
        // handler, so the list does not grow.
        Subscription inner = list.Subscribe([] {});
    });
    constexpr int kThreads = 4;
    std::atomic<int> finished = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            // The subscription lives for one pass of the loop, so each pass adds and removes a
            // handler while the main thread raises.
            for (int i = 0; i < 500; ++i) Subscription s = list.Subscribe([] {});
            ++finished;
        });
    }
    while (finished < kThreads) list.Invoke();
    for (auto& thread : threads) thread.join();
    // The threads may all finish before the loop above raises even once. This call makes sure that
    // calls is above zero.
    list.Invoke();
    EXPECT_GT(calls.load(), 0);
    mine.Reset();
    EXPECT_TRUE(list.Empty());
}

}  // namespace

namespace events_test {

// A source with the add/remove pairs of an interface event, by handle and by handler.
class Source : public GameBehaviour {
    ENGINE_OBJECT(Source, GameBehaviour)
public:
    EventHandle AddByHandle(std::function<void()> h) { return event.Add(std::move(h)); }
    void RemoveByHandle(EventHandle id) {
        // Logged before the removal, so the log shows the id that was passed in whether or not it
        // was still in the list.
        removals.push_back("handle " + std::to_string(id));
        event.Remove(id);
    }
    void AddByName(std::string name) { names.push_back(std::move(name)); }
    void RemoveByName(const std::string& name) {
        removals.push_back("name " + name);
        std::erase(names, name);
    }

    Event<> event;
    std::vector<std::string> names;
    std::vector<std::string> removals;
};

}  // namespace events_test

namespace {

using events_test::Source;

class SubscribeTest : public testkit::WorldTest {};

TEST_F(SubscribeTest, UndoesTheAddWithItsHandleOrTheHandlerAgain) {
    auto* source = Spawn<Source>();
    Subscription byHandle = Subscribe(source, &Source::AddByHandle, &Source::RemoveByHandle, [] {});
    Subscription byName =
        Subscribe(source, &Source::AddByName, &Source::RemoveByName, std::string("n"));
    EXPECT_EQ(source->event.Count(), 1u);
    EXPECT_THAT(source->names, ElementsAre("n"));
    byHandle.Reset();
    byName.Reset();
    // The event hands out 1 as its first id, and the subscription gives that same id back; the
    // named pair gets its handler value again instead.
    EXPECT_THAT(source->removals, ElementsAre("handle 1", "name n"));
    EXPECT_TRUE(source->names.empty());

    // Static pairs.
    static std::vector<int> added;
    // The plus turns each lambda into a plain function pointer. Such lambdas cannot capture, which
    // is why the vector is static.
    Subscription s = Subscribe(
        +[](int v) { added.push_back(v); }, +[](const int& v) { std::erase(added, v); }, 5);
    EXPECT_THAT(added, ElementsAre(5));
    s.Reset();
    EXPECT_TRUE(added.empty());
}

TEST_F(SubscribeTest, ASourceThatIsGoneIsNotCalled) {
    auto* source = Spawn<Source>();
    Subscription toObject = Subscribe(source, &Source::AddByHandle, &Source::RemoveByHandle, [] {});
    Object::DestroyImmediate(source->sceneObject());
    toObject.Reset();  // would touch freed memory if it called the source

    struct Plain {
        void Add(int) {}
        // Counts through a pointer to a variable outside the object, so the result can still be
        // read after the object is freed.
        void Remove(const int&) { ++*removes; }
        int* removes;
    };
    int removes = 0;
    auto shared = std::make_shared<Plain>(Plain{&removes});
    std::weak_ptr<Plain> watch = shared;
    Subscription s = Subscribe(shared, &Plain::Add, &Plain::Remove, 1);
    shared.reset();  // shared by the subscription, as by its subscriber's own copy
    // The subscription now holds the last reference. Reset calls Remove once and then lets the
    // object go, so watch expires only afterwards.
    EXPECT_FALSE(watch.expired());
    s.Reset();
    EXPECT_EQ(removes, 1);
    EXPECT_TRUE(watch.expired());

    // A null source gives an empty subscription, with nothing to undo later.
    EXPECT_FALSE(Subscribe(static_cast<Plain*>(nullptr), &Plain::Add, &Plain::Remove, 3));
}

}  // namespace

ENGINE_REGISTER(events_test::Source, GameBehaviour, "EventsTests.Source")

namespace events_test {

// Records the calls a persistent call list makes on it.
class CallTarget : public GameBehaviour {
    ENGINE_OBJECT(CallTarget, GameBehaviour)
public:
    void Ping() { calls.push_back("Ping"); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // Ten times the value as a whole number, so 1.5 is recorded as 15 and not as "1.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(static_cast<int>(f * 10))); }
    void Flag(bool b) { calls.push_back(b ? "Flag on" : "Flag off"); }
    void Take(CallTarget* other) { calls.push_back("Take " + (other ? other->name() : "none")); }
    std::vector<std::string> calls;
};

}  // namespace events_test

// Stored calls find their methods through these names; a name that is not listed, such as
// "Missing", cannot be called.
ENGINE_REGISTER(events_test::CallTarget, GameBehaviour, "EventsTests.CallTarget",
                t.Method("Ping", &events_test::CallTarget::Ping);
                t.Method("Say", &events_test::CallTarget::Say);
                t.Method("Count", &events_test::CallTarget::Count);
                t.Method("Scale", &events_test::CallTarget::Scale);
                t.Method("Flag", &events_test::CallTarget::Flag);
                t.Method("Take", &events_test::CallTarget::Take))

namespace {

using events_test::CallTarget;

class PersistentCallListTest : public testkit::WorldTest {};

TEST_F(PersistentCallListTest, CallsInOrderWithTheirArgumentAndPassesOverWhatDoesNotFit) {
    auto* target = Spawn<CallTarget>("Target");
    auto* other = Spawn<CallTarget>("Other");
    auto* gone = Spawn<CallTarget>("Gone");
    PersistentCallList list;
    // Returns the entry just added so that its argument can be set. The reference is used within
    // the same statement, since a later add may move the entries.
    auto add = [&](Object* to, const char* method, PersistentListenerMode mode) -> PersistentCall& {
        list.m_Calls.emplace_back();
        list.m_Calls.back().target = to;
        list.m_Calls.back().method = method;
        list.m_Calls.back().mode = mode;
        return list.m_Calls.back();
    };
    add(target, "Ping", PersistentListenerMode::Void);
    add(target, "Say", PersistentListenerMode::String).stringArgument = "hi";
    add(target, "Count", PersistentListenerMode::Int).intArgument = 3;
    add(target, "Scale", PersistentListenerMode::Float).floatArgument = 1.5f;
    add(target, "Flag", PersistentListenerMode::Bool).boolArgument = true;
    add(target, "Take", PersistentListenerMode::Object).objectArgument = other;
    add(target, "Say", PersistentListenerMode::Void);      // takes one: passed over
    add(target, "Ping", PersistentListenerMode::String);   // takes none: passed over
    add(target, "Missing", PersistentListenerMode::Void);  // not registered
    add(gone, "Ping", PersistentListenerMode::Void);       // target destroyed
    // Destroyed after its call was stored, so the list holds a target that no longer exists when
    // it is invoked.
    Object::DestroyImmediate(gone->sceneObject());
    list.AddListener([&] { target->calls.push_back("listener"); });
    list.Invoke();
    // Six of the ten stored calls run, in list order; the other four are passed over without
    // stopping the rest. The listener added in code comes after them.
    EXPECT_THAT(target->calls, ElementsAre("Ping", "Say hi", "Count 3", "Scale 15", "Flag on",
                                           "Take Other", "listener"));
}

}  // namespace
