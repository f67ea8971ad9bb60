/*
 * Carries a hero through a drag, from the start to shortly after the drop. Starting makes the hero
 * party leader and suspends its capture action, ground check and main collider; finishing gives
 * them back. In between, each drag point becomes either a free flight or a warp along the ground,
 * depending on what the drag ray met. Colliders of an actor the hero holds are saved at the start
 * and restored at the end, so the start and finish hooks must run as a pair.
 */
#include "levels/heroes/performers/character_on_drag_action_performer.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/math/mathf.h"
#include "engine/nav/nav_mesh.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/character_config.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Core::Util::GDebug::GDebug;
using Tamblin::Levels::Characters::Movement::FreeMovementData;
using Tamblin::Levels::Characters::Movement::RotationData;
using Tamblin::Levels::Characters::Movement::WarpMovementData;

namespace {

// A missing role becomes an empty string, so the error message can still be built.
std::string RoleId(const Actors::Roles::ActorRoleConfig* role) {
    return role ? role->Id() : std::string();
}

}  // namespace

// Accepts exactly one dragger: with none or with two the action is refused, as it is while another
// is being performed.
bool CharacterOnDragActionPerformer::CanPerform(const ActionInfoPtr& actionInfo) {
    const std::vector<IActor*>* draggers = nullptr;
    return actionInfo && !IsPerforming() &&
           actionInfo->TryGetActorsByRole(_draggerRole.get(), draggers) && draggers &&
           draggers->size() == 1;
}

void CharacterOnDragActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    IActor* dragger = nullptr;
    // Looks the dragger up again, so a call that did not go through CanPerform ends in a logged
    // error and no drag.
    if (!actionInfo || !actionInfo->TryGetSingleActorByRole(_draggerRole.get(), dragger) ||
        !dragger) {
        GDebug::LogError("Unable to find IActor:" + RoleId(_draggerRole.get()), this);
        return;
    }
    DragActionPerformerBase::PerformAction(actionInfo);
    // The base call may leave this performer idle or on another action. Started is raised only
    // when this very action is still running.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
}

void CharacterOnDragActionPerformer::OnStartedAction() {
    DragActionPerformerBase::OnStartedAction();
    auto* actor = Actor();
    if (_characterParty && actor) _characterParty->SetPartyLeader(actor->Name());
    if (auto* own = dynamic_cast<Actors::Actor*>(actor)) {
        own->NotifyOnDragStarted();
        own->NotifyOnActorDragStarted();
    }
    HoldForDrag();
    // Cleared first, so that a hero holding nothing now cannot restore states saved in an earlier
    // drag.
    _draggedActorCapturedActorCollidersProvider = nullptr;
    auto* capturer = actor ? actor->GetPerformer<ICapturer>() : nullptr;
    if (IActor* held = capturer ? capturer->Captured() : nullptr) {
        // Looks on the held actor's own object first, then among its children.
        auto* provider = held->GetComponent<CollidersProviderComponent>();
        if (!provider) provider = held->GetComponentInChildren<CollidersProviderComponent>();
        if (provider) {
            try {
                // The order matters: the states are read before the colliders go off, and the
                // provider is remembered only once that read has succeeded. OnFinishedAction
                // restores only through a remembered provider.
                _previousCapturedActorColliderStates = provider->GetColliderStates();
                _draggedActorCapturedActorCollidersProvider = provider;
                provider->DeactivateAll();
            } catch (const std::exception& e) {
                // Without its saved states the held actor keeps its colliders.
                GDebug::LogError(e.what(), this);
            }
        }
    }
    // Comes last, so listeners to the drag change find the colliders and the capture lock already
    // set.
    SetDragged(true);
}

// Works in two steps: the context picks the target and the way of moving, then the movement
// component gets a destination and a rotation. Missing configs count as zero offsets, a zero sky
// speed factor and default ground values.
void CharacterOnDragActionPerformer::SetDragToPosition(Touch::TouchInfo*, engine::Vector3 position,
                                                       RaycastedDragContext context) {
    const CharacterConfigComponent* configComponent = _characterConfig.get();
    const auto* characterConfig = configComponent ? configComponent->Config() : nullptr;
    const engine::Vector3 skyOffset =
        characterConfig ? characterConfig->Drag().SkyOffset : engine::Vector3::zero();
    const engine::Vector3 groundOffset =
        characterConfig ? characterConfig->Drag().GroundOffset : engine::Vector3::zero();
    const CharacterOnDragConfig::GroundConfig ground =
        _config ? _config->Ground : CharacterOnDragConfig::GroundConfig{};
    const float skySpeedFactor = _config ? _config->Sky.SpeedFactor : 0.0f;

    engine::Vector3 target;
    bool flies = false;
    switch (context) {
        case RaycastedDragContext::Sky:
        case RaycastedDragContext::InfrontOfDragColliderRegular:
            target = position + GetCameraOffset(position, skyOffset);
            flies = true;
            break;
        case RaycastedDragContext::Ground:
        case RaycastedDragContext::InfrontOfColliderNavMeshAgent: {
            // Only the Ground context adds the ground offset; the other one samples the mesh at
            // the raw point.
            const engine::Vector3 candidate =
                context == RaycastedDragContext::Ground
                    ? position + GetCameraOffset(position, groundOffset)
                    : position;
            const auto onMesh = engine::NavMesh::SamplePosition(
                candidate, ground.MaxNavMeshQueryDistance, engine::NavMesh::AllAreas);
            // With no mesh in range the hero goes to the raw drag point, without the ground
            // offset.
            target = onMesh ? onMesh->position : position;
            break;
        }
        default:
            // An unknown context throws before the hero has been given any new destination.
            throw engine::NotImplementedException(fmt::format(
                "Unrecognized {0}: {1}", "RaycastedDragContext", static_cast<int>(context)));
    }

    engine::Transform* hero = transform();
    if (auto* actor = Actor(); actor && actor->Transform()) hero = actor->Transform();
    const engine::Vector3 heroPosition = hero->position();
    engine::Camera* camera = MainCamera();
    const engine::Vector3 towardCamera =
        camera ? engine::Vector3::Normalize(camera->transform()->position() - heroPosition)
               : engine::Vector3::zero();
    const engine::Vector3 towardTarget = engine::Vector3::Normalize(target - heroPosition);

    CharacterMovement* movement = _characterMovement.get();
    if (flies) {
        // The party is told once per lift, not on every drag step; a ground step or the drop
        // clears the flag for the next lift.
        if (!_wasLiftedUp) {
            if (_characterParty)
                _characterParty->MakeIdleVorboLookAt(hero, false, {kOnlookerIdleActionId});
            _wasLiftedUp = true;
        }
        if (movement) {
            movement->SetFreeDestination(FreeMovementData(target, false, skySpeedFactor, true));
            // In flight the hero turns to the camera; on the ground it turns to where it is going.
            movement->SetRotation(std::make_shared<RotationData>(towardCamera));
        }
    } else {
        // A distance of the full factor that is not positive gives the full factor at once.
        const float distance = engine::Vector3::Distance(heroPosition, target);
        // Speed grows with the distance still to cover. With a full-speed distance of 4 and
        // factors from 1 to 3, a gap of 2 gives share 0.5 and factor 2; a gap of 6 is clamped to
        // share 1 and factor 3.
        const float share =
            ground.DistanceAtWhichMaxSpeedFactor > 0.0f
                ? engine::Mathf::Clamp01(distance / ground.DistanceAtWhichMaxSpeedFactor)
                : 1.0f;
        const float speedFactor =
            ground.MinSpeedFactor + (ground.MaxSpeedFactor - ground.MinSpeedFactor) * share;
        if (movement) {
            movement->SetWarpDestination(WarpMovementData(target, speedFactor, true));
            movement->SetRotation(std::make_shared<RotationData>(towardTarget));
        }
        _wasLiftedUp = false;
    }
    if (auto* own = dynamic_cast<Actors::Actor*>(Actor())) {
        own->NotifyOnDragUpdated();
        own->NotifyOnActorDragUpdated();
    }
}

// Reads the offset relative to the view: x sideways, y straight up, z away from the camera. The
// flattened direction is not normalised again, so a steep view shortens x and z: direction (0,
// -0.8, 0.6) turns offset (1, 2, 1) into (0.6, 2, 0.6). Without a camera only the y part remains.
engine::Vector3 CharacterOnDragActionPerformer::GetCameraOffset(
    const engine::Vector3& targetPos, const engine::Vector3& offset) const {
    engine::Camera* camera = MainCamera();
    engine::Vector3 forward =
        camera ? engine::Vector3::Normalize(targetPos - camera->transform()->position())
               : engine::Vector3::zero();
    forward.y = 0.0f;
    const engine::Vector3 up = engine::Vector3::up();
    return engine::Vector3::Cross(up, forward) * offset.x + up * offset.y + forward * offset.z;
}

void CharacterOnDragActionPerformer::OnFinishedAction() {
    DragActionPerformerBase::OnFinishedAction();
    // Raised before SetDragged, so listeners to the end of the drag can already see that it was a
    // drop.
    SetJustBeenDropped(true);
    SetDragged(false);
    // Otherwise the hero would still have the last drag point as its destination.
    if (auto* movement = _characterMovement.get()) movement->CancelDestination();
    _wasLiftedUp = false;
    if (auto* own = dynamic_cast<Actors::Actor*>(Actor())) {
        own->NotifyOnDragEnded();
        own->NotifyOnActorDragEnded();
    }
    ReleaseAfterDrag();
    if (auto* held = _draggedActorCapturedActorCollidersProvider.get())
        held->SetColliderStates(_previousCapturedActorColliderStates);
    _draggedActorCapturedActorCollidersProvider = nullptr;
    // A routine from an earlier drop may still be waiting, and would clear the flag too soon for
    // this one.
    if (_clearDropped) StopCoroutine(*_clearDropped);
    _clearDropped.reset();
    // The routine is started only on an active, enabled component; otherwise the flag is cleared
    // at once so that it does not stay set.
    if (isActiveAndEnabled())
        _clearDropped = StartCoroutine(ClearJustBeenDroppedAfterTwoFrames());
    else
        SetJustBeenDropped(false);
}

engine::Routine CharacterOnDragActionPerformer::ClearJustBeenDroppedAfterTwoFrames() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Drops its own handle, so the next drop does not try to stop a routine that has ended.
    _clearDropped.reset();
    SetJustBeenDropped(false);
}

void CharacterOnDragActionPerformer::SetDragged(bool isBeingDragged) {
    // The state changes before the event, so a listener that reads it gets the same value as the
    // argument.
    SetIsBeingDragged(isBeingDragged);
    OnDragChangedEvent.Invoke(isBeingDragged);
}

// ReleaseAfterDrag mirrors this step by step; anything suspended here needs its counterpart there,
// or it stays off after the drop.
void CharacterOnDragActionPerformer::HoldForDrag() {
    SetCaptureLocked(true);
    if (auto* probe = _groundCheck.get()) probe->SetEnabled(false);
    if (auto* colliders = _collidersProvider.get()) colliders->SetMainCollider(false);
}

void CharacterOnDragActionPerformer::ReleaseAfterDrag() {
    SetCaptureLocked(false);
    if (auto* probe = _groundCheck.get()) probe->SetEnabled(true);
    if (auto* colliders = _collidersProvider.get()) colliders->SetMainCollider(true);
}

void CharacterOnDragActionPerformer::SetCaptureLocked(bool locked) {
    // A hero without a capture performer has nothing to lock.
    auto* actor = Actor();
    // Both the lock and the unlock pass this test, and a missing capture action also ends here.
    if (!actor || !_captureAction || !actor->HasPerformerForAction(_captureAction->Id())) return;
    actor->SetActionLocked(_captureAction->Id(), locked);
}

// Sets the same parts that injection can supply. The drag config, the dragger role and the capture
// action are not among them.
void CharacterOnDragActionPerformer::SetParts(const Parts& parts) {
    _cameraSystem = parts.cameraSystem;
    _characterParty = parts.characterParty;
    _characterMovement = parts.characterMovement;
    _groundCheck = parts.groundCheck;
    _collidersProvider = parts.collidersProvider;
    _characterConfig = parts.characterConfig;
}

// Prefers the level's camera and falls back to the engine's main one. The result can still be
// null, so callers test it.
engine::Camera* CharacterOnDragActionPerformer::MainCamera() const {
    engine::Camera* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera : engine::Camera::main();
}

// The injected parts are all optional, and the methods above test each one before using it.
ENGINE_REGISTER(
    CharacterOnDragActionPerformer, DragActionPerformerBase,
    "Game.Interaction.Performers.CharacterOnDragActionPerformer",
    t.Field("_config", &CharacterOnDragActionPerformer::_config);
    t.Field("_draggerRole", &CharacterOnDragActionPerformer::_draggerRole);
    t.Field("_captureAction", &CharacterOnDragActionPerformer::_captureAction);
    t.InjectOptional("_cameraSystem", &CharacterOnDragActionPerformer::_cameraSystem);
    t.InjectOptional("_characterParty", &CharacterOnDragActionPerformer::_characterParty);
    t.InjectOptional("_characterMovement", &CharacterOnDragActionPerformer::_characterMovement);
    t.InjectOptional("_groundCheck", &CharacterOnDragActionPerformer::_groundCheck);
    t.InjectOptional("_collidersProvider", &CharacterOnDragActionPerformer::_collidersProvider);
    t.InjectOptional("_characterConfig", &CharacterOnDragActionPerformer::_characterConfig))

}  // namespace Game::Interaction::Performers
