/*
 * Builds a hero from components and configs, with a floor and navigation surface to walk on, and
 * records what its movement raises. MakeHero creates the object inactive, adds the parts, hands
 * each the pointers it needs, lets the caller's hook run and only then activates it, so parts that
 * refer to each other are in place by that time. A surface from MakeFloor can feed the carving
 * option, whose handler reaches it through SurfaceEnvironment. The returned TestHero holds plain
 * pointers, so its copies all refer to the same hero.
 */
#include "tests/kit/levels/heroes.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/floor_collider_component.h"
#include "levels/contracts/i_environment_system.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/carving_obstacle_ground_movement_handler.h"

namespace testkit::levels {

using engine::ConfigAsset;
using Tamblin::Levels::Characters::AnimationConsts;

engine::NavMeshSurface* MakeFloor() {
    auto* floor = engine::SceneObject::Create("Floor");
    floor->SetLayer(10);
    // The box is 1 high and centred here, so its top is at -0.5 + 0.5 = 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    floor->AddComponent<Game::Levels::Internal::Systems::Environment::FloorColliderComponent>();
    auto* surface = engine::SceneObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    // The mask is the single bit of layer 10, the layer set on the floor above. Heroes are put on
    // layer 6, so their bodies stay out of the mesh. Changing the floor's layer means changing
    // this shift too.
    surface->SetLayerMask(1 << 10);
    // Built last, once the floor's collider, layer and the mask are set, because the build works
    // from what is there when it is called.
    surface->BuildNavMesh();
    return surface;
}

namespace {
// The smallest environment system the carving handler can be given: it hands out one surface and
// no reflection probe. It keeps a plain pointer and does not own the surface, which has to outlive
// it.
class SurfaceEnvironment
    : public Game::Levels::Internal::Systems::Environment::Interfaces::IEnvironmentSystem {
public:
    explicit SurfaceEnvironment(engine::NavMeshSurface* surface) : surface_(surface) {}
    engine::NavMeshSurface* NavMeshSurface() const override { return surface_; }
    engine::ReflectionProbe* ReflectionProbe() const override { return nullptr; }
    void Dispose() override {}

private:
    engine::NavMeshSurface* surface_;
};
}  // namespace

// Makes a new controller on each call, so parameters added for one hero do not show up on another.
// The names are grouped by parameter type, one loop for each of Bool, Float and Trigger; a new
// parameter belongs in the loop of the type it is written as.
engine::AnimatorController* MakeHeroController() {
    using Type = engine::AnimatorControllerParameterType;
    auto* controller = ConfigAsset::CreateInstance<engine::AnimatorController>();
    using A = AnimationConsts;
    for (auto name : {A::IsZinniFlyingIdle, A::IsPibboSkating, A::IsMoving, A::IsForcedGrounded,
                      A::IsGrounded, A::IsVorboPickedUpLooping, A::IsBeingDragged, A::IsHosing,
                      A::IsCleaning, A::IsSad, A::IsHoldingDoorOpen, A::PibboHoldDoorOpenV2,
                      A::IsStretchyArmsPulling, A::IsHolding, A::IsDancing, A::IsLost})
        controller->AddParameter(std::string(name), Type::Bool);
    for (auto name : {A::RunSpeedFactor, A::RunSpeedMultiplier, A::MouthSpeaking,
                      A::HeadRotationHorizontal, A::HeadRotationVertical})
        controller->AddParameter(std::string(name), Type::Float);
    // A braced list in a range-for needs one element type, so the literal "Blink" is wrapped as a
    // string_view to match the constants.
    for (auto name : {A::SmallCheer, A::MediumCheer, A::BigCheer, A::PushButton, A::Surprise,
                      A::Wave, A::Laugh, A::HoseStart, A::CleaningStart, A::StretchyArmsGrab,
                      A::PibboConfetti, A::PibboThrowUpward, A::JumpStart, A::JumpLand, A::Negative,
                      A::SpecialTap, std::string_view("Blink")})
        controller->AddParameter(std::string(name), Type::Trigger);
    // One state with no transitions, so triggers stay set for the test to read.
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    controller->AddLayer("Base Layer").states.push_back(idle);
    return controller;
}

TestHero MakeHero(const HeroOptions& options) {
    TestHero h;
    h.object = engine::SceneObject::Create("Hero");
    // Components added from here on join an inactive object, so they are not activated half wired.
    h.object->SetActive(false);
    h.object->transform()->SetPosition(options.position);
    h.actor = h.object->AddComponent<Game::Interaction::Actors::Actor>();
    h.actor->SetName(options.name);
    h.object->SetLayer(6);
    h.body = h.object->AddComponent<engine::Rigidbody>();
    h.body->SetIsKinematic(true);  // standing, as the ground probe keeps it
    h.body->SetUseGravity(false);
    // Without the option h.agent stays null, and that null is what the hero component and the
    // handlers are given below.
    if (options.withAgent) h.agent = h.object->AddComponent<engine::NavMeshAgent>();
    h.colliders =
        h.object->AddComponent<Game::Interaction::Actors::Colliders::CollidersProviderComponent>();
    h.colliders->Rigidbody = h.body;
    h.character = h.object->AddComponent<Tamblin::Levels::Characters::CharacterComponent>();
    h.character->SetActor(h.actor);
    h.character->SetNavMeshAgent(h.agent);
    if (options.voice) h.character->SetAudio(options.voice);
    h.groundCheck = h.object->AddComponent<HeroParts::GroundCheckComponent>();
    h.groundCheck->SetCollidersProvider(h.colliders);
    h.character->SetGroundCheck(h.groundCheck);
    h.drag = h.object->AddComponent<DraggedPerformer>();
    auto* onDragged =
        ConfigAsset::CreateInstance<Game::Interaction::Actors::Actions::ActionConfig>();
    onDragged->SetId("onDragged");
    h.drag->SetActionConfig(onDragged);
    // The hook may replace this list, as GiveCarrying does to add its capture; it should then name
    // h.drag again to keep "onDragged" answered.
    h.actor->SetActionPerformers({h.drag});
    h.animator = h.object->AddComponent<engine::Animator>();
    h.animator->SetRuntimeAnimatorController(MakeHeroController());
    h.animation =
        h.object
            ->AddComponent<Tamblin::Levels::Characters::Animation::CharacterAnimationComponent>();
    h.animation->SetAnimator(h.animator);
    h.animation->SetDragActionPerformer(h.drag);
    h.animation->SetGroundCheck(h.groundCheck);
    h.character->SetAnimation(h.animation);
    h.character->SetAnimator(h.animator);
    h.character->SetOnDragActionPerformer(h.drag);

    h.speedModifier = h.object->AddComponent<HeroParts::SpeedModifierComponent>();
    h.speedModifier->SetConfig(ConfigAsset::CreateInstance<HeroParts::SpeedModifierConfig>());

    // Added now but given its parts only near the end: the animation and the hero component need
    // its pointer here, while it needs handlers that do not exist yet.
    h.movement = h.object->AddComponent<HeroParts::CharacterMovement>();
    h.animation->SetCharacterMovement(h.movement);
    h.character->SetMovement(h.movement);

    h.groundConfig = ConfigAsset::CreateInstance<HeroParts::GroundMovementConfig>();
    h.groundConfig->RotateSpeed = 10.0f;
    h.groundConfig->ReachDestinationThreshold = 0.2f;
    h.groundConfig->DistanceToForceStop = 0.1f;
    h.groundConfig->MaxDistanceToSampleNavMesh = 1.0f;
    // One ground handler is added, whichever kind is chosen, and kept in h.ground through the
    // plain handler's type, so the wiring after the branches is shared. h.obstacle is set in the
    // carving case alone and is null otherwise.
    if (options.carvingSurface) {
        h.obstacle = h.object->AddComponent<engine::NavMeshObstacle>();
        h.obstacle->SetCarving(true);
        auto* carving = h.object->AddComponent<HeroParts::CarvingObstacleGroundMovementHandler>();
        // The shared pointer keeps the environment wrapper alive, not the surface behind it.
        carving->SetCarvingParts(h.obstacle,
                                 std::make_shared<SurfaceEnvironment>(options.carvingSurface));
        h.ground = carving;
    } else if (options.priority) {
        h.ground = h.object->AddComponent<HeroParts::PriorityGroundMovementHandler>();
    } else {
        h.ground = h.object->AddComponent<HeroParts::GroundMovementHandler>();
    }
    h.ground->SetActor(h.actor);
    if (options.priority)
        static_cast<HeroParts::PriorityGroundMovementHandler*>(h.ground)->SetActorsPrioritySystem(
            options.prioritySystem);
    // The agent here may be null; the remaining parts were all created above.
    h.ground->SetParts({.config = h.groundConfig,
                        .speedModifier = h.speedModifier,
                        .agent = h.agent,
                        .collidersProvider = h.colliders});

    h.freeConfig = ConfigAsset::CreateInstance<HeroParts::FreeMovementConfig>();
    h.freeConfig->RotateSpeed = 10.0f;
    h.freeConfig->MoveSpeed = 4.0f;
    h.freeConfig->ReachDestinationThreshold = 0.01f;
    h.free = h.object->AddComponent<HeroParts::FreeMovementHandler>();
    h.free->SetActor(h.actor);
    h.free->SetParts({.config = h.freeConfig,
                      .groundCheck = h.groundCheck,
                      .collidersProvider = h.colliders,
                      .agent = h.agent});

    // When the option is off, h.warp and h.warpConfig stay null, and the movement below receives a
    // null warp handler. Tests that read either pointer need the option on, which is the default.
    if (options.withWarp) {
        h.warpConfig = ConfigAsset::CreateInstance<HeroParts::WarpMovementConfig>();
        h.warpConfig->RotateSpeed = 10.0f;
        h.warpConfig->MoveSpeed = 4.0f;
        h.warpConfig->WarpTargetSpeedSmoothingFactor = 5.0f;
        h.warpConfig->ReachDestinationThreshold = 0.01f;
        h.warpConfig->RunSpeedAnimationFactor = 0.5f;
        h.warp = h.object->AddComponent<HeroParts::WarpMovementHandler>();
        h.warp->SetActor(h.actor);
        h.warp->SetParts(
            {.config = h.warpConfig, .collidersProvider = h.colliders, .agent = h.agent});
    }

    // Comes after all three handlers, since it takes their pointers as they are at this moment; a
    // handler created later would not reach it.
    h.movement->SetParts({.ground = h.ground,
                          .free = h.free,
                          .warp = h.warp,
                          .character = h.character,
                          .groundCheck = h.groundCheck,
                          .dragActionPerformer = h.drag});
    // The movement and the drag performer point at each other, so both components have to exist
    // before either gets its parts.
    h.drag->SetParts({.characterMovement = h.movement,
                      .groundCheck = h.groundCheck,
                      .collidersProvider = h.colliders});
    // The hook sees every pointer filled in that the options asked for. It has to run before
    // activation, so that what it adds is there when the hero starts. An empty function is
    // skipped.
    if (options.beforeActivation) options.beforeActivation(h);
    h.object->SetActive(true);
    return h;
}

MovementTrace::MovementTrace(HeroParts::CharacterMovement* movement) {
    // The handlers capture `this`, so the trace must stay at the same address, neither copied nor
    // moved, for as long as the movement can raise events. Create it after MakeHero returns; what
    // was raised during activation is not in it.
    movement->AddOnMovementChangedEvent(
        [this](bool moving) { events.push_back(moving ? "start" : "end"); });
    movement->AddOnDestinationReachedEvent([this] { events.push_back("reached"); });
    // The arguments are dropped: a test learns that the destination changed and in what order, not
    // where to.
    movement->AddOnDestinationChanged(
        [this](Tamblin::Levels::Characters::CharacterComponent*, bool, HeroParts::Mode,
               const engine::Vector3&) { events.push_back("changed"); });
}

ENGINE_REGISTER(DraggedPerformer, Game::Interaction::Performers::CharacterOnDragActionPerformer,
                "testkit.levels.DraggedPerformer")

}  // namespace testkit::levels
