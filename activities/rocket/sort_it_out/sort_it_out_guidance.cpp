// The heroes in sort it out: the taps on rockets, toys and heroes, the dragged hero's depth, who
// leads while a toy is held, the rockets' idle hints and the heroes' looks and surprise.
#include <string>

#include "activities/rocket/sort_it_out/i_sortable_object.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
#include "activities/rocket/sort_it_out/sort_it_out_activity.h"
#include "engine/camera/camera.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/minigames/sorting_heroes.h"

namespace Tamblin::Activities::Rocket::SortItOut {

namespace {
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ::Game::Levels::MiniGames::SortingHeroes;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
}  // namespace

void SortItOutActivity::RegisterVorboOverrideTapBehavior() {
    // Taps are overridden only while the activity is active. The matching unregister has no such
    // test, so it can also run once the activity has become inactive.
    if (IsActive())
        SortingHeroes::OverrideTaps(_characterParty.get(),
                                    ActorDelegate(this, &SortItOutActivity::OnVorboTapped));
}

void SortItOutActivity::UnregisterVorboOverrideTapBehavior() {
    // The delegate names the same object and method as the one given at registration; change the
    // two together.
    SortingHeroes::RestoreTaps(_characterParty.get(),
                               ActorDelegate(this, &SortItOutActivity::OnVorboTapped));
}

void SortItOutActivity::ActivateActorsInput() {
    // Clearing first keeps a repeated activation from subscribing twice, which would handle one
    // tap two times. The loop covers the activity's whole rocket list, not just the current
    // round's, and skips empty references and rockets without an actor.
    rocketTapSubscriptions_.clear();
    for (const auto& ref : _rockets)
        if (auto* actor = ref ? ref->Actor() : nullptr)
            rocketTapSubscriptions_.push_back(
                engine::Subscribe(actor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                                  ActorDelegate(this, &SortItOutActivity::OnRocketTapped)));
}

void SortItOutActivity::DeactivateActorsInput() {
    rocketTapSubscriptions_.clear();
}

void SortItOutActivity::RegisterCurrentRocketForSignaling() {
    if (!_signaling) return;
    for (auto* rocket : _cachedCurrentRoundRockets)
        if (!rocket->IsFullySorted())
            _signaling->RegisterForSignaling(rocket->RocketBodyToAnimate(),
                                             SignalingKind::RotateWobble, kRocketHintSeconds, false,
                                             nullptr, 0, 0);
}

void SortItOutActivity::UnregisterCurrentRocketForSignaling() {
    if (!_signaling) return;
    // No fullness test here, unlike at registration: a rocket may have filled up since then, and
    // skipping it would leave its hint registered.
    for (auto* rocket : _cachedCurrentRoundRockets)
        _signaling->UnregisterForSignaling(rocket->RocketBodyToAnimate());
}

// Gives the hint at once instead of waiting out the idle time; used when a tapped hero can't fetch
// anything, to point at the rockets that still need toys.
void SortItOutActivity::SignalRoundRocketsNow() {
    if (!_signaling) return;
    for (auto* rocket : _cachedCurrentRoundRockets)
        if (!rocket->IsFullySorted()) _signaling->SignalNow(rocket->RocketBodyToAnimate(), true);
}

void SortItOutActivity::MakeVorboLookAt(engine::Transform* target, bool includeActive, bool force) {
    SortingHeroes::LookAt(_characterParty.get(), target, includeActive, force);
}

void SortItOutActivity::MakeOtherVorboSurprised(CharacterComponent* hero, bool force) {
    SortingHeroes::SurpriseOthers(_characterParty.get(), hero, force);
}

// Goes from the tapped actor to its scene object and on to the rocket component, then walks the
// party leader to the rocket's picking point. If a link is missing, the tap does nothing.
void SortItOutActivity::OnRocketTapped(IActor* rocketActor) {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !rocketActor) return;
    auto* object = rocketActor->ActorObject();
    auto* rocket = object ? object->GetComponent<IRocketController>() : nullptr;
    if (!rocket) return;
    if (auto* movement = leader->Movement()) movement->GoToPosition(rocket->PickingPoint(), 1);
}

// Sends the party leader, whereas a tap on a hero sends the tapped hero.
void SortItOutActivity::OnSortableObjectTapped(IActor* toy) {
    SortingHeroes::SendLeaderTo(_characterParty.get(), toy);
}

void SortItOutActivity::OnVorboTapped(IActor* heroActor) {
    if (!IsActive()) {
        engine::Debug::LogWarning("Vorbo on tap behavior not properly removed in Sort It out");
        return;
    }
    CharacterComponent* hero = nullptr;
    // The actor's name is the key to the party, so a tapped actor that is not a party member is
    // ignored.
    if (!heroActor || !_characterParty ||
        !_characterParty->TryGetCharacter(heroActor->Name(), hero) || !hero)
        return;
    // Tested before the search for a toy, since a hero with full hands would otherwise be sent to
    // fetch a second one.
    if (SortingHeroes::IsCarrying(heroActor)) {
        SortingHeroes::SayNo(hero, MainCameraTransform());
        SignalRoundRocketsNow();
        return;
    }
    // Distance is measured from the tapped hero, not from the leader. Null means there is no free
    // toy, and the hero then refuses aloud as well.
    auto* nearest = SortingHeroes::NearestFree(_allSortableObjects, hero->transform()->position());
    if (!nearest) {
        SortingHeroes::SayNo(hero, MainCameraTransform());
        if (auto* audio = hero->Audio(); audio && audio->NuhUh()) audio->NuhUh()->PlayVorboVO(hero);
        SignalRoundRocketsNow();
        return;
    }
    SortingHeroes::Fetch(hero, nearest->Transform()->position(), nearest->OverlapCollider());
}

void SortItOutActivity::HandleVorboDragUpdate(IActor* heroActor) {
    auto* t = heroActor ? heroActor->Transform() : nullptr;
    if (!t) return;
    const engine::Vector3 p = t->position();
    // Only z is limited: a hero dragged to (1, 2, 0.9) is put back to (1, 2, 0.4), while one at z
    // 0.1 is left alone.
    if (p.z > kHeroDepthLimit) t->SetPosition(engine::Vector3(p.x, p.y, kHeroDepthLimit));
}

void SortItOutActivity::OnSortableObjectCaptured(ISortableObject* toy, bool held) {
    if (!toy) return;
    // A catch settles the answer at once. On a release the other toys are asked, so when two are
    // held and one is let go, the hints go on for the second.
    bool somethingHeld = held;
    if (!held)
        somethingHeld = SortingHeroes::AnotherHeld(_allSortableObjects, toy, [](auto* other) {
            return other->State() == SortableObjectStates::PickableByActors;
        });
    // The holder becomes leader because a rocket tap moves the leader: the next tap on a rocket
    // then sends the hero who has the toy. Without a holder, leader and looks stay as they are.
    if (auto* hero = SortingHeroes::Holder(toy->Actor())) {
        if (_characterParty) _characterParty->SetPartyLeader(hero->Name());
        MakeVorboLookAt(hero->Actor()->Transform(), false, true);
    }
    // Checked only here, so that the change of leader above also happens without a signaling
    // system.
    if (!_signaling) return;
    for (auto* rocket : _cachedCurrentRoundRockets) {
        auto* body = rocket->RocketBodyToAnimate();
        // Hints are paused rather than unregistered, so the next catch can resume them. A full
        // rocket is paused even while a toy is held.
        if (somethingHeld && !rocket->IsFullySorted())
            _signaling->ResumeSignaling(body, false, true);
        else
            _signaling->PauseSignaling(body);
    }
}

}  // namespace Tamblin::Activities::Rocket::SortItOut
