/*
 * Routes taps, drag starts and overlap game events to the affordance resolver, each with its own
 * trigger, and lets other code start the same resolution through the virtual calls. Input handlers
 * first check the lock, and the touch handlers then check for an available hero and cast a ray
 * from the camera to find the actor. Locking has a plain flag and holds by source id; both go
 * through ChangeLock, which announces only real changes. OnEnable clears the flag and subscribes,
 * and OnDisable sets it and unsubscribes.
 */
#include "levels/interaction/level_interaction_system.h"

#include <any>
#include <utility>

#include "core/extensions/raycast_hit_extensions.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/physics/physics.h"
#include "interaction/game_events/game_event_args.h"
#include "levels/fun/object_incidental_fun_controller.h"

namespace Tamblin::Levels::Systems::Interactions {

using Core::Util::GDebug::GDebug;
using Game::GameEvents::EventArgs::Overlap::OverlapEventArgs;
using Game::Interaction::Touch::ITouchInputService;
using Tamblin::GameEvents::GameEvent;
using Tamblin::GameEvents::Service::Interfaces::IGameEventService;

// Compares IsLocked() around the change instead of relying on what was changed. Going from false
// to true invokes the event with true, while a change that leaves the answer as it was invokes
// nothing. Listeners run after the change, so they already see the new state.
template <class F>
void LevelInteractionSystem::ChangeLock(F&& change) {
    const bool before = IsLocked();
    change();
    if (IsLocked() != before) OnLockChanged.Invoke(IsLocked());
}

void LevelInteractionSystem::OnEnable() {
    // Resets only the plain flag. Holds taken by source id are not released here.
    ChangeLock([this] { _isLocked = false; });
    // Ended first so that enabling again never subscribes twice.
    EndSubscriptions();
    // Each service is optional: without touch input, game events are still subscribed below, and
    // the other way round.
    if (_touchInputService) {
        tapSubscription_ = engine::Subscribe(
            _touchInputService, &ITouchInputService::AddTapEvent,
            &ITouchInputService::RemoveTapEvent,
            ITouchInputService::TouchInfoDelegate(this, &LevelInteractionSystem::OnTap));
        dragStartSubscription_ = engine::Subscribe(
            _touchInputService, &ITouchInputService::AddDragStartEvent,
            &ITouchInputService::RemoveDragStartEvent,
            ITouchInputService::TouchInfoDelegate(this, &LevelInteractionSystem::OnDragStart));
    }
    if (_gameEventService)
        gameEventSubscription_ = engine::Subscribe(
            _gameEventService, &IGameEventService::AddOnGameEvent,
            &IGameEventService::RemoveOnGameEvent,
            IGameEventService::OnGameEventDelegate(this, &LevelInteractionSystem::OnGameEvent));
}

void LevelInteractionSystem::OnDisable() {
    // Locking comes first, so listeners hear of the change before the subscriptions end. If the
    // flag is already set, Lock only logs and the subscriptions still end.
    Lock();
    EndSubscriptions();
}

void LevelInteractionSystem::EndSubscriptions() {
    tapSubscription_.Reset();
    dragStartSubscription_.Reset();
    gameEventSubscription_.Reset();
}

// The plain flag is not counted: two Lock calls followed by one Unlock leave it cleared. Code that
// may overlap with other lockers should use the source id form.
void LevelInteractionSystem::Lock() {
    if (_isLocked) {
        GDebug::Log("[LevelInteractionSystem::Lock] AAttempting to lock when not unlocked", this);
        return;
    }
    ChangeLock([this] { _isLocked = true; });
}

void LevelInteractionSystem::Unlock() {
    if (!_isLocked) {
        GDebug::Log("[LevelInteractionSystem::Unlock] Attempting to unlock when not locked", this);
        return;
    }
    ChangeLock([this] { _isLocked = false; });
}

// Works on the holds alone and leaves the plain flag as it is, so releasing an id does not undo a
// plain Lock. No early return is needed, since ChangeLock stays quiet when the overall answer is
// unchanged.
void LevelInteractionSystem::Lock(const std::string& sourceId) {
    ChangeLock([&] { holds_.Lock(sourceId); });
}

void LevelInteractionSystem::Unlock(const std::string& sourceId) {
    ChangeLock([&] { holds_.Unlock(sourceId); });
}

void LevelInteractionSystem::PerformActorAction(IActor* actor, const std::string& actionId,
                                                const ActionInfoPtr& actionInfo) {
    // A refused action, or a null actor, is dropped without a log or a result.
    if (actor && actor->CanPerformAction(actionId, actionInfo))
        actor->PerformAction(actionId, actionInfo);
}

void LevelInteractionSystem::PerformVirtualTap(IActor* target, int& resolvedCount) {
    // There is no finger behind a virtual tap, so the touch is null. Unlike OnTap, this path
    // checks neither the lock nor the hero, so code can use it while input is locked.
    _affordanceResolver->Resolve(nullptr, _virtualTapTrigger.get(), target, resolvedCount);
}

void LevelInteractionSystem::PerformVirtualTap(IActor* target,
                                               const std::vector<IActor*>& availableActors,
                                               int& resolvedCount) {
    _affordanceResolver->Resolve(nullptr, _virtualTapTrigger.get(), target, availableActors,
                                 resolvedCount);
}

void LevelInteractionSystem::PerformVirtualOverlap(IActor* target, int& resolvedCount) {
    _affordanceResolver->Resolve(nullptr, _virtualOverlapTrigger.get(), target, resolvedCount);
}

// The hero's overlap performer arrives here on reaching a destination, with the hero and its
// target as the available actors.
void LevelInteractionSystem::PerformVirtualOverlap(IActor* target,
                                                   const std::vector<IActor*>& availableActors,
                                                   int& resolvedCount) {
    _affordanceResolver->Resolve(nullptr, _virtualOverlapTrigger.get(), target, availableActors,
                                 resolvedCount);
}

// Replaces all five triggers together; a null argument overwrites the earlier trigger instead of
// keeping it.
void LevelInteractionSystem::SetTriggers(TriggerConfig* tap, TriggerConfig* virtualTap,
                                         TriggerConfig* dragStart, TriggerConfig* overlap,
                                         TriggerConfig* virtualOverlap) {
    _tapTrigger = tap;
    _virtualTapTrigger = virtualTap;
    _dragStartTrigger = dragStart;
    _overlapTrigger = overlap;
    _virtualOverlapTrigger = virtualOverlap;
}

bool LevelInteractionSystem::IsHeroAvailable() const {
    Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem::
        CharacterComponent* leader = nullptr;
    // Only the yes or no is used and the leader found is discarded. Without a party system no hero
    // is available, which leaves taps with scenery alone and drags with nothing.
    return _characterParty && _characterParty->TryGetPartyLeaderOrAvailableVorbo(leader);
}

void LevelInteractionSystem::OnTap(TouchInfo& touch) {
    if (IsLocked()) return;
    // The party call also picks a new leader when the current one is dragged or locked, so it
    // comes before the scenery even though the scenery answers without a hero.
    if (!IsHeroAvailable()) {
        TryScenery(touch.CurrentPos());
        return;
    }
    // Scenery that answers uses up the tap. Its ray tests only the scenery layers, so an actor
    // standing in front does not block it.
    if (TryScenery(touch.CurrentPos())) return;
    if (IActor* actor = FindActorAt(touch.CurrentPos(), TapActorsLayerMask)) {
        int resolved = 0;
        _affordanceResolver->Resolve(&touch, _tapTrigger.get(), actor, resolved);
    }
}

void LevelInteractionSystem::OnDragStart(TouchInfo& touch) {
    // The lock is tested first, so a locked drag never reaches the party call and cannot change
    // the leader.
    if (IsLocked() || !IsHeroAvailable()) return;
    // Uses the point where the drag began, since the finger may have left the actor by now.
    if (IActor* actor = FindActorAt(touch.StartPos(), DragStartActorsLayerMask)) {
        int resolved = 0;
        _affordanceResolver->Resolve(&touch, _dragStartTrigger.get(), actor, resolved);
    }
}

void LevelInteractionSystem::OnGameEvent(const GameEvent& gameEvent) {
    // Events are matched by id, not by object. An overlap that arrives while locked is dropped,
    // not kept for later.
    if (IsLocked() || !_overlapEvent || gameEvent.Id() != _overlapEvent->Id()) return;
    // The pointer form of any_cast gives null on a different type instead of throwing, and it
    // matches only the exact type.
    const auto* args = std::any_cast<OverlapEventArgs>(&gameEvent.Arg());
    if (!args) {
        GDebug::LogError("[LevelInteractionSystem::OnGameEvent] The overlap event " +
                             gameEvent.Id() + " carries no OverlapEventArgs: ignored",
                         this);
        return;
    }
    int resolved = 0;
    _affordanceResolver->Resolve(nullptr, _overlapTrigger.get(), args->AffordanceOwner(),
                                 args->AvailableActors(), resolved);
}

LevelInteractionSystem::IActor* LevelInteractionSystem::FindActorAt(
    const engine::Vector2& screenPos, int layerMask) const {
    engine::Camera* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, ActorRaycastDistance, layerMask);
    // The loop below returns the first match, so this order is what makes the nearest actor win.
    Core::Engine::Extensions::RaycastHitExtensions::OrderHitsByCameraDistance(
        hits, camera->transform()->position());
    for (const auto& hit : hits) {
        engine::Collider* collider = hit.collider();
        // A disabled collider, or one with no actor on it or its parents, does not block those
        // behind. If the first hit is disabled and the second has no actor, the third can still be
        // returned.
        if (!collider || !collider->enabled()) continue;
        if (auto* actor = collider->GetComponentInParent<IActor>()) return actor;
    }
    return nullptr;
}

bool LevelInteractionSystem::TryScenery(const engine::Vector2& screenPos) const {
    engine::Camera* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    engine::RaycastHit hit;
    // Only a single hit is examined here, unlike the actor search: if it has no fun controller the
    // answer is false, and nothing behind it is tried.
    if (!engine::Physics::Raycast(ray, hit, MaxRaycastDistance, SceneryLayerMask)) return false;
    auto* controller =
        hit.collider()
            ? hit.collider()
                  ->GetComponent<Tamblin::Interaction::Objects::ObjectIncidentalFunController>()
            : nullptr;
    if (!controller) return false;
    // Runs before true is returned, so true means that the scenery has already been told to react.
    controller->PerformInteraction();
    return true;
}

// Triggers and the overlap event come from content, the services from injection. The interface
// entry is what lets other classes, such as the hero's overlap performer, receive this system as
// ILevelInteractionSystem.
ENGINE_REGISTER(
    LevelInteractionSystem, QXVCore::Harrowfen::Components::ComponentBase,
    "Tamblin.Levels.Systems.Interactions.LevelInteractionSystem",
    t.Field("_tapTrigger", &LevelInteractionSystem::_tapTrigger);
    t.Field("_virtualTapTrigger", &LevelInteractionSystem::_virtualTapTrigger);
    t.Field("_dragStartTrigger", &LevelInteractionSystem::_dragStartTrigger);
    t.Field("_overlapTrigger", &LevelInteractionSystem::_overlapTrigger);
    t.Field("_virtualOverlapTrigger", &LevelInteractionSystem::_virtualOverlapTrigger);
    t.Field("_overlapEvent", &LevelInteractionSystem::_overlapEvent);
    t.Inject("_cameraSystem", &LevelInteractionSystem::_cameraSystem);
    t.Inject("_gameEventService", &LevelInteractionSystem::_gameEventService);
    t.Inject("_touchInputService", &LevelInteractionSystem::_touchInputService);
    t.Inject("_affordanceResolver", &LevelInteractionSystem::_affordanceResolver);
    t.Inject("_characterParty", &LevelInteractionSystem::_characterParty);
    t.Interface<
        Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>())

}  // namespace Tamblin::Levels::Systems::Interactions
