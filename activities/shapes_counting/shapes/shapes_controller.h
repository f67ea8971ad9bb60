#pragma once
// The shapes game's menu: a button per shape (its object named as the shape), every shape open
// at any time, completed shapes showing one shared variant drawn anew at each entry, one press
// at a time, the heroes greeting the child and cheering a finished game, and their taps locked
// while a round is on screen.
#include <functional>
#include <memory>
#include <vector>

#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Tamblin::Activities::Shapes::Scripts {

class ShapesController : public engine::GameBehaviour {
    ENGINE_OBJECT(ShapesController, engine::GameBehaviour)
public:
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    static constexpr float kGreetDelay = 0.2f;
    static constexpr float kPunchSeconds = 0.5f;

    // Subscribes to the game flow here, so the first entry is heard whichever starts first.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Bound to every shape button's click, with the button's own object.
    void OpenActivity1(engine::SceneObject* buttonPressed);
    void ShowMenu(bool isVisible);
    void ActivateAccesibleShapes();
    void VorbosGreetUser();
    void ReactUIButtonToTap(engine::SceneObject* buttonPressed,
                            std::function<void()> onCompleteAction);
    void HandleSubmenuFirstLoad();
    void HandleExitToSubMenu(bool success);

    engine::Ref<GameFlow> gameFlow;
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> homeButton;
    engine::Ref<engine::SceneObject> backButton;
    std::shared_ptr<ICameraSystem> cameraSystem;
    std::shared_ptr<ICharacterPartySystem> characterParty;
    std::vector<engine::Ref<engine::Button>> shapeButtons;
    engine::Ref<engine::SceneObject> gameBackground;
    bool isButtonAnimating = false;

private:
    void SetHeroTapsLocked(bool locked) const;

    engine::Subscription exitSubscription;
    engine::Subscription firstEntrySubscription;
};

}  // namespace Tamblin::Activities::Shapes::Scripts
