#pragma once
// The slime art: a billboard in the lab. When the party arrives the heroes gather before it and
// react to it; tapping it switches to a camera framing a deformable slime panel in the pack's
// slime colour, with a close and a reset button over it. Closing goes back to the level camera;
// the heroes cheer when the child smeared the slime, else they look at the child and the panel
// is hinted again. A donut nearby makes the heroes look at it in awe.
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "levels/activities/ui_activity_base.h"

namespace engine {
class BoxCollider;
class Material;
class PhysicsRaycaster;
class Transform;
}  // namespace engine
namespace Game::Interaction::Actors {
class Actor;
class IActor;
}  // namespace Game::Interaction::Actors
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterVisibilitySystem;
}
namespace Game::Levels::Internal::UI::Views {
class ILevelView;
}
namespace Game::Levels::Activities::Activities::Shared::Scripts::RevavEzadi::SlimeArt {
class SlimeArtActivityConfig;
}
namespace Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI {
class SlimeArtActivityView;
}
namespace Tamblin::Activities::RevavEzadi::Shared {
class IRevavEzadiProvider;
}
namespace Tamblin::Interaction::Objects {
class ObjectIncidentalFunController;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}
namespace Tamblin::Levels::Activities::Utils {
class CharacterGathererController;
}
namespace Tamblin::DeformableSlime {
class Slime;
}

namespace Tamblin::Activities::RevavEzadi::SlimeArt {

class SlimeArtActivity : public Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(SlimeArtActivity, Levels::Activities::UIActivityBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using Actor = ::Game::Interaction::Actors::Actor;
    using Slime = ::Tamblin::DeformableSlime::Slime;
    using SlimeArtActivityConfig = ::Game::Levels::Activities::Activities::Shared::Scripts::
        RevavEzadi::SlimeArt::SlimeArtActivityConfig;
    using SlimeArtActivityView =
        ::Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI::SlimeArtActivityView;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    using ILevelView = ::Game::Levels::Internal::UI::Views::ILevelView;
    using IRevavEzadiProvider = ::Tamblin::Activities::RevavEzadi::Shared::IRevavEzadiProvider;
    using DonutIncidental = ::Tamblin::Interaction::Objects::ObjectIncidentalFunController;
    using Anchors = ::Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;
    using Gatherer = ::Tamblin::Levels::Activities::Utils::CharacterGathererController;

    static constexpr const char* kSurfaceLayer = "SlimeSurface";
    static constexpr float kHintPeriod = 8;
    static constexpr float kHintStrength = 0.07f;
    static constexpr float kWalkSpeed = 2;
    static constexpr float kWalkTimeout = 6;
    static constexpr float kLaterActivationWait = 3;
    static constexpr float kSurpriseDelay = 0.5f;
    static constexpr float kReactionWait = 1.7f;
    static constexpr float kLookSeconds = 2.5f;
    static constexpr float kFirstDrawFade = 0.8f;
    // The panel is built this much wider than the screen, and its collider this much larger.
    static constexpr float kPanelMargin = 1.1f;

    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // Handlers of the billboards' taps, the view, the slime, the pack colour and the donut.
    void OnOpenUIRequested(IActor* actor);
    void OnUIClosedRequested();
    void OnUIResetRequested();
    void OnTouchDown(Slime* slime);
    void ManageContinuousSFX(Slime* slime, float volume);
    void OnSlimeColorChanged(engine::Material* material);
    void SetFirstDrawIntensity(float intensity, float duration);
    void RegenerateSlimePanel();
    void HandleDonutIncidental();

    // Read by tests.
    bool CanShowUI() const { return _canShowUI; }
    bool IsFirstActivation() const { return _isFirstActivation; }
    engine::PhysicsRaycaster* Raycaster() const { return _raycaster.get(); }
    bool IsContinuousSoundPlaying() const { return _continuousSoundPlaying; }

    // For scenes built in code: the designer fields.
    struct Parts {
        SlimeArtActivityView* view = nullptr;
        std::vector<Actor*> openUITappableActors;
        Slime* slime = nullptr;
        engine::BoxCollider* slimeBoxCollider = nullptr;
        Anchors* anchors = nullptr;
        DonutIncidental* donut = nullptr;
        engine::Vector3 panelMaxSize;
    };
    void SetParts(const Parts& parts);

private:
    void ShowUI();
    void CloseUI();
    engine::Task<> WaitAndRotateMakeActorReactToBillboard();
    engine::Routine WaitForBlendThenReact();
    void UnlockVisibility();
    void StopContinuousSound();
    engine::Transform* SlimeTransform() const;
    engine::Transform* MainCameraTransform() const;
    engine::Material* SlimeMaterial() const;

    // Level systems and the pack's colour.
    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<ICharacterVisibilitySystem> _characterVisibilitySystem;
    std::shared_ptr<ILevelView> _levelView;
    std::shared_ptr<IRevavEzadiProvider> _slimeProvider;

    // Designer fields.
    engine::Ref<SlimeArtActivityView> _view;
    std::vector<engine::Ref<Actor>> _openUITappableActors;
    engine::Ref<Slime> _slime;
    engine::Ref<engine::BoxCollider> _slimeBoxCollider;
    engine::Ref<Anchors> _anchors;
    engine::Ref<Gatherer> _anchorTriggerZone;
    engine::Ref<DonutIncidental> _donutIncidental;
    engine::Vector3 _panelMaxSize;

    // Run-time state.
    SlimeArtActivityConfig* _slimeArtConfig = nullptr;
    bool _isFirstActivation = false;
    engine::Ref<engine::PhysicsRaycaster> _raycaster;
    bool _continuousSoundPlaying = false;
    bool _canShowUI = false;
    // Set while this activation's handlers are in place (not without a config).
    bool setUp_ = false;
    std::vector<engine::Subscription> activationSubscriptions_;
    engine::Subscription slimeColorSubscription_;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeArt
