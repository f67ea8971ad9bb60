// The rocket pack's animation add-on, endowed through the endowment system as an activity does.
#include <gmock/gmock.h>

#include <string>
#include <type_traits>
#include <vector>

#include "activities/rocket/character_interact_with_rocket_addon.h"
#include "activities/rocket/character_rocket_animation_addon.h"
#include "activities/rocket/character_rocket_animation_addon_endowment.h"
#include "activities/rocket/pole_attention.h"
#include "activities/rocket/rocket_pulley_activity.h"
#include "core/di/di_context_provider.h"
#include "core/events/game_event.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/endowments/actor_animation_addons.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/simple_interact_action_performer.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/animation/looking_controller.h"
#include "levels/heroes/character_component.h"
#include "tests/kit/levels/level.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace ActivitiesTests {

// Starts when performed and stays performing until cancelled.
class HeldPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(HeldPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Refuses a new action while one is running, whatever the action info holds, so a hero made
    // busy with this performer stays busy until the action is cancelled.
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    // Runs the base behaviour first and raises Started last. No finishing status is raised here,
    // so the performer still counts as performing after the call returns, which is what lets a
    // test activate the add-on while the rocket is already held.
    void PerformAction(const ActionInfoPtr& info) override {
        ActionPerformerBase::PerformAction(info);
        RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Started);
    }
};

ENGINE_REGISTER(HeldPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "ActivitiesTests.HeldPerformer")

namespace {

using engine::LogType;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Actors::Animation::ActorAnimationComponent;
using Game::Interaction::Actors::Animation::AnimationParameterConfig;
using Game::Interaction::Actors::Animation::AnimatorParameterKind;
using Game::Interaction::Endowments::ActorAnimationAddons;
using Game::Interaction::Endowments::ActorEndowmentSystem;
using Game::Interaction::Endowments::AnimationAddonEndowment;
using Tamblin::Activities::Rocket::CharacterRocketAnimationAddon;
using Tamblin::Activities::Rocket::CharacterRocketAnimationAddonEndowment;
using ::testing::ElementsAre;

// Sets up a rocket whose only performer is a HeldPerformer, and a hero with a real animator, then
// registers both in a fake level. Tests endow the hero through the system, switch the add-on by
// its id and read the outcome from two animator bools.
class RocketAnimationAddonTest : public testkit::WorldTest {
protected:
    RocketAnimationAddonTest() {
        // Bound before any Inject call below, because those calls resolve their dependencies from
        // this container.
        container.Bind<Game::Levels::Internal::Interfaces::ILevel>()
            .FromInstance(&level)
            .AsSingle();
        // One config serves both sides: the rocket's performer runs it and the endowment names it
        // as the capture action. With two separate configs the add-on would be waiting for an
        // action the rocket doesn't perform.
        onCaptured = engine::ConfigAsset::CreateInstance<ActionConfig>();
        onCaptured->SetId("onCaptured");

        auto* rocketObject = engine::SceneObject::Create("Rocket");
        // Kept inactive while the components are wired, so that the performer list and its action
        // config are already in place when the object is activated below.
        rocketObject->SetActive(false);
        rocket = rocketObject->AddComponent<Actor>();
        rocket->SetName("actor_rocket");
        auto* held = rocketObject->AddComponent<HeldPerformer>();
        held->SetActionConfig(onCaptured);
        rocket->SetActionPerformers(
            {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(held)});
        rocketObject->SetActive(true);

        auto* heroObject = engine::SceneObject::Create("Bunjo");
        hero = heroObject->AddComponent<Actor>();
        hero->SetName("actor_character_bunjo");
        auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
        // Both parameter names and the Bool type must match what Endowment() puts into its
        // parameter configs. They start out false, which the tests rely on as the state before any
        // pull.
        controller->AddParameter("PullStart", engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Pulling", engine::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base Layer");
        animator = heroObject->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        animation = heroObject->AddComponent<ActorAnimationComponent>();
        animation->SetAnimator(animator);
        addons = heroObject->AddComponent<ActorAnimationAddons>();
        animation->SetAddons(addons);
        // The hero gets a context provider injected with this container because the rocket add-on
        // is not there yet: it joins the hero only when a test endows it.
        container.Inject(*heroObject->AddComponent<Core::Di::DiContextProvider>());

        // Both actors go into the level before anything is endowed, since the endowment refers to
        // the rocket and to the hero by name only.
        level.RegisterActor(rocket);
        level.RegisterActor(hero);
        system = Spawn<ActorEndowmentSystem>("Endowments");
        container.Inject(*system);
    }

    // Builds an endowment aimed at Bunjo. The id "pull" is the key the tests later pass to
    // Contains and SetActiveState. The rocket's name is left to the caller, so a name that is not
    // registered in the level leads to the missing-rocket case.
    CharacterRocketAnimationAddonEndowment* Endowment(const std::string& rocketName) {
        auto* e = engine::ConfigAsset::CreateInstance<CharacterRocketAnimationAddonEndowment>();
        e->SetId("pull");
        e->SetTargetActors({"actor_character_bunjo"});
        e->RocketActorName = rocketName;
        e->OnCapturedAction = onCaptured;
        e->PullStartAnimationParameter = Parameter("PullStart");
        e->PullingAnimationParameter = Parameter("Pulling");
        return e;
    }
    // Wraps an animator parameter name in a config asset. The kind is fixed to Bool, so it suits
    // only parameters the controller declares as Bool.
    static AnimationParameterConfig* Parameter(const std::string& name) {
        auto* p = engine::ConfigAsset::CreateInstance<AnimationParameterConfig>();
        p->Parameter.Kind = AnimatorParameterKind::Bool;
        p->Parameter.Name = name;
        return p;
    }
    // Looks the component up on each call instead of caching it, so it gives null once the add-on
    // has been removed from the hero.
    CharacterRocketAnimationAddon* Addon() const {
        return hero->sceneObject()->GetComponent<CharacterRocketAnimationAddon>();
    }
    // Reads PullStart first and Pulling second. {false, false} means no pull has begun, {true,
    // true} a running pull, and {true, false} a pull that was stopped, because stopping leaves
    // PullStart set.
    std::vector<bool> Pull() const {
        return {animator->GetBool("PullStart"), animator->GetBool("Pulling")};
    }

    // Declared before the container, which holds a pointer to it. Members are destroyed in reverse
    // order, so the level outlives the container.
    testkit::levels::FakeLevel level;
    engine::DiContainer container;
    ActionConfig* onCaptured = nullptr;
    Actor* rocket = nullptr;
    Actor* hero = nullptr;
    engine::Animator* animator = nullptr;
    ActorAnimationComponent* animation = nullptr;
    ActorAnimationAddons* addons = nullptr;
    ActorEndowmentSystem* system = nullptr;
};

// Walks through a whole life of the add-on: endow, wait, pull, stop, pull again, remove. The bools
// go from {false, false} to {true, true}, then {true, false}, {true, true} and finally {true,
// false}.
TEST_F(RocketAnimationAddonTest, ThePullStartsWhenTheRocketIsHeldAndStopsOnDeactivate) {
    auto* endowment = Endowment("actor_rocket");
    system->Endow(endowment);
    ASSERT_TRUE(addons->Contains("pull"));
    ASSERT_NE(Addon(), nullptr);
    EXPECT_EQ(Addon()->RocketActor(), rocket);

    addons->SetActiveState("pull", true);
    EXPECT_THAT(Pull(), ElementsAre(false, false)) << "waits for the rocket";
    // The performer raises Started inside this call, and the waiting add-on reacts to it directly,
    // so both bools are checked without running a frame.
    rocket->PerformAction("onCaptured", std::make_shared<ActionInfo>());
    EXPECT_THAT(Pull(), ElementsAre(true, true));

    // Deactivating clears Pulling alone. The rocket itself goes on performing its action, which
    // sets up the next activation.
    addons->SetActiveState("pull", false);
    EXPECT_THAT(Pull(), ElementsAre(true, false));
    // Held already: the pull starts at once.
    addons->SetActiveState("pull", true);
    EXPECT_THAT(Pull(), ElementsAre(true, true));

    // Removal takes effect in two steps: the add-on leaves the collection and is deactivated
    // within this call, while the component is looked for only after a frame has passed.
    system->Disendow(endowment);
    EXPECT_FALSE(addons->Contains("pull"));
    EXPECT_THAT(Pull(), ElementsAre(true, false)) << "removing deactivates";
    Frames(1);
    EXPECT_EQ(Addon(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

// Ends the wait before the rocket is captured. If the add-on were still listening after
// deactivation, the later action would turn the bools to {true, true}.
TEST_F(RocketAnimationAddonTest, DeactivatingWhileWaitingStopsTheWait) {
    system->Endow(Endowment("actor_rocket"));
    addons->SetActiveState("pull", true);
    addons->SetActiveState("pull", false);
    rocket->PerformAction("onCaptured", std::make_shared<ActionInfo>());
    EXPECT_THAT(Pull(), ElementsAre(false, false));
}

TEST_F(RocketAnimationAddonTest, InitReportsAMissingRocketAndAForeignEndowment) {
    system->Endow(Endowment("actor_rocket_nowhere"));
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Unable to locate: RocketActorName: actor_rocket_nowhere"));
    // Activating an add-on whose rocket was not found has to leave the animator alone, since there
    // is nothing to wait for.
    addons->SetActiveState("pull", true);
    EXPECT_THAT(Pull(), ElementsAre(false, false));

    // Cleared between the steps because ElementsAre matches the full list of messages; the
    // missing-rocket error would otherwise fail the next check.
    log.Clear();
    auto* foreign = engine::ConfigAsset::CreateInstance<AnimationAddonEndowment>();
    foreign->SetId("other");
    // Added directly to the hero, bypassing the endowment system, so that Init can be handed an
    // endowment of the base type.
    auto* addon = hero->sceneObject()->AddComponent<CharacterRocketAnimationAddon>();
    addon->Init(foreign);
    // The id is taken over even though the endowment's type is rejected, so Init must not give up
    // before it has set the id.
    EXPECT_EQ(addon->Id(), "other");
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Expected a CharacterRocketAnimationAddonEndowment. Got: "
                            "AnimationAddonEndowment"));
    // Its plain asset has no row: the applicator's not-implemented failure, logged.
    log.Clear();
    // Naming Bunjo as target gives Endow an actor to apply the asset to. The failure is then
    // expected as an Exception entry in the log, not as an Error and not as a throw that reaches
    // the test.
    foreign->SetTargetActors({"actor_character_bunjo"});
    system->Endow(foreign);
    EXPECT_THAT(log.Messages(LogType::Exception),
                ElementsAre("engine::NotImplementedException: Unrecognized "
                            "ActionPerformerAddonEndowment: AnimationAddonEndowment"));
}

// The kit's party of heroes, each with its head's looking controller.
class PoleAttentionTest : public testkit::WorldTest {
protected:
    // Creates the heroes in a fixed order that the index helpers depend on: 0 is Pibbo, 1 is
    // Zinni, 2 is Bunjo. Each one is activated only after its actor, performer, animation and
    // looking controller are connected.
    PoleAttentionTest() {
        for (const char* name :
             {"actor_character_pibbo", "actor_character_zinni", "actor_character_bunjo"}) {
            auto* go = engine::SceneObject::Create(name);
            go->SetActive(false);
            auto* actor = go->AddComponent<Actor>();
            actor->SetName(name);
            // Gives each hero a "tap" action that does not finish by itself, so a test can make a
            // hero busy with a single PerformAction.
            auto* busy = go->AddComponent<HeldPerformer>();
            auto* action = engine::ConfigAsset::CreateInstance<ActionConfig>();
            action->SetId("tap");
            busy->SetActionConfig(action);
            actor->SetActionPerformers(
                {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(busy)});
            auto* character = go->AddComponent<Tamblin::Levels::Characters::CharacterComponent>();
            character->SetActor(actor);
            auto* animation = go->AddComponent<
                Tamblin::Levels::Characters::Animation::CharacterAnimationComponent>();
            // A head needs a neck and an animator to turn.
            auto* neck = engine::SceneObject::Create("Neck")->transform();
            neck->SetParent(go->transform(), false);
            auto* looking =
                go->AddComponent<Tamblin::Levels::Characters::Animation::LookingController>();
            Tamblin::Levels::Characters::Animation::LookingController::Settings head;
            head.neckJointTransform = neck;
            head.animator = go->AddComponent<engine::Animator>();
            looking->Configure(head);
            animation->SetLooking(looking);
            character->SetAnimation(animation);
            go->SetActive(true);
            party.characters.push_back(character);
        }
    }
    // Uses the creation order as index, without a range check, so i must be 0, 1 or 2.
    Actor* HeroActor(int i) const { return party.characters[i]->Actor(); }
    // Returns what the hero's head is set to look at, or null when it has no such target.
    engine::Transform* LookOf(int i) const {
        return party.characters[i]->Animation()->Looking()->ObjectOfInterest();
    }

    // Keeps only the log lines about turning to look at someone, in the order they were written,
    // so a test can check both who turned and in what sequence.
    std::vector<std::string> Looks() const {
        std::vector<std::string> lines;
        for (const auto& m : log.Messages(LogType::Log))
            if (m.find(" rotate and looks at ") != std::string::npos) lines.push_back(m);
        return lines;
    }

    testkit::levels::FakeParty party;
};

// Checked at compile time: the build stops if the activity no longer derives from its interface.
static_assert(std::is_base_of_v<Tamblin::Activities::Rocket::IRocketPulleyActivity,
                                Tamblin::Activities::Rocket::RocketPulleyActivity>);

// Pibbo is the pole hero here. He is skipped and keeps a null target, while Zinni and the busy
// Bunjo both get Pibbo's transform, logged in party order.
TEST_F(PoleAttentionTest, TheOtherHeroesLookAtThePoleHeroBusyOrNot) {
    Frames(1);  // the heads start looking around
    HeroActor(2)->PerformAction("tap", std::make_shared<ActionInfo>());  // Bunjo is busy
    Tamblin::Activities::Rocket::PoleAttention::TurnOtherHeroesTowards(&party, HeroActor(0));
    EXPECT_EQ(LookOf(0), nullptr);
    EXPECT_EQ(LookOf(1), HeroActor(0)->Transform());
    EXPECT_EQ(LookOf(2), HeroActor(0)->Transform());
    EXPECT_THAT(Looks(),
                ElementsAre("actor_character_zinni rotate and looks at actor_character_pibbo",
                            "actor_character_bunjo rotate and looks at actor_character_pibbo"));

    // Drops the two earlier lines, so an empty result below speaks for the second call only.
    log.Clear();
    auto* stranger = engine::SceneObject::Create("Rocket")->AddComponent<Actor>();
    stranger->SetName("actor_rocket");
    Tamblin::Activities::Rocket::PoleAttention::TurnOtherHeroesTowards(&party, stranger);
    EXPECT_TRUE(Looks().empty()) << "not a party hero";
}

// The rocket pull: a game event, and the interaction it rides on finishes at once.
class RocketPullAddonTest : public testkit::WorldTest {};

// Follows one pull from the hero's interact action through the add-on to the game event service,
// and checks that the interaction is over when PerformAction returns.
TEST_F(RocketPullAddonTest, ARocketPullIsAnnouncedAndFinishesTheInteractionAtOnce) {
    using Tamblin::Activities::Rocket::CharacterInteractWithRocketAddon;
    using Tamblin::Activities::Rocket::CharacterInteractWithRocketAddonEndowment;
    auto events = std::make_shared<Tamblin::GameEvents::Service::GameEventService>();
    std::vector<std::string> raised;
    events->AddOnGameEvent(
        [&](const Tamblin::GameEvents::GameEvent& e) { raised.push_back(e.Id()); });
    auto* pull =
        engine::ConfigAsset::CreateInstance<Tamblin::GameEvents::Config::GameEventConfig>();
    pull->SetId("rocket_pull_attempt");
    auto* interactAction = engine::ConfigAsset::CreateInstance<ActionConfig>();
    interactAction->SetId("interact");
    auto* rocketEndowment =
        engine::ConfigAsset::CreateInstance<CharacterInteractWithRocketAddonEndowment>();
    rocketEndowment->SetId("pull");
    rocketEndowment->ActorRocketName = "rocket";
    rocketEndowment->PullAttemptGameEvent = pull;

    auto* go = engine::SceneObject::Create("puller");
    go->SetActive(false);
    auto* actor = go->AddComponent<Actor>();
    actor->SetName("puller");
    auto* interact =
        go->AddComponent<Game::Interaction::Performers::SimpleInteractActionPerformer>();
    interact->SetActionConfig(interactAction);
    actor->SetActionPerformers(
        {engine::Ref<Game::Interaction::Performers::ActionPerformerBase>(interact)});
    go->SetActive(true);
    // The add-on is created from its type and set up with the endowment in one call, so the
    // component can be fetched right after it.
    interact->AddAddon(CharacterInteractWithRocketAddon::StaticType(), rocketEndowment);
    auto* rocketAddon = go->GetComponent<CharacterInteractWithRocketAddon>();
    engine::DiContainer c;
    c.Bind<Tamblin::GameEvents::Service::Interfaces::IGameEventService>()
        .FromInstance(
            std::static_pointer_cast<Tamblin::GameEvents::Service::Interfaces::IGameEventService>(
                events))
        .AsSingle();
    // Injection comes after AddAddon because it needs the component to exist, and before the
    // action because the add-on announces the pull through the injected event service.
    c.Inject(*rocketAddon);

    auto withPuller = std::make_shared<ActionInfo>();
    // The key matches ActorRocketName but the actor stored under it is called "puller". The
    // refusal shows that the actor's own name decides, not the key.
    withPuller->Add("rocket", actor, {});
    EXPECT_FALSE(rocketAddon->CanActivate(withPuller)) << "the puller is not named rocket";
    auto* rocketGo = engine::SceneObject::Create("rocket");
    auto* rocket = rocketGo->AddComponent<Actor>();
    rocket->SetName("rocket");
    auto context = std::make_shared<ActionInfo>();
    context->Add("rocket", rocket, {});
    actor->PerformAction("interact", context);
    // Exactly one event is expected, which also shows that the CanActivate query above announced
    // nothing.
    EXPECT_EQ(raised, (std::vector<std::string>{"rocket_pull_attempt"}));
    EXPECT_FALSE(interact->IsPerforming());

    auto* other = engine::ConfigAsset::CreateInstance<
        Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    // An endowment of another type is reported by its runtime type name, with the log entry built
    // from the same GetType value.
    rocketAddon->Init(other);
    EXPECT_TRUE(log.Has(
        LogType::Error,
        "Expected: CharacterInteractWithRocketAddonEndowment. Got: " + other->GetType().name));
}

}  // namespace
}  // namespace ActivitiesTests
