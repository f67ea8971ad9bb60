/*
 * Moves objects with fingers by keeping a map from touch id to draggable. PerformAction finds the
 * dragged actor by role, takes it from a weaker holder and stores the entry. OnDragPerformed looks
 * that entry up, turns the finger's position into a scene point with FindDragPoint and passes it
 * on. OnDragEnd cancels the draggable's action and frees the touch. A cancelled draggable may
 * itself call RemoveTouch, so entries can vanish in the middle of a cancel. The size of the map
 * also switches the camera dolly.
 */
#include "interaction/performers/drag_action.h"

#include <algorithm>
#include <vector>

#include "core/extensions/raycast_hit_extensions.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/colliders/floor_collider_component.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Core::Util::GDebug::GDebug;
using Game::Levels::Internal::Systems::Environment::FloorColliderComponent;
using Touch::ITouchInputService;

namespace {

std::string RoleId(const Actors::Roles::ActorRoleConfig* role) {
    return role ? role->Id() : std::string();
}

}  // namespace

void DragAction::OnEnable() {
    // Ended first so that enabling again never subscribes twice.
    dragPerformedSubscription_.Reset();
    dragEndSubscription_.Reset();
    if (!_touchInputService) return;
    dragPerformedSubscription_ = engine::Subscribe(
        _touchInputService, &ITouchInputService::AddDragPerformedEvent,
        &ITouchInputService::RemoveDragPerformedEvent,
        ITouchInputService::TouchInfoDelegate(this, &DragAction::OnDragPerformed));
    dragEndSubscription_ =
        engine::Subscribe(_touchInputService, &ITouchInputService::AddDragEndEvent,
                          &ITouchInputService::RemoveDragEndEvent,
                          ITouchInputService::TouchInfoDelegate(this, &DragAction::OnDragEnd));
}

// Stops the touch updates but leaves the map as it is; entries go through RemoveTouch or
// CancelAllDrags.
void DragAction::OnDisable() {
    dragPerformedSubscription_.Reset();
    dragEndSubscription_.Reset();
}

bool DragAction::CanPerform(const ActionInfoPtr& actionInfo) {
    // A touch already in the map is refused, so one finger carries one draggable while other
    // fingers stay free to start.
    return actionInfo && !_currentDraggablesMap.contains(actionInfo->TouchId());
}

void DragAction::PerformAction(const ActionInfoPtr& actionInfo) {
    if (!actionInfo) return;
    IActor* dragged = nullptr;
    if (!actionInfo->TryGetSingleActorByRole(_draggableRole.get(), dragged) || !dragged) {
        GDebug::LogError("Unable to find IActor: " + RoleId(_draggableRole.get()), this);
        return;
    }
    IDraggable* draggable = nullptr;
    if (!dragged->TryGetPerformer<IDraggable>(draggable)) {
        GDebug::LogError("Unable to find IDraggable: in actor:" + dragged->Name(), this);
        return;
    }
    // An object in another's hold must be won first. With _priority 3, a holder at 3 or more ends
    // the attempt here, while a holder at 2 is cancelled and the drag goes on.
    if (auto* capturable = dragged->GetPerformer<ICapturable>();
        capturable && capturable->IsBeingCaptured()) {
        // At equal priorities the holder keeps the object.
        if (capturable->CapturerPriority() >= _priority) return;
        auto* capturer = dynamic_cast<IActionPerformer*>(capturable->Capturer());
        // A capturer that is already cancelling is left to finish, so its cancel is not entered
        // twice.
        if (capturer && capturer->IsPerforming() && !capturer->IsCancelling())
            capturer->CancelAction();
    }
    RaiseActionEvent(ActionStatus::Started);
    auto* object = dynamic_cast<engine::Object*>(draggable);
    // The life handle is kept beside the raw pointer so that Entry::get() gives null once the
    // component is destroyed. A draggable that is not an engine::Object has no handle, and get()
    // then returns the pointer unchecked.
    _currentDraggablesMap[actionInfo->TouchId()] =
        Entry{draggable, object ? object->life() : nullptr};
    // The second finger stops the dolly, and RemoveTouch starts it again when the count falls back
    // to one.
    if (_currentDraggablesMap.size() >= 2) SetDollyUpdating(false);
}

void DragAction::RemoveTouch(int touchId) {
    // Erasing an id that is not in the map does nothing, so a second call for the same touch is
    // harmless.
    _currentDraggablesMap.erase(touchId);
    if (_currentDraggablesMap.size() <= 1) SetDollyUpdating(true);
}

void DragAction::CancelAllDrags() {
    // Copied first: a cancelled draggable removes its own touch from the map.
    std::vector<IDraggable*> draggables;
    for (const auto& [touchId, entry] : _currentDraggablesMap)
        if (auto* draggable = entry.get()) draggables.push_back(draggable);
    for (auto* draggable : draggables) {
        auto* performer = dynamic_cast<IActionPerformer*>(draggable);
        if (performer && performer->IsPerforming() && !performer->IsCancelling())
            performer->CancelAction();
    }
    // Drops what the cancels left behind: entries of destroyed draggables and of performers that
    // were idle or already cancelling.
    _currentDraggablesMap.clear();
    SetDollyUpdating(true);
}

void DragAction::OnDragPerformed(Touch::TouchInfo& touch) {
    auto found = _currentDraggablesMap.find(touch.TouchId());
    if (found == _currentDraggablesMap.end()) return;
    IDraggable* draggable = found->second.get();
    if (!draggable) return;
    // A draggable whose own step never started (refused after the dragger's) is not moved.
    auto* performer = dynamic_cast<IActionPerformer*>(draggable);
    if (performer && !performer->IsPerforming()) return;
    engine::Vector3 point;
    const RaycastedDragContext context = FindDragPoint(touch.CurrentPos(), draggable, point);
    draggable->SetDragToPosition(&touch, point, context);
}

void DragAction::OnDragEnd(Touch::TouchInfo& touch) {
    auto found = _currentDraggablesMap.find(touch.TouchId());
    if (found == _currentDraggablesMap.end()) return;
    auto* performer = dynamic_cast<IActionPerformer*>(found->second.get());
    if (performer && performer->IsPerforming() && !performer->IsCancelling())
        performer->CancelAction();
    // Goes by touch id and not through `found`, because the cancel may already have erased that
    // entry. The call is still needed for a draggable that was not performing and so removed
    // nothing itself.
    RemoveTouch(touch.TouchId());
}

DragAction::RaycastedDragContext DragAction::FindDragPoint(engine::Vector2 screenPosition,
                                                           IDraggable* draggable,
                                                           engine::Vector3& point) const {
    engine::Camera* camera = MainCamera();
    // No ray can be built without a camera, so the point becomes the origin and the place counts
    // as Sky.
    if (!camera) {
        point = engine::Vector3::zero();
        return RaycastedDragContext::Sky;
    }
    const engine::Vector3 screen(screenPosition.x, screenPosition.y, 0.0f);
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const engine::Vector3 cameraPosition = camera->transform()->position();
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, kDragRaycastDistance, kDragLayerMask);
    // The walk below returns at the first hit that counts, so this order decides which surface
    // wins.
    Core::Engine::Extensions::RaycastHitExtensions::OrderHitsByCameraDistance(hits, cameraPosition);
    // A finger exactly at the threshold is already airborne: with 0.6, a viewport height of 0.6 or
    // 0.7 is, and 0.59 is not.
    const bool airborne = camera->ScreenToViewportPoint(screen).y >= _flyingYViewportThreshold;
    // Looks at the whole list before the walk, so a see-through collider behind a wall also makes
    // the wall be skipped. Hits of wall, see-through object and floor then give the floor, if the
    // finger is not airborne.
    const bool seeThrough = std::any_of(hits.begin(), hits.end(), [](const auto& hit) {
        auto* collider = hit.collider();
        return collider && collider->sceneObject()->layer() == kSeeThroughLayer;
    });
    // The actor is known only for draggables that are also an IPerformerAlias; for others the
    // agent check and the distance fallback below are skipped.
    auto* alias = dynamic_cast<IPerformerAlias*>(draggable);
    IActor* dragged = alias ? alias->Actor() : nullptr;

    for (const auto& hit : hits) {
        engine::Collider* collider = hit.collider();
        if (!collider) continue;
        // Floor is recognised by its component, not by its layer, and the see-through and enabled
        // tests apply to other colliders alone.
        if (!collider->GetComponent<FloorColliderComponent>()) {
            if (seeThrough || !collider->enabled()) continue;
            if (airborne) {
                // Pulled back along the ray so the object hangs before the surface: with a unit
                // direction, a hit 10 along the ray and an offset of 2 give a point 8 along it.
                point = hit.point() - ray.direction() * _skyDragOffsetInFrontOfCollider;
                return RaycastedDragContext::Sky;
            }
            point = hit.point();
            if (dragged && dragged->GetComponent<engine::NavMeshAgent>()) {
                // An actor with a nav mesh agent keeps the hit's x and z but is put at height
                // zero, not up on the collider's face.
                point.y = 0.0f;
                return RaycastedDragContext::InfrontOfColliderNavMeshAgent;
            }
            return RaycastedDragContext::InfrontOfDragColliderRegular;
        }
        // An airborne finger does not land on the floor: the walk ends, hits further back are
        // ignored, and the free-air point is used.
        if (airborne) break;
        point = hit.point() + engine::Vector3::up() * _groundVerticalOffset;
        return RaycastedDragContext::Ground;
    }

    // The free air in front of the camera: a depth the camera's place makes non-positive falls
    // back to the dragged object's current distance from the camera.
    const engine::Vector3 nearPoint = camera->ScreenToWorldPoint(
        engine::Vector3(screenPosition.x, screenPosition.y, camera->nearClipPlane()));
    // A camera at z = -10 with an offset of 2 gives a depth of 8. At z = 3 the result is -5, so
    // the fallback is taken; with no actor known that is 0, which leaves the point on the near
    // plane.
    float depth = -cameraPosition.z - _skyDragOffset;
    if (!(depth > 0.0f)) {
        engine::Transform* target = dragged ? dragged->Transform() : nullptr;
        depth = target ? (target->position() - cameraPosition).magnitude() : 0.0f;
    }
    point = nearPoint + ray.direction() * depth;
    return RaycastedDragContext::Sky;
}

engine::Camera* DragAction::MainCamera() const {
    // The level's camera comes before the engine's main one. The result can still be null, which
    // FindDragPoint checks.
    engine::Camera* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera : engine::Camera::main();
}

void DragAction::SetDollyUpdating(bool value) {
    if (_cameraSystem) _cameraSystem->SetIsDollyUpdating(value);
}

ENGINE_REGISTER(DragAction, ActionPerformerBase, "Game.Interaction.Performers.DragAction",
                t.Inject("_cameraSystem", &DragAction::_cameraSystem);
                t.Inject("_touchInputService", &DragAction::_touchInputService);
                t.Field("_draggableRole", &DragAction::_draggableRole);
                t.Field("_priority", &DragAction::_priority);
                t.Field("_flyingYViewportThreshold", &DragAction::_flyingYViewportThreshold);
                t.Field("_skyDragOffset", &DragAction::_skyDragOffset);
                t.Field("_skyDragOffsetInFrontOfCollider",
                        &DragAction::_skyDragOffsetInFrontOfCollider);
                t.Field("_groundVerticalOffset", &DragAction::_groundVerticalOffset);
                t.Interface<IDragger>(); t.Interface<IPerformerAlias>();
                t.Interface<IPrioritized>())

}  // namespace Game::Interaction::Performers
