/*
 * Builds the scene for the pulley tests and supplies the steps that play it through. The
 * constructor makes the config, the actors and a list of anchor specs; Make later creates the
 * activity and turns those specs into anchors beneath it. The phase helpers then follow the story
 * in order: ToWheelPhase, PutWheelOnPole, BringRope, TieRope and AddPuller, each relying on the
 * state the one before it reached. They act through Capture and Release, which perform actions on
 * actors directly instead of simulating touches. Results are read back from the log, the recorded
 * animations and the affordances' active flags.
 */
#include "tests/activities/rocket/rocket_pulley_fixture.h"

#include "activities/rocket/pulley/rocket_pulley_drag_action.h"
#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/animation/animation_state.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/affordances/affordance.h"
#include "interaction/performers/simple_interact_action_performer.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/environment/anchor_component.h"

namespace RocketTests {

namespace {
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Actors::Animation::ActorAnimationComponent;
using Game::Interaction::Actors::Animation::AnimationConfig;
using Game::Interaction::Actors::Animation::AnimationState;
using Game::Interaction::Actors::Animation::AnimatorParameterKind;
using Game::Interaction::Performers::SimpleOnCapturedActionPerformer;
using Game::Interaction::Performers::SingleCaptureActionPerformer;
using Anchors = Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;

// Each call makes a new config, so two with the same id are separate objects. The heroes'
// "capture" is not the object in config->CaptureAction; Capture reaches both through the id.
ActionConfig* Action(const std::string& id) {
    auto* action = engine::ConfigAsset::CreateInstance<ActionConfig>();
    action->SetId(id);
    return action;
}

// The id doubles as the trigger's name. Animate adds an animator parameter under the same id, so
// the two must stay equal for the trigger to find its transition.
AnimationConfig* Anim(const std::string& id) {
    auto* c = engine::ConfigAsset::CreateInstance<AnimationConfig>();
    c->Id = id;
    c->Parameter.Kind = AnimatorParameterKind::Trigger;
    c->Parameter.Name = id;
    return c;
}

// Selects an actor by the name it has in an action's context. The alias "held" used here must
// match the key that Capture adds.
Game::Interaction::Affordances::ActorFilter ByAlias(const std::string& alias) {
    Game::Interaction::Affordances::ActorFilter filter;
    filter.Kind = Game::Interaction::Affordances::ActorFilterKind::Alias;
    filter.Alias = alias;
    return filter;
}

// Carries what its context holds as "held"; held by what captures it.
void AddCapture(
    testkit::levels::TestHero& h,
    std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>>& performers) {
    auto* carry = h.object->AddComponent<SingleCaptureActionPerformer>();
    carry->SetActionConfig(Action("capture"));
    carry->Configure(ByAlias("held"), h.object->transform());
    // Only collected here: the caller still has to pass the finished list to SetActionPerformers.
    performers.push_back(carry);
}
}  // namespace

// The order matters. Bindings come first because later steps inject objects from the container,
// and the config must be filled before any walker or prop is made, since Animate and MakeProp read
// its animations, actions and affordances.
RocketPulleyTest::RocketPulleyTest() {
    container.Bind<Game::Interaction::Touch::ITouchInputService>().FromInstance(touch).AsSingle();
    // The level's own, for the heroes' start places; the activity has a registry of its own.
    container.Bind<Game::Levels::Internal::Systems::Anchors::Registry::IActorAnchorsRegistry>()
        .FromInstance(std::make_shared<
                      Game::Levels::Internal::Systems::Anchors::Registry::ActorAnchorsRegistry>())
        .AsSingle();
    config = engine::ConfigAsset::CreateInstance<PulleyRocketActivityConfig>();
    // The same camera id goes to the known cameras and to the config, so change both together.
    cameras->known.push_back("cam_rocket_pulley");
    config->SetMainCameraId("cam_rocket_pulley");
    config->CaptureAction = Action("capture");
    config->OnCaptureAction = Action("onCaptured");
    config->GotoAction = Action("goTo");
    config->OnTapAction = Action("onTap");
    config->GoToTargetOnVirtualOverlapAffordance = NewAffordance("goToSlot");
    config->SlotCaptureAffordance = NewAffordance("slotCapture");
    config->PullSlotCaptureAffordance = NewAffordance("pullSlotCapture");
    config->LassoRocketAffordance = NewAffordance("lasso");
    config->PulleyRocketTapAffordance = NewAffordance("rocketTap");
    config->RocketVirtualOverlapAffordance = NewAffordance("rocketOverlap");
    // Not a config field: MakeProp puts it on the props, and Make hands it to the activity through
    // the scene.
    dragSelf = NewAffordance("dragSelf");
    // Animate dereferences every one of these fields, so a new animation needs an entry both here
    // and in its list. The ids are also what Played returns.
    for (auto [field, id] : {std::pair{&config->ActorPullAnimationConfig, "pull"},
                             std::pair{&config->ActorPullCompleteAnimationConfig, "pullComplete"},
                             std::pair{&config->RocketFallAnimationConfig, "fall"},
                             std::pair{&config->RocketRiseAnimationConfig_01, "rise1"},
                             std::pair{&config->RocketRiseAnimationConfig_02, "rise2"},
                             std::pair{&config->RocketRiseAnimationConfig_03, "rise3"},
                             std::pair{&config->RocketRiseAttemptAnimationConfig_01, "attempt1"},
                             std::pair{&config->RocketRiseAttemptAnimationConfig_02, "attempt2"},
                             std::pair{&config->CowBumpAnimationConfig, "bump"},
                             std::pair{&config->CowStartleAnimationConfig, "startle"},
                             std::pair{&config->QuibSurpriseAnimationConfig, "surprise"},
                             std::pair{&config->QuibPutDownAnimationConfig, "putDown"},
                             std::pair{&config->QuibCelebrateAnimationConfig, "celebrate"}})
        *field = Anim(id);

    testkit::levels::HeroOptions heroes;
    heroes.beforeActivation = [](testkit::levels::TestHero& h) {
        // The list starts with the hero's existing drag performer so that it is part of the set
        // handed over below.
        std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers{
            h.drag};
        auto* held = h.object->AddComponent<SimpleOnCapturedActionPerformer>();
        held->SetActionConfig(Action("onCaptured"));
        // Being captured should not reposition the hero, so positions in a test stay where the
        // test or the activity put them.
        held->ChangePositionTarget(Game::Interaction::Performers::PositionTarget::DoNothing);
        performers.push_back(held);
        // A hero can thus hold and be held at once, as PutWheelOnPole needs: Bunjo carries the
        // wheel while the pole slot takes him.
        AddCapture(h, performers);
        auto* tap = h.object->AddComponent<Game::Interaction::Performers::ActorEventOnTapAction>();
        tap->SetActionConfig(Action("onTap"));
        performers.push_back(tap);
        h.actor->SetActionPerformers(performers);
    };
    AddHeroes(heroes);
    party->leader = testkit::levels::kZinniName;
    // Each hero gets a start anchor two units back along z, worked out from where it stands now: a
    // hero at z 0 gets one at z -2. Moving a hero later does not move the spec.
    for (auto* hero : {&zinni, &bunjo, &pibbo})
        anchorSpecs.push_back(
            {hero->actor->Name(),
             {{"VorboStart", hero->actor->Transform()->position() + engine::Vector3{0, 0, -2}}}});

    testkit::levels::HeroOptions walker;
    walker.withAgent = true;
    // Cow and Quib can carry things and play animations, but get no tap or "onCaptured" performer.
    // The same options serve both, with only name and position changed between the two calls.
    walker.beforeActivation = [this](testkit::levels::TestHero& h) {
        std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers{
            h.drag};
        AddCapture(h, performers);
        h.actor->SetActionPerformers(performers);
        Animate(h.object);
    };
    walker.name = "actor_cow";
    walker.position = {-8, 0, 6};
    cow = testkit::levels::MakeHero(walker);
    walker.name = "actor_quib";
    walker.position = {8, 0, 6};
    quib = testkit::levels::MakeHero(walker);
    level->RegisterActor(cow.actor);
    level->RegisterActor(quib.actor);
    // "Hit" lies two units short of the pole at x 0, on the side the cow comes from, six units
    // from her start at x -8. Quib's "RopeStart" is the very place he is created.
    anchorSpecs.push_back({"actor_cow", {{"Hit", {-2, 0, 6}}, {"Rest", {-8, 0, 8}}}});
    anchorSpecs.push_back({"actor_quib", {{"RopeDrop", {4, 0, 4}}, {"RopeStart", {8, 0, 6}}}});

    pole = MakeProp("actor_pulley_pole", {0, 0, 6}, true, false, false);
    {
        // MakeProp has already set the performer list and activated the pole, so this tap
        // performer is added to the live actor instead. It uses the config's own tap action.
        auto* tap = pole.actor->sceneObject()
                        ->AddComponent<Game::Interaction::Performers::ActorEventOnTapAction>();
        tap->SetActionConfig(config->OnTapAction.get());
        pole.actor->AddPerformerInternal(tap);
    }
    // The flags read capturer, capturable, draggable, then animated. The wheel can be carried but
    // holds nothing.
    wheel = MakeProp("actor_pulley_wheel", {3, 0, 2}, false, true, true);
    // The rope is both holder and held: a hero carries it while it captures the rocket, as in
    // TieRope.
    rope = MakeProp("actor_pulley_rope", {5, 0, 2}, true, true, true);
    // Hangs three units up, directly above the pole, and is the only prop that is animated.
    rocket = MakeProp("actor_pulley_rocket", {0, 3, 6}, false, true, false, true);
    poleSlot = MakeProp("actor_pole_slot", {1, 0, 5}, true, false, false);
    slot1 = MakeProp("actor_pull_slot_1", {-1, 0, 3}, true, false, false);
    slot2 = MakeProp("actor_pull_slot_2", {-2, 0, 3}, true, false, false);
    slot3 = MakeProp("actor_pull_slot_3", {-3, 0, 3}, true, false, false);
    anchorSpecs.push_back({"actor_pulley_wheel", {{"Ground", {3, 0, 2}}}});
    // "Shown" matches the place where the rope is created, and "Hidden" is five units below the
    // ground.
    anchorSpecs.push_back(
        {"actor_pulley_rope",
         {{"Hidden", {0, -5, 0}}, {"Shown", {5, 0, 2}}, {"DropLocation", {4, 0, 3}}}});
    // Made without a parent, so these anchors are injected from the level's container at once,
    // unlike the specs, which wait for Make.
    startAnchors = MakeAnchors("start", {{"S0", {-2, 0, 0}}, {"S1", {0, 0, 0}}, {"S2", {2, 0, 0}}});
    for (auto** t : {&wheelHint, &ropeHint, &poleWheelHint, &poleHint, &cowLook})
        *t = engine::SceneObject::Create("Hint")->transform();
    mob = engine::SceneObject::Create("RocketMob");
    auto* drone = engine::SceneObject::Create("Drone");
    modeller = drone->AddComponent<Tamblin::Levels::Drone::VorboModelerUIController>();
    Frames(1);
}

// AffordanceOn compares pointers, not ids, so a test must look up the same object that was put in
// the config.
Game::Interaction::Affordances::Affordance* RocketPulleyTest::NewAffordance(const std::string& id) {
    auto* a = engine::ConfigAsset::CreateInstance<Game::Interaction::Affordances::Affordance>();
    a->SetId(id);
    return a;
}

// Gives an actor a small state machine: Idle, plus one state per animation that its trigger enters
// and that returns to Idle when its time is up. Entering a state is recorded in played. The object
// must already have its Actor, because the owner is looked up at once.
void RocketPulleyTest::Animate(engine::SceneObject* object) {
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    std::vector<engine::AnimatorState> states;
    for (const auto& anim :
         {config->ActorPullAnimationConfig, config->ActorPullCompleteAnimationConfig,
          config->RocketFallAnimationConfig, config->RocketRiseAnimationConfig_01,
          config->RocketRiseAnimationConfig_02, config->RocketRiseAnimationConfig_03,
          config->RocketRiseAttemptAnimationConfig_01, config->RocketRiseAttemptAnimationConfig_02,
          config->CowBumpAnimationConfig, config->CowStartleAnimationConfig,
          config->QuibSurpriseAnimationConfig, config->QuibPutDownAnimationConfig,
          config->QuibCelebrateAnimationConfig}) {
        controller->AddParameter(anim->Id, engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorStateTransition to;
        to.destinationState = anim->Id;
        to.conditions.push_back({});
        to.conditions.back().mode = engine::AnimatorConditionMode::If;
        to.conditions.back().parameter = anim->Id;
        // All transitions out of Idle gather here while the loop runs.
        idle.transitions.push_back(to);
        engine::AnimatorState state;
        state.name = anim->Id;
        // Every animation has the same length, so waiting times do not depend on which one plays.
        state.length = kAnimSeconds;
        engine::AnimatorStateTransition back;
        back.destinationState = "Idle";
        back.hasExitTime = true;
        state.transitions = {back};
        auto* id = engine::ConfigAsset::CreateInstance<AnimationState>();
        // Ties the animator state to its config, which lets the animation component report it by
        // id.
        id->Animation = anim.get();
        state.behaviours = {id};
        states.push_back(state);
    }
    // Added only after the loop, because push_back copies: stored any earlier, the layer's Idle
    // would lack the transitions added since.
    layer.states.push_back(idle);
    for (auto& s : states) layer.states.push_back(s);
    auto* child = engine::SceneObject::Create("Animation");
    // Kept inactive until the animator has its controller, the component its animator and
    // listener, and injection is done.
    child->SetActive(false);
    child->transform()->SetParent(object->transform(), false);
    auto* animator = child->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* component = child->AddComponent<ActorAnimationComponent>();
    component->SetAnimator(animator);
    auto* owner = object->GetComponent<Actor>();
    component->AddOnAnimEvent(
        [this, owner](const std::string& animId, ActorAnimationComponent::AnimEventKind kind) {
            // Only entries are recorded, so one playing gives one record and its end adds none.
            if (kind == ActorAnimationComponent::AnimEventKind::Enter)
                played.emplace_back(owner, animId);
        });
    container.InjectSceneObject(child);
    child->SetActive(true);
}

// Assembles a prop while it is inactive, then injects, activates and registers it, in that order,
// so that its components wake with performers, affordances and dependencies in place. The flags
// choose which performers it gets.
PulleyActor RocketPulleyTest::MakeProp(const std::string& name, engine::Vector3 at, bool capturer,
                                       bool capturable, bool draggable, bool animated) {
    PulleyActor made;
    auto* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    object->transform()->SetPosition(at);
    made.actor = object->AddComponent<Actor>();
    made.actor->SetName(name);
    std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>> performers;
    auto* colliders =
        object->AddComponent<Game::Interaction::Actors::Colliders::CollidersProviderComponent>();
    auto* overlap = object->AddComponent<engine::BoxCollider>();
    overlap->SetIsTrigger(true);
    // Off at first, so the overlap volume takes no part until something enables it.
    overlap->SetEnabled(false);
    colliders->OverlapCollider = overlap;
    if (capturer) {
        made.capture = object->AddComponent<SingleCaptureActionPerformer>();
        // Takes the config's own action objects, where the heroes use separate ones with equal
        // ids.
        made.capture->SetActionConfig(config->CaptureAction.get());
        made.capture->Configure(ByAlias("held"), object->transform());
        performers.push_back(made.capture);
    }
    if (capturable) {
        made.captured = object->AddComponent<SimpleOnCapturedActionPerformer>();
        made.captured->SetActionConfig(config->OnCaptureAction.get());
        made.captured->ChangePositionTarget(
            Game::Interaction::Performers::PositionTarget::DoNothing);
        performers.push_back(made.captured);
    }
    if (draggable) {
        auto* drag = object->AddComponent<Tamblin::Activities::Rocket::RocketPulleyDragAction>();
        drag->SetActionConfig(Action("onDragged"));
        performers.push_back(drag);
    }
    made.actor->SetActionPerformers(performers);
    // Every prop carries all seven affordances, whatever its role, so the activity can find and
    // switch any of them on any prop.
    for (auto* a : {config->SlotCaptureAffordance.get(), config->PullSlotCaptureAffordance.get(),
                    config->GoToTargetOnVirtualOverlapAffordance.get(),
                    config->LassoRocketAffordance.get(), config->PulleyRocketTapAffordance.get(),
                    config->RocketVirtualOverlapAffordance.get(), dragSelf}) {
        Game::Interaction::Affordances::AffordanceReference reference;
        reference.Affordance = a;
        made.actor->AffordanceReferences().push_back(reference);
    }
    // Has to follow the adding of the Actor above, which Animate looks up on this object.
    if (animated) Animate(object);
    container.InjectSceneObject(object);
    object->SetActive(true);
    level->RegisterActor(made.actor);
    return made;
}

// Works in two ways. Without a parent, the root is built inactive, then injected from the
// fixture's container and activated. With one, it is only attached beneath the parent and not
// injected here, since the activity's anchors belong to the activity's own registry.
Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent*
RocketPulleyTest::MakeAnchors(const std::string& actorName,
                              const std::vector<std::pair<std::string, engine::Vector3>>& named,
                              engine::Transform* parent) {
    auto* root = engine::SceneObject::Create(actorName + "_anchors");
    if (!parent) root->SetActive(false);
    if (parent) root->transform()->SetParent(parent, false);
    std::vector<Game::Levels::Internal::Systems::Anchors::AnchorComponent*> list;
    for (const auto& [anchor, position] : named) {
        auto* object = engine::SceneObject::Create(anchor);
        object->transform()->SetParent(root->transform(), false);
        // Set after parenting, so the given position is a world position wherever the parent
        // stands.
        object->transform()->SetPosition(position);
        list.push_back(
            object->AddComponent<Game::Levels::Internal::Systems::Anchors::AnchorComponent>());
    }
    auto* component = root->AddComponent<Anchors>();
    component->SetActorName(actorName);
    component->SetAnchors(list);
    if (!parent) {
        container.InjectSceneObject(root);
        root->SetActive(true);
    }
    return component;
}

// A null config means the fixture's own. Anchors are made from anchorSpecs as it runs, leaving out
// the actor named in skipAnchorsOf, so change either one before calling. The activity is returned
// without being activated.
RocketPulleyActivity* RocketPulleyTest::Make(
    Game::Levels::Activities::Config::ActivityConfig* c,
    const std::function<void(RocketPulleyActivity::Scene&)>& edit) {
    auto parts = MakeActivity<RocketPulleyActivity>("rocket_pulley", c ? c : config, [&](auto& p) {
        RocketPulleyActivity::Scene scene;
        auto& n = scene.names;
        // These names must equal those given to MakeProp, the walkers and the anchor specs in the
        // constructor, as the activity is told of the actors by name.
        n.quib = "actor_quib";
        n.cow = "actor_cow";
        n.pole = "actor_pulley_pole";
        n.wheel = "actor_pulley_wheel";
        n.rope = "actor_pulley_rope";
        n.rocket = "actor_pulley_rocket";
        n.poleSlot = "actor_pole_slot";
        n.pullSlot1 = "actor_pull_slot_1";
        n.pullSlot2 = "actor_pull_slot_2";
        n.pullSlot3 = "actor_pull_slot_3";
        n.hitAnchor = "Hit";
        n.restAnchor = "Rest";
        n.ropeHiddenAnchor = "Hidden";
        n.ropeShownAnchor = "Shown";
        n.ropeDropLocationAnchor = "DropLocation";
        n.ropeDropAnchor = "RopeDrop";
        n.ropeStartAnchor = "RopeStart";
        n.vorboStartAnchor = "VorboStart";
        scene.modeller = modeller;
        scene.wheelTransform = wheel.actor->Transform();
        scene.ropeTransform = rope.actor->Transform();
        scene.poleWheelTransform = poleWheelHint;
        scene.poleTransform = poleHint;
        scene.cowRestLookAtTransform = cowLook;
        scene.rocketMobSceneObject = mob;
        scene.dragSelfAffordance = dragSelf;
        scene.vorboStartAnchors = startAnchors;
        // Runs last, after the defaults and before the scene is handed over, so a test can replace
        // or clear any single field.
        if (edit) edit(scene);
        p.activity->SetScene(scene);
        // The actors' anchors live in the activity, which has a registry of its own.
        for (const auto& [name, named] : anchorSpecs)
            if (name != skipAnchorsOf) MakeAnchors(name, named, p.object->transform());
    });
    Frames(1);
    return parts.activity;
}

// Plays both sides of a capture with one shared context: first the holder takes, then the held
// actor is told. For example, Capture(bunjo, wheel) performs "capture" on Bunjo and "onCaptured"
// on the wheel.
void RocketPulleyTest::Capture(Actor* holder, Actor* held) {
    auto context = std::make_shared<ActionInfo>();
    context->Add("held", held, {});
    holder->PerformAction("capture", context);
    held->PerformAction("onCaptured", context);
}

// Cancels on the holder's side only; the actor it held gets no call from here.
void RocketPulleyTest::Release(Actor* holder) {
    holder->CancelAction("capture");
}

RocketPulleyActivity* RocketPulleyTest::ToWheelPhase() {
    auto* activity = Make();
    activity->Activate();
    // EXPECT is used because GoogleTest's ASSERT macros need a void function. On a timeout the
    // failure is recorded and the activity is still returned.
    EXPECT_TRUE(
        RunUntil([&] { return activity->CurrentState() == PulleyState::OnRocketDown; }, 20));
    return activity;
}

// Needs the activity in its wheel phase, as ToWheelPhase leaves it.
void RocketPulleyTest::PutWheelOnPole(RocketPulleyActivity* activity) {
    Capture(bunjo.actor, wheel.actor);
    Capture(poleSlot.actor, bunjo.actor);
    // Bunjo lets go before the pole takes the wheel, so that it does not have two holders at once.
    Release(bunjo.actor);
    Capture(pole.actor, wheel.actor);
    EXPECT_TRUE(RunUntil([&] { return activity->CurrentState() == PulleyState::OnRopeEnter; }, 5));
}

// Performs nothing itself: the activity brings the rope in on its own, and this only waits for
// that to finish.
void RocketPulleyTest::BringRope(RocketPulleyActivity* activity) {
    EXPECT_TRUE(
        RunUntil([&] { return activity->CurrentState() == PulleyState::OnRopeInteraction; }, 20));
}

// Zinni takes the rope and the first slot takes her, while the rope takes the rocket. She does not
// release the rope, and the one slot counted as filled is hers.
void RocketPulleyTest::TieRope(RocketPulleyActivity* activity) {
    Capture(zinni.actor, rope.actor);
    Capture(slot1.actor, zinni.actor);
    Capture(rope.actor, rocket.actor);
    EXPECT_EQ(activity->SlotsFilledCount(), 1);
}

// Slot 2 means the second pull slot, and any other number means the third. Call it after TieRope:
// the first puller then raises the count from 1 to 2.
void RocketPulleyTest::AddPuller(RocketPulleyActivity* activity, testkit::levels::TestHero& hero,
                                 int slot) {
    Actor* place = slot == 2 ? slot2.actor : slot3.actor;
    // A slot accepts a puller only once the activity has switched its affordance on, so wait for
    // that before capturing.
    EXPECT_TRUE(
        RunUntil([&] { return AffordanceOn(place, config->PullSlotCaptureAffordance.get()); }, 10));
    const int before = activity->SlotsFilledCount();
    Capture(place, hero.actor);
    // Checked with no frame in between, so the activity has to count the puller during the capture
    // itself.
    EXPECT_EQ(activity->SlotsFilledCount(), before + 1);
}

std::vector<std::string> RocketPulleyTest::Infos(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& m : log.Messages())
        if (m.rfind(prefix, 0) == 0) lines.push_back(m);
    return lines;
}

int RocketPulleyTest::Count(const std::string& line) const {
    int n = 0;
    // Adds 1 for each message equal to the whole line; a message that merely contains it counts as
    // 0.
    for (const auto& m : log.Messages()) n += m == line;
    return n;
}

// Keeps the order of playing and any repeats: an actor that pulls twice and then completes gives
// "pull", "pull", "pullComplete".
std::vector<std::string> RocketPulleyTest::Played(Actor* actor) const {
    std::vector<std::string> ids;
    for (const auto& [owner, id] : played)
        if (owner == actor) ids.push_back(id);
    return ids;
}

// False covers two cases, an affordance that is switched off and one the actor does not have. If
// it were listed twice, the first entry would decide.
bool RocketPulleyTest::AffordanceOn(Actor* actor,
                                    Game::Interaction::Affordances::Affordance* a) const {
    for (const auto& r : actor->AffordanceReferences())
        if (r.Affordance.get() == a) return r.IsActive;
    return false;
}

}  // namespace RocketTests
