#pragma once
// The arrow program editor: a row of command slots (as many as the challenge allows) and a
// palette of arrows. The child drags an arrow into a slot or taps it into the first empty one,
// drags a placed arrow elsewhere or away, taps a slot to empty it. Run and Reset start and undo
// a run; while the hero walks, the run indicator slides along the slots and shakes after a
// failed move. Hints pulse; locked arrows look locked and are refused.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/coding/coding/program.h"
#include "engine/animation/animation_curve.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "levels/minigames/ui_window.h"

namespace engine {
class Button;
class Canvas;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Game::Levels::Activities::VorboCoding {
class DirectionCommandsHolder;
class IChallengeViewProvider;
class ICharacterProgressListener;
class IGameModeProvider;
namespace Audio {
class AudioManager;
}
}  // namespace Game::Levels::Activities::VorboCoding

namespace Game::Levels::Activities::VorboCoding::Coding {
class CodingChallengeView;
}

namespace Game::Levels::Activities::VorboCoding::Ui::Coding {

class CodingCanvas;
class CommandSlot;
class OnboardingFingerController;

struct ArrowSprites {
    ENGINE_STRUCT(ArrowSprites)
public:
    DirectionCommand direction = DirectionCommand::None;
    engine::Ref<engine::Sprite> img;
    engine::Ref<engine::Sprite> hint;
};

// An arrow the child can hold: one of the palette or the one shown in a slot.
class CodingCommand : public engine::GameBehaviour {
    ENGINE_OBJECT(CodingCommand, engine::GameBehaviour)
public:
    void Awake() override;
    virtual int Index() const { return index_; }
    virtual void SetIndex(int value) { index_ = value; }
    virtual void OnBeginDrag(const engine::Vector2& at) = 0;
    virtual void SetHintAnimation(bool on) = 0;
    // Follows the finger.
    virtual void OnDrag(const engine::Vector2& at);
    virtual void OnEndDrag() = 0;

    DirectionCommand Direction() const { return direction; }
    void SetDirection(DirectionCommand value) { direction = value; }
    engine::Sprite* Sprite() const;
    bool IsHintActive() const { return isHintActive_; }

protected:
    void SetRaycasts(bool on);

    DirectionCommand direction = DirectionCommand::None;
    engine::Ref<engine::Image> image;
    int index_ = -1;
    bool isHintActive_ = false;
};

// A palette arrow: back home after a drag; pulses as a hint and when the child is idle.
class DraggableCommand : public CodingCommand {
    ENGINE_OBJECT(DraggableCommand, CodingCommand)
public:
    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(const engine::Vector2& at) override;
    void SetHintAnimation(bool on) override;
    void OnEndDrag() override;
    // The locked look exactly when the normal one is hidden.
    void SetArrowAvailability(bool available);
    bool IsLocked() const { return locked_; }
    // Once, after the delay; the hint pulse waits meanwhile.
    void PlayInactionHint(float delay);

private:
    void StartHintPulse();
    void StopHintPulse();

    engine::Ref<engine::Image> command;
    engine::Ref<engine::Image> lockedCommand;
    engine::TweenPtr hintScaleAnimation;
    engine::TweenPtr inactionHint;
    engine::Vector3 home_;
    engine::Vector3 scale_{1, 1, 1};
    bool locked_ = false;
};

// The arrow shown in a slot; dragged, it leaves the slot under the window's anchor.
class ReorderableCommand : public CodingCommand {
    ENGINE_OBJECT(ReorderableCommand, CodingCommand)
public:
    int Index() const override;
    void OnBeginDrag(const engine::Vector2& at) override;
    void SetHintAnimation(bool) override {}
    void OnEndDrag() override;
    CommandSlot* Slot() const;
    void SetSlot(CommandSlot* value);

private:
    engine::Ref<CommandSlot> slot;
};

class CommandSlot : public engine::GameBehaviour {
    ENGINE_OBJECT(CommandSlot, engine::GameBehaviour)
public:
    void OnDestroy() override;
    void Init(CodingCanvas* owner, int index);
    int Index() const { return index_; }
    CodingCanvas* Canvas() const;
    DirectionCommand Direction() const { return direction_; }
    void Show(engine::Sprite* sprite, DirectionCommand direction);
    void Clear();
    void ShowHint(engine::Sprite* sprite);
    void SetHintAnimation(bool on);
    engine::Image* CurrentImage() const;
    void SetImages(engine::Image* current, engine::Image* hint);

private:
    engine::Ref<CodingCanvas> owner_;
    int index_ = 0;
    engine::Ref<engine::Image> currentCommandImage;
    engine::Ref<engine::Image> hintImage;
    DirectionCommand direction_ = DirectionCommand::None;
    engine::TweenPtr scaleAnimation;
};

// Turns the finger's drags and taps on the window into program changes, in coding mode only.
class CommandsSelector : public engine::GameBehaviour {
    ENGINE_OBJECT(CommandsSelector, engine::GameBehaviour)
public:
    // True while an arrow is held.
    engine::Event<bool> OnCommandHintLocked;

    void Start() override;
    void OnDestroy() override;
    // Ends a drag in progress.
    void OnRun();
    CodingCommand* Held() const { return selectedCommand.get(); }
    void SetSlots(std::vector<engine::Ref<CommandSlot>> list) { slots = std::move(list); }
    void SetRaycaster(engine::Canvas* canvas);

    void OnDragStarted(Game::Interaction::Touch::TouchInfo& touch);
    void OnDragPerformed(Game::Interaction::Touch::TouchInfo& touch);
    void OnDragEnded(Game::Interaction::Touch::TouchInfo& touch);
    void OnTap(Game::Interaction::Touch::TouchInfo& touch);

private:
    bool Coding() const;
    template <class T>
    T* Find(const engine::Vector2& at) const;
    CommandSlot* HintSlotFor(DirectionCommand direction) const;
    VorboCoding::Coding::CodingChallengeView* View() const;
    void Press();
    void Release();

    std::shared_ptr<IChallengeViewProvider> viewProvider;
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    std::shared_ptr<IGameModeProvider> modeProvider;
    std::shared_ptr<DirectionCommandsHolder> commandsProvider;
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<engine::Canvas> raycaster;
    std::vector<engine::Ref<CommandSlot>> slots;
    engine::Ref<CodingCommand> selectedCommand;
    engine::Ref<CommandSlot> animatedSlot;
    bool subscribed_ = false;
};

// The editor window.
class CodingCanvas : public MiniGames::UiWindow {
    ENGINE_OBJECT(CodingCanvas, MiniGames::UiWindow)
public:
    static constexpr float kSidePanelWidth = 320;

    void Awake() override;
    void Start() override;
    void BeforeDestroy() override;

    // The run cycle's steps.
    void SetRunButtonAction(std::function<void()> action);
    void SetResetButtonAction(std::function<void()> action);
    void Prepare();
    void OnRestartCurrentChallenge();
    void OnRun();
    void OnReset();
    void OnChallengeCompleted();
    void SetSidePanelAvailability(bool shown);
    // The child has been idle: the palette pulses one arrow after the other.
    void ShowInactionHint();

    engine::Transform* DraggableAnchor() const;
    const std::vector<engine::Ref<DraggableCommand>>& DraggableCommands() const {
        return draggableCommands;
    }
    const std::vector<engine::Ref<CommandSlot>>& ActiveCommandSlots() const {
        return activeCommandSlots;
    }
    // The arrow's sprite in a slot; none, after an error naming the challenge, without one.
    engine::Sprite* SpriteOf(DirectionCommand direction, bool hint);
    int CurrentInstructionIndex() const { return currentInstructionIndex; }
    bool RunPulseOn() const { return runPulseOn_; }
    engine::Button* RunButton() const;
    engine::Button* ResetButton() const;
    engine::Transform* CommandIndicator() const;
    engine::HorizontalLayoutGroup* CommandsPanel() const;
    OnboardingFingerController* OnboardingFinger() const;
    void SetOnboardingFinger(OnboardingFingerController* finger);

    // Set in content; set directly where there is none.
    struct Parts {
        engine::Transform* draggableAnchor = nullptr;
        engine::Transform* sidePanelHolder = nullptr;
        engine::Transform* commandIndicator = nullptr;
        engine::Button* runButton = nullptr;
        engine::Button* resetButton = nullptr;
        std::vector<CommandSlot*> slots;
        std::vector<DraggableCommand*> arrows;
        std::vector<ArrowSprites> sprites;
        engine::HorizontalLayoutGroup* commandsPanel = nullptr;
        engine::SceneObject* decoration = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    void AdjustSlots(VorboCoding::Coding::CodingChallengeView* view);
    void OnCommandAdded(DirectionCommand direction, int index);
    void OnCommandRemoved(int index);
    void SetRunPulse(bool on);
    void NextCommand();
    void WrongCommand();
    engine::Routine Slide(engine::Vector3 from, engine::Vector3 to, float duration,
                          std::function<void()> after);
    engine::Routine Shake(engine::Vector3 from);
    void StopIndicator();
    float ScaleFactor() const;
    bool FingerActive() const;
    std::string ChallengeName() const;

    std::shared_ptr<MiniGames::IReturnButtonProvider> returnButtons;
    std::shared_ptr<DirectionCommandsHolder> commandsProvider;
    std::shared_ptr<ICharacterProgressListener> characterListener;
    std::shared_ptr<IChallengeViewProvider> viewProvider;
    engine::Ref<engine::Transform> draggableAnchor;
    std::vector<ArrowSprites> spriteDirections;
    engine::Ref<engine::SceneObject> sidePanel;
    engine::Ref<engine::Transform> sidePanelHolder;
    float sideHideDuration = 0.5f;
    engine::Ref<engine::SceneObject> bottomPanel;
    engine::Ref<engine::Transform> commandIndicator;
    float commandIndicatorDuration = 0.3f;
    float shakeDuration = 0.4f;
    float shakeIntensity = 10;
    engine::AnimationCurve wrongCommandCurve;
    engine::Ref<engine::HorizontalLayoutGroup> commandsPanel;
    engine::Ref<engine::SceneObject> commandPanelDecoration;
    engine::Ref<engine::Button> runButton;
    engine::Ref<engine::Image> glowingRunButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<CommandSlot>> allCommandSlots;
    std::vector<engine::Ref<DraggableCommand>> draggableCommands;
    std::vector<engine::Ref<CommandSlot>> activeCommandSlots;
    engine::Ref<OnboardingFingerController> onboardingFinger;
    int currentInstructionIndex = -1;
    engine::Vector3 sidePanelOrigin_, indicatorOrigin_;
    engine::Coroutine slideRoutine_, indicatorRoutine_;
    engine::TweenPtr sideSlide_, resetDelay_;
    engine::TweenPtr playButtonAnimation;
    bool wrongCommand = false;
    bool runPulseOn_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Coding
