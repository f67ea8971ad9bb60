/*
 * Runs the go-to, fly-to and overlap-scheduling performers on a hero that really moves over a
 * floor mesh. MakeMover builds the hero with one performer and injects the party, the overlap
 * recorder and the event service. These and the actor's status callback all write to one shared
 * trace, so a test can check the order of events across systems in a single list. The go-to and
 * fly-to tests call Configure before starting an action, since it sets the target filter and the
 * arrival event. They then let frames run and compare what Take returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "core/util/enum_name.h"
#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/game_events/game_event_args.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/on_target_action.h"
#include "levels/heroes/performers/fly_to_action_performer.h"
#include "levels/heroes/performers/go_to_action_performer.h"
#include "levels/heroes/performers/virtual_overlap_schedule_action_performer.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

namespace Perf = Game::Levels::Heroes::Performers;
using engine::Vector3;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Affordances::ActorFilter;
using Game::Interaction::Affordances::ActorFilterKind;
using Game::Interaction::Performers::OnTargetAction;
using Lines = std::vector<std::string>;

// Slots one unit apart beside the target, one per hero and target, made on demand; a hero
// named "stranger" gets none, as a walker outside the party.
class SlotParty : public FakeParty {
public:
    // Borrowed from the fixture and written to without a null check, so it must be set before the
    // first capture, as SetUp does.
    std::vector<std::string>* trace = nullptr;
    // Keyed by hero name and target name run together, for example "pibbobench", which a test
    // below uses to find a slot.
    std::map<std::string, engine::Transform*> slots;

    engine::Transform* CaptureFormationPosition(const std::string& hero, IActor* target) override {
        // Returns before the trace is written, so a stranger's request leaves no capture line.
        if (hero == "stranger") return nullptr;
        trace->push_back("capture " + hero + " at " + target->Name());
        // operator[] inserts the new key at once, so slots.size() below already counts it: the
        // first slot lies at local z -1, the second at -2. A repeated capture finds the same slot
        // again.
        auto& slot = slots[hero + target->Name()];
        if (!slot) {
            slot = engine::SceneObject::Create("slot")->transform();
            // Being a child of the target, the slot moves along with it; the local position set
            // next is therefore an offset from the target.
            slot->SetParent(target->Transform(), false);
            slot->SetLocalPosition({0, 0, -static_cast<float>(slots.size())});
        }
        return slot;
    }
    engine::Transform* CaptureFormationPosition(const std::string& hero,
                                                ITargetable* target) override {
        // A target that allows no formation gives its own transform and no trace line. The
        // matching release checks the same flag, so captures and releases stay paired in the
        // trace.
        if (!target->CanCreatePartyFormation()) return target->Actor()->Transform();
        return CaptureFormationPosition(hero, target->Actor());
    }
    void ReleaseFormationPosition(const std::string& hero, IActor* target) override {
        // Only the trace is written: the slot stays in the map and in the scene, ready for the
        // next capture.
        trace->push_back("release " + hero + " at " + target->Name());
    }
    void ReleaseFormationPosition(const std::string& hero, ITargetable* target) override {
        if (target->CanCreatePartyFormation()) ReleaseFormationPosition(hero, target->Actor());
    }
};

// Writes each virtual overlap to the shared trace, resolved once.
class OverlapRecorder : public FakeLevelInteraction {
public:
    std::vector<std::string>* trace = nullptr;
    // The actors are written in the order they were passed, so the trace also checks that order.
    // Setting count to 1 tells the caller that one interaction started. The using-declaration
    // below keeps the base's other overloads from being hidden by this one.
    void PerformVirtualOverlap(IActor* target, const std::vector<IActor*>& actors,
                               int& count) override {
        std::string line = "overlap " + target->Name() + ":";
        for (auto* actor : actors) line += " " + actor->Name();
        trace->push_back(line);
        count = 1;
    }
    using FakeLevelInteraction::PerformVirtualOverlap;
};

class MovementPerformerTest : public testkit::WorldTest {
protected:
    using Events = Tamblin::GameEvents::Service::GameEventService;

    // Connects both fakes to the trace before any hero exists, so that no early capture or overlap
    // is lost.
    void SetUp() override {
        MakeFloor();
        party->trace = &trace;
        overlaps->trace = &trace;
        arrived =
            engine::ConfigAsset::CreateInstance<Tamblin::GameEvents::Config::GameEventConfig>();
        arrived->SetId("arrived");
        events->AddOnGameEvent([this](const Tamblin::GameEvents::GameEvent& e) {
            // any_cast to a value throws if the event carries another type, so an arrival with the
            // wrong kind of arguments cannot pass unnoticed.
            auto args =
                std::any_cast<Game::GameEvents::EventArgs::GoTo::DestinationReachedEventArgs>(
                    e.Arg());
            trace.push_back(e.Id() + " " + args.GoerActor()->Name() + " at " +
                            args.DestinationActor()->Name());
        });
    }

    ActionConfig* Action(const std::string& id) {
        // One config per id, made on first use: operator[] leaves a null pointer for a new id,
        // which the check below fills. Movers and targets that ask for the same id share the
        // config.
        auto& config = actions_[id];
        if (!config) {
            config = engine::ConfigAsset::CreateInstance<ActionConfig>();
            config->SetId(id);
        }
        return config;
    }

    // A hero "bunjo" at `position` whose one performer T serves `id`, its target the context's
    // "targetable".
    template <class T>
    T* MakeMover(Vector3 position, const std::string& id = "goTo",
                 const std::string& name = "bunjo") {
        // Filled in by the callback while MakeHero runs, which is why it is captured by reference
        // and returned only after that call.
        T* performer = nullptr;
        HeroOptions options;
        options.name = name;
        options.position = position;
        options.withAgent = true;
        options.beforeActivation = [&](TestHero& h) {
            performer = h.object->AddComponent<T>();
            performer->SetActionConfig(Action(id));
            // The container exists only during this callback. The party, recorder and event
            // service are owned by the fixture, so they outlive it; the movement is this hero's
            // own. All bindings must be made before Inject, which resolves from them.
            engine::DiContainer container;
            container.Bind<Tamblin::GameEvents::Service::Interfaces::IGameEventService>()
                .FromInstance(std::static_pointer_cast<
                              Tamblin::GameEvents::Service::Interfaces::IGameEventService>(events))
                .AsSingle();
            using Party =
                Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
            container.Bind<Party>().FromInstance(std::static_pointer_cast<Party>(party)).AsSingle();
            using Interaction =
                Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
            container.Bind<Interaction>()
                .FromInstance(std::static_pointer_cast<Interaction>(overlaps))
                .AsSingle();
            container.Bind<HeroParts::CharacterMovement>().FromInstance(h.movement).AsSingle();
            container.Inject(*performer);
            h.actor->SetActionPerformers(
                {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(performer)});
            // The actor pointer is copied into the listener, because h is the callback's parameter
            // and is no longer there when later statuses arrive.
            h.actor->AddOnActionEvent([this, actor = h.actor](const IActor::ActionEvent& e) {
                trace.push_back(actor->Name() + " " + e.ActionId + " " +
                                std::string(Quillmoth::Core::EnumName(e.Status)));
            });
        };
        // Replaces the fixture's hero, so after a second MakeMover, Context, Idle and Position all
        // speak of the new one, while the earlier object stays in the scene until destroyed.
        hero = MakeHero(options);
        Frames(1);  // the agent lands on the mesh
        return performer;
    }
    template <class T>
    void Configure(T* mover) {
        // The alias matches the name under which Context adds the target; with any other alias the
        // performer would not find it.
        ActorFilter filter;
        filter.Kind = ActorFilterKind::Alias;
        filter.Alias = "targetable";
        mover->SetTargetFilter(filter);
        mover->SetReachedDestinationGameEvent(arrived);
    }

    // A go-to target actor "<name>" at `position`.
    OnTargetAction* MakeTarget(const std::string& name, Vector3 position, bool track = true,
                               bool formation = true) {
        // Built inactive, so the actor wakes with its name and its performer list already set. The
        // track flag decides whether a mover follows the target when it moves, and formation
        // whether it heads for a slot or for the target's own transform.
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(position);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        auto* target = go->AddComponent<OnTargetAction>();
        target->SetActionConfig(Action("onTarget"));
        target->SetTargetFlags(track, formation);
        actor->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(target)});
        go->SetActive(true);
        return target;
    }
    std::shared_ptr<ActionInfo> Context(IActor* target, IActor* extra = nullptr) const {
        // A null target is simply left out, which is how tests make a context without one. The
        // extra actor goes in as "other", out of reach of the target filter but still present for
        // a constraint.
        auto info = std::make_shared<ActionInfo>();
        info->Add("goer", hero.actor, {});
        if (target) info->Add("targetable", target, {});
        if (extra) info->Add("other", extra, {});
        return info;
    }
    bool Idle(Game::Interaction::Performers::ActionPerformerBase* performer) {
        // Both conditions are needed: after a cancel the performer is done while the hero still
        // walks, and the position checks need him standing.
        return RunUntil([&] { return !performer->IsPerforming() && !hero.movement->IsMoving(); });
    }
    Vector3 Position() const { return hero.object->transform()->position(); }
    // Hands over the trace and leaves it empty, so a later Take sees only newer events.
    Lines Take() { return std::exchange(trace, {}); }

    TestHero hero;
    // Declared ahead of the two fakes that point into it, so the fixture lets go of them first
    // when it is torn down.
    std::vector<std::string> trace;
    std::shared_ptr<SlotParty> party = std::make_shared<SlotParty>();
    std::shared_ptr<OverlapRecorder> overlaps = std::make_shared<OverlapRecorder>();
    std::shared_ptr<Events> events = std::make_shared<Events>();
    Tamblin::GameEvents::Config::GameEventConfig* arrived = nullptr;

private:
    std::map<std::string, ActionConfig*> actions_;
};

TEST_F(MovementPerformerTest, AGoToWalksToItsSlotAndReportsArrivalBeforeTheFinish) {
    auto* goTo = MakeMover<Perf::GoToActionPerformer>({-4, 0, 0});
    Configure(goTo);
    auto* bench = MakeTarget("bench", {3, 0, 2});
    // Asks by interface, not by class: the performer must also be found as an IGoer.
    EXPECT_EQ(hero.actor->GetPerformer<Perf::IGoer>(), goTo);
    hero.actor->PerformAction("goTo", Context(bench->Actor()));
    EXPECT_EQ(goTo->TargetActor(), bench->Actor());
    EXPECT_TRUE(goTo->IsGoingToTargetable());
    ASSERT_TRUE(Idle(goTo));
    // The slot is captured only once the action has started, the arrival event comes before
    // Finished, and the slot is given back after it.
    EXPECT_EQ(Take(),
              (Lines{"bunjo goTo PreStart", "bunjo goTo Started", "capture bunjo at bench",
                     "arrived bunjo at bench", "bunjo goTo Finished", "release bunjo at bench"}));
    // The bench stands at (3, 0, 2) and its first slot one unit behind it on z, so the hero ends
    // near (3, 0, 1).
    EXPECT_LT(Vector3::Distance(Position(), {3, 0, 1}), 0.3f);
    EXPECT_EQ(goTo->TargetActor(), nullptr);
}

TEST_F(MovementPerformerTest, ATrackingTargetIsFollowedAndAFixedOneIsNot) {
    for (bool track : {true, false}) {
        SCOPED_TRACE(track ? "tracking" : "fixed");
        auto* goTo = MakeMover<Perf::GoToActionPerformer>({-4, 0, 0});
        Configure(goTo);
        // No formation: the hero walks to the target's own transform.
        auto* cart = MakeTarget("cart", {0, 0, 0}, track, false);
        MovementTrace sent(hero.movement);
        hero.actor->PerformAction("goTo", Context(cart->Actor()));
        // While the target stands still, the count of "changed" must stay at 1 over these frames:
        // the destination is set once and not again each frame.
        Seconds(0.3);
        // An unmoved target is not sent again, frame after frame.
        EXPECT_EQ(std::count(sent.events.begin(), sent.events.end(), "changed"), 1);
        // Moved while the hero is under way. With tracking he ends at the new place (2, 0, 3);
        // without it he goes on to the old one.
        cart->transform()->SetPosition({2, 0, 3});
        ASSERT_TRUE(Idle(goTo));
        // The world origin was a destination like any other.
        const Vector3 expected = track ? Vector3(2, 0, 3) : Vector3(0, 0, 0);
        EXPECT_LT(Vector3::Distance(Position(), expected), 0.3f) << Position().ToString();
        // Hero and cart are removed at once, so the second pass does not share the floor with the
        // first pair.
        engine::Object::DestroyImmediate(hero.object);
        engine::Object::DestroyImmediate(cart->sceneObject());
        trace.clear();
    }
}

TEST_F(MovementPerformerTest, ACancelLeavesTheHeroWalkingWithoutAnArrival) {
    auto* goTo = MakeMover<Perf::GoToActionPerformer>({-4, 0, 0});
    Configure(goTo);
    auto* bench = MakeTarget("bench", {3, 0, 0});
    hero.actor->PerformAction("goTo", Context(bench->Actor()));
    Seconds(0.3);
    // The cancel ends the action and gives back the slot, but the walk itself is not stopped, so
    // the hero still reaches the slot at (3, 0, -1). The trace has no arrival line, as no
    // performer is waiting for it.
    hero.actor->CancelAction("goTo");
    EXPECT_TRUE(hero.movement->IsMoving());
    ASSERT_TRUE(Idle(goTo));
    EXPECT_EQ(Take(), (Lines{"bunjo goTo PreStart", "bunjo goTo Started", "capture bunjo at bench",
                             "bunjo goTo Finished", "release bunjo at bench"}));
    EXPECT_LT(Vector3::Distance(Position(), {3, 0, -1}), 0.3f);
}

TEST_F(MovementPerformerTest, AMissingTargetOrPointOrConstrainingActorRefuses) {
    auto* goTo = MakeMover<Perf::GoToActionPerformer>({-4, 0, 0});
    Configure(goTo);
    auto* bench = MakeTarget("bench", {3, 0, 0});
    auto* lamp = MakeTarget("lamp", {0, 0, 3});

    EXPECT_FALSE(goTo->CanPerform(Context(nullptr)));
    hero.actor->PerformAction("goTo", Context(nullptr));
    // One error from CanPerform and one from PerformAction: each looks for the target itself.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Unable to find actor for filter: ActorFilter: Alias - targetable"));
    EXPECT_FALSE(goTo->IsPerforming());

    // From here the goer accepts only contexts that include the lamp. The bench alone is refused,
    // and the bench with the lamp as the extra actor is accepted.
    goTo->ConstrainTo(lamp->Actor());
    EXPECT_TRUE(goTo->IsConstraining());
    EXPECT_FALSE(goTo->CanPerform(Context(bench->Actor())));
    EXPECT_TRUE(goTo->CanPerform(Context(bench->Actor(), lamp->Actor())));
    hero.actor->PerformAction("goTo", Context(bench->Actor(), lamp->Actor()));
    hero.actor->CancelAction("goTo");
    // Any finish lifts the constraint.
    EXPECT_FALSE(goTo->IsConstraining());
    EXPECT_TRUE(goTo->CanPerform(Context(bench->Actor())));
}

TEST_F(MovementPerformerTest, WithoutAPointOrWhenItGoesTheActionEndsOnTheNextFrame) {
    auto* goTo = MakeMover<Perf::GoToActionPerformer>({-4, 0, 0}, "goTo", "stranger");
    Configure(goTo);
    auto* bench = MakeTarget("bench", {3, 0, 0});
    // The party gives a stranger no slot, so the action starts without a destination: it is
    // performing, nothing moves, and the next frame ends it.
    hero.actor->PerformAction("goTo", Context(bench->Actor()));
    EXPECT_TRUE(goTo->IsPerforming());
    EXPECT_FALSE(hero.movement->IsMoving());
    Frames(1);
    EXPECT_FALSE(goTo->IsPerforming());

    auto* walker = MakeMover<Perf::GoToActionPerformer>({-4, 0, 0}, "goTo", "pibbo");
    Configure(walker);
    hero.actor->PerformAction("goTo", Context(bench->Actor()));
    // Lets the walk get going first, so that what is tested is losing a point already in use. The
    // slot is then destroyed under the walker, and one frame is enough for the action to notice.
    Frames(2);
    engine::Object::DestroyImmediate(party->slots.at("pibbobench")->sceneObject());
    Frames(1);
    EXPECT_FALSE(walker->IsPerforming());
}

TEST_F(MovementPerformerTest, AFlightWaitsThenFliesAndFinishesWhenItStops) {
    auto* fly = MakeMover<Perf::FlyToActionPerformer>({-4, 0, 0}, "flyTo");
    Configure(fly);
    fly->SetWaitBeforeRun(true, 0.5f);
    EXPECT_EQ(hero.actor->GetPerformer<Perf::IFlyer>(), fly);
    auto* pole = MakeTarget("pole", {0, 3, 0}, true, false);
    hero.actor->PerformAction("flyTo", Context(pole->Actor()));
    // The wait is 0.5 s: at 0.4 s the hero has not moved, and at 0.6 s he is flying in free mode.
    Seconds(0.4);
    EXPECT_FALSE(hero.movement->IsMoving());
    Seconds(0.2);
    EXPECT_EQ(hero.movement->CurrentMode(), HeroParts::Mode::Free);
    EXPECT_TRUE(hero.movement->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return !fly->IsPerforming(); }));
    // The pole allows no formation, so the list has no capture or release lines.
    EXPECT_EQ(Take(), (Lines{"bunjo flyTo PreStart", "bunjo flyTo Started", "arrived bunjo at pole",
                             "bunjo flyTo Finished"}));
}

TEST_F(MovementPerformerTest, TheOverlapSchedulerFiresAtTheNextArrival) {
    auto* scheduler = MakeMover<Perf::VirtualOverlapScheduleActionPerformer>({-4, 0, 0}, "wait");
    ActorFilter filter;
    filter.Kind = ActorFilterKind::Alias;
    filter.Alias = "targetable";
    auto* slot = MakeTarget("slot", {0, 0, 0});

    // Without its target: the error and no status.
    hero.actor->PerformAction("wait", Context(slot->Actor()));
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Unable to locate: _overlapTargetFilter: ActorFilter: Role - "));
    EXPECT_FALSE(scheduler->IsPerforming());
    // Empties the trace, so the list at the end covers only the second attempt.
    Take();

    scheduler->Init(filter);
    hero.actor->PerformAction("wait", Context(slot->Actor()));
    EXPECT_TRUE(scheduler->IsPerforming());
    // The walk is ordered directly from the movement and not through an action. The scheduler only
    // waits for the hero to arrive, wherever that is: (0, 0, 2) is not the slot's position, yet
    // the overlap is still made with the slot, with the hero listed first.
    hero.movement->GoToPosition({0, 0, 2});
    ASSERT_TRUE(Idle(scheduler));
    EXPECT_EQ(Take(), (Lines{"bunjo wait PreStart", "bunjo wait Started",
                             "overlap slot: bunjo slot", "bunjo wait Finished"}));
}

}  // namespace
}  // namespace LevelsTests
