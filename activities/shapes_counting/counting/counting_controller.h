#pragma once
// The number menu of the counting game: a button per number (opened up to the first number not
// yet complete), the minigame button (opened by the threshold number or a complete range, and
// signalled once after it opens), the heroes' answers when the menu shows, and the hand-over
// to the minigames.
#include <functional>
#include <memory>
#include <vector>

#include "activities/shapes_counting/counting/counting_kit.h"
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

namespace Tamblin::Activities::Counting::Scripts {

class SaveData;

class CountingController : public engine::GameBehaviour {
    ENGINE_OBJECT(CountingController, engine::GameBehaviour)
public:
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    static constexpr float kGreetDelay = 0.2f;
    static constexpr float kMinigameSignalDelay = 1.0f;

    void Start() override;
    void OnDestroy() override;

    // Bound to the number buttons; the button's object is named by its number.
    void OpenActivity1(engine::SceneObject* pressed);
    // Bound to the minigame button.
    void OpenMinigame(engine::SceneObject* pressed);

    void ActivateAccessibleNumbers();
    void ShowMenu(bool visible);
    void SignalMinigameButton();

    bool IsButtonAnimating() const { return isButtonAnimating; }
    bool HasMinigameDoneInitialSignal() const { return hasMinigameDoneInitialSignal; }

    engine::Ref<SaveData> saveData;
    engine::Ref<GameFlow> gameFlow;
    std::vector<engine::Ref<engine::Button>> numberButtons;
    engine::Ref<engine::Button> minigameButton;
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> homeButton;
    engine::Ref<engine::SceneObject> backButton;
    engine::Ref<engine::SceneObject> gameBackground;
    engine::Ref<engine::SceneObject> progressbar;
    std::shared_ptr<ICharacterPartySystem> characterParty;
    std::shared_ptr<ICameraSystem> cameraSystem;
    int minigameThreshold = 5;

private:
    void OnEnterSubMenuForTheFirstTime();
    void OnExitToSubMenu(bool success);
    void ReactUIButtonToTap(engine::SceneObject* button, std::function<void()> onComplete);
    void VorbosGreetUser();
    engine::Transform* MainCameraTransform() const;

    bool hasMinigameDoneInitialSignal = false;
    bool isButtonAnimating = false;
    engine::Subscription enterSubscription_;
    engine::Subscription exitSubscription_;
};

}  // namespace Tamblin::Activities::Counting::Scripts
