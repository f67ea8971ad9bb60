#pragma once
// Turns the child's touches into interactions. A tap tries the scenery first (one ray on the
// scenery layer: a tap reaction there takes the tap), else the nearest actor under the finger
// gets the tap trigger; a drag start gives the nearest actor under where the finger first
// touched the drag-start trigger; an overlap game event resolves the overlap trigger on the
// actors its OverlapEventArgs names. Actors are found only while the party has a usable hero.
//
// Locks: locked from construction until first enabled, and again whenever disabled. The bare
// Lock/Unlock are one flag (one Unlock opens any number of Locks, a repeat is logged); named
// holds count each source once. Either keeps taps, drag starts and overlap events silent;
// PerformActorAction and the virtual triggers ignore both. OnLockChanged runs inside the call
// that changed IsLocked, with its new value.
#include <memory>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "core/views/component_base.h"
#include "core/views/locker_with_source.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "interaction/affordances/i_affordance_resolver_system.h"
#include "interaction/affordances/trigger_config.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/contracts/i_character_party_system.h"

namespace Tamblin::Levels::Systems::Interactions {

class LevelInteractionSystem
    : public QXVCore::Harrowfen::Components::ComponentBase,
      public Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem {
    ENGINE_OBJECT(LevelInteractionSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using TriggerConfig = Game::Interaction::Affordances::TriggerConfig;
    using ILockable::Lock;
    using ILockable::Unlock;
    using ILockableWithSource::Lock;
    using ILockableWithSource::Unlock;

    // Length of the scenery ray.
    static constexpr float MaxRaycastDistance = 100.0f;
    // Length of the actor rays.
    static constexpr float ActorRaycastDistance = 250.0f;
    // Layers 6 and 10.
    static constexpr int TapActorsLayerMask = 1088;
    // Layer 6.
    static constexpr int DragStartActorsLayerMask = 64;
    // Layer 13.
    static constexpr int SceneryLayerMask = 8192;

    void OnEnable() override;
    void OnDisable() override;

    void PerformActorAction(IActor* actor, const std::string& actionId,
                            const ActionInfoPtr& actionInfo) override;
    void PerformVirtualTap(IActor* target, int& resolvedCount) override;
    void PerformVirtualTap(IActor* target, const std::vector<IActor*>& availableActors,
                           int& resolvedCount) override;
    void PerformVirtualOverlap(IActor* target, int& resolvedCount) override;
    void PerformVirtualOverlap(IActor* target, const std::vector<IActor*>& availableActors,
                               int& resolvedCount) override;
    void AddOnLockChanged(LevelInteractionLockChangeDelegate handler) override {
        OnLockChanged.Add(std::move(handler));
    }
    void RemoveOnLockChanged(const LevelInteractionLockChangeDelegate& handler) override {
        OnLockChanged.Remove(handler);
    }
    void Dispose() override {}

    bool IsLocked() const override { return _isLocked || holds_.IsLocked(); }
    void Lock() override;
    void Unlock() override;
    void Lock(const std::string& sourceId) override;
    void Unlock(const std::string& sourceId) override;

    // Editor data, settable for content made in code.
    void SetTriggers(TriggerConfig* tap, TriggerConfig* virtualTap, TriggerConfig* dragStart,
                     TriggerConfig* overlap, TriggerConfig* virtualOverlap);
    void SetOverlapEvent(Tamblin::GameEvents::Config::GameEventConfig* overlapEvent) {
        _overlapEvent = overlapEvent;
    }

private:
    using TouchInfo = Game::Interaction::Touch::TouchInfo;

    void OnTap(TouchInfo& touch);
    void OnDragStart(TouchInfo& touch);
    void OnGameEvent(const Tamblin::GameEvents::GameEvent& gameEvent);
    void EndSubscriptions();
    bool IsHeroAvailable() const;
    // The actor whose collider is hit nearest to the main camera by the ray through the screen
    // point on `layerMask`: enabled colliders only, the actor on the collider's object or a
    // parent. Null when there is none, or no main camera.
    IActor* FindActorAt(const engine::Vector2& screenPos, int layerMask) const;
    // True when the scenery ray through the point hit a tap reaction, which then got the tap
    // (whether or not it reacted).
    bool TryScenery(const engine::Vector2& screenPos) const;

    // Runs `change`, then raises OnLockChanged when IsLocked moved.
    template <class F>
    void ChangeLock(F&& change);

    engine::Ref<TriggerConfig> _tapTrigger;
    engine::Ref<TriggerConfig> _virtualTapTrigger;
    engine::Ref<TriggerConfig> _dragStartTrigger;
    engine::Ref<TriggerConfig> _overlapTrigger;
    engine::Ref<TriggerConfig> _virtualOverlapTrigger;
    engine::Ref<Tamblin::GameEvents::Config::GameEventConfig> _overlapEvent;

    engine::Subscription tapSubscription_;
    engine::Subscription dragStartSubscription_;
    engine::Subscription gameEventSubscription_;

    bool _isLocked = true;
    Core::Util::Locker::LockerWithSource holds_;
    Quillmoth::Core::DelegateList<bool> OnLockChanged;

    std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>
        _cameraSystem;
    std::shared_ptr<Tamblin::GameEvents::Service::Interfaces::IGameEventService> _gameEventService;
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> _touchInputService;
    std::shared_ptr<Game::Interaction::Affordances::IAffordanceResolverSystem> _affordanceResolver;
    std::shared_ptr<Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
        _characterParty;
};

}  // namespace Tamblin::Levels::Systems::Interactions
