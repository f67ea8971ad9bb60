/*
 * Drives the level's interaction system with simulated touches, overlap events and direct calls,
 * and checks what it passes on. Taps and drags become screen points, the system casts rays from
 * the camera through them, and the actor hit goes to a fake resolver that records each request as
 * text. Scenery controllers can take a tap before it gets that far. The lock, the enabled state
 * and the hero's availability decide which input is let through, so most tests call Enable first.
 * The direct calls are tried while the system is locked.
 */
#include "levels/interaction/level_interaction_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/game_event_service.h"
#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/box_collider.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/game_events/game_event_args.h"
#include "interaction/performers/action_performer_base.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Game::GameEvents::EventArgs::Overlap::OverlapEventArgs;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Affordances::IAffordanceResolverSystem;
using Game::Interaction::Affordances::ITrigger;
using Game::Interaction::Affordances::TriggerConfig;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
using Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
using Tamblin::GameEvents::GameEvent;
using Tamblin::GameEvents::Config::GameEventConfig;
using Tamblin::GameEvents::Service::GameEventService;
using Tamblin::GameEvents::Service::Interfaces::IGameEventService;
using Tamblin::Interaction::Objects::ObjectIncidentalFunController;
using Tamblin::Levels::Systems::Interactions::LevelInteractionSystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using InteractionTests::FakeTouchService;

// Records each resolution as "<trigger> <owner> touch|none [candidate,...]|registered".
class FakeResolver : public IAffordanceResolverSystem {
public:
    void RegisterActors(const std::vector<IActor*>&) override {}
    void UnregisterActors(const std::vector<IActor*>&) override {}
    void RegisterActor(IActor*) override {}
    void UnregisterActor(IActor*) override {}
    void Dispose() override {}
    // The actor search is left to the resolver's own registrations here. This overload reports 1
    // and the other 2, so the count a caller gets back shows which one ran.
    void Resolve(const TouchInfo* touch, const ITrigger* trigger, IActor* owner,
                 int& resolvedCount) override {
        Record(touch, trigger, owner, "registered");
        resolvedCount = 1;
    }
    void Resolve(const TouchInfo* touch, const ITrigger* trigger, IActor* owner,
                 const std::vector<IActor*>& available, int& resolvedCount) override {
        std::string names;
        // Joins the names in the order given, so the tests also check that order.
        for (auto* a : available) names += (names.empty() ? "" : ",") + a->Name();
        Record(touch, trigger, owner, "[" + names + "]");
        resolvedCount = 2;
    }

    std::vector<std::string> calls;

private:
    // Notes only whether there was a touch, not where, which is enough to tell real input from
    // virtual triggers and overlaps.
    void Record(const TouchInfo* touch, const ITrigger* trigger, IActor* owner,
                const std::string& candidates) {
        // A missing trigger or owner is written as "null", so a request without one can still be
        // recorded.
        calls.push_back((trigger ? trigger->Id() : "null") + " " +
                        (owner ? owner->Name() : "null") + " " + (touch ? "touch" : "none") + " " +
                        candidates);
    }
};

// Counts the performs it is asked for.
class CountingPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(CountingPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    bool canPerform = true;
    int performed = 0;

    // The answer is set by the test, to show that the system asks before it performs.
    bool CanPerform(const ActionInfoPtr&) override { return canPerform; }
    void PerformAction(const ActionInfoPtr& actionInfo) override {
        ++performed;
        // The base class still does its part, so that the action goes through its usual course
        // besides being counted.
        ActionPerformerBase::PerformAction(actionInfo);
    }
};
ENGINE_REGISTER(CountingPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "LevelsTests.CountingPerformer")

class LevelInteractionSystemTest : public testkit::WorldTest {
protected:
    LevelInteractionSystemTest() {
        camera = Spawn<Camera>("Main Camera");
        // Tagged as the main camera and also handed to the fake camera system, so both ways of
        // finding it give the same one.
        camera->sceneObject()->SetTag("MainCamera");
        cameras->camera = camera;
        container.Bind<ITouchInputService>().FromInstance(touch).AsSingle();
        container.Bind<IAffordanceResolverSystem>().FromInstance(resolver).AsSingle();
        container.Bind<ICameraSystem>().FromInstance(cameras).AsSingle();
        container.Bind<IGameEventService>().FromInstance(bus).AsSingle();
        BindParty();
        // The system recognises overlap events by this id, and RaiseOverlap sends the same one by
        // default.
        overlapEvent = ConfigAsset::CreateInstance<GameEventConfig>();
        overlapEvent->SetId("overlap_event");
        auto* holder = SceneObject::Create("Level");
        // Inactive until a test calls Enable, so the triggers, the overlap event and the injected
        // services are in place before the system first wakes.
        holder->SetActive(false);
        system = holder->AddComponent<LevelInteractionSystem>();
        system->SetTriggers(Trigger("tap"), Trigger("virtual_tap"), Trigger("drag_start"),
                            Trigger("overlap"), Trigger("virtual_overlap"));
        system->SetOverlapEvent(overlapEvent);
        // Must follow the bindings above, which supply the services the system asks for.
        container.Inject(*system);
        // Listens from before the first enable, so the unlock made by Enable is the first entry in
        // lockChanges.
        system->AddOnLockChanged([this](bool locked) { lockChanges.push_back(locked); });
    }

    // The system locks when it is disabled: while lockChanges still lives, not as the world
    // goes after it.
    void TearDown() override { Object::DestroyImmediate(system->sceneObject()); }

    void BindParty() { container.Bind<ICharacterPartySystem>().FromInstance(party).AsSingle(); }
    // Without an available hero the system turns away input meant for actors.
    void SetHeroAvailable(bool available) { party->available = available; }

    // The id given here is the first word of the resolver's recorded calls.
    static TriggerConfig* Trigger(const std::string& id) {
        auto* trigger = ConfigAsset::CreateInstance<TriggerConfig>();
        trigger->SetId(id);
        return trigger;
    }
    void Enable() { system->sceneObject()->SetActive(true); }
    // A unit box at `position` on `layer`, its actor on the box or on a parent.
    Actor* ActorBox(const std::string& name, Vector3 position, int layer, bool onParent = false) {
        auto* box = Box(name + "_collider", position, layer);
        SceneObject* owner = box->sceneObject();
        if (onParent) {
            owner = SceneObject::Create(name);
            // The new parent stands at the origin, so the box stays at `position` while the actor
            // itself is at the origin.
            box->transform()->SetParent(owner->transform());
        }
        auto* actor = owner->AddComponent<Actor>();
        actor->SetName(name);
        return actor;
    }
    BoxCollider* Box(const std::string& name, Vector3 position, int layer) {
        auto* object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        return object->AddComponent<BoxCollider>();
    }
    // A tappable scenery box that counts its reactions.
    ObjectIncidentalFunController* Scenery(Vector3 position, int* reactions) {
        // Layer 13 is where these tests put their scenery; the actors stand on other layers.
        auto* box = Box("scenery", position, 13);
        auto* controller = box->sceneObject()->AddComponent<ObjectIncidentalFunController>();
        // The counter belongs to the test and is reached through a plain pointer, so it must live
        // as long as taps are sent.
        controller->AddOnPerformInteraction([reactions] { ++*reactions; });
        return controller;
    }
    // Drops the depth. The camera is at the origin, so points straight ahead such as (0, 0, 5) and
    // (0, 0, 8) give the same screen point, and a tap there can hit several boxes in a row.
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void RaiseOverlap(std::any arg, const std::string& id = "overlap_event") {
        // The sender is left empty; the event is matched by its id and read through its argument.
        bus->Raise(GameEvent(std::any(), id, std::move(arg)));
    }

    Camera* camera = nullptr;
    std::shared_ptr<FakeTouchService> touch = std::make_shared<FakeTouchService>();
    std::shared_ptr<FakeResolver> resolver = std::make_shared<FakeResolver>();
    std::shared_ptr<testkit::levels::FakeCameraSystem> cameras =
        std::make_shared<testkit::levels::FakeCameraSystem>();
    std::shared_ptr<testkit::levels::FakeParty> party =
        std::make_shared<testkit::levels::FakeParty>();
    std::shared_ptr<GameEventService> bus = std::make_shared<GameEventService>();
    GameEventConfig* overlapEvent = nullptr;
    DiContainer container;
    LevelInteractionSystem* system = nullptr;
    // Holds the new state at each change, true for locked. Enable puts a false at the front.
    std::vector<bool> lockChanges;
};

// Enabling unlocks the system and disabling locks it again. The same tap is sent before, during
// and after, and only the middle one may reach the resolver.
TEST_F(LevelInteractionSystemTest, LockedUntilEnabledAndAgainWhenDisabled) {
    Actor* hero = ActorBox("hero", {0, 0, 5}, 6);
    EXPECT_TRUE(system->IsLocked());
    touch->Tap(ScreenOf({0, 0, 5}));
    EXPECT_THAT(resolver->calls, IsEmpty());

    Enable();
    EXPECT_FALSE(system->IsLocked());
    touch->Tap(ScreenOf(hero->transform()->position()));
    EXPECT_THAT(resolver->calls, ElementsAre("tap hero touch registered"));

    system->sceneObject()->SetActive(false);
    EXPECT_TRUE(system->IsLocked());
    touch->Tap(ScreenOf({0, 0, 5}));
    EXPECT_EQ(resolver->calls.size(), 1u);
    EXPECT_THAT(lockChanges, ElementsAre(false, true));
}

TEST_F(LevelInteractionSystemTest, RepeatedEnableSubscribesOnce) {
    ActorBox("hero", {0, 0, 5}, 6);
    Enable();
    // A second call on a system that is already enabled. If it subscribed again, each input below
    // would be handled twice and six calls would be recorded, not three.
    system->OnEnable();
    touch->Tap(ScreenOf({0, 0, 5}));
    touch->DragStart(ScreenOf({0, 0, 5}), ScreenOf({3, 0, 5}));
    // A null owner with no candidates is still passed to the resolver, so it counts as the third
    // call.
    RaiseOverlap(OverlapEventArgs(nullptr, {}));
    EXPECT_EQ(resolver->calls.size(), 3u);
}

// The bare lock is a single flag, not a counter: two locks are undone by one unlock. The surplus
// lock and the surplus unlock each write one log line and raise no change.
TEST_F(LevelInteractionSystemTest, BareLocksDoNotNestAndRepeatsAreLogged) {
    Enable();
    system->Lock();
    system->Lock();
    EXPECT_TRUE(log.Has(LogType::Log,
                        "[LevelInteractionSystem::Lock] AAttempting to lock when not unlocked"));
    system->Unlock();
    EXPECT_FALSE(system->IsLocked());
    system->Unlock();
    EXPECT_TRUE(log.Has(LogType::Log,
                        "[LevelInteractionSystem::Unlock] Attempting to unlock when not locked"));
    EXPECT_EQ(log.Count(LogType::Log), 2);
    EXPECT_THAT(lockChanges, ElementsAre(false, true, false));
}

// A named hold belongs to its source, and the bare flag counts as one more hold beside them. The
// system opens only when the flag is clear and no source is left.
TEST_F(LevelInteractionSystemTest, NamedHoldsLockUntilEverySourceLetsGo) {
    ActorBox("hero", {0, 0, 5}, 6);
    Enable();
    system->Lock("intro");
    // The same source again adds nothing: the one Unlock("intro") below releases it.
    system->Lock("intro");
    system->Lock("popup");
    system->Unlock();  // the flag is not set: logged, the holds stay
    system->Unlock("intro");
    touch->Tap(ScreenOf({0, 0, 5}));
    EXPECT_TRUE(system->IsLocked());
    EXPECT_THAT(resolver->calls, IsEmpty());

    // The flag is now set while "popup" still holds. The system is already locked, so no change is
    // raised.
    system->Lock();
    system->Unlock("popup");
    EXPECT_TRUE(system->IsLocked());  // the flag still holds
    system->Unlock();
    EXPECT_FALSE(system->IsLocked());
    touch->Tap(ScreenOf({0, 0, 5}));
    EXPECT_EQ(resolver->calls.size(), 1u);
    // Only changes of IsLocked are raised.
    EXPECT_THAT(lockChanges, ElementsAre(false, true, false));
}

// Both boxes lie on one line of sight, at depths 4 and 8, so each tap could reach either. Only the
// near box varies, and the far one shows where the tap goes when the near one is passed over.
TEST_F(LevelInteractionSystemTest, TapTakesTheNearestEnabledActorHit) {
    struct Case {
        const char* name;
        bool nearDisabled;
        bool nearOnParent;
        int nearLayer;
        const char* expected;
    };
    // Layers 6 and 10 take taps and 7 does not. In the second row the collider has no actor of its
    // own, so the system has to look further up to find it.
    const Case cases[] = {
        {"nearer wins", false, false, 6, "tap near touch registered"},
        {"actor on a parent", false, true, 10, "tap near touch registered"},
        {"disabled collider skipped", true, false, 6, "tap far touch registered"},
        {"layer outside the tap mask", false, false, 7, "tap far touch registered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resolver->calls.clear();
        Actor* near = ActorBox("near", {0, 0, 4}, c.nearLayer, c.nearOnParent);
        Actor* far = ActorBox("far", {0, 0, 8}, 10);
        if (c.nearDisabled)
            near->sceneObject()->GetComponentInChildren<BoxCollider>()->SetEnabled(false);
        // Enabled in the first pass only; the system then stays enabled for the other rows.
        if (!system->isActiveAndEnabled()) Enable();
        touch->Tap(ScreenOf({0, 0, 8}));
        EXPECT_THAT(resolver->calls, ElementsAre(c.expected));
        // Removed at once, as the next pass taps without letting a frame go by and an old box
        // would stand in its way. Going through the root covers the row where the actor is on the
        // parent.
        Object::DestroyImmediate(near->sceneObject()->transform()->root()->sceneObject());
        Object::DestroyImmediate(far->sceneObject());
    }
}

TEST_F(LevelInteractionSystemTest, TapOnNothingOrOnCollidersWithoutActorsDoesNothing) {
    // On a layer that takes taps but without an actor, so the ray hits and there is still nothing
    // to resolve.
    Box("wall", {0, 0, 5}, 6);
    Enable();
    touch->Tap(ScreenOf({0, 0, 5}));
    touch->Tap(ScreenOf({20, 0, 5}));
    EXPECT_THAT(resolver->calls, IsEmpty());
}

// Scenery is tried before actors. A controller that refuses the tap still uses it up, so the hero
// behind it gets nothing either time.
TEST_F(LevelInteractionSystemTest, SceneryInFrontTakesTheTapEvenWhenItIgnoresIt) {
    int reactions = 0;
    auto* scenery = Scenery({0, 0, 3}, &reactions);
    ActorBox("hero", {0, 0, 6}, 6);
    Enable();
    touch->Tap(ScreenOf({0, 0, 6}));
    EXPECT_EQ(reactions, 1);
    // The locked controller does not react, which leaves the count at 1.
    scenery->Lock();
    touch->Tap(ScreenOf({0, 0, 6}));
    EXPECT_EQ(reactions, 1);
    EXPECT_THAT(resolver->calls, IsEmpty());
}

// Two ways to miss scenery: a box at 150 is further than the scenery ray reaches, and a controller
// above the hit collider is not looked for. Actors differ, as they are also found on a parent.
TEST_F(LevelInteractionSystemTest, SceneryBeyondItsRayOrOnAParentIsNotTried) {
    int reactions = 0;
    Scenery({0, 0, 150}, &reactions);
    // A controller on the parent of the hit collider does not count.
    auto* child = Box("scenery_child", {5, 0, 5}, 13);
    auto* parent = SceneObject::Create("scenery_parent");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<ObjectIncidentalFunController>()->AddOnPerformInteraction(
        [&reactions] { ++reactions; });
    Enable();
    touch->Tap(ScreenOf({0, 0, 150}));
    touch->Tap(ScreenOf({5, 0, 5}));
    EXPECT_EQ(reactions, 0);
}

// The missing hero blocks actor taps and drags but not scenery, so only the first of the three
// inputs has an effect.
TEST_F(LevelInteractionSystemTest, WithoutAnAvailableHeroTapsReachOnlyScenery) {
    int reactions = 0;
    Scenery({-3, 0, 5}, &reactions);
    ActorBox("hero", {3, 0, 5}, 6);
    SetHeroAvailable(false);
    Enable();
    touch->Tap(ScreenOf({-3, 0, 5}));
    touch->Tap(ScreenOf({3, 0, 5}));
    touch->DragStart(ScreenOf({3, 0, 5}), ScreenOf({3, 0, 5}));
    EXPECT_EQ(reactions, 1);
    EXPECT_THAT(resolver->calls, IsEmpty());
}

// DragStart takes the first touch point and then the current one, and the system goes by the
// first. The two drags swap the same points, so using the wrong one would pick the other actor.
TEST_F(LevelInteractionSystemTest, DragStartUsesWhereTheFingerFirstTouchedOnLayerSixOnly) {
    int reactions = 0;
    Scenery({0, 0, 3}, &reactions);
    ActorBox("toy", {0, 0, 6}, 6);
    ActorBox("floor_actor", {4, 0, 6}, 10);
    Enable();
    touch->DragStart(ScreenOf({0, 0, 6}), ScreenOf({4, 0, 6}));
    // Starts on layer 10, which a tap accepts but a drag does not, so nothing is resolved even
    // though the finger is now over the toy.
    touch->DragStart(ScreenOf({4, 0, 6}), ScreenOf({0, 0, 6}));
    // The scenery stands in front of the toy at the same screen point, and the drag still reached
    // the toy.
    EXPECT_EQ(reactions, 0);  // drag starts never try the scenery
    EXPECT_THAT(resolver->calls, ElementsAre("drag_start toy touch registered"));
}

// Of three events only the second gets through: the first meets the lock and the third carries a
// different id. No touch is passed on, and the owner is kept when it appears among its own
// candidates.
TEST_F(LevelInteractionSystemTest, OverlapEventsResolveTheNamedActorsWhileUnlocked) {
    Actor* owner = ActorBox("owner", {0, 0, 5}, 6);
    Actor* other = ActorBox("other", {2, 0, 5}, 6);
    RaiseOverlap(OverlapEventArgs(owner, {other}));  // locked
    Enable();
    RaiseOverlap(OverlapEventArgs(owner, {other, owner}));
    RaiseOverlap(OverlapEventArgs(owner, {other}), "another_event");
    EXPECT_THAT(resolver->calls, ElementsAre("overlap owner none [other,owner]"));
}

TEST_F(LevelInteractionSystemTest, OverlapEventWithAnotherArgumentIsLoggedAndIgnored) {
    Enable();
    // The id matches but the argument has the wrong type; the next event carries no argument at
    // all. Each is logged once and goes no further.
    RaiseOverlap(std::string("not args"));
    RaiseOverlap(std::any());
    EXPECT_THAT(resolver->calls, IsEmpty());
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "[LevelInteractionSystem::OnGameEvent] The overlap event overlap_event "
                        "carries no OverlapEventArgs: ignored"));
}

// These calls come from code, not from the player's finger, so the lock does not hold them back.
// The system is never enabled in this test.
TEST_F(LevelInteractionSystemTest, VirtualTriggersIgnoreTheLock) {
    Actor* target = ActorBox("target", {0, 0, 5}, 6);
    Actor* helper = ActorBox("helper", {2, 0, 5}, 6);
    ASSERT_TRUE(system->IsLocked());
    int count = 0;
    system->PerformVirtualTap(target, count);
    // 1 is what the fake returns when it uses its own registrations, so the count is handed back
    // to the caller unchanged.
    EXPECT_EQ(count, 1);
    system->PerformVirtualTap(target, {helper}, count);
    // 2 shows that the overload with a list of candidates was used.
    EXPECT_EQ(count, 2);
    system->PerformVirtualOverlap(target, count);
    system->PerformVirtualOverlap(target, {helper, target}, count);
    EXPECT_THAT(resolver->calls, ElementsAre("virtual_tap target none registered",
                                             "virtual_tap target none [helper]",
                                             "virtual_overlap target none registered",
                                             "virtual_overlap target none [helper,target]"));
}

TEST_F(LevelInteractionSystemTest, PerformActorActionPerformsOnlyWhatTheActorCanEvenWhenLocked) {
    auto* object = SceneObject::Create("hero");
    // Inactive until the action config and the list of performers are set, so the actor wakes with
    // them in place.
    object->SetActive(false);
    auto* actor = object->AddComponent<Actor>();
    auto* performer = object->AddComponent<CountingPerformer>();
    auto* jump = ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
    jump->SetId("jump");
    performer->SetActionConfig(jump);
    actor->SetActionPerformers(
        {Ref<Game::Interaction::Performers::ActionPerformerBase>(performer)});
    object->SetActive(true);
    ASSERT_TRUE(system->IsLocked());

    auto info = std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
    // The actor has a performer for "jump" but it declines, so the system must not go on to
    // perform.
    performer->canPerform = false;
    system->PerformActorAction(actor, "jump", info);
    EXPECT_EQ(performer->performed, 0);
    performer->canPerform = true;
    // The same call and the same info as before; only the performer's answer has changed, and the
    // lock is still on.
    system->PerformActorAction(actor, "jump", info);
    EXPECT_EQ(performer->performed, 1);
}

}  // namespace
