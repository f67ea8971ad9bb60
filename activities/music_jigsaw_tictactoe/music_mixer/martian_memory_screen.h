#pragma once
// The panel of five shape buttons under the martians' window: its opening animation, the
// sequence the martians sing (each button lit with its note), the correct, incorrect and locked
// flashes of a tapped button and the win animation. A tap while a sequence plays interrupts
// nothing in the rules; otherwise it raises OnButtonClick with the button's shape.
#include <functional>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_config.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Tamblin::Activities::MusicMixer {

class MartianMemoryAudioManager;

struct MemoryButton {
    ENGINE_STRUCT(MemoryButton)
public:
    MemoryButtonShape id = MemoryButtonShape::Hexagon;
    engine::Ref<engine::RectTransform> buttonRect;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> highlight;
    engine::Ref<engine::Image> correct;
    engine::Ref<engine::Image> incorrect;
    engine::Ref<engine::Image> locked;
};

class MartianMemoryScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(MartianMemoryScreen, engine::GameBehaviour)
public:
    using Action = std::function<void()>;
    static constexpr float kHiddenScale = 0.001f;
    static constexpr float kLeadInSeconds = 0.5f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The panel's size and the buttons' from the safe area.
    void SetScale();
    void Show(Action onComplete);
    void SubscribeButtons();
    void ShuffleButtons();
    void SetButtonsAvailability(bool value);
    // `onStart` when the first button lights up, `onComplete` after the last.
    void PlaySequence(int songIndex, int sequenceIndex, bool setDelay, Action onComplete,
                      Action onStart);
    void PlayCorrect(MemoryButtonShape shape);
    void PlayIncorrect(MemoryButtonShape shape);
    void PlayLocked(MemoryButtonShape shape);
    void PlayWin();
    void OnButtonPress(const MemoryButton& button);

    bool IsPlayingSequence() const { return isPlayingSequence; }
    // The first button carrying the shape, or null.
    MemoryButton* Find(MemoryButtonShape shape);

    engine::Event<MemoryButtonShape> OnButtonClick;
    engine::Event<> OnSequenceInterrupt;

    engine::Ref<MartianMemoryAudioManager> audioManager;
    engine::Ref<MartianMemoryActivityConfig> config;
    std::vector<MemoryButton> buttons;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    engine::Ref<engine::RectTransform> safeAreaRect;
    engine::Ref<engine::RectTransform> panelRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float panelToScreenRatio = 0.25f;
    float panelRatio = 5.95f;
    float referenceHeight = 172;
    float referenceTopOffset = 45;
    float referenceBottomOffset = 30;

private:
    static void CompleteTween(engine::TweenPtr& tween);
    engine::TweenPtr Flash(MemoryButton& button, engine::Image* image, float fadeSeconds,
                           int loops);

    bool isPlayingSequence = false;
    engine::TweenPtr introSeq;
    engine::TweenPtr seq;
    engine::TweenPtr buttonTween;
    engine::TweenPtr lockedButtonTween;
    engine::TweenPtr winSeq;
};

}  // namespace Tamblin::Activities::MusicMixer
