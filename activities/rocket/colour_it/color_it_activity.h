#pragma once
// Colour it: the heroes react to the rocket as the party arrives; a tap on an open-view actor
// gathers them in the zone, and once enough stand there the camera moves to the painting view.
// Closing it copies the painting onto the 3D rocket. A tap on the launch button or on a hero
// launches: the others step aside, the leader pushes the button and the launch cut-scene plays;
// its lift-off makes the party cheer and its respawn brings the rocket back blank and arms the
// area again.
#include <memory>
#include <string>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "interaction/actors/i_actor.h"
#include "levels/activities/ui_activity_base.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterVisibilitySystem;
}
namespace Game::Levels::Internal::Systems::Cutscenes {
class TimelineCutscene;
}
namespace Game::Levels::Internal::UI::Views {
class ILevelView;
}
namespace Game::Levels::Activities::Activities::Shared::PaintingSystem {
class Paintable;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Activities::Utils {
class CharacterGathererController;
struct OnCharacterInPositionEventArgs;
}  // namespace Tamblin::Levels::Activities::Utils
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}
class MousePainter;
class PaintManager;

namespace Tamblin::Activities::Rocket::ColorIt {

class ColorItActivityConfig;
class ColorItActivityView;
class ColorItRocketComponent;

class ColorItActivity : public Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(ColorItActivity, Levels::Activities::UIActivityBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using Actor = ::Game::Interaction::Actors::Actor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using Gatherer = ::Tamblin::Levels::Activities::Utils::CharacterGathererController;
    using ActorAnchors = ::Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;
    using TimelineCutscene = ::Game::Levels::Internal::Systems::Cutscenes::TimelineCutscene;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    using ILevelView = ::Game::Levels::Internal::UI::Views::ILevelView;

    // The holds this activity puts on the level's tap router: each step holds its own, so one
    // step's end never opens another's lock.
    static constexpr const char* kArrivalHold = "ColorItActivity:Arrival";
    static constexpr const char* kViewHold = "ColorItActivity:View";
    static constexpr const char* kLaunchHold = "ColorItActivity:Launch";
    static constexpr float kHintSeconds = 8;
    static constexpr float kArrivalSpeed = 2;
    static constexpr float kArrivalTimeout = 6;
    static constexpr float kReactionWait = 3;
    static constexpr float kSurpriseDelay = 0.5f;
    static constexpr float kReactionSeconds = 1.7f;
    static constexpr float kLookAtCameraSeconds = 2.5f;
    static constexpr float kLookAngle = 15;
    static constexpr float kTooFarDistance = 20;
    static constexpr float kLaunchLockSeconds = 2;
    static inline const engine::Vector3 kStepAside{0, 0, -2};
    static constexpr const char* kPressTrigger = "Press";

    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // The launch cut-scene's signals.
    void Signal_OnLiftOff();
    void Signal_OnRespawn();
    void Signal_EnableMainCharacters() {}

    bool CanShowView() const { return _canShowView; }
    bool IsOpeningUI() const { return _isOpeningUI; }
    bool ShowUIRequestedOnce() const { return _showUIRequestedOnce; }
    bool IsPlayingLaunchAnimation() const { return _isPlayingLaunchAnimation; }
    bool IsFirstActivation() const { return _isFirstActivation; }
    int CharactersInZone() const { return _currentNumberOfCharactersToActivateView; }

    // The scene's parts, for activities built in code (before Start).
    struct Scene {
        MousePainter* mousePainter = nullptr;
        ColorItActivityView* view = nullptr;
        ColorItRocketComponent* rocket = nullptr;
        std::vector<Actor*> openUITappableActors;
        ActorAnchors* anchors = nullptr;
        Gatherer* anchorTriggerZone = nullptr;
        engine::Transform* buttonPusherAnchor = nullptr;
        Actor* buttonActor = nullptr;
        engine::Animator* buttonTriggerAnimator = nullptr;
        TimelineCutscene* launchRocketCutscene = nullptr;
        Tamblin::Audio::SoundConfig* buttonLaunchSignaling = nullptr;
    };
    void SetScene(const Scene& scene);
    void SetSystems(std::shared_ptr<ILevelView> levelView,
                    std::shared_ptr<ILevelInteractionSystem> interaction,
                    std::shared_ptr<ICharacterVisibilitySystem> visibility);

private:
    void OnOpenUIRequested(IActor* actor);
    void LaunchAction(IActor* actor);
    void OnCharacterInPosition(
        Gatherer* gatherer,
        const ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs& args);
    void OnCharacterOutOfPosition();
    void OnUIClosedRequested(
        ::Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable* paintable);

    void RegisterTappableActors();
    void RegisterVorboOverrideTapBehavior();
    void UnregisterOpenUIActors();
    void UnregisterVorboOverrideTapBehavior();
    // Arms the launch again: the button unlocked, the open-view actors and the heroes' taps back
    // (those two only while active).
    void RearmLaunch();
    engine::Task<> MoveAllNonLeaderToSafetyFromRocket(engine::CancellationToken token);
    void LookAtRocket(CharacterComponent* hero, bool doShowAnimation);
    engine::Task<> WaitAndRotateMakeActorReactToRocket(engine::CancellationToken token);
    engine::Task<> LaunchRoutine(engine::CancellationToken token);
    engine::Routine ShowUI();
    engine::Routine CloseUI();
    void StartShowUI();
    // Gives back what the opening and the open view took (the view's hold, the visibility
    // lock, the Home button); each only once.
    void ReleaseViewLocks();
    void HoldInteraction(const char* hold);
    void ReleaseInteraction(const char* hold);

    // The anchors' positions, at most one per hero; fewer than heroes is reported once an
    // activation.
    std::vector<engine::Vector3> AnchorPositions();
    std::vector<CharacterComponent*> Heroes() const;
    engine::Transform* MainCameraTransform() const;
    engine::Transform* SignalingRoot() const;
    engine::Transform* ButtonTransform() const;
    ::Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable* ViewPaintable()
        const;
    bool ViewIsShown() const;
    void SetPainterActive(bool active);
    std::string MainCameraId() const;

    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<ICharacterVisibilitySystem> _characterVisibilitySystem;
    std::shared_ptr<ILevelView> _levelView;
    engine::Ref<PaintManager> _paintManager;
    engine::Ref<MousePainter> _mousePainter;
    engine::Ref<ColorItActivityView> _view;
    engine::Ref<ColorItRocketComponent> _rocket;
    std::vector<engine::Ref<Actor>> _openUITappableActors;
    engine::Ref<ActorAnchors> _anchors;
    engine::Ref<Gatherer> _anchorTriggerZone;
    engine::Ref<engine::Transform> _buttonPusherAnchor;
    engine::Ref<Actor> _buttonActor;
    engine::Ref<engine::Animator> _buttonTriggerAnimator;
    engine::Ref<TimelineCutscene> _launchRocketCutscene;
    engine::Ref<Tamblin::Audio::SoundConfig> _buttonLaunchSignaling;

    ColorItActivityConfig* _colorItConfig = nullptr;
    int _currentNumberOfCharactersToActivateView = 0;
    bool _canShowView = false;
    bool _showUIRequestedOnce = false;
    bool _isOpeningUI = false;
    engine::Coroutine _openingUICoroutine;
    bool _isPlayingLaunchAnimation = false;
    bool _isFirstActivation = true;

    bool anchorsReported_ = false;
    bool viewHeld_ = false;
    bool visibilityLocked_ = false;
    bool homeHidden_ = false;
    std::vector<engine::Subscription> openUITaps_;
    engine::Subscription buttonTap_;
    engine::Subscription closed_;
    // Followed for the activity's whole life, so the count matches the heroes in the zone.
    std::vector<engine::Subscription> zoneSubscriptions_;
};

}  // namespace Tamblin::Activities::Rocket::ColorIt
