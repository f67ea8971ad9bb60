/*
 * Paints the machine's two slime layers and starts the animator state that goes with each step of
 * a mix. The usual path is a first colour, then a second colour together with the blended result,
 * then the exit. The clips call back through the signal methods, which blend the bottom layer,
 * make the heroes react and tell the owner that a stage has ended. The blend and the voice line
 * both read the output colour stored with the second colour, so that call has to come before them.
 */
#include "activities/slime/slime_colour/slime_color_mixer_component.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_material.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

void SlimeColorMixerComponent::SetParts(std::shared_ptr<PartySystem> party,
                                        engine::Renderer* bottom, engine::Renderer* top,
                                        engine::Animator* animator) {
    _characterParty = std::move(party);
    _bottomSlimeRenderer = bottom;
    _topSlimeRenderer = top;
    _slimeAnimator = animator;
}

// Giving the same colour twice makes the layer flat, and two different ones leave it two-toned. A
// missing renderer or material is skipped, so a partly built machine still runs its states.
void SlimeColorMixerComponent::SetLayerColors(engine::Renderer* renderer, const engine::Color& main,
                                              const engine::Color& secondary) {
    if (!renderer) return;
    auto* material = renderer->material();
    if (!material) return;
    material->SetColor(Color1Name, main);
    material->SetColor(Color2Name, secondary);
}

void SlimeColorMixerComponent::PlayState(const char* state) {
    if (_slimeAnimator) _slimeAnimator->Play(state);
}

void SlimeColorMixerComponent::ResetColor(const engine::Color& color) {
    SetLayerColors(_bottomSlimeRenderer.get(), color, color);
    SetLayerColors(_topSlimeRenderer.get(), color, color);
    PlayState(ANIM_IDLE);
}

// The flag is inverted: on hides the top layer's whole object and leaves only the bottom one.
// Selecting a colour paints the top layer but does not show it again, so this must be called with
// false for a second colour to be seen.
void SlimeColorMixerComponent::SetOneColorMode(bool on) {
    if (_topSlimeRenderer) _topSlimeRenderer->sceneObject()->SetActive(!on);
}

// A null colour paints both layers with a default-constructed one.
void SlimeColorMixerComponent::SelectFirstColor(const SlimeColor* slimeColor) {
    const engine::Color c = slimeColor ? slimeColor->color : engine::Color();
    SetLayerColors(_bottomSlimeRenderer.get(), c, c);
    SetLayerColors(_topSlimeRenderer.get(), c, c);
    PlayState(ANIM_COLOR1);
}

// Leaves the bottom layer two-toned, ready for the blend. With red first and blue second, the
// bottom holds red as main and blue as secondary, while the top is blue in both.
void SlimeColorMixerComponent::SelectSecondColor(const SlimeColor* slimeColor,
                                                 SlimeColor* outputColor) {
    // Stored before the state starts, because signals from the clips read it. With null, the blend
    // and the voice line do nothing.
    _outputColor = outputColor;
    const engine::Color c = slimeColor ? slimeColor->color : engine::Color();
    SetLayerColors(_topSlimeRenderer.get(), c, c);
    // The bottom layer keeps the first colour as its main one until the lerp runs.
    if (_bottomSlimeRenderer)
        if (auto* material = _bottomSlimeRenderer->material()) material->SetColor(Color2Name, c);
    PlayState(ANIM_COLOR2);
}

void SlimeColorMixerComponent::StartColorExit() {
    PlayState(ANIM_EXIT);
}

void SlimeColorMixerComponent::Signal_MakeVorboLook() {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (hero && hero->Animation()) hero->Animation()->TriggerSurprise(transform(), 0.5f);
}

// Fades both bottom properties to the output colour over the given duration. From red and blue
// with a purple output, the main goes red to purple and the secondary blue to purple, so the layer
// ends flat. The kills come before the checks, so a running blend stops even when no new one can
// start.
void SlimeColorMixerComponent::Signal_StartLerpingColor(float duration) {
    engine::Tween::KillTweens(Color1Name);
    engine::Tween::KillTweens(Color2Name);
    if (!_bottomSlimeRenderer || !_outputColor) return;
    auto* material = _bottomSlimeRenderer->material();
    if (!material) return;
    for (const char* property : {Color1Name, Color2Name})
        engine::TweenBlendableColor(material, _outputColor->color, property, duration)
            ->SetId(property);
}

// The line depends on both the mixed colour and whoever leads the party at this moment; a pair
// without a sound stays silent.
void SlimeColorMixerComponent::Signal_SayNewColorVO() {
    if (!_outputColor || !_characterParty) return;
    auto* sound = _outputColor->GetSoundForVorbo(_characterParty->GetPartyLeaderCharacter());
    if (sound) sound->PlayVorboVO(_characterParty.get());
}

// Calling an empty std::function throws, so the hook is tested first and a machine without a
// listener just plays on.
void SlimeColorMixerComponent::Signal_OnColorMixingDone() {
    if (OnMixingFinished) OnMixingFinished();
}

void SlimeColorMixerComponent::Signal_OnColorExitDone() {
    if (OnExitDone) OnExitDone();
}

using M = SlimeColorMixerComponent;
// The signals are registered by name alongside the fields because the clips reach them that way;
// no C++ code in this class calls them.
ENGINE_REGISTER(SlimeColorMixerComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.RevavEzadi.SlimeColor.SlimeColorMixerComponent",
                t.Inject("_characterParty", &M::_characterParty);
                t.Field("_bottomSlimeRenderer", &M::_bottomSlimeRenderer);
                t.Field("_topSlimeRenderer", &M::_topSlimeRenderer);
                t.Field("_slimeAnimator", &M::_slimeAnimator);
                t.Method("Signal_MakeVorboLook", &M::Signal_MakeVorboLook);
                t.Method("Signal_StartLerpingColor", &M::Signal_StartLerpingColor);
                t.Method("Signal_SayNewColorVO", &M::Signal_SayNewColorVO);
                t.Method("Signal_OnColorMixingDone", &M::Signal_OnColorMixingDone);
                t.Method("Signal_OnColorExitDone", &M::Signal_OnColorExitDone))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
