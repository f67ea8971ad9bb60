/*
 * Keeps one hero's marker turning and decides when it is shown. Two inputs feed that decision, the
 * leader flag handed to SetCharacterIsLeader and the drag state read from the performer, and both
 * end in UpdateIsActive. Update works on transforms cached by Awake, so renderers set from code go
 * through SetRenderers, which caches them again. SetParts belongs before the first
 * SetCharacterIsLeader, because that call subscribes to the performer held at that moment.
 */
#include "levels/heroes/party/active_character_indicator.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"

namespace Game::Levels::Internal::Systems::Characters {

ActiveCharacterIndicator::~ActiveCharacterIndicator() = default;

void ActiveCharacterIndicator::Awake() {
    _arrowTransform = _arrow ? _arrow->transform() : nullptr;
    _gearTransform = _gear ? _gear->transform() : nullptr;
    _gearOutlineTransform = _gearOutline ? _gearOutline->transform() : nullptr;
    // The gear's rotation serves as the base for the outline too, so the outline takes on the
    // gear's angles at the first Update.
    if (auto* gear = _gearTransform.get()) _originalGearEulerRot = gear->eulerAngles();
}

void ActiveCharacterIndicator::OnDestroy() {
    // Ends the callback while this object still exists; a later drag change would otherwise call
    // into a destroyed marker.
    dragSubscription_.Reset();
}

void ActiveCharacterIndicator::Update() {
    auto* camera = _camera ? _camera->MainCamera() : nullptr;
    if (auto* arrow = _arrowTransform.get(); arrow && camera) arrow->LookAt(camera->transform());
    _gearAngle = std::fmod(_gearAngle + _rotatingGearSpeed + engine::Time::deltaTime(), 360.0f);
    // Built from the stored base and not from the transform's current angles, so nothing
    // accumulates there: a base y of 30 with a gear angle of 90 gives 120.
    const engine::Vector3 euler = _originalGearEulerRot + engine::Vector3{0, _gearAngle, 0};
    if (auto* gear = _gearTransform.get()) gear->SetEulerAngles(euler);
    if (auto* outline = _gearOutlineTransform.get()) outline->SetEulerAngles(euler);
}

void ActiveCharacterIndicator::SetCharacterIsLeader(bool status) {
    EnsureDragSubscription();
    _isActiveLeader = status;
    UpdateIsActive();
}

// UpdateIsActive leaves the renderers' enabled flags alone, so visuals switched off here stay off
// when the hero becomes leader, until a call with true.
void ActiveCharacterIndicator::SetVisualActive(bool status) {
    for (auto* renderer : {_arrow.get(), _gearOutline.get(), _gear.get()})
        if (renderer) renderer->SetEnabled(status);
}

void ActiveCharacterIndicator::EnsureDragSubscription() {
    // Leadership is set again on every leader change; without this check each call would subscribe
    // once more.
    if (dragSubscription_) return;
    using Game::Interaction::Performers::CharacterOnDragActionPerformer;
    dragSubscription_ = engine::Subscribe(_dragActionPerformer.get(),
                                          &CharacterOnDragActionPerformer::AddOnDragChangedEvent,
                                          &CharacterOnDragActionPerformer::RemoveOnDragChangedEvent,
                                          CharacterOnDragActionPerformer::OnDragChanged(
                                              this, &ActiveCharacterIndicator::OnDragChanged));
}

// The argument is not needed: UpdateIsActive asks the performer again and weighs the leader flag
// as well, so a leader that is dropped keeps its marker.
void ActiveCharacterIndicator::OnDragChanged(bool) {
    UpdateIsActive();
}

void ActiveCharacterIndicator::UpdateIsActive() {
    auto* drag = _dragActionPerformer.get();
    const bool active = _isActiveLeader || (drag && drag->IsBeingDragged());
    if (sceneObject()->activeSelf() != active) sceneObject()->SetActive(active);
}

void ActiveCharacterIndicator::SetRenderers(engine::Renderer* arrow, engine::Renderer* gear,
                                            engine::Renderer* gearOutline) {
    _arrow = arrow;
    _gear = gear;
    _gearOutline = gearOutline;
    Awake();
}

void ActiveCharacterIndicator::SetParts(
    std::shared_ptr<Cameras::Interfaces::ICameraSystem> camera,
    Game::Interaction::Performers::CharacterOnDragActionPerformer* drag) {
    _camera = std::move(camera);
    _dragActionPerformer = drag;
}

ENGINE_REGISTER(ActiveCharacterIndicator, engine::GameBehaviour,
                "Game.Levels.Internal.Systems.Characters.ActiveCharacterIndicator",
                t.Field("_arrow", &ActiveCharacterIndicator::_arrow);
                t.Field("_gear", &ActiveCharacterIndicator::_gear);
                t.Field("_gearOutline", &ActiveCharacterIndicator::_gearOutline);
                t.Field("_rotatingGearSpeed", &ActiveCharacterIndicator::_rotatingGearSpeed);
                t.InjectOptional("_camera", &ActiveCharacterIndicator::_camera);
                t.InjectOptional("_dragActionPerformer",
                                 &ActiveCharacterIndicator::_dragActionPerformer))

}  // namespace Game::Levels::Internal::Systems::Characters
