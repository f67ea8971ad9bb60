/*
 * Builds the panel's animations as tweens and turns button clicks into events. Show fades the
 * panel in from the hidden state that OnEnable sets, SubscribeButtons routes clicks to
 * OnButtonPress, and PlaySequence lights the buttons of one level in turn. `isPlayingSequence`
 * links the last two: it decides which event a press raises. Running tweens are kept in members so
 * that they can be completed early, by a newer flash or by OnDisable, which also drops the click
 * listeners.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_screen.h"

#include <algorithm>
#include <cmath>

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_audio_manager.h"
#include "core/extensions/core_extensions.h"
#include "core/extensions/ui_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::MusicMixer {

namespace {
constexpr float kHighlightScale = 1.3f;
constexpr float kWinScale = 1.1f;
// Length of one loop, not of the whole flash: two yoyo loops, out and back, take 1 second.
constexpr float kFlashSeconds = 0.5f;
// Four loops of this make two blinks in 1.4 seconds.
constexpr float kIncorrectFlashSeconds = 0.35f;
}  // namespace

void MartianMemoryScreen::Start() {
    SetScale();
}

// Sizes the panel by height first, then widens it if it would not span the safe area. The offsets
// are given for a panel `referenceHeight` tall and scale with the real height: by default a
// button's side is (172 - 45 - 30) / 172, about 0.56 of the panel height.
void MartianMemoryScreen::SetScale() {
    if (!safeAreaRect || !panelRect) return;
    const engine::Rect safe = safeAreaRect->rect();
    float height = safe.height * panelToScreenRatio;
    float width = height * panelRatio;
    // In a 1920x1080 safe area the height is 270 and the width 1606.5, too narrow, so they become
    // 1920 and about 322.7. In 1024x768 they are 192 and 1142.4, and the panel stays wider than
    // the safe area. Both cases keep `panelRatio`.
    if (width < safe.width) {
        width = safe.width;
        height = width / panelRatio;
    }
    UIExtensions::SetRectSize(panelRect.get(), {width, height});
    // With a centred pivot, half the height puts the panel's lower edge on its anchor.
    panelRect->SetAnchoredPosition({0, height / 2});
    const float top = height * referenceTopOffset / referenceHeight;
    const float bottom = height * referenceBottomOffset / referenceHeight;
    const float cell = height - top - bottom;
    for (auto& button : buttons)
        if (button.buttonRect) UIExtensions::SetRectSize(button.buttonRect.get(), {cell, cell});
    if (layoutGroup) {
        engine::RectOffset padding = layoutGroup->padding();
        // Padding is in whole units, so the fraction is cut off: 84.4 becomes 84.
        padding.m_Top = static_cast<int>(top);
        padding.m_Bottom = static_cast<int>(bottom);
        layoutGroup->SetPadding(padding);
        // With five buttons this is 1 - 2.8 * cell, so the spacing shrinks as the buttons grow.
        layoutGroup->SetSpacing(1 - 2 * cell - 0.16f * cell * static_cast<float>(buttons.size()));
    }
}

// Sets the start values that Show animates from; until Show runs, the panel stays invisible.
void MartianMemoryScreen::OnEnable() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    for (auto& button : buttons)
        if (button.buttonRect)
            button.buttonRect->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
}

// Completing the tweens also runs their completion actions, so callers of Show and PlaySequence
// may be called back while the panel is being hidden. After the panel is enabled again,
// SubscribeButtons has to be called again, as the listeners are gone.
void MartianMemoryScreen::OnDisable() {
    for (engine::TweenPtr* tween : {&introSeq, &seq, &buttonTween, &lockedButtonTween, &winSeq})
        CompleteTween(*tween);
    isPlayingSequence = false;
    for (auto& button : buttons)
        if (button.button) button.button->onClick().RemoveAllListeners();
}

// Accepts an empty or finished tween. Clearing the handle makes a second call do nothing.
void MartianMemoryScreen::CompleteTween(engine::TweenPtr& tween) {
    if (tween && tween->IsActive()) tween->Complete();
    tween.reset();
}

// The fade takes 1 second and each button 0.5 after it, so five buttons open in 3.5 seconds. The
// ease is set on the sequence as a whole, not on each step.
void MartianMemoryScreen::Show(Action onComplete) {
    auto sequence = engine::Tween::NewSequence();
    engine::Ref<MartianMemoryScreen> self = this;
    sequence->OnStart([self] {
        if (self && self->audioManager) self->audioManager->PlayOnPanelAppear();
    });
    if (canvasGroup) {
        engine::Ref<engine::CanvasGroup> group = canvasGroup;
        sequence->Append(engine::Tween::To<float>([group] { return group ? group->alpha() : 1.0f; },
                                                  [group](float a) {
                                                      if (group) group->SetAlpha(a);
                                                  },
                                                  1.0f, 1.0f));
    }
    // Appended rather than joined, so the buttons pop up one after another in list order.
    for (auto& button : buttons)
        if (button.buttonRect)
            sequence->Append(engine::TweenScale(button.buttonRect.get(), 1.0f, 0.5f));
    sequence->SetEase(engine::Ease::OutBack);
    // At the real end: the eased timeline overshoots and would pass an appended callback
    // more than once.
    sequence->OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
    introSeq = sequence;
}

// The listener captures an index, not a reference, so it reads the button's current shape after a
// shuffle and does not dangle if the vector reallocates. Calling this twice without a disable
// between would report each press twice.
void MartianMemoryScreen::SubscribeButtons() {
    engine::Ref<MartianMemoryScreen> self = this;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].button)
            buttons[i].button->onClick().AddListener([self, i] {
                if (self && i < self->buttons.size()) self->OnButtonPress(self->buttons[i]);
            });
}

// Finds the entry by its button component and reports the shape it carries at the time of the
// press.
void MartianMemoryScreen::OnButtonPress(const MemoryButton& button) {
    if (isPlayingSequence) {
        OnSequenceInterrupt.Invoke();
        return;
    }
    for (const auto& candidate : buttons)
        if (candidate.button == button.button) {
            OnButtonClick.Invoke(candidate.id);
            return;
        }
}

// Deals the five shapes out without repeats. With fewer than five buttons some shapes have no
// button, and PlaySequence skips those; a sixth button would keep its old shape.
void MartianMemoryScreen::ShuffleButtons() {
    std::vector<MemoryButtonShape> shapes{MemoryButtonShape::Hexagon, MemoryButtonShape::Triangle,
                                          MemoryButtonShape::Rhombus, MemoryButtonShape::Circle,
                                          MemoryButtonShape::Square};
    CoreExtensions::Shuffle(shapes);
    for (std::size_t i = 0; i < buttons.size() && i < shapes.size(); ++i) buttons[i].id = shapes[i];
}

void MartianMemoryScreen::SetButtonsAvailability(bool value) {
    for (auto& button : buttons)
        if (button.button) {
            button.button->SetEnabled(value);
            button.button->SetInteractable(value);
        }
}

MemoryButton* MartianMemoryScreen::Find(MemoryButtonShape shape) {
    for (auto& button : buttons)
        if (button.id == shape) return &button;
    return nullptr;
}

// Queues the whole level as one tween sequence. With the default timings and `setDelay`, three
// shapes light up at 1.5, 4.5 and 7.5 seconds and the end comes at 8.5. The interrupt state covers
// the opening delay too. With a bad index, or no button for the shapes, nothing is queued and
// `onStart` is not called.
void MartianMemoryScreen::PlaySequence(int songIndex, int sequenceIndex, bool setDelay,
                                       Action onComplete, Action onStart) {
    CompleteTween(lockedButtonTween);
    isPlayingSequence = true;
    std::vector<MemoryButtonShape> shapes;
    if (MartianSongConfig* song = config ? config->SongAt(songIndex) : nullptr)
        if (sequenceIndex >= 0 && sequenceIndex < static_cast<int>(song->levels.size()))
            shapes = song->levels[static_cast<std::size_t>(sequenceIndex)].sequence;

    // Half, because each light-up is two yoyo loops, there and back.
    const float half = config ? config->ShapeHighlightDuration / 2 : 0.5f;
    const float between = config ? config->SequenceDelayBetweenSounds : 0;
    auto sequence = engine::Tween::NewSequence();
    sequence->SetDelay(setDelay && config ? config->SequenceInitialDelay : kLeadInSeconds);
    engine::Ref<MartianMemoryScreen> self = this;
    // Cleared at the first shape that has a button, so skipped shapes neither use up `onStart` nor
    // add a pause.
    bool first = true;
    for (MemoryButtonShape shape : shapes) {
        MemoryButton* button = Find(shape);
        if (!button) continue;
        if (!first) sequence->AppendInterval(between);
        // The button's sounds (and the sequence's start action) as its light-up begins.
        sequence->AppendCallback([self, songIndex, shape, onStart = first ? onStart : Action{}] {
            if (onStart) onStart();
            if (!self || !self->audioManager) return;
            self->audioManager->PlayOnButtonShow();
            self->audioManager->PlayButton(songIndex, shape);
        });
        first = false;
        if (button->highlight) {
            auto fade = engine::TweenFade(button->highlight.get(), 1, half);
            fade->SetLoops(2, engine::LoopType::Yoyo);
            sequence->Append(fade);
        }
        if (button->buttonRect) {
            auto scale =
                engine::TweenScale(button->buttonRect.get(),
                                   engine::Vector3{kHighlightScale, kHighlightScale, 0}, half);
            scale->SetLoops(2, engine::LoopType::Yoyo);
            // Joined, the scale runs along with this button's fade. Without a fade, Join would
            // attach it to an earlier step, so it is appended as a step of its own.
            if (button->highlight)
                sequence->Join(scale);
            else
                sequence->Append(scale);
        }
    }
    // The flag is cleared before the action runs; the other way round, an action that starts the
    // next sequence would have its flag cleared again.
    sequence->OnComplete([self, onComplete] {
        if (self) self->isPlayingSequence = false;
        if (onComplete) onComplete();
    });
    seq = sequence;
}

// `loops` has to be even for the image to return to its starting alpha. The scale keeps its own
// two loops, so with the default config an incorrect flash pulses for 1 second while its image
// blinks for 1.4. Without a config there is no pulse.
engine::TweenPtr MartianMemoryScreen::Flash(MemoryButton& button, engine::Image* image,
                                            float fadeSeconds, int loops) {
    auto flash = engine::Tween::NewSequence();
    if (image) {
        auto fade = engine::TweenFade(image, 1, fadeSeconds);
        fade->SetLoops(loops, engine::LoopType::Yoyo);
        flash->Append(fade);
    }
    if (button.buttonRect && config) {
        auto scale = engine::TweenScale(button.buttonRect.get(),
                                        engine::Vector3{kHighlightScale, kHighlightScale, 0},
                                        config->ShapeHighlightDuration / 2);
        scale->SetLoops(2, engine::LoopType::Yoyo);
        flash->Join(scale);
    }
    return flash;
}

// Uses its own handle, so a locked flash does not cut short a correct or incorrect one.
void MartianMemoryScreen::PlayLocked(MemoryButtonShape shape) {
    CompleteTween(lockedButtonTween);
    MemoryButton* button = Find(shape);
    if (!button || !button->locked) return;
    auto fade = engine::TweenFade(button->locked.get(), 1, kFlashSeconds);
    fade->SetLoops(2, engine::LoopType::Yoyo);
    lockedButtonTween = fade;
}

// The earlier flash is completed first because a yoyo returns to the value it started from: begun
// at a scale of 1.2, the button would stay at 1.2.
void MartianMemoryScreen::PlayCorrect(MemoryButtonShape shape) {
    CompleteTween(lockedButtonTween);
    CompleteTween(buttonTween);
    if (MemoryButton* button = Find(shape))
        buttonTween = Flash(*button, button->correct.get(), kFlashSeconds, 2);
}

void MartianMemoryScreen::PlayIncorrect(MemoryButtonShape shape) {
    CompleteTween(lockedButtonTween);
    CompleteTween(buttonTween);
    if (MemoryButton* button = Find(shape))
        buttonTween = Flash(*button, button->incorrect.get(), kIncorrectFlashSeconds, 4);
}

// Everything is inserted at time 0, so the buttons pulse together: ten loops of 0.5 seconds make
// five pulses in 5 seconds. The caller gets no completion signal.
void MartianMemoryScreen::PlayWin() {
    CompleteTween(lockedButtonTween);
    CompleteTween(buttonTween);
    CompleteTween(winSeq);
    auto win = engine::Tween::NewSequence();
    for (auto& button : buttons) {
        if (button.highlight) {
            auto fade = engine::TweenFade(button.highlight.get(), 1, kFlashSeconds);
            fade->SetLoops(10, engine::LoopType::Yoyo);
            win->Insert(0, fade);
        }
        if (button.buttonRect) {
            auto scale = engine::TweenScale(
                button.buttonRect.get(), engine::Vector3{kWinScale, kWinScale, 0}, kFlashSeconds);
            scale->SetLoops(10, engine::LoopType::Yoyo);
            win->Insert(0, scale);
        }
    }
    winSeq = win;
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Screen = mm::MartianMemoryScreen;
// The events, the tween handles and `isPlayingSequence` are run-time state and are not registered.
ENGINE_REGISTER(mm::MemoryButton, void, "Tamblin.Activities.MusicMixer.MemoryButton",
                t.Field("id", &mm::MemoryButton::id);
                t.Field("buttonRect", &mm::MemoryButton::buttonRect);
                t.Field("button", &mm::MemoryButton::button);
                t.Field("highlight", &mm::MemoryButton::highlight);
                t.Field("correct", &mm::MemoryButton::correct);
                t.Field("incorrect", &mm::MemoryButton::incorrect);
                t.Field("locked", &mm::MemoryButton::locked))
ENGINE_REGISTER(mm::MartianMemoryScreen, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.MartianMemoryScreen",
                t.Field("audioManager", &Screen::audioManager);
                t.Field("config", &Screen::config); t.Field("buttons", &Screen::buttons);
                t.Field("layoutGroup", &Screen::layoutGroup);
                t.Field("safeAreaRect", &Screen::safeAreaRect);
                t.Field("panelRect", &Screen::panelRect);
                t.Field("canvasGroup", &Screen::canvasGroup);
                t.Field("panelToScreenRatio", &Screen::panelToScreenRatio);
                t.Field("panelRatio", &Screen::panelRatio);
                t.Field("referenceHeight", &Screen::referenceHeight);
                t.Field("referenceTopOffset", &Screen::referenceTopOffset);
                t.Field("referenceBottomOffset", &Screen::referenceBottomOffset))
