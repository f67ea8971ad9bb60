// The pole add-ons (a hero in a slot takes its wheel to the pole by flying, or by throwing it when
// the hero is Pibbo; Pibbo's own celebration and flight) and the slot add-ons (a held hero cannot
// walk or be dragged; the pull slot also switches the rope-pulling animation add-on), with their
// endowments applied by exact type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/rocket/character_interact_with_pole_addon.h"
#include "activities/rocket/character_on_captured_by_pull_slot_addon.h"
#include "activities/rocket/i_rocket_pulley_activity.h"
#include "activities/rocket/pibbo_interact_with_pole_addon.h"
#include "activities/rocket/pole_addon_endowments.h"
#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/endowments/action_performer_addon_endowment_applicator.h"
#include "interaction/endowments/actor_animation_addons.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "interaction/endowments/i_actor_animation_addon.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/on_captured_action_performer_base.h"
#include "interaction/performers/simple_interact_action_performer.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "levels/heroes/addons/character_on_captured_by_slot_addon.h"
#include "levels/heroes/addons/on_captured_addon_endowments.h"
#include "levels/heroes/consts.h"
#include "tests/kit/levels/level.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {

using namespace testkit::levels;

using Game::Interaction::Performers::ActionPerformerBase;

// Always performable; stands for the hero's tap and walk.
class PoleIdlePerformer : public ActionPerformerBase {
    ENGINE_OBJECT(PoleIdlePerformer, ActionPerformerBase)
public:
    bool CanPerform(const ActionInfoPtr&) override { return true; }
};
// Warps its hero to the context's actor of `targetAlias`; refused without one.
class PoleFlyPerformer : public ActionPerformerBase {
    ENGINE_OBJECT(PoleFlyPerformer, ActionPerformerBase)
public:
    // Has to be set before the first flight, since PerformAction dereferences it unchecked; Build
    // does so while the hero is still inactive.
    HeroParts::CharacterMovement* movement = nullptr;
    // Key into the action's context, not an actor name. The celebration test changes it to
    // "target" because the hero flies somewhere other than the pole there.
    std::string targetAlias = "pole";
    bool CanPerform(const ActionInfoPtr& info) override {
        Game::Interaction::Actors::IActor* target = nullptr;
        // A second flight is refused while one is running, and so is a null context, which is
        // tested before it is dereferenced.
        return !IsPerforming() && info && info->TryGetActorByAlias(targetAlias, target);
    }
    void PerformAction(const ActionInfoPtr& info) override {
        ActionPerformerBase::PerformAction(info);
        Game::Interaction::Actors::IActor* target = nullptr;
        // The result is ignored because CanPerform has already found this alias; performing
        // without that check would leave target null for the warp below.
        info->TryGetActorByAlias(targetAlias, target);
        RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Started);
        // This only sets the destination. The class raises Started and no finish of its own, so
        // the flight still counts as performing after this call returns.
        movement->SetWarpDestination(HeroParts::WarpMovementData(target->Transform()->position()));
    }
};
// A held object that is no simple held object.
class PlainHeldPerformer : public Game::Interaction::Performers::OnCapturedActionPerformerBase {
    ENGINE_OBJECT(PlainHeldPerformer, Game::Interaction::Performers::OnCapturedActionPerformerBase)

protected:
    Game::Interaction::Actors::Colliders::CollidersProviderComponent* CollidersProvider()
        const override {
        // There are no colliders to offer, so code that needs a held object's colliders gets null
        // from this one.
        return nullptr;
    }
};
// The rope-pulling animation add-on's stand-in.
class PullAnimationAddon : public QXVCore::Harrowfen::Components::ComponentBase,
                           public Game::Interaction::Endowments::IActorAnimationAddon {
    ENGINE_OBJECT(PullAnimationAddon, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::string id;
    bool active = false;
    std::string Id() const override { return id; }
    void Init(Game::Interaction::Endowments::AnimationAddonEndowment* config) override {
        // The id is copied from the config at Init and is empty until then.
        id = config->Id();
    }
    // Activate and Deactivate only flip the flag, which lets a test read the add-on's state
    // directly.
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
};
// A slot endowment type of its own: no row.
class DerivedSlotEndowment
    : public Tamblin::Levels::Characters::Addons::CharacterOnCapturedBySlotAddonEndowment {
    // Adds nothing to its base, so the exact type is the only thing that can set it apart when an
    // add-on is chosen for it.
    ENGINE_OBJECT(DerivedSlotEndowment,
                  Tamblin::Levels::Characters::Addons::CharacterOnCapturedBySlotAddonEndowment)
};

ENGINE_REGISTER(PoleIdlePerformer, ActionPerformerBase, "LevelsTests.PoleIdlePerformer")
ENGINE_REGISTER(PoleFlyPerformer, ActionPerformerBase, "LevelsTests.PoleFlyPerformer")
ENGINE_REGISTER(PlainHeldPerformer, Game::Interaction::Performers::OnCapturedActionPerformerBase,
                "LevelsTests.PlainHeldPerformer")
ENGINE_REGISTER(PullAnimationAddon, QXVCore::Harrowfen::Components::ComponentBase,
                "LevelsTests.PullAnimationAddon",
                t.Interface<Game::Interaction::Endowments::IActorAnimationAddon>())
ENGINE_REGISTER(DerivedSlotEndowment,
                Tamblin::Levels::Characters::Addons::CharacterOnCapturedBySlotAddonEndowment,
                "LevelsTests.DerivedSlotEndowment")

namespace {

namespace Addons = Tamblin::Levels::Characters::Addons;
namespace Rocket = Tamblin::Activities::Rocket;
using engine::ConfigAsset;
using engine::LogType;
using engine::Vector3;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Affordances::ActorFilter;
using Game::Interaction::Affordances::ActorFilterKind;
using Game::Interaction::Performers::SimpleInteractActionPerformer;
using Game::Interaction::Performers::SimpleOnCapturedActionPerformer;
using Game::Interaction::Performers::SingleCaptureActionPerformer;
using ActivitySwitch =
    Game::Levels::Internal::Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;

// Build makes this the activity switch's current activity. It records each reported hero in order,
// so comparing the whole list checks both who was reported and how often.
class PulleyActivity : public StubActivity,
                       public Tamblin::Activities::Rocket::IRocketPulleyActivity {
public:
    std::vector<std::string> poleHeroes;
    void OnCharacterPerformPoleAction(IActor* actor) override {
        poleHeroes.push_back(actor->Name());
    }
};

// Each call makes a new config, so the "capture" of a performer and the "capture" of an endowment
// are different objects that share only their id. The tests therefore rely on actions being
// matched by id.
ActionConfig* Action(const std::string& id) {
    auto* config = ConfigAsset::CreateInstance<ActionConfig>();
    config->SetId(id);
    return config;
}

// The filter looks at the alias an actor has in the action's context, not at its name. The slot
// actor counts as "slot" only when the context lists it under that key.
ActorFilter ByAlias(const std::string& alias) {
    ActorFilter filter;
    filter.Kind = ActorFilterKind::Alias;
    filter.Alias = alias;
    return filter;
}

// One level actor of its own object: a capture of `filterAlias`, or a held side.
struct Prop {
    engine::SceneObject* object = nullptr;
    Actor* actor = nullptr;
    // Set by MakeCapturer and null on the wheel.
    SingleCaptureActionPerformer* capture = nullptr;
    // Set by MakeWheel and null on the slot and the pole. It has the base type because the wheel
    // may carry either kind of held side.
    Game::Interaction::Performers::OnCapturedActionPerformerBase* held = nullptr;
    // Filled for both kinds of wheel, although only the simple held side is given it.
    Game::Interaction::Actors::Colliders::CollidersProviderComponent* colliders = nullptr;
    engine::Rigidbody* body = nullptr;
};

// Builds the capturing side, used for the slot, the pole and the celebration's flight target. The
// filter alias decides what it accepts: "held" for the slot, "wheel" for the pole.
Prop MakeCapturer(const std::string& name, const std::string& filterAlias, Vector3 at = {}) {
    Prop p;
    p.object = engine::SceneObject::Create(name);
    p.object->transform()->SetPosition(at);
    // The object stays inactive until its performer is configured and handed to the actor, so
    // activation finds it fully wired.
    p.object->SetActive(false);
    p.actor = p.object->AddComponent<Actor>();
    p.actor->SetName(name);
    p.capture = p.object->AddComponent<SingleCaptureActionPerformer>();
    p.capture->SetActionConfig(Action("capture"));
    // The object's own transform is passed along with the filter, so the position set above is
    // also that of the capture point.
    p.capture->Configure(ByAlias(filterAlias), p.object->transform());
    p.actor->SetActionPerformers({engine::Ref<ActionPerformerBase>(p.capture)});
    p.object->SetActive(true);
    return p;
}

// A kinematic wheel with colliders; `simple` picks the simple held side.
Prop MakeWheel(bool simple = true) {
    Prop p;
    p.object = engine::SceneObject::Create("wheel");
    p.object->SetActive(false);
    p.actor = p.object->AddComponent<Actor>();
    p.actor->SetName("wheel");
    p.body = p.object->AddComponent<engine::Rigidbody>();
    // A kinematic body without gravity is not moved by forces, so where the wheel ends up depends
    // on the code that moves it and can be compared with an exact point.
    p.body->SetIsKinematic(true);
    p.body->SetUseGravity(false);
    auto* box = p.object->AddComponent<engine::BoxCollider>();
    p.colliders =
        p.object->AddComponent<Game::Interaction::Actors::Colliders::CollidersProviderComponent>();
    p.colliders->Rigidbody = p.body;
    // The throw test reads this collider's enabled flag to see whether the wheel is in the air.
    p.colliders->MainCollider = box;
    if (simple) {
        auto* held = p.object->AddComponent<SimpleOnCapturedActionPerformer>();
        // Only the simple held side gets the provider; the plain one returns null colliders by its
        // own override.
        held->SetCollidersProvider(p.colliders);
        held->ChangePositionTarget(Game::Interaction::Performers::PositionTarget::DoNothing);
        p.held = held;
    } else {
        p.held = p.object->AddComponent<PlainHeldPerformer>();
    }
    // Both kinds answer to the same action id, so callers capture either wheel in the same way and
    // the difference shows only in the type.
    p.held->SetActionConfig(Action("onCaptured"));
    p.actor->SetActionPerformers({engine::Ref<ActionPerformerBase>(p.held)});
    p.object->SetActive(true);
    return p;
}

// Builds an action context from alias and actor pairs. One context is passed to both sides of a
// capture, so the capturer and the held object see the same actors.
std::shared_ptr<ActionInfo> Context(std::vector<std::pair<std::string, IActor*>> actors) {
    auto info = std::make_shared<ActionInfo>();
    for (auto& [alias, actor] : actors) info->Add(alias, actor, {});
    return info;
}

// A hero with every performer the pole and slot add-ons touch, a slot, a pole and a wheel.
class PoleAndSlotTest : public testkit::WorldTest {
protected:
    // Call this first in each test: the pointers below stay null until it has run. It makes the
    // hero, then the props, then the bindings that Endow injects from.
    void Build(const std::string& heroName, bool simpleWheel = true) {
        HeroOptions options;
        options.name = heroName;
        // Runs inside MakeHero, before the hero member is assigned, so it must work on h. Using
        // hero here would reach an object that is not filled in yet.
        options.beforeActivation = [this](TestHero& h) {
            interact = h.object->AddComponent<SimpleInteractActionPerformer>();
            interact->SetActionConfig(Action("interact"));
            heroCapture = h.object->AddComponent<SingleCaptureActionPerformer>();
            heroCapture->SetActionConfig(Action("capture"));
            // The hero captures only what the context calls "wheel", so a context that seats the
            // hero in the slot does not match this filter.
            heroCapture->Configure(ByAlias("wheel"), h.object->transform());
            heroHeld = h.object->AddComponent<SimpleOnCapturedActionPerformer>();
            heroHeld->SetActionConfig(Action("onCaptured"));
            heroHeld->SetCollidersProvider(h.colliders);
            heroHeld->ChangePositionTarget(
                Game::Interaction::Performers::PositionTarget::DoNothing);
            // Tap and walk are two instances of the same performer, told apart by their action
            // ids. They exist so that there is something for the add-ons to lock.
            auto* tap = h.object->AddComponent<PoleIdlePerformer>();
            tap->SetActionConfig(Action("onTap"));
            auto* goTo = h.object->AddComponent<PoleIdlePerformer>();
            goTo->SetActionConfig(Action("goTo"));
            fly = h.object->AddComponent<PoleFlyPerformer>();
            fly->SetActionConfig(Action("flyTo"));
            // Taken from h for the same reason as everything else in this callback; a flight
            // without it would dereference null.
            fly->movement = h.movement;
            actorAnimation =
                h.object
                    ->AddComponent<Game::Interaction::Actors::Animation::ActorAnimationComponent>();
            actorAnimation->SetAnimator(h.animator);
            animationAddons =
                h.object->AddComponent<Game::Interaction::Endowments::ActorAnimationAddons>();
            actorAnimation->SetAddons(animationAddons);
            // The actor gets the complete list in one call. The drag performer comes from the hero
            // kit, and HeroLocked later checks its lock under "onDragged".
            h.actor->SetActionPerformers(
                {engine::Ref<ActionPerformerBase>(interact),
                 engine::Ref<ActionPerformerBase>(heroCapture),
                 engine::Ref<ActionPerformerBase>(heroHeld), engine::Ref<ActionPerformerBase>(tap),
                 engine::Ref<ActionPerformerBase>(goTo), engine::Ref<ActionPerformerBase>(fly),
                 engine::Ref<ActionPerformerBase>(h.drag)});
        };
        hero = MakeHero(options);
        // Landings are driven by the test.
        hero.groundCheck->SetEnabled(false);
        // The slot hangs above the origin and the pole stands five units along x, so the flight
        // takes time and the tests can look at the state before arrival.
        slot = MakeCapturer("slot", "held", {0, 2, 0});
        pole = MakeCapturer("pole", "wheel", {5, 0, 0});
        // The pole starts out closed to wheels. The tests can then tell that the add-on opens it,
        // and that a landing closes it again.
        pole.actor->SetActionLocked("capture", true);
        wheel = MakeWheel(simpleWheel);
        for (auto* a : {static_cast<IActor*>(hero.actor), static_cast<IActor*>(slot.actor),
                        static_cast<IActor*>(pole.actor), static_cast<IActor*>(wheel.actor)})
            level.RegisterActor(a);
        // Must be in place before the hero performs at the pole, because the tests expect the
        // report to reach the current activity.
        activitySwitch.current = &pulley;

        // These bindings serve the add-ons, which Endow injects by hand. Interfaces are bound
        // through explicit casts so that the instance has the type that is asked for.
        container.Bind<IActor>().FromInstance(static_cast<IActor*>(hero.actor)).AsSingle();
        container.Bind<Tamblin::Levels::Characters::CharacterComponent>()
            .FromInstance(hero.character)
            .AsSingle();
        container.Bind<HeroParts::CharacterMovement>().FromInstance(hero.movement).AsSingle();
        container.Bind<HeroParts::GroundCheckComponent>().FromInstance(hero.groundCheck).AsSingle();
        container.Bind<Game::Interaction::Actors::Animation::ActorAnimationComponent>()
            .FromInstance(actorAnimation)
            .AsSingle();
        container.Bind<Game::Levels::Internal::Interfaces::ILevel>()
            .FromInstance(static_cast<Game::Levels::Internal::Interfaces::ILevel*>(&level))
            .AsSingle();
        container.Bind<ILevelInteractionSystem>()
            .FromInstance(static_cast<ILevelInteractionSystem*>(&interaction))
            .AsSingle();
        container.Bind<ActivitySwitch>()
            .FromInstance(static_cast<ActivitySwitch*>(&activitySwitch))
            .AsSingle();
        Frames(1);
    }

    // The hero sits in the slot and holds the wheel: the state the pole precondition admits.
    void SeatHeroWithWheel() {
        // The context needs the "slot" entry as well as "held": the slot add-ons filter on it, and
        // the last part of the slot test leaves it out on purpose.
        auto seat = Context({{"held", hero.actor}, {"slot", slot.actor}});
        // A capture has two halves. The capturer performs "capture" and the held object performs
        // "onCaptured", both with the same context; the wheel below follows the same pattern.
        slot.actor->PerformAction("capture", seat);
        hero.actor->PerformAction("onCaptured", seat);
        auto carry = Context({{"wheel", wheel.actor}});
        hero.actor->PerformAction("capture", carry);
        wheel.actor->PerformAction("onCaptured", carry);
        // A failed ASSERT here leaves only this helper, not the calling test, so the test's later
        // expectations still run and may fail as well.
        ASSERT_TRUE(slot.capture->IsCapturing(hero.actor->Name()));
        ASSERT_TRUE(heroCapture->IsCapturing("wheel"));
    }

    // Adds an add-on to the hero's interact performer and prepares it for use. The slot add-ons
    // belong on the held performer instead and are added in their own test.
    template <class Addon, class Endowment>
    Addon* Endow(Endowment* endowment) {
        interact->AddAddon(Addon::StaticType(), endowment);
        auto* addon = hero.object->GetComponent<Addon>();
        // Injection is done by hand and has to come before the first interaction, since the
        // add-on's level, activity and movement come from the container.
        container.Inject(*addon);
        // One counter serves all add-ons of a test, so a value of exactly 1 also rules out a
        // repeated finish.
        addon->AddOnAddonFinished([this](auto*) { ++finishedReports; });
        return addon;
    }

    // The configs made here are new objects whose ids match the performers from Build. The id
    // "pole" is also what RemoveAddon is given later.
    Rocket::CharacterInteractWithPoleAddon* EndowPole() {
        auto* e = ConfigAsset::CreateInstance<Rocket::CharacterInteractWithPoleAddonEndowment>();
        e->SetId("pole");
        e->OnTapAction = Action("onTap");
        e->FlyToAction = Action("flyTo");
        e->GoToAction = Action("goTo");
        e->OnDraggedAction = Action("onDragged");
        e->CaptureAction = Action("capture");
        e->OnCapturedAction = Action("onCaptured");
        auto* air = ConfigAsset::CreateInstance<
            Game::Interaction::Actors::Animation::AnimationParameterConfig>();
        // An existing float parameter of the hero's animator is used, so a test can set it
        // beforehand and read it back after the landing.
        air->Parameter.Kind = Game::Interaction::Actors::Animation::AnimatorParameterKind::Float;
        air->Parameter.Name =
            std::string(Tamblin::Levels::Characters::AnimationConsts::MouthSpeaking);
        e->AirCarryAnimationParameter = air;
        // Matches the "pole" key that PerformAtPole puts into the context and the name of the pole
        // actor.
        e->PoleActorReference = {"pole", "pole"};
        return Endow<Rocket::CharacterInteractWithPoleAddon>(e);
    }

    void PerformAtPole() { hero.actor->PerformAction("interact", Context({{"pole", pole.actor}})); }

    // True only when all three actions agree, so HeroLocked(false) is not the opposite of
    // HeroLocked(true): with just "onTap" locked, both return false. "capture" is left out because
    // its lock follows a different timing.
    bool HeroLocked(bool locked) const {
        for (const char* id : {"onTap", "goTo", "onDragged"})
            if (hero.actor->IsActionLocked(id) != locked) return false;
        return true;
    }

    engine::DiContainer container;
    testkit::levels::FakeLevel level;
    FakeLevelInteraction interaction;  // performs what the hero can, as the level's system does
    PulleyActivity pulley;
    FakeActivitySwitch activitySwitch;
    TestHero hero;
    // From here to the animation add-ons, the pointers refer to components on the hero's object
    // and are filled in by Build's callback.
    SimpleInteractActionPerformer* interact = nullptr;
    SingleCaptureActionPerformer* heroCapture = nullptr;
    SimpleOnCapturedActionPerformer* heroHeld = nullptr;
    PoleFlyPerformer* fly = nullptr;
    Game::Interaction::Actors::Animation::ActorAnimationComponent* actorAnimation = nullptr;
    Game::Interaction::Endowments::ActorAnimationAddons* animationAddons = nullptr;
    Prop slot, pole, wheel;
    int finishedReports = 0;
};

// Follows the flight through its stages: start, arrival, leaving the ground and landing. The locks
// are checked at each one, because they change at different moments.
TEST_F(PoleAndSlotTest, AHeroFliesTheWheelToThePoleAndFinishesWhenItLands) {
    Build("actor_character_bunjo");
    auto* addon = EndowPole();
    SeatHeroWithWheel();
    // Set to a non-zero value first, so that the 0 read at the end proves the sequence wrote it.
    hero.animator->SetFloat(Tamblin::Levels::Characters::AnimationConsts::MouthSpeaking, 1.0f);

    PerformAtPole();
    EXPECT_TRUE(addon->IsActive());
    // No frame has passed since the interaction, so leaving the slot, locking and reporting all
    // have to happen within that one call.
    EXPECT_FALSE(slot.capture->IsPerforming()) << "the hero left the slot";
    EXPECT_FALSE(heroHeld->IsBeingCaptured());
    EXPECT_TRUE(HeroLocked(true));
    EXPECT_FALSE(pole.actor->IsActionLocked("capture"));
    EXPECT_EQ(pulley.poleHeroes, std::vector<std::string>{"actor_character_bunjo"});
    EXPECT_TRUE(fly->IsPerforming()) << "the flight holds the pole";

    // Arrival is seen as the hero's capture ending. Landing is a separate event, which the test
    // raises further down.
    ASSERT_TRUE(RunUntil([&] { return !heroCapture->IsPerforming(); }));
    EXPECT_FALSE(wheel.held->IsBeingCaptured()) << "let go at the pole";
    // Without this lock the hero could pick the wheel up again before the pole takes it.
    EXPECT_TRUE(hero.actor->IsActionLocked("capture"));
    // Between arrival and landing the pole can take the wheel.
    EXPECT_TRUE(pole.actor->CanPerformAction("capture", Context({{"wheel", wheel.actor}})));
    EXPECT_TRUE(interact->IsPerforming());

    // The ground check is disabled, so both changes are fed in by hand. Losing the ground comes
    // first to show that not every change of the flag ends the sequence.
    hero.groundCheck->SetIsGroundedInternal(false);
    EXPECT_TRUE(interact->IsPerforming()) << "only a landing ends it";
    hero.groundCheck->SetIsGroundedInternal(true);
    // The landing swaps the two capture locks: the pole is closed again and the hero may capture
    // again.
    EXPECT_TRUE(pole.actor->IsActionLocked("capture"));
    EXPECT_FALSE(hero.actor->IsActionLocked("capture"));
    EXPECT_TRUE(HeroLocked(false));
    EXPECT_FLOAT_EQ(
        hero.animator->GetFloat(Tamblin::Levels::Characters::AnimationConsts::MouthSpeaking), 0.0f);
    EXPECT_FALSE(interact->IsPerforming());
    EXPECT_FALSE(addon->IsActive());
    EXPECT_EQ(finishedReports, 1);
}

// Checks the throw by time. The wheel is released between 0.40 and 0.50 seconds and has to be at
// the pole's top by 1.75 seconds, with no landing needed to finish.
TEST_F(PoleAndSlotTest, PibboThrowsTheWheelToThePoleTopAndALaterLandingReportsNothingMore) {
    Build("actor_character_pibbo");
    EndowPole();
    SeatHeroWithWheel();

    PerformAtPole();
    EXPECT_FALSE(fly->IsPerforming()) << "Pibbo throws instead of flying";
    EXPECT_TRUE(hero.animator->IsTriggerSet(
        Tamblin::Levels::Characters::AnimationConsts::PibboThrowUpward));
    // The two waits bracket the release: the wheel is still held after 0.40 seconds and gone after
    // 0.50.
    Seconds(0.40);
    EXPECT_TRUE(heroCapture->IsCapturing("wheel")) << "still winding up";
    Seconds(0.10);
    EXPECT_FALSE(heroCapture->IsPerforming()) << "the wheel left the hero";
    // While the wheel is in the air nobody may hold it: its held side is locked, the hero's
    // capture is locked and its collider is off.
    EXPECT_TRUE(wheel.actor->IsActionLocked("onCaptured"));
    EXPECT_TRUE(hero.actor->IsActionLocked("capture"));
    EXPECT_FALSE(wheel.colliders->MainCollider->enabled());

    Seconds(1.25);
    // The throw aims beside and above the pole's origin. With the pole at (5, 0, 0), the expected
    // point is (4.25, 1, 0).
    const Vector3 top = pole.object->transform()->position() + Vector3{-0.75f, 1.0f, 0.0f};
    EXPECT_LT(Vector3::Distance(wheel.object->transform()->position(), top), 0.01f);
    EXPECT_FALSE(wheel.actor->IsActionLocked("onCaptured"));
    EXPECT_TRUE(wheel.colliders->MainCollider->enabled());
    EXPECT_FALSE(hero.actor->IsActionLocked("capture"));
    EXPECT_TRUE(HeroLocked(false));
    EXPECT_FALSE(interact->IsPerforming());
    EXPECT_EQ(finishedReports, 1);

    // The landing handler stays for the hero's next landing: it locks the pole again and
    // reports no second finish.
    EXPECT_FALSE(pole.actor->IsActionLocked("capture"));
    hero.groundCheck->SetIsGroundedInternal(true);
    EXPECT_TRUE(pole.actor->IsActionLocked("capture"));
    EXPECT_EQ(finishedReports, 1);
}

// An add-on taken away mid-sequence (its activity ends) stops listening and lets go of its locks.
TEST_F(PoleAndSlotTest, AnAddOnRemovedInFlightLetsGoAndHearsNoMore) {
    Build("actor_character_bunjo");
    EndowPole();
    SeatHeroWithWheel();
    PerformAtPole();
    ASSERT_TRUE(HeroLocked(true));
    interact->RemoveAddon("pole");
    Frames(1);
    EXPECT_TRUE(HeroLocked(false));
    EXPECT_FALSE(interact->IsPerforming());
    // Removing the add-on does not stop the movement already under way. Waiting for it to end,
    // then landing, gives a handler left behind the chance to act.
    ASSERT_TRUE(RunUntil([&] { return !hero.movement->IsMoving(); }));
    hero.groundCheck->SetIsGroundedInternal(true);
    // In the full sequence the hero lets go on arrival, so a wheel still held shows that the
    // removed add-on no longer reacted.
    EXPECT_TRUE(heroCapture->IsCapturing("wheel")) << "nothing let go at the pole";
}

// Removal during the throw has more to undo than during the flight: the wheel's lock, its collider
// and the hero's capture lock.
TEST_F(PoleAndSlotTest, AnAddOnRemovedMidThrowPutsTheWheelBack) {
    Build("actor_character_pibbo");
    EndowPole();
    SeatHeroWithWheel();
    PerformAtPole();
    // 0.6 seconds falls after the release, which happens by 0.50, and before the end of the throw.
    // The assertion below confirms that the wheel is in the air.
    Seconds(0.6);
    ASSERT_TRUE(wheel.actor->IsActionLocked("onCaptured"));
    interact->RemoveAddon("pole");
    Frames(1);
    EXPECT_FALSE(wheel.actor->IsActionLocked("onCaptured"));
    EXPECT_TRUE(wheel.colliders->MainCollider->enabled());
    EXPECT_FALSE(hero.actor->IsActionLocked("capture"));
    EXPECT_TRUE(HeroLocked(false));
}

// Each sequence that cannot go on lets go of its locks and ends the interaction.
struct GiveUpCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and has to be unique.
    const char* name;
    // Also selects the sequence, since Pibbo throws the wheel and the other heroes fly.
    const char* hero;
    bool simpleWheel;
    bool seated;
    bool flightLocked;
    // Zero means the sequence gives up within the interact call itself. A positive value means
    // that it starts, holds its locks and fails after that time.
    double secondsToEnd;
    // The reason as it appears in the warning, so each case also proves that it failed at the
    // intended step.
    const char* why;
};

class PoleGiveUpTest : public PoleAndSlotTest, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(PoleGiveUpTest, ASequenceThatCannotGoOnUnlocksAndReportsFinished) {
    const GiveUpCase& c = GetParam();
    Build(c.hero, c.simpleWheel);
    EndowPole();
    if (c.seated) SeatHeroWithWheel();
    // Locks the action on the actor, so the flight is refused even though the performer's own
    // check would accept it.
    if (c.flightLocked) hero.actor->SetActionLocked("flyTo", true);
    PerformAtPole();
    if (c.secondsToEnd > 0) {
        // For a delayed failure, the locks are checked before the wait, so finding them open
        // afterwards shows that they were released.
        EXPECT_TRUE(interact->IsPerforming());
        EXPECT_TRUE(HeroLocked(true));
        Seconds(c.secondsToEnd);
    }
    EXPECT_FALSE(interact->IsPerforming());
    // Giving up counts as finishing and must be reported once, just like a success.
    EXPECT_EQ(finishedReports, 1);
    EXPECT_TRUE(HeroLocked(false));
    EXPECT_FALSE(hero.actor->IsActionLocked("capture"));
    EXPECT_TRUE(log.Has(LogType::Warning, "[CharacterInteractWithPoleAddon] The pole sequence of " +
                                              std::string(c.hero) + " cannot go on: " + c.why))
        << log.Dump();
}

// The first two cases fail at once. The third gets past the start, because the wheel's type
// matters only when Pibbo throws it, so it needs the 0.5 second wind-up. A name such as
// FlightCannotStart ends that case's test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoleGiveUpTest,
    ::testing::Values(GiveUpCase{"FlightCannotStart", "actor_character_zinni", true, true, true,
                                 0.0, "the flight to the pole cannot start"},
                      GiveUpCase{"NothingHoldsTheHero", "actor_character_zinni", true, false, false,
                                 0.0, "nothing holds the hero"},
                      GiveUpCase{"WheelIsNoSimpleHeldObject", "actor_character_pibbo", false, true,
                                 false, 0.5, "the wheel is no simple held object"}),
    [](const ::testing::TestParamInfo<GiveUpCase>& p) { return std::string(p.param.name); });

// Takes Pibbo's other add-on through celebration, flight and finish. The test raises the end of
// the celebration by hand, so the first step does not depend on an animation playing.
TEST_F(PoleAndSlotTest, PibboCelebratesThenFliesToTheTargetAndSwitchesTheWheelAffordanceOn) {
    Build("actor_character_pibbo");
    // Only its position matters. The filter alias "none" occurs in no context here, so it captures
    // nothing.
    auto* target = MakeCapturer("target", "none", {3, 0, 0}).actor;
    level.RegisterActor(target);
    // The flight now has to find "target" in its context. If the add-on left that alias out, the
    // performer would refuse to start.
    fly->targetAlias = "target";
    auto* wheelAffordance =
        ConfigAsset::CreateInstance<Game::Interaction::Affordances::Affordance>();
    wheelAffordance->SetId("wheel_next");
    // An empty reference is added and then filled in. It is the last entry, which is why the final
    // check reads back().
    wheel.actor->AffordanceReferences().push_back({});
    wheel.actor->AffordanceReferences().back().Affordance = wheelAffordance;

    auto* celebrate =
        ConfigAsset::CreateInstance<Game::Interaction::Actors::Animation::AnimationConfig>();
    celebrate->Id = "celebrate";
    auto* e = ConfigAsset::CreateInstance<Rocket::PibboInteractWithPoleAddonEndowment>();
    e->SetId("pibbo_pole");
    e->OnTapAction = Action("onTap");
    e->FlyToAction = Action("flyTo");
    e->CaptureAction = Action("capture");
    e->CelebrateAnimation = celebrate;
    e->PibboReference = {"flyer", "actor_character_pibbo"};
    e->TargetPositionReference = {"target", "target"};
    // The wheel and the pole are given by actor name here, and both actors were registered with
    // the level in Build.
    e->WheelActorName = "wheel";
    e->PoleActorName = "pole";
    e->WheelAffordanceToActivate = wheelAffordance;
    auto* addon = Endow<Rocket::PibboInteractWithPoleAddon>(e);
    SeatHeroWithWheel();

    PerformAtPole();
    EXPECT_TRUE(addon->IsActive());
    // The activity hears of the hero when the interaction starts, before the celebration is over.
    EXPECT_EQ(pulley.poleHeroes, std::vector<std::string>{"actor_character_pibbo"});
    EXPECT_TRUE(hero.actor->IsActionLocked("onTap"));
    EXPECT_TRUE(heroCapture->IsCapturing("wheel")) << "celebrating first";

    auto* exit =
        ConfigAsset::CreateInstance<Game::Interaction::Actors::Animation::AnimEventConfig>();
    exit->Animation = celebrate;
    // Both the animation and the event kind are set, so the event stands for leaving the very
    // celebration named in the endowment.
    exit->Event = Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind::Exit;
    // The checks below run without a frame in between, so the wheel, the slot and the flight are
    // all handled within this call.
    actorAnimation->Anim_Event(exit);
    EXPECT_FALSE(heroCapture->IsPerforming()) << "let go of the wheel";
    EXPECT_FALSE(heroHeld->IsBeingCaptured()) << "left the slot";
    EXPECT_TRUE(hero.actor->IsActionLocked("capture"));
    EXPECT_TRUE(fly->IsPerforming());

    // The ground check is disabled and no landing is raised in this test, so this sequence has to
    // finish by arriving.
    ASSERT_TRUE(RunUntil([&] { return !interact->IsPerforming(); }));
    EXPECT_FALSE(hero.actor->IsActionLocked("capture"));
    EXPECT_FALSE(hero.actor->IsActionLocked("onTap"));
    EXPECT_TRUE(wheel.actor->AffordanceReferences().back().IsActive);
    EXPECT_EQ(finishedReports, 1);
}

// Adds add-ons directly to the performers. The applicator would choose by endowment type and could
// never pair an add-on with the wrong one.
TEST_F(PoleAndSlotTest, AWrongEndowmentTypeIsNamedAndTheEditorValuesStay) {
    Build("actor_character_bunjo");
    auto* plain =
        ConfigAsset::CreateInstance<Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    plain->SetId("plain");
    // The name is read from the type itself, so the expected message follows the engine's own
    // naming.
    const std::string got = plain->GetType().name;
    interact->AddAddon(Rocket::CharacterInteractWithPoleAddon::StaticType(), plain);
    EXPECT_TRUE(
        log.Has(LogType::Error, "Expected: CharacterInteractWithPoleAddonEndowment. Got: " + got));
    auto* other =
        ConfigAsset::CreateInstance<Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    other->SetId("other");
    interact->AddAddon(Rocket::PibboInteractWithPoleAddon::StaticType(), other);
    EXPECT_TRUE(
        log.Has(LogType::Error, "Expected: PibboInteractWithPoleAddonEndowment. Got: " + got));

    // This is the base type of the endowment that the pull slot expects. Being related is not
    // enough, and the message has to name both types.
    auto* slotOnly = ConfigAsset::CreateInstance<Addons::CharacterOnCapturedBySlotAddonEndowment>();
    slotOnly->SetId("slot_only");
    heroHeld->AddAddon(Rocket::CharacterOnCapturedByPullSlotAddon::StaticType(), slotOnly);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Unrecognized endowmentConfig: CharacterOnCapturedBySlotAddonEndowment. "
                        "Expected:CharacterOnCapturedByPullSlotAddonEndowment"))
        << log.Dump();
    auto* another =
        ConfigAsset::CreateInstance<Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    another->SetId("another");
    heroHeld->AddAddon(Addons::CharacterOnCapturedBySlotAddon::StaticType(), another);
    EXPECT_TRUE(log.Has(LogType::Error, "Unrecognized endowmentConfig: " + got +
                                            ". Expected:CharacterOnCapturedBySlotAddonEndowment"));
}

// Held by a slot the hero cannot walk or be dragged; taken out, it can again. The pull slot also
// switches the rope-pulling animation add-on.
TEST_F(PoleAndSlotTest, AHeroHeldByASlotCannotWalkOrBeDraggedUntilItIsTakenOut) {
    Build("actor_character_bunjo");
    auto* pull =
        ConfigAsset::CreateInstance<Game::Interaction::Endowments::AnimationAddonEndowment>();
    pull->SetId("rope_pull");
    // The add-on is created from the same config that the pull slot's endowment refers to later,
    // which ties the two together by id.
    animationAddons->Add(PullAnimationAddon::StaticType(), pull);
    auto* pullAnimation = hero.object->GetComponent<PullAnimationAddon>();
    ASSERT_NE(pullAnimation, nullptr);

    // Both rounds use the same hero, so each one has to leave it unlocked and without the add-on
    // before the next begins.
    for (bool pullSlot : {false, true}) {
        SCOPED_TRACE(pullSlot ? "pull slot" : "slot");
        Addons::CharacterOnCapturedBySlotAddonEndowment* e =
            pullSlot
                ? ConfigAsset::CreateInstance<Rocket::CharacterOnCapturedByPullSlotAddonEndowment>()
                : ConfigAsset::CreateInstance<Addons::CharacterOnCapturedBySlotAddonEndowment>();
        e->SetId(pullSlot ? "pull_slot" : "slot");
        e->SlotActorFilter = ByAlias("slot");
        e->GotoAction = Action("goTo");
        e->OnDraggedAction = Action("onDragged");
        // PullRocketAnimationAddonConfig exists only on the derived endowment, so the cast is
        // valid only in the round that created one.
        if (pullSlot)
            static_cast<Rocket::CharacterOnCapturedByPullSlotAddonEndowment*>(e)
                ->PullRocketAnimationAddonConfig = pull;
        const engine::TypeInfo& type =
            pullSlot ? Rocket::CharacterOnCapturedByPullSlotAddon::StaticType()
                     : Addons::CharacterOnCapturedBySlotAddon::StaticType();
        heroHeld->AddAddon(type, e);
        // The type is chosen at run time, so the Endow template cannot be used. Asking for the
        // base type finds the add-on in both rounds.
        for (auto* c : hero.object->GetComponents<Addons::CharacterOnCapturedBySlotAddon>())
            container.Inject(*c);

        // Starts a movement first, so that the capture has a pending destination to cancel.
        hero.movement->SetWarpDestination(HeroParts::WarpMovementData({4, 0, 0}));
        ASSERT_TRUE(hero.movement->IsMoving());
        auto seat = Context({{"held", hero.actor}, {"slot", slot.actor}});
        slot.actor->PerformAction("capture", seat);
        hero.actor->PerformAction("onCaptured", seat);
        EXPECT_FALSE(hero.movement->IsMoving()) << "the pending destination is cancelled";
        EXPECT_FALSE(hero.movement->enabled());
        EXPECT_TRUE(hero.actor->IsActionLocked("goTo"));
        EXPECT_TRUE(hero.actor->IsActionLocked("onDragged"));
        // Compared with the loop flag: the animation has to be on for the pull slot and off for
        // the ordinary one.
        EXPECT_EQ(pullAnimation->active, pullSlot);

        // Only the slot's side is cancelled. The hero's side has to notice by itself and give back
        // movement and both actions.
        slot.actor->CancelAction("capture");
        EXPECT_TRUE(hero.movement->enabled());
        EXPECT_FALSE(hero.actor->IsActionLocked("goTo"));
        EXPECT_FALSE(hero.actor->IsActionLocked("onDragged"));
        EXPECT_FALSE(pullAnimation->active);
        heroHeld->RemoveAddon(e->Id());
        Frames(1);
    }

    // Held by a capturer that is no slot: nothing is locked.
    auto* e = ConfigAsset::CreateInstance<Addons::CharacterOnCapturedBySlotAddonEndowment>();
    e->SetId("slot");
    e->SlotActorFilter = ByAlias("slot");
    e->GotoAction = Action("goTo");
    heroHeld->AddAddon(Addons::CharacterOnCapturedBySlotAddon::StaticType(), e);
    container.Inject(*hero.object->GetComponent<Addons::CharacterOnCapturedBySlotAddon>());
    // The same actor does the capturing, but the context has no "slot" entry, so the add-on's
    // filter finds no match.
    auto byHand = Context({{"held", hero.actor}});
    slot.actor->PerformAction("capture", byHand);
    hero.actor->PerformAction("onCaptured", byHand);
    // Confirms that the hero really is held, so the missing lock comes from the filter and not
    // from a failed capture.
    EXPECT_TRUE(heroHeld->IsBeingCaptured());
    EXPECT_FALSE(hero.actor->IsActionLocked("goTo"));
}

// The applicator picks the add-on by the endowment's exact type, on the performer of its role.
TEST_F(PoleAndSlotTest, EndowmentsGiveTheAddOnOfTheirExactTypeAndTakeItBack) {
    Build("actor_character_bunjo");
    Game::Interaction::Endowments::ActionPerformerAddonEndowmentApplicator applicator;
    // Pairs an endowment with the add-on type it should produce. The type is held by reference,
    // which is fine because static type records outlive the test.
    struct Row {
        Game::Interaction::Endowments::ActionPerformerAddonEndowment* endowment;
        const engine::TypeInfo& addon;
    };
    // The first two rows are base and derived endowments with different add-ons, so choosing by
    // "is a kind of" instead of by exact type would confuse them.
    const std::vector<Row> rows = {
        {ConfigAsset::CreateInstance<Addons::CharacterOnCapturedBySlotAddonEndowment>(),
         Addons::CharacterOnCapturedBySlotAddon::StaticType()},
        {ConfigAsset::CreateInstance<Rocket::CharacterOnCapturedByPullSlotAddonEndowment>(),
         Rocket::CharacterOnCapturedByPullSlotAddon::StaticType()},
        {ConfigAsset::CreateInstance<Rocket::CharacterInteractWithPoleAddonEndowment>(),
         Rocket::CharacterInteractWithPoleAddon::StaticType()},
        {ConfigAsset::CreateInstance<Rocket::PibboInteractWithPoleAddonEndowment>(),
         Rocket::PibboInteractWithPoleAddon::StaticType()},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.addon.fullName);
        // Gives the rows the ids e0 to e3, so no two endowments share one.
        row.endowment->SetId("e" + std::to_string(n++));
        applicator.Endow(hero.actor, row.endowment);
        std::vector<std::string> added;
        for (auto* c :
             hero.object->GetComponents<Game::Interaction::Performers::ActionPerformerAddonBase>())
            added.push_back(c->GetType().fullName);
        // Comparing the whole list checks that exactly one add-on was added as well as which one,
        // since a second would make it longer.
        EXPECT_EQ(added, std::vector<std::string>{row.addon.fullName});
        applicator.Disendow(hero.actor, row.endowment);
        // A frame passes before the check that the add-on is gone, as in the other removal tests.
        Frames(1);
        EXPECT_TRUE(
            hero.object->GetComponents<Game::Interaction::Performers::ActionPerformerAddonBase>()
                .empty());
    }
    // Derives from a type that does have an add-on, yet it has to get an error and no component
    // instead of falling back to its base's add-on.
    auto* derived = ConfigAsset::CreateInstance<DerivedSlotEndowment>();
    derived->SetId("derived");
    applicator.Endow(hero.actor, derived);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Endowment type not implemented. Unrecognized "
                        "ActionPerformerAddonEndowment: DerivedSlotEndowment"));
    EXPECT_TRUE(
        hero.object->GetComponents<Game::Interaction::Performers::ActionPerformerAddonBase>()
            .empty());
}

}  // namespace
}  // namespace LevelsTests
