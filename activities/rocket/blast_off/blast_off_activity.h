#pragma once
// The launch-pad game: the heroes carry three shapes into the rocket's slots (a tapped hero
// fetches the nearest free shape, a tapped shape is fetched by the leader, a tapped slot takes
// the leader's shape there, or the child drags a shape in). With every slot filled the launch
// button lights up; its press lines the heroes up, the camera switches to the launch view, the
// heroes count down from five on the overlay, the rocket takes off, the party cheers, and the
// rocket comes back down for a new round. Rounds loop while the activity is active.
//
// Leaving mid-round lets go of every shape and clears the round; coming back starts a new one.
// A launch under way is not stopped by leaving: the countdown locks the level's interaction, and
// its take-off routine runs to its end, loading no round while the activity is inactive.
#include <memory>
#include <string>
#include <vector>

#include "activities/rocket/blast_off/blast_off_activity_config.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "levels/activities/ui_activity_base.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Game::Levels::Internal::UI::Views {
class ILevelView;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterVisibilitySystem;
}
namespace Game::Levels::Internal::Systems::Anchors {
class AnchorComponent;
}
namespace Tamblin::Levels::Activities::Utils {
class CharacterGathererController;
struct OnCharacterInPositionEventArgs;
}  // namespace Tamblin::Levels::Activities::Utils
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::Rocket::BlastOff {

class BlastOff;
class BlastOffActivityView;
class PieceController;
class SlotController;

class BlastOffActivity : public Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(BlastOffActivity, Levels::Activities::UIActivityBase)
public:
    using Actor = ::Game::Interaction::Actors::Actor;
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ILevelView = ::Game::Levels::Internal::UI::Views::ILevelView;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    using AnchorComponent = ::Game::Levels::Internal::Systems::Anchors::AnchorComponent;
    using Gatherer = ::Tamblin::Levels::Activities::Utils::CharacterGathererController;
    using InPositionArgs = ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs;

    static constexpr const char* PressTrigger = "Press";
    static constexpr const char* IsDisabledBoolean = "IsDisabled";
    static constexpr const char* kTapWarning =
        "Vorbo on tap behavior not properly removed in Sort It out";
    static constexpr float SmokeScreenTime = 2;
    static constexpr float StarAnimationDuration = 3;
    static constexpr float TakeOffAnimationDuration = 3;
    static constexpr float DelayBeforeRocketReset = 3;
    static constexpr float DelayInBetweenRounds = 3;
    static constexpr float kHintSeconds = 8;
    static constexpr float kWrongSlotGraceSeconds = 3;
    static constexpr float kPushTooFarDistance = 12;
    static constexpr float kAfterPushSeconds = 1;
    static constexpr float kStepAsideDelay = 0.5f;
    static constexpr float kStepAsideOffset = 3;
    static constexpr float kDroppedLockSeconds = 1;
    static constexpr float kFaceCameraAfterDragSeconds = 0.1f;
    static constexpr float kLookSeconds = 2.5f;
    static constexpr float kLookAngle = 15;

    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // The handlers, each subscribed while the activity is active.
    void OnVorboTapped(IActor* hero);
    void OnPieceTapped(IActor* piece);
    void OnSlotTapped(IActor* slot);
    void OnLaunchButtonTapped(IActor* button);
    void OnVorboDragStarted();
    void OnVorboDragEnded();
    void OnVorboDestinationReached();
    void OnVorboHoldingShape(IActor* piece);
    void OnVorboDroppingShape(IActor* piece);
    void OnPieceCaptureByVorbo();
    void OnPiecePlaced();
    void OnRocketCountdownEnded();
    void OnCharacterInRocketLaunchPosition(Gatherer* sender, const InPositionArgs& args);
    void OnCharacterOutOfRocketLaunchPosition() {}

    BlastOff* Model() const { return _blastOff.get(); }

    // The scene's parts, for activities built in code (before activation).
    struct Scene {
        BlastOffActivityView* view = nullptr;
        BlastOff* model = nullptr;
        Gatherer* rocketAnchorTrigger = nullptr;
        std::vector<AnchorComponent*> anchors;
        engine::Transform* kioskSignal = nullptr;
        Actor* launchButton = nullptr;
        engine::Transform* launchButtonSignalingRoot = nullptr;
        engine::Animator* launchButtonAnimator = nullptr;
        engine::Transform* buttonPusherAnchor = nullptr;
        engine::ParticleSystem* buttonParticles = nullptr;
        engine::Transform* rocket = nullptr;
        engine::Animator* rocketAnimator = nullptr;
        engine::SceneObject* takeOffParticles = nullptr;
    };
    void SetScene(const Scene& scene);
    void SetSystems(std::shared_ptr<ILevelInteractionSystem> interaction,
                    std::shared_ptr<ILevelView> levelView,
                    std::shared_ptr<ICharacterVisibilitySystem> visibility);

private:
    void UpdateLaunchButtonVisualState();
    void RegisterVorboOverrideTapBehavior();
    void UnregisterVorboOverrideTapBehavior();
    engine::Routine ForceVorbosHoldingShapesToFaceCamera(float delaySeconds);
    void MakeOtherVorboLookAt(engine::Transform* lookAtTransform,
                              const CharacterComponent* characterToExclude, bool forceLookAt);
    engine::Task<> MoveCharacterToSlotAndMoveAside(CharacterComponent* partyLeader,
                                                   SlotController* slot);
    bool TryGetPieceComponent(const IActor* actor, PieceController*& piece) const;
    CharacterComponent* CarrierOf(IActor* pieceActor) const;
    engine::Task<> PressLaunchButton();
    void ReleaseFailedPress(Actor* leader);
    void StartLaunchSequence();
    std::vector<engine::Vector3> GetPositionsFromAnchors(bool removeFirst) const;
    engine::Routine WaitAndRestartActivity();
    void RestartActivity();
    void SayNo(CharacterComponent* hero);
    void ShowHomeButton(bool show) const;
    void LockLevel(bool locked) const;
    void StartFacingCamera(float delaySeconds);
    engine::Transform* MainCameraTransform() const;
    std::vector<PieceController*> Pieces() const;
    std::vector<SlotController*> Slots() const;

    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<ILevelView> _levelView;
    std::shared_ptr<ICharacterVisibilitySystem> _visibilitySystem;
    engine::Ref<BlastOffActivityView> view;
    engine::Ref<BlastOff> _blastOff;
    engine::Ref<Gatherer> rocketAnchorTrigger;
    std::vector<engine::Ref<AnchorComponent>> anchors;
    engine::Ref<engine::Transform> _kioskSignalTransform;
    engine::Ref<Actor> _launchButton;
    engine::Ref<engine::Transform> _launchButtonSignalingRoot;
    engine::Ref<engine::Animator> _launchButtonAnimator;
    engine::Ref<engine::Transform> _buttonPusherAnchor;
    engine::Ref<engine::ParticleSystem> _buttonParticles;
    engine::Ref<engine::Transform> _rocketTranform;
    engine::Ref<engine::Animator> rocketAnimator;
    engine::Ref<engine::SceneObject> takeOffParticles;
    engine::Ref<BlastOffActivityConfig> _blastOffConfig;

    std::vector<engine::Subscription> activationSubscriptions_;
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
