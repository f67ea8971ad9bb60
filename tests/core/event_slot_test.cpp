#include "core/events/event_slot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "tests/kit/world_test.h"

using namespace Quillmoth::Events;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> g_calls;

void FreeListener() {
    g_calls.push_back("free");
}

struct Subscriber {
    std::string name;
    void OnEvent() { g_calls.push_back(name); }
    void OnValue(int v) { g_calls.push_back(name + " " + std::to_string(v)); }
};

class EventSlotTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(EventSlotTest, AnEmptySlotTriggersWithoutEffect) {
    EventSlot<> plain;
    EventSlot<int, std::string> pair;
    plain.Trigger();
    pair.Trigger(1, "x");
    plain.RemoveListener(&FreeListener);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventSlotTest, EqualListenersAreTheSameFunctionOnTheSameObject) {
    Subscriber s{"s"}, other{"other"};
    EventSlot<> slot;
    slot.AddListener(&FreeListener);
    slot.AddListener(&FreeListener);
    slot.AddListener({&s, &Subscriber::OnEvent});
    slot.AddListener({&other, &Subscriber::OnEvent});
    slot.Trigger();
    EXPECT_THAT(g_calls, ElementsAre("free", "free", "s", "other"));

    g_calls.clear();
    slot.RemoveListener(&FreeListener);
    slot.RemoveListener({&other, &Subscriber::OnEvent});
    slot.Trigger();
    EXPECT_THAT(g_calls, ElementsAre("free", "s"));
}

TEST_F(EventSlotTest, TypedTriggersTellArgumentFreeListenersFirst) {
    Subscriber s{"typed"};
    EventSlot<int> slot;
    IEventRegister<int>& subscribers = slot;  // what other objects see
    subscribers.AddListener({&s, &Subscriber::OnValue});
    subscribers.AddListener([] { g_calls.push_back("plain"); });
    slot.Trigger(5);
    EXPECT_THAT(g_calls, ElementsAre("plain", "typed 5"));

    g_calls.clear();
    slot.Trigger();
    EXPECT_THAT(g_calls, ElementsAre("plain"));

    g_calls.clear();
    EventSlot<int, std::string> two;
    two.AddListener([](int n, std::string text) { g_calls.push_back(text + std::to_string(n)); });
    two.AddListener([] { g_calls.push_back("plain"); });
    two.Trigger(2, "x");
    EXPECT_THAT(g_calls, ElementsAre("plain", "x2"));
}

TEST_F(EventSlotTest, TheLiveListIsWalkedByIndex) {
    // Added during the trigger: called in the same trigger.
    EventSlot<> slot;
    Listener<> second = [] { g_calls.push_back("second"); };
    slot.AddListener([&] {
        g_calls.push_back("first");
        slot.AddListener(second);
    });
    slot.Trigger();
    EXPECT_THAT(g_calls, ElementsAre("first", "second"));

    // Removing itself shifts the next listener onto its index, so that one is skipped.
    g_calls.clear();
    EventSlot<int> typed;
    Listener<int> self;
    self = [&](int) {
        g_calls.push_back("self");
        typed.RemoveListener(self);
    };
    typed.AddListener(self);
    typed.AddListener([](int) { g_calls.push_back("next"); });
    typed.AddListener([](int) { g_calls.push_back("last"); });
    typed.Trigger(0);
    EXPECT_THAT(g_calls, ElementsAre("self", "last"));
}

class Target : public engine::GameBehaviour {
    ENGINE_OBJECT(Target, engine::GameBehaviour)
public:
    void Hit() { g_calls.push_back("hit"); }
};

}  // namespace

ENGINE_REGISTER(Target, engine::GameBehaviour, "Tests.EventSlotTarget")

class EventSlotWorldTest : public testkit::WorldTest {};

TEST_F(EventSlotWorldTest, AListenerOnADestroyedComponentThrowsWhenCalled) {
    g_calls.clear();
    auto* target = Spawn<Target>();
    EventSlot<> slot;
    slot.AddListener({target, &Target::Hit});
    slot.Trigger();
    engine::Object::DestroyImmediate(target->sceneObject());
    EXPECT_THROW(slot.Trigger(), engine::MissingReferenceException);
    EXPECT_THAT(g_calls, ElementsAre("hit"));
}
