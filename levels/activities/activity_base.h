#pragma once
// Base of every activity. Activation opens a cancellation scope, enables the current camera and
// applies the configured endowments; deactivation undoes them in the same order. Both are
// guarded by the active flag; code of an override around the base call is not, so an override
// that must not run twice checks IsActive itself. Overrides call the base, as a rule first.
// Only the destruction hook, Activate, Deactivate and NotifyNPCInteractionRequest are meant to
// be overridden.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/tasks/cancellation.h"
#include "levels/activities/activity_config.h"
#include "levels/contracts/celebration_kind.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_npc_way_point_manager.h"

namespace Game::Interaction::Endowments {
class IActorEndowmentSystem;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ITrackActivityCompleted;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}

namespace Tamblin::Levels::Activities {

class ActivityBase : public QXVCore::Harrowfen::Components::ComponentBase,
                     public ::Game::Levels::Activities::Interfaces::IActivity {
    ENGINE_OBJECT(ActivityBase, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;
    using ActivityConfig = ::Game::Levels::Activities::Config::ActivityConfig;
    using OnCelebationDelegate = Quillmoth::Core::Delegate<CelebrationKind>;

    // The component's own token first, then the activation scope.
    void OnDestroy() override;

    std::string Id() const final { return _id; }
    engine::SceneObject* sceneObject() const final { return Component::sceneObject(); }
    IActivityBounds* Bounds() const final { return _activityBounds.get(); }
    IActivityActors* ActivityActors() const final { return _activityActors.get(); }
    bool IsActive() const final { return _isActive; }
    bool IsComplete() const final { return _isComplete; }
    void Complete() final;
    void RegisterActor(IActor* actor) final;
    void UnregisterActor(IActor* actor) final;
    std::vector<IActor*> GetActors() const final;
    engine::Transform* ActorParent() const final;
    std::vector<VirtualCameraComponent*> GetCameras() const final;

    void AddOnCompleteEvent(OnCompleteDelegate handler) final {
        OnCompleteEvent.Add(std::move(handler));
    }
    void RemoveOnCompleteEvent(const OnCompleteDelegate& handler) final {
        OnCompleteEvent.Remove(handler);
    }
    void AddOnActivityActivatedEvent(OnActivityAtivated handler) final {
        OnActivityActivatedEvent.Add(std::move(handler));
    }
    void RemoveOnActivityActivatedEvent(const OnActivityAtivated& handler) final {
        OnActivityActivatedEvent.Remove(handler);
    }
    void AddOnActivityDeactivatedEvent(OnActivityDeactivated handler) final {
        OnActivityDeactivatedEvent.Add(std::move(handler));
    }
    void RemoveOnActivityDeactivatedEvent(const OnActivityDeactivated& handler) final {
        OnActivityDeactivatedEvent.Remove(handler);
    }
    void AddOnCelebation(OnCelebationDelegate handler) { OnCelebation.Add(std::move(handler)); }
    void RemoveOnCelebation(const OnCelebationDelegate& handler) { OnCelebation.Remove(handler); }

    void Activate() override;
    void Deactivate() override;
    // A background character played its waypoint animation on screen; the base does nothing.
    virtual void NotifyNPCInteractionRequest(INPCWayPointManager* route) {
        static_cast<void>(route);
    }

    // The camera chosen last with SetCurrentCamera, else the config's main camera.
    std::string CurrentCameraId() const;

    // True and the config when it is a TConfig; false and null otherwise, with no log.
    template <class TConfig>
    bool TryGetConfig(TConfig*& config) const {
        config = dynamic_cast<TConfig*>(_config.get());
        return config != nullptr;
    }

    void SetId(std::string id) { _id = std::move(id); }
    void SetConfig(ActivityConfig* config) { _config = config; }

protected:
    // The activation scope: cancelled by deactivation and destruction. While inactive there is
    // no scope, and the token handed out is already cancelled, so late work stops at once.
    engine::CancellationToken ActivableCancelToken() const;
    // Raised only when somebody listens.
    void RaiseCelebrationEvent(CelebrationKind kind);
    void ActivateCurrentCamera();
    void DeactivateCurrentCamera();
    // Switches the level's camera to it and remembers it past deactivation.
    void SetCurrentCamera(const std::string& cameraId);
    // Cancels the action on each hero, in list order, that has a performer for it.
    void CancelActionOnCharacters(const std::vector<IActor*>& characters,
                                  const std::string& actionId);

    std::string _id;
    engine::Ref<ActivityConfig> _config;
    std::shared_ptr<::Game::Levels::Internal::Interfaces::ILevel> _level;
    std::shared_ptr<::Game::Interaction::Actors::IActorsProvider> _actorsProvider;
    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
        _characterParty;
    std::shared_ptr<::Game::Levels::Activities::ActivitiesProviders::Interfaces::ICamerasProvider>
        _camerasProvider;
    std::shared_ptr<::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>
        _cameraSystem;
    std::shared_ptr<IActivityBounds> _activityBounds;
    std::shared_ptr<IActivityActors> _activityActors;
    std::shared_ptr<::Game::Interaction::Endowments::IActorEndowmentSystem> _actorEndowmentSystem;
    std::shared_ptr<::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem>
        _signaling;
    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ITrackActivityCompleted>
        _activityCompleted;
    bool _isActive = false;

private:
    bool _isComplete = false;
    std::string _currentCameraId;
    std::optional<engine::CancellationTokenSource> _activableCancelTokenSource =
        engine::CancellationTokenSource();
    Quillmoth::Core::DelegateList<const std::string&> OnCompleteEvent;
    Quillmoth::Core::DelegateList<IActivity*> OnActivityActivatedEvent;
    Quillmoth::Core::DelegateList<IActivity*> OnActivityDeactivatedEvent;
    Quillmoth::Core::DelegateList<CelebrationKind> OnCelebation;
};

}  // namespace Tamblin::Levels::Activities
