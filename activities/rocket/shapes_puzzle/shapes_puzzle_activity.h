#pragma once
// The shapes puzzle's area in the level: an open-view actor beside a rocket hologram. On the
// first visit of a level never completed the heroes walk to their places and look at the
// hologram in surprise; a tap on the actor takes the camera through the transition camera to the
// 2D view, where the board plays its rounds. Closing the view brings the camera back and the
// heroes turn to the child and cheer, every time.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "levels/activities/ui_activity_base.h"

namespace engine {
class Transform;
}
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
namespace Game::Levels::Internal::Systems::Anchors {
class AnchorComponent;
}
namespace Tamblin::Levels::Activities::Utils {
class CharacterGathererController;
struct OnCharacterInPositionEventArgs;
}  // namespace Tamblin::Levels::Activities::Utils

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class ShapesPuzzleActivityConfig;
class ShapesPuzzleActivityView;

class ShapesPuzzleActivity : public Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(ShapesPuzzleActivity, Levels::Activities::UIActivityBase)
public:
    using Actor = ::Game::Interaction::Actors::Actor;
    using IActor = ::Game::Interaction::Actors::IActor;
    using Gatherer = ::Tamblin::Levels::Activities::Utils::CharacterGathererController;
    using AnchorComponent = ::Game::Levels::Internal::Systems::Anchors::AnchorComponent;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    using ILevelView = ::Game::Levels::Internal::UI::Views::ILevelView;

    // The hold this activity puts on the level's tap router.
    static constexpr const char* kInteractionHold = "ShapesPuzzleActivity";
    static constexpr float kSurpriseDelay = 0.5f;
    static constexpr float kUnlockAfterArrival = 0.5f;
    static constexpr float kOpenTransitionSeconds = 1.5f;
    static constexpr float kLookAtCameraSeconds = 2.5f;
    // The first visit's walk to the anchors holds the level at most this long.
    static constexpr float kArrivalWalkTimeout = 10;

    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    bool IsFirstActivation() const { return _firstActivation; }
    bool HasTapped() const { return _hasTapped; }
    int CharactersInPosition() const { return _currentNumberOfCharactersToActivateView; }

    // The scene's parts, for activities built in code (before Start).
    struct Scene {
        ShapesPuzzleActivityView* view = nullptr;
        Actor* openViewTapActor = nullptr;
        Gatherer* gatherer = nullptr;
        std::vector<AnchorComponent*> anchors;
        engine::Transform* rocketHologram = nullptr;
    };
    void SetScene(const Scene& scene);
    void SetSystems(std::shared_ptr<ILevelView> levelView,
                    std::shared_ptr<ILevelInteractionSystem> interaction,
                    std::shared_ptr<ICharacterVisibilitySystem> visibility);

private:
    void OnCharacterInPosition(
        Gatherer* gatherer,
        const ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs& args);
    void OnCharacterOutOfPosition();
    void OnTapped(IActor* actor);
    void OnUIClosedRequested();
    std::vector<engine::Vector3> GetPositionsFromAnchors() const;
    void WalkToAnchors();
    engine::Task<> WalkToAnchorsAsync(std::vector<engine::Vector3> positions);
    engine::Routine WaitAndShowView();
    engine::Routine WaitAndHideView();
    engine::Routine WaitAndReleaseArrival();
    void StartClosing();
    // The level is held while the first visit's arrival or the view needs it.
    void HoldForArrival(bool hold);
    void HoldForView(bool hold);
    void ApplyHolds();
    engine::Transform* MainCameraTransform() const;

    std::shared_ptr<ILevelView> _levelView;
    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<ICharacterVisibilitySystem> _characterVisibilitySystem;
    engine::Ref<ShapesPuzzleActivityView> view;
    engine::Ref<Actor> openViewTapActor;
    engine::Ref<Gatherer> characterGathererController;
    std::vector<engine::Ref<AnchorComponent>> anchors;
    engine::Ref<engine::Transform> rocketHologram;

    bool _firstActivation = false;
    bool _hasTapped = false;
    int _currentNumberOfCharactersToActivateView = 0;
    int _totalNumberOfCharactersToActivateView = 1;
    engine::Coroutine _showViewCoroutine;
    ShapesPuzzleActivityConfig* _shapesPuzzleConfig = nullptr;

    bool closing_ = false;
    bool arrivalHold_ = false;
    bool viewHold_ = false;
    bool held_ = false;
    std::vector<engine::Subscription> activationSubscriptions_;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
