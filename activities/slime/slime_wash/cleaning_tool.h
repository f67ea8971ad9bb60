#pragma once
// Base of the wash tools (two soap brushes and the hose). The child drags one over the vehicle,
// or a hero carries it and, when the child taps him (the leader) or a patch, walks to the
// nearest dirty patch and cleans it for 2 s. The tool locks and unlocks its drag and carry
// actions, keeps its rest pose, turns its performers' notifications into events for the
// activity, and reports each hero cleaning's start and end.
#include <memory>
#include <string>
#include <vector>

#include "activities/slime/slime_wash/cleanable_slime_controller.h"
#include "core/events/delegate_list.h"
#include "core/views/activable.h"
#include "engine/events/subscription.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class CleaningTool : public engine::GameBehaviour, public Core::Interfaces::IActivable {
    ENGINE_OBJECT(CleaningTool, engine::GameBehaviour)
public:
    static constexpr float CleanDistanceThreshold = 2.425f;
    static constexpr float TotalCleanTime = 2;
    static constexpr const char* SoapBrushTag = "soapBrush";
    static constexpr const char* WaterHoseTag = "waterHose";

    using IActor = Game::Interaction::Actors::IActor;
    using Actor = Game::Interaction::Actors::Actor;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using CleaningEventArgs = CleanableSlimeController::OnCharacterCleaningEventArgs;
    // The tool as sender.
    using ToolHandler = Quillmoth::Core::Delegate<engine::Object*>;
    using CleaningHandler = Quillmoth::Core::Delegate<engine::Object*, const CleaningEventArgs&>;
    using PartySystem =
        Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    void OnDestroy() override;
    void Update() override;

    void Activate() override;
    void Deactivate() final;
    void EnableDragging();
    void EnableCapturing();
    void DisableDragging();
    void DisableCapturing();
    void ResetTransform();
    virtual void ResetPosition();
    void ResetRotation();

    void OnDragStarted();
    void OnDragEnded();
    virtual void OnCapturedStarted(IActor* capturer);
    virtual void OnCapturedEnded();
    virtual void SetSlimeAreas(const std::vector<CleanableSlimeController*>& areas);

    // Every tap on a hero: the leader carrying this tool cleans or walks to a patch.
    void OnCharacterTapped(IActor* iCharacter);
    // The leader walks to that patch's spot for the tool he carries.
    void OnAreaTapped(int areaIndex);
    std::vector<CleanableSlimeController*> FindClosestSlimes(IActor* actor, bool includeAll) const;

    Actor* GetActor() const { return _actor.get(); }
    bool IsCaptured() const { return _isCaptured; }
    bool IsCleaning() const { return _isCleaning; }
    // The hero carrying the tool; null when none does.
    CharacterComponent* GetCapturedCharacter() const;

    void AddOnCleaningToolDragStarted(ToolHandler h) {
        OnCleaningToolDragStarted.Add(std::move(h));
    }
    void RemoveOnCleaningToolDragStarted(const ToolHandler& h) {
        OnCleaningToolDragStarted.Remove(h);
    }
    void AddOnCleaningToolDragEnded(ToolHandler h) { OnCleaningToolDragEnded.Add(std::move(h)); }
    void RemoveOnCleaningToolDragEnded(const ToolHandler& h) { OnCleaningToolDragEnded.Remove(h); }
    void AddOnCleaningToolCaptureStarted(ToolHandler h) {
        OnCleaningToolCaptureStarted.Add(std::move(h));
    }
    void RemoveOnCleaningToolCaptureStarted(const ToolHandler& h) {
        OnCleaningToolCaptureStarted.Remove(h);
    }
    void AddOnCleaningToolCaptureEnded(ToolHandler h) {
        OnCleaningToolCaptureEnded.Add(std::move(h));
    }
    void RemoveOnCleaningToolCaptureEnded(const ToolHandler& h) {
        OnCleaningToolCaptureEnded.Remove(h);
    }
    void AddOnCharacterCleaningStarted(CleaningHandler h) {
        OnCharacterCleaningStarted.Add(std::move(h));
    }
    void RemoveOnCharacterCleaningStarted(const CleaningHandler& h) {
        OnCharacterCleaningStarted.Remove(h);
    }
    void AddOnCharacterCleaningEnded(CleaningHandler h) {
        OnCharacterCleaningEnded.Add(std::move(h));
    }
    void RemoveOnCharacterCleaningEnded(const CleaningHandler& h) {
        OnCharacterCleaningEnded.Remove(h);
    }

    // For scenes built in code.
    struct Parts {
        Game::Interaction::Actors::Actions::ActionConfig* onDraggedAction = nullptr;
        Game::Interaction::Actors::Actions::ActionConfig* onCapturedAction = nullptr;
        Actor* actor = nullptr;
        Audio::SoundConfig* pickup = nullptr;
        Audio::SoundConfig* putBack = nullptr;
    };
    void SetToolParts(const Parts& parts);
    void SetParty(std::shared_ptr<PartySystem> party) { _characterParty = std::move(party); }

protected:
    virtual void OnDragStartedInternal() {}
    virtual void OnDragEndedInternal() {}
    virtual void CleaningEnded();
    void CleaningTimer();
    void FindClosestSlimeArea();
    void FindClosestSlimeArea(bool wantSoaped, IActor* actor);
    CleanableSlimeController* FindClosestSlime(IActor* actor) const;
    // Turns the tool toward the last found patch by that fraction.
    void RotateTowardsClosest(float factor);
    static IActor* CarriedBy(CharacterComponent* character);

    std::shared_ptr<PartySystem> _characterParty;
    engine::Ref<Game::Interaction::Actors::Actions::ActionConfig> _onDraggedAction;
    engine::Ref<Game::Interaction::Actors::Actions::ActionConfig> _onCapturedAction;
    engine::Ref<Actor> _actor;
    engine::Vector3 _cleaningTargetPositionOffset{0, 0, -1};
    engine::Ref<Audio::SoundConfig> _sfx_pickup;
    engine::Ref<Audio::SoundConfig> _sfx_return;
    bool _isCaptured = false;
    engine::Vector3 _originalPosition;
    engine::Quaternion _originalRotation;
    std::vector<CleanableSlimeController*> _slimeAreas;
    bool _canRotateTowardsSlimeArea = false;
    engine::Ref<engine::Transform> _closestSlimeArea;
    engine::Ref<CleanableSlimeController> _closestSlimeController;
    float _cleaningTime = 0;
    bool _isCleaning = false;

private:
    void CleaningStarted();
    void CleanNear(CharacterComponent* hero, const std::vector<CleanableSlimeController*>& near);
    engine::Task<> TryGoToCleanableAreaWithDistanceCheck(engine::Ref<CharacterComponent> character,
                                                         engine::Ref<engine::Transform> target);
    engine::Task<> GoToCleanableArea(engine::Ref<CharacterComponent> character,
                                     engine::Ref<engine::Transform> target);
    void OnSlimeDestinationReached();
    IActor* PatchActor(CleanableSlimeController* patch) const;

    // The hero whose cleaning runs: its end is reported to him even when his carry has ended.
    engine::Ref<CharacterComponent> cleaningCharacter_;
    std::vector<engine::Subscription> heroTapSubscriptions_;

protected:
    Quillmoth::Core::DelegateList<engine::Object*> OnCleaningToolDragStarted;
    Quillmoth::Core::DelegateList<engine::Object*> OnCleaningToolDragEnded;
    Quillmoth::Core::DelegateList<engine::Object*> OnCleaningToolCaptureStarted;
    Quillmoth::Core::DelegateList<engine::Object*> OnCleaningToolCaptureEnded;
    Quillmoth::Core::DelegateList<engine::Object*, const CleaningEventArgs&>
        OnCharacterCleaningStarted;
    Quillmoth::Core::DelegateList<engine::Object*, const CleaningEventArgs&>
        OnCharacterCleaningEnded;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
