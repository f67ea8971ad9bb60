/*
 * Places the selection screen's hero models, plays their animator triggers and sounds, and gates
 * taps through their colliders. The calls by hero type look the hero up through one logging
 * helper, so a missing hero leaves a log line and the call does nothing more. AdjustCharacters has
 * to run before taps are expected, since it places the models and sizes the boxes. The voice flag
 * is shared state: Pibbo's waves flip it and the other heroes' waves only read it, so the order of
 * waves decides who is heard.
 */
#include "activities/coding/ui/hero_selection.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "levels/minigames/mini_game_audio.h"

namespace Game::Levels::Activities::VorboCoding::Ui::Selection {

using Core::Util::GDebug::GDebug;

namespace {
constexpr float kColliderHeightInset = 360;
constexpr float kCanvasPlaneDistance = 50;

// Searches the enum's name table; a value without an entry gives "?", so the log calls get a
// printable string either way.
const char* NameOf(CharacterType hero) {
    for (const auto& [value, name] : engine::EnumNames<CharacterType>::Get())
        if (value == hero) return name;
    return "?";
}
}  // namespace

// Returns null after logging, with step naming the calling method, so callers check the result
// before using it.
MiniGames::ScreenCharacter* SelectionScreenCharactersController::Hero(CharacterType hero,
                                                                      const char* step) {
    MiniGames::ScreenCharacter* found = GetCharacter(static_cast<int>(hero));
    if (!found)
        GDebug::LogError(fmt::format("[SelectionScreenCharactersController] {}: no screen hero {}",
                                     step, NameOf(hero)));
    return found;
}

// Accepts a null hero, which lets TriggerHero pass on a failed lookup unchecked.
void SelectionScreenCharactersController::Trigger(MiniGames::ScreenCharacter* hero,
                                                  const char* name) {
    if (hero && hero->Animator) hero->Animator->SetTrigger(name);
}

// The scale is multiplied onto the model's current one, so repeated calls compound: at a model
// scale of 0.5, a model at 1 goes to 0.5, then to 0.25.
void SelectionScreenCharactersController::AdjustCharacters(CharacterType type,
                                                           engine::RectTransform* panel) {
    MiniGames::ScreenCharacter* hero = Hero(type, "AdjustCharacters");
    if (!hero || !hero->Model) return;
    if (hero->ImagePlaceholder)
        hero->Model->SetLocalPosition(hero->ImagePlaceholder->localPosition() + modelLocalOffset);
    auto* box = dynamic_cast<engine::BoxCollider*>(hero->Col.get());
    if (!box) {
        GDebug::LogError(fmt::format(
            "[SelectionScreenCharactersController] The collider of {} is not a box collider",
            NameOf(type)));
        return;
    }
    // Without a panel the box keeps its size, but the model is still scaled. A panel 500 by 1000
    // gives a box of 500 by 640 by 1.
    if (panel) {
        const auto r = panel->rect();
        box->SetSize({r.width, r.height - kColliderHeightInset, 1});
    }
    hero->Model->SetLocalScale(hero->Model->localScale() * GetModelScale());
}

void SelectionScreenCharactersController::SetCollidersAvailability(bool enabled) {
    for (auto& hero : characters)
        if (hero && hero->Col) hero->Col->SetEnabled(enabled);
}

// With the flag off, Pibbo's wave turns it on and plays "Wave" with sound, and the others then
// wave with sound too. Pibbo's next wave turns it off and plays "WaveSilent" with sound, and the
// others fall silent.
void SelectionScreenCharactersController::TriggerWave(CharacterType type) {
    MiniGames::ScreenCharacter* hero = Hero(type, "TriggerWave");
    if (!hero) return;
    bool voiced = playWaveAudio;
    bool voice = playWaveAudio;
    if (type == CharacterType::Pibbo) {
        // Pibbo is heard every time: voiced when the flag turns on, its line over a silent wave
        // when it turns off.
        playWaveAudio = !playWaveAudio;
        voiced = playWaveAudio;
        voice = true;
    }
    if (voice && audioManager) audioManager->OnCharacterWave(static_cast<int>(type));
    Trigger(hero, voiced ? "Wave" : "WaveSilent");
}

engine::TweenPtr SelectionScreenCharactersController::WaveTween(CharacterType hero) {
    engine::Ref<SelectionScreenCharactersController> self = this;
    auto seq = engine::Tween::NewSequence();
    // The callback runs later, so it checks the reference instead of relying on this.
    seq->AppendCallback([self, hero] {
        if (self) self->TriggerWave(hero);
    });
    return seq;
}

void SelectionScreenCharactersController::TriggerHero(CharacterType type) {
    MiniGames::ScreenCharacter* hero = Hero(type, "TriggerHero");
    Trigger(hero, "Hero");
    if (hero && audioManager) audioManager->OnCharacterSelected(static_cast<int>(type));
}

void SelectionScreenCharactersController::OnEnable() {
    MiniGames::ScreenCharactersController::OnEnable();
    LendCanvasToCamera(kCanvasPlaneDistance);
}

void SelectionScreenCharactersController::OnPointerClick(
    Game::Interaction::Touch::TouchInfo& touch) {
    bool chosen = false;
    // The subscription captures a local by reference, so it must be reset before the method
    // returns. It only detects whether the base handler raised OnSelected during this tap; a tap
    // that chooses nobody leaves the colliders on.
    auto heard = OnSelected.Subscribe([&chosen](int) { chosen = true; });
    MiniGames::ScreenCharactersController::OnPointerClick(touch);
    heard.Reset();
    if (chosen) SetCollidersAvailability(false);
}

}  // namespace Game::Levels::Activities::VorboCoding::Ui::Selection

namespace sel = Game::Levels::Activities::VorboCoding::Ui::Selection;

ENGINE_REGISTER(
    sel::SelectionScreenCharactersController, Game::Levels::MiniGames::ScreenCharactersController,
    "Game.Levels.Activities.VorboCoding.Ui.Selection.SelectionScreenCharactersController",
    t.Field("modelLocalOffset", &sel::SelectionScreenCharactersController::modelLocalOffset);
    t.Field("waveDelay", &sel::SelectionScreenCharactersController::waveDelay);
    t.Field("playWaveAudio", &sel::SelectionScreenCharactersController::playWaveAudio))
