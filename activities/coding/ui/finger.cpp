/*
 * Two tween sequences drive the onboarding hints: a one-shot drag demonstration held in
 * pointerHint and a replayable one over the play button held in buttonHint. Start hides both
 * finger images and picks the target direction from the settings. ShowHint then reads the editor's
 * arrows and active slots to build the drag sequence. SetOnPlayButton ends that sequence before it
 * starts the other, and Stop ends it and hides both images. Neither hint method checks isActive,
 * so the caller has to.
 */
#include "activities/coding/ui/finger.h"

#include <fmt/format.h>

#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/progress.h"
#include "activities/coding/ui/editor.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game::Levels::Activities::VorboCoding::Ui::Coding {

using ::Core::Util::GDebug::GDebug;

namespace {
// Takes the handle by reference and empties it, so a later test of the pointer tells whether a
// sequence is still held. An empty handle is accepted.
void Kill(engine::TweenPtr& tween) {
    if (tween) tween->Kill();
    tween.reset();
}
}  // namespace

void OnboardingFingerController::SetParts(CodingCanvas* editor, engine::Canvas* on,
                                          engine::Image* drag, engine::Image* onPlay,
                                          engine::RectTransform* moved,
                                          engine::RectTransform* playAnchor) {
    codingCanvas = editor;
    canvas = on;
    fingerImage = drag;
    fingerOnPlayButton = onPlay;
    finger = moved;
    playButtonTargetAnchor = playAnchor;
}

// Hiding comes first, so the fingers are invisible even when an early return leaves the controller
// inactive. If two settings name the same challenge, the first wins.
void OnboardingFingerController::Start() {
    ResetInitial();
    isActive = false;
    if (!saves || !saves->FirstPlayTime() || !infoProvider) return;
    const int challenge = infoProvider->CurrentChallengeNumber();
    for (const auto& entry : settings)
        if (entry.challengeNumber == challenge) {
            isActive = true;
            targetDirection = entry.direction;
            return;
        }
}

// Both images receive the drag finger's colour with alpha 0, so without a drag image neither is
// touched.
void OnboardingFingerController::ResetInitial() {
    if (!fingerImage) return;
    engine::Color clear = fingerImage->color();
    clear.a = 0;
    fingerImage->SetColor(clear);
    if (fingerOnPlayButton) fingerOnPlayButton->SetColor(clear);
}

int OnboardingFingerController::JumpPower() const {
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const JumpCurveSettings* chosen = nullptr;
    // The last entry whose minimum does not exceed the scale wins, so the list must be in
    // ascending order. With minimums 0 and 1.5, a scale of 1.2 takes the first entry and 2 takes
    // the second.
    for (const auto& entry : jumpSettings)
        if (entry.minScaleFactor <= scale) chosen = &entry;
    if (!chosen) {
        GDebug::LogError(
            fmt::format("[OnboardingFingerController] No jump for the canvas scale {}", scale));
        return -1;
    }
    return chosen->power;
}

void OnboardingFingerController::ShowHint() {
    Kill(pointerHint);
    if (!codingCanvas || !finger || !fingerImage) return;
    const DraggableCommand* arrow = nullptr;
    for (const auto& a : codingCanvas->DraggableCommands())
        if (a && a->Direction() == targetDirection) {
            arrow = a.get();
            break;
        }
    const auto& slots = codingCanvas->ActiveCommandSlots();
    if (!arrow || slots.empty() || !slots.front()) {
        GDebug::LogError(fmt::format("[OnboardingFingerController] No arrow {} or slot to show",
                                     static_cast<int>(targetDirection)));
        return;
    }
    const int power = JumpPower();
    // JumpPower has already logged the error; a power of 0 is still accepted.
    if (power < 0) return;
    // The finger is placed on the arrow before the sequence is built, because the jump starts from
    // wherever it stands. With the default durations the hint lasts 0.25 + 1 + 0.25 = 1.5 seconds.
    finger->SetPosition(arrow->transform()->position());
    auto seq = engine::Tween::NewSequence();
    seq->Append(engine::TweenFade(fingerImage.get(), 1, fadeDuration));
    seq->Append(engine::TweenJump(finger.get(), slots.front()->transform()->position(),
                                  static_cast<float>(power), 1, moveDuration));
    seq->Append(engine::TweenFade(fingerImage.get(), 0, fadeDuration));
    pointerHint = seq;
}

void OnboardingFingerController::SetOnPlayButton(bool on) {
    if (pointerHint) {
        pointerHint->Complete();
        Kill(pointerHint);
        ResetInitial();
    }
    if (!on || !fingerOnPlayButton) return;
    // Replaying the kept sequence starts again from its recorded scale. Building a new one would
    // read the already shrunken finger: 0.8 of 0.8 gives 0.64.
    if (buttonHint) {
        buttonHint->Restart();
        return;
    }
    auto* moved = fingerOnPlayButton->transform();
    const engine::Vector3 s = moved->localScale();
    auto seq = engine::Tween::NewSequence();
    seq->Append(engine::TweenFade(fingerOnPlayButton.get(), 1, 0.5f));
    if (playButtonTargetAnchor)
        seq->Append(engine::TweenMove(moved, playButtonTargetAnchor->position(), 0.75f));
    // Joined to the step appended last: the shrink runs alongside the move, or alongside the fade
    // when there is no anchor.
    seq->Join(engine::TweenScale(moved, s * 0.8f, 0.75f));
    seq->SetAutoKill(false);  // kept for replay
    buttonHint = seq;
}

void OnboardingFingerController::Stop() {
    // The sequence is finished and dropped before the reset, so it cannot write the alpha again
    // afterwards.
    if (pointerHint) pointerHint->Complete();
    Kill(pointerHint);
    ResetInitial();
    SetOnPlayButton(false);
}

// The play button sequence does not kill itself on finishing, so it has to be ended here.
void OnboardingFingerController::OnDestroy() {
    Kill(pointerHint);
    Kill(buttonHint);
}

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Coding

namespace ed = Game::Levels::Activities::VorboCoding::Ui::Coding;

// Both injected services are optional, which is why Start tests them. The target direction and
// active flag are not registered; they are set at run time.
ENGINE_REGISTER(ed::OnboardingFingerSettings, void,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.OnboardingFingerSettings",
                t.Field("challengeNumber", &ed::OnboardingFingerSettings::challengeNumber);
                t.Field("direction", &ed::OnboardingFingerSettings::direction))
ENGINE_REGISTER(ed::JumpCurveSettings, void,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.JumpCurveSettings",
                t.Field("power", &ed::JumpCurveSettings::power);
                t.Field("minScaleFactor", &ed::JumpCurveSettings::minScaleFactor))
ENGINE_REGISTER(ed::OnboardingFingerController, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Ui.Coding.OnboardingFingerController",
                t.InjectOptional("saves", &ed::OnboardingFingerController::saves);
                t.InjectOptional("infoProvider", &ed::OnboardingFingerController::infoProvider);
                t.Field("codingCanvas", &ed::OnboardingFingerController::codingCanvas);
                t.Field("canvas", &ed::OnboardingFingerController::canvas);
                t.Field("fingerImage", &ed::OnboardingFingerController::fingerImage);
                t.Field("fingerOnPlayButton", &ed::OnboardingFingerController::fingerOnPlayButton);
                t.Field("finger", &ed::OnboardingFingerController::finger);
                t.Field("settings", &ed::OnboardingFingerController::settings);
                t.Field("playButtonTargetAnchor",
                        &ed::OnboardingFingerController::playButtonTargetAnchor);
                t.Field("fadeDuration", &ed::OnboardingFingerController::fadeDuration);
                t.Field("jumpSettings", &ed::OnboardingFingerController::jumpSettings);
                t.Field("moveDuration", &ed::OnboardingFingerController::moveDuration))
