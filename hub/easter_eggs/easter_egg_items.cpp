/*
 * Supplies what differs between the two carried items: the owner's gesture, the effects and the
 * time until the item is done. Each MissingReference asks the carried-item base first and then
 * adds its own fields. PlayOwnerGesture leaves the owner's animation locked, and each Finish waits
 * out its designer times and then calls End, which frees the owner and retires the item. The
 * crayon also draws a colour at Initialize, which fixes the voice line Finish plays.
 */
#include "hub/easter_eggs/easter_egg_items.h"

#include "core/attributes/inspector_attributes.h"
#include "core/extensions/core_extensions.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Hub {

namespace {
// The owner's gesture, then its gestures held until the item is done.
void GestureAndHold(Levels::Characters::CharacterComponent* owner, const char* gesture) {
    // Trigger comes before Lock so that the gesture has been started when the lock closes.
    if (auto* animation = owner->Animation()) {
        animation->Trigger(gesture);
        animation->Lock();
    }
}
}  // namespace

const char* EasterEggPibboController::MissingReference() const {
    if (const char* field = EasterEggCarriedItem::MissingReference()) return field;
    if (_visualItems.empty()) return "_visualItems";
    // The three voice lines are not required: a crayon without one still runs, silently.
    return _confettiVFX ? nullptr : "_confettiVFX";
}

void EasterEggPibboController::Initialize() {
    EasterEggCarriedItem::Initialize();
    if (!HasInitialized()) return;
    const int n = static_cast<int>(_visualItems.size());
    const int b = CoreExtensions::Random().Next(n);
    for (int i = 0; i < n; ++i)
        if (auto* item = _visualItems[static_cast<std::size_t>(i)].get()) item->SetActive(i == b);
    // The voice goes by position in _visualItems: 0 is blue, 1 is green and any later one is red.
    // With b = 1, item 1 is shown and the green line plays, so reordering the list would part
    // colour and voice.
    _activeSoundConfig = b == 0 ? _sfx_blue_vo : b == 1 ? _sfx_green_vo : _sfx_red_vo;
}

void EasterEggPibboController::PlayOwnerGesture(CharacterComponent* owner) {
    GestureAndHold(owner, kGesture);
}

engine::Routine EasterEggPibboController::Finish(engine::Ref<CharacterComponent> owner) {
    CharacterComponent* hero = nullptr;
    // The hero to speak is fetched from the party by the owner's name. If the party, the owner,
    // the hero or the sound is missing, the line is skipped and the rest goes on.
    if (auto* party = CharacterParty();
        party && owner && party->TryGetCharacter(owner->Name(), hero))
        if (auto* voice = _activeSoundConfig.get()) voice->PlayVorboVO(hero);
    co_await engine::WaitForSeconds{_timeUntilConfettiTrigger};
    if (auto* confetti = _confettiVFX.get()) confetti->Play(true);
    // This wait starts after the confetti wait. With the defaults End comes after 2.125 + 3.125 =
    // 5.25 seconds.
    co_await engine::WaitForSeconds{_timeUntilCrayonFinish};
    End(owner.get());
}

const char* EasterEggBunjoController::MissingReference() const {
    if (const char* field = EasterEggCarriedItem::MissingReference()) return field;
    return _cookieVFX ? nullptr : "_cookieVFX";
}

// Keeps the crayon's order of gesture first and lock last, with the crumbs started in between.
void EasterEggBunjoController::PlayOwnerGesture(CharacterComponent* owner) {
    if (auto* animation = owner->Animation()) animation->Trigger(kGesture);
    if (auto* crumbs = _cookieVFX.get()) crumbs->Play(true);
    if (auto* animation = owner->Animation()) animation->Lock();
}

// The gesture and crumbs are already started by PlayOwnerGesture, so all that remains is to wait,
// 3.125 seconds by default, and end.
engine::Routine EasterEggBunjoController::Finish(engine::Ref<CharacterComponent> owner) {
    co_await engine::WaitForSeconds{_timeUntilCookieIsEaten};
    End(owner.get());
}

}  // namespace Tamblin::Hub

using Crayon = Tamblin::Hub::EasterEggPibboController;
using Cookie = Tamblin::Hub::EasterEggBunjoController;
// The voice fields have no not-null mark, in line with MissingReference, which does not ask for
// them.
ENGINE_REGISTER(Crayon, Tamblin::Hub::EasterEggCarriedItem, "Tamblin.Hub.EasterEggPibboController",
                t.Field("_distanceToStopFromVorboPibbo", &Crayon::_distanceToStopFromVorboPibbo);
                t.Field("_timeUntilConfettiTrigger", &Crayon::_timeUntilConfettiTrigger);
                t.Field("_timeUntilCrayonFinish", &Crayon::_timeUntilCrayonFinish);
                t.Field("_confettiVFX", &Crayon::_confettiVFX).Mark<Tamblin::NotNullAttribute>();
                t.Field("_visualItems", &Crayon::_visualItems).Mark<Tamblin::NotNullAttribute>();
                t.Field("_sfx_red_vo", &Crayon::_sfx_red_vo);
                t.Field("_sfx_blue_vo", &Crayon::_sfx_blue_vo);
                t.Field("_sfx_green_vo", &Crayon::_sfx_green_vo))
ENGINE_REGISTER(Cookie, Tamblin::Hub::EasterEggCarriedItem, "Tamblin.Hub.EasterEggBunjoController",
                t.Field("_distanceToStopFromVorboBunjo", &Cookie::_distanceToStopFromVorboBunjo);
                t.Field("_timeUntilCookieIsEaten", &Cookie::_timeUntilCookieIsEaten);
                t.Field("_cookieVFX", &Cookie::_cookieVFX).Mark<Tamblin::NotNullAttribute>())
