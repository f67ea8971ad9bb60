/*
 * Takes lever pieces from trigger events and switches the vehicle between its driving and stuck
 * states. A piece passes through the tag and flag tests in OnTriggerEnter, is taken from whoever
 * holds or drags it, and is set in place; the plank is then pinned by a coroutine until it starts
 * piling. The two assembled flags enforce the order of fulcrum before plank and are cleared by
 * Initialize. StuckCar and UnstuckCar change colliders and navigation, while the animation and
 * sound methods only present, so the caller has to combine them. Most parts are tested before use,
 * so a scene may leave them empty.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_vehicle_controller.h"

#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_plank.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/affordance.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

using ActorT = Game::Interaction::Actors::Actor;
using Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using Game::Interaction::Performers::IActionPerformer;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Levels::Characters::CharacterComponent;

namespace {
// The hashes are made once and must match the animator's parameter names letter for letter.
const int kTryToUnstuck = engine::Animator::StringToHash("TryToUnstuck");
const int kUnstuck = engine::Animator::StringToHash("Unstuck");
const int kIdle = engine::Animator::StringToHash("Idle");
// PlayAfter's delay for "on a later frame".
constexpr float kNextFrame = -1;

// The hero holding the piece, when one does.
CharacterComponent* Carrier(ICapturable* capturable, ICapturer*& capturer) {
    // The capturer is handed back apart from the hero because it can be set while the hero is
    // null, when the holder is no character. The callers still have to make such a holder let go.
    capturer = capturable ? capturable->Capturer() : nullptr;
    auto* actor = capturer ? capturer->Actor() : nullptr;
    return actor ? actor->GetComponent<CharacterComponent>() : nullptr;
}

// The carrier lets go and leaves its two-arm hold.
void DropFromCarrier(ICapturer* capturer, CharacterComponent* hero) {
    // The hold is ended through IActionPerformer, which a capturer need not implement, hence the
    // cast. The animation step is separate and is skipped for a holder that is not a hero.
    if (auto* performer = dynamic_cast<IActionPerformer*>(capturer)) performer->CancelAction();
    if (hero && hero->Animation()) hero->Animation()->DropHeavyObject();
}
}  // namespace

void StuckInSlimeVehicleController::Initialize() {
    if (driverAnimator) driverAnimator->SetBool("isSitting", true);
    if (!colors.empty() && meshRenderer) {
        // The index is valid because the upper bound is exclusive: three colours give Range(0, 3),
        // so 0, 1 or 2. An empty list never gets here and leaves the material as it was.
        const int index = engine::Random::Range(0, static_cast<int>(colors.size()));
        meshRenderer->SetSharedMaterial(colors[static_cast<std::size_t>(index)].get());
    }
    EnableStuckColliders(false);
    // While a flag is true its kind of piece is ignored, so both must be cleared before a new
    // round can take pieces.
    _isLeverFulcrumAssembled = false;
    _isLeverPlankAssembled = false;
}

void StuckInSlimeVehicleController::EnableStuckColliders(bool state) {
    if (normalCollider) normalCollider->SetEnabled(state);
    for (const auto& collider : overlapColliders)
        if (collider) collider->SetEnabled(state);
}

void StuckInSlimeVehicleController::StuckCar(bool firstActivation) {
    if (!firstActivation) {
        // A delay of 0 plays inside this call, before the switches below; the second sound follows
        // one second later.
        PlayAfter(0, carGettingStuckSound, false);
        PlayAfter(1, uhOhSound, false);
    }
    // Each switch from here on has its opposite in UnstuckCar. One added here needs its
    // counterpart there, or the vehicle would drive off with part of its stuck state.
    if (actorPusher) actorPusher->SetActive(false);
    EnableStuckColliders(true);
    CarveNavMesh(true);
    if (navMesh) navMesh->SetActive(false);
    if (stuckNavMesh) stuckNavMesh->SetActive(true);
}

void StuckInSlimeVehicleController::UnstuckCar() {
    if (actorPusher) actorPusher->SetActive(true);
    EnableStuckColliders(false);
    CarveNavMesh(false);
    if (navMesh) navMesh->SetActive(true);
    if (stuckNavMesh) stuckNavMesh->SetActive(false);
    // Raised last, so handlers find the driving navigation mesh and colliders already restored.
    OnVehicleUnstuck.Invoke();
}

void StuckInSlimeVehicleController::OnTriggerEnter(engine::Collider* other) {
    // The actor is looked for on the collider's direct parent, so a piece's collider has to be a
    // child of the object that carries the Actor.
    auto* parent = other ? other->transform()->parent() : nullptr;
    auto* actor = parent ? parent->sceneObject()->GetComponent<ActorT>() : nullptr;
    if (!actor || !actor->GetPerformer<ICapturable>()) return;
    // A second entry of a placed piece matches neither branch and does nothing. Pieces are taken
    // only on entry, so a plank that came before the fulcrum has to leave the trigger and enter
    // again.
    if (actor->HasTag(LeverFulcrumTag) && !_isLeverFulcrumAssembled) {
        PlaceFulcrum(actor);
    } else if (actor->HasTag(LeverPlankTag) && !_isLeverPlankAssembled) {
        if (_isLeverFulcrumAssembled) {
            PlacePlank(actor);
            return;
        }
        // The event needs a hero to report, so it is raised only for a carried plank.
        ICapturer* capturer = nullptr;
        // A plank the child drags in too early is simply not taken.
        if (auto* hero = Carrier(actor->GetPerformer<ICapturable>(), capturer))
            OnLeverPlankWronglyPositioned.Invoke(hero);
    }
}

void StuckInSlimeVehicleController::PlaceFulcrum(ActorT* actor) {
    auto* fulcrum = actor->GetComponent<StuckInSlimeLeverFulcrum>();
    // Set before the release below, so a trigger event raised while the piece is being let go
    // finds the fulcrum already taken.
    _isLeverFulcrumAssembled = true;
    // Capturing goes off before the carrier lets go; otherwise the hero could pick the piece up
    // again at once.
    if (capturedAffordance) actor->SetAffordanceState(capturedAffordance->Id(), false);
    if (fulcrum) fulcrum->SetObstacleActiveState(true);
    ICapturer* capturer = nullptr;
    auto* hero = Carrier(actor->GetPerformer<ICapturable>(), capturer);
    // A held piece is released by its holder. Without a holder it may be under a drag, which is
    // cancelled only if the actor has a performer for that action.
    if (capturer)
        DropFromCarrier(capturer, hero);
    else if (actor->HasPerformerForAction(
                 std::string(InteractionFrameworkActorExtensions::kOnDraggedAction)))
        actor->CancelAction(std::string(InteractionFrameworkActorExtensions::kOnDraggedAction));
    // With gravity left on, the fulcrum could sink or tip after being placed.
    if (fulcrum) fulcrum->EnableGravity(false);
    if (draggedAffordance) actor->SetAffordanceState(draggedAffordance->Id(), false);
    if (fulcrum) fulcrum->PlaceIntoPosition();
    OnLeverFulcrumPositioned.Invoke();
}

void StuckInSlimeVehicleController::PlacePlank(ActorT* actor) {
    auto* plank = actor->GetComponent<StuckInSlimeLeverPlank>();
    // The steps follow PlaceFulcrum's order, with two differences: a plank without a holder has
    // all its actions cancelled, and its positioned event comes from HoldPlank instead of from
    // here.
    _isLeverPlankAssembled = true;
    if (capturedAffordance) actor->SetAffordanceState(capturedAffordance->Id(), false);
    if (plank) plank->SetObstacleActiveState(true);
    ICapturer* capturer = nullptr;
    auto* hero = Carrier(actor->GetPerformer<ICapturable>(), capturer);
    if (capturer)
        DropFromCarrier(capturer, hero);
    else
        actor->CancelAllActions();
    if (plank) plank->EnableGravity(false);
    if (draggedAffordance) actor->SetAffordanceState(draggedAffordance->Id(), false);
    SetPlankPose(actor);
    StartCoroutine(
        HoldPlank(engine::Ref<ActorT>(actor), engine::Ref<StuckInSlimeLeverPlank>(plank)));
}

void StuckInSlimeVehicleController::SetPlankPose(ActorT* actor) {
    // Without an assemble position the plank stays where it was let go, and the rest of the
    // sequence still runs.
    if (!leverPlankAssemblePosition) return;
    actor->transform()->SetPosition(leverPlankAssemblePosition->position());
    actor->transform()->SetRotation(leverPlankAssemblePosition->rotation());
}

// Physics may still push the plank for a moment; it is held until piling starts or 1 s passed.
engine::Routine StuckInSlimeVehicleController::HoldPlank(
    engine::Ref<ActorT> plankActor, engine::Ref<StuckInSlimeLeverPlank> plank) {
    if (plankActor) SetPlankPose(plankActor.get());
    // Raised once, before the loop. A handler that starts piling right away makes the loop
    // condition false, so the pose is not forced again over the plank's own tilt.
    OnLeverPlankPositioned.Invoke();
    float held = 0;
    while (held < 1 && !(plank && plank->IsPilingVorbo())) {
        // Frame times are summed: at 0.25 s a frame, held goes 0.25, 0.5, 0.75, 1 and the loop
        // ends after four passes. If the plank is gone, the full second still runs out.
        held += engine::Time::deltaTime();
        if (plankActor) SetPlankPose(plankActor.get());
        co_await engine::WaitForEndOfFrame{};
    }
}

void StuckInSlimeVehicleController::TryUnstuckAnimation() {
    if (vehicleAnimator) vehicleAnimator->SetTrigger(kTryToUnstuck);
    if (carTryUnstuckSound) carTryUnstuckSound->PlaySoundAtTransformAndForget(transform());
    // The lambda copies the animator reference and tests it again, since the animator may be gone
    // when the second is over.
    StartCoroutine(Tamblin::Utils::DoAfter(1, [animator = vehicleAnimator] {
        if (animator) animator->SetTrigger(kIdle);
    }));
}

void StuckInSlimeVehicleController::UnstuckCarAnimation() {
    if (vehicleAnimator) vehicleAnimator->SetTrigger(kUnstuck);
    // Only a truck's driver celebrates. The negative delay sends the sound to PlayAfter's
    // next-frame branch.
    if (isTruck) PlayAfter(kNextFrame, driverCelebrateSound, false);
}

void StuckInSlimeVehicleController::DriverWave() {
    if (driverAnimator) driverAnimator->SetTrigger("CarWave");
}

void StuckInSlimeVehicleController::PlayDriveInSounds() {
    // The engine sound follows the moving vehicle, while the honk stays at the spot reached when
    // it starts, 1.5 s later. PlayDriveOutSounds keeps the same gap, at 1 and 2.5 s.
    PlayAfter(3, carDriveInSound, true);
    PlayAfter(4.5f, carHonkSound, false);
}

void StuckInSlimeVehicleController::PlayDriveOutSounds() {
    PlayAfter(1, carDriveOutSound, true);
    PlayAfter(2.5f, carHonkSound, false);
}

void StuckInSlimeVehicleController::PlayAfter(float seconds,
                                              const engine::Ref<Audio::SoundConfig>& sound,
                                              bool follow) {
    if (!sound) return;
    // The sound is copied because the parameter is a reference that may not outlive the wait. Both
    // it and the vehicle are tested again when the delay is over.
    auto play = [sound, self = engine::Ref<StuckInSlimeVehicleController>(this), follow] {
        if (!sound || !self) return;
        if (follow)
            sound->PlaySoundFollowAndForget(self->transform());
        else
            sound->PlaySoundAtTransformAndForget(self->transform());
    };
    // The negative case is tested first, so -1 never reaches DoAfter. The exact comparison with 0
    // works because callers pass a literal.
    if (seconds < 0)
        StartCoroutine(Tamblin::Utils::DoNextFrame(std::move(play)));
    else if (seconds == 0)
        play();
    else
        StartCoroutine(Tamblin::Utils::DoAfter(seconds, std::move(play)));
}

engine::Transform* StuckInSlimeVehicleController::GetLeverFulcrumAssemblePosition(
    FulcrumType type) const {
    // A fulcrum type added later falls to the barrel's place without any error unless it gets its
    // own case.
    switch (type) {
        case FulcrumType::Cone:
            return leverFulcrumConeAssemblePosition.get();
        case FulcrumType::Stool:
            return leverFulcrumStoolAssemblePosition.get();
        case FulcrumType::Barrier:
            return leverFulcrumBarrierAssemblePosition.get();
        default:
            return leverFulcrumBarrelAssemblePosition.get();
    }
}

void StuckInSlimeVehicleController::SetParts(const Parts& parts) {
    // Every part is overwritten, so a field left at its default clears what was set before; fill
    // in the whole struct at each call.
    isTruck = parts.isTruck;
    driverAnimator = parts.driverAnimator;
    vehicleAnimator = parts.vehicleAnimator;
    meshRenderer = parts.meshRenderer;
    colors = parts.colors;
    actorPusher = parts.actorPusher;
    navMesh = parts.navMesh;
    stuckNavMesh = parts.stuckNavMesh;
    capturedAffordance = parts.capturedAffordance;
    draggedAffordance = parts.draggedAffordance;
    _actor = parts.actor;
    carPath = parts.carPath;
    normalCollider = parts.normalCollider;
    overlapColliders = parts.overlapColliders;
    leverFulcrumBarrelAssemblePosition = parts.barrel;
    leverFulcrumConeAssemblePosition = parts.cone;
    leverFulcrumStoolAssemblePosition = parts.stool;
    leverFulcrumBarrierAssemblePosition = parts.barrier;
    leverPlankAssemblePosition = parts.plank;
}

void StuckInSlimeVehicleController::SetSounds(const Sounds& sounds) {
    // As with SetParts, a sound left null replaces the earlier one, and the play methods then skip
    // it.
    carDriveInSound = sounds.driveIn;
    carDriveOutSound = sounds.driveOut;
    carHonkSound = sounds.honk;
    carGettingStuckSound = sounds.gettingStuck;
    uhOhSound = sounds.uhOh;
    carTryUnstuckSound = sounds.tryUnstuck;
    driverCelebrateSound = sounds.driverCelebrate;
}

using C = StuckInSlimeVehicleController;
// Each string is the key that ties stored scene data to a member, so renaming a member must leave
// its key alone. The assembled flags and delegate lists are not listed, being state of the running
// round.
ENGINE_REGISTER(
    StuckInSlimeVehicleController, Shared::VehicleController,
    "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeVehicleController",
    t.Field("isTruck", &C::isTruck);
    t.Field("driverAnimator", &C::driverAnimator); t.Field("meshRenderer", &C::meshRenderer);
    t.Field("colors", &C::colors); t.Field("actorPusher", &C::actorPusher);
    t.Field("navMesh", &C::navMesh); t.Field("stuckNavMesh", &C::stuckNavMesh);
    t.Field("capturedAffordance", &C::capturedAffordance);
    t.Field("draggedAffordance", &C::draggedAffordance); t.Field("_actor", &C::_actor);
    t.Field("carPath", &C::carPath); t.Field("vehicleAnimator", &C::vehicleAnimator);
    t.Field("normalCollider", &C::normalCollider);
    t.Field("overlapColliders", &C::overlapColliders);
    t.Field("leverFulcrumBarrelAssemblePosition", &C::leverFulcrumBarrelAssemblePosition);
    t.Field("leverFulcrumConeAssemblePosition", &C::leverFulcrumConeAssemblePosition);
    t.Field("leverFulcrumStoolAssemblePosition", &C::leverFulcrumStoolAssemblePosition);
    t.Field("leverFulcrumBarrierAssemblePosition", &C::leverFulcrumBarrierAssemblePosition);
    t.Field("leverPlankAssemblePosition", &C::leverPlankAssemblePosition);
    t.Field("carDriveInSound", &C::carDriveInSound);
    t.Field("carDriveOutSound", &C::carDriveOutSound); t.Field("carHonkSound", &C::carHonkSound);
    t.Field("carGettingStuckSound", &C::carGettingStuckSound); t.Field("uhOhSound", &C::uhOhSound);
    t.Field("carTryUnstuckSound", &C::carTryUnstuckSound);
    t.Field("driverCelebrateSound", &C::driverCelebrateSound))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
