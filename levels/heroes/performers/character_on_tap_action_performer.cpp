/*
 * Runs a hero's tap from the perform call through to its reaction. PerformAction announces the
 * start, OnStartedAction tries the neighbours first and falls back to AnimationOnTap, which gates,
 * turns the hero and rolls for one of three reactions. The action itself finishes at once, while
 * laughs, waves and the rare sequences go on in coroutines, so two busy flags rather than the
 * action's state keep a second reaction out. The two probability thresholds carry over from one
 * roll to the next.
 */
#include "levels/heroes/performers/character_on_tap_action_performer.h"

#include <fmt/format.h>

#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/cutscenes/level_helper.h"
#include "levels/heroes/addons/interaction_framework_actor_rotate_extensions.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Levels::Characters::Performers {

using Game::Interaction::Actors::Actions::ActionStatus;
using Game::Interaction::Extensions::InteractionFrameworkActorRotateExtensions;
using Game::Levels::Internal::Systems::Cutscenes::LevelHelper;

namespace {
// Compared with the actor's name in AnimationOnTap to pick the hero's own set of reactions; an
// actor with another name turns to the camera and does nothing more.
constexpr const char* kZinni = "actor_character_zinni";
constexpr const char* kPibbo = "actor_character_pibbo";
constexpr const char* kBunjo = "actor_character_bunjo";

// A hero may have no sound for the occasion, so a null line is skipped here rather than at each
// call.
void PlayThroughParty(Audio::SoundConfig* line,
                      CharacterOnTapActionPerformerBase::ICharacterPartySystem* party) {
    if (line) line->PlayVorboVO(party);
}
}  // namespace

// Replaces all five parts at once: one left out of the struct becomes null here, even if it was
// set before.
void CharacterOnTapActionPerformerBase::SetParts(const Parts& parts) {
    _levelInteractionSystem = parts.levelInteractionSystem;
    _characterMovement = parts.characterMovement;
    _characterParty = parts.characterParty;
    _character = parts.character;
    _cameraSystem = parts.cameraSystem;
}

void CharacterOnTapActionPerformerBase::SetProbabilities(const Probabilities& probabilities) {
    _startRareProbability = probabilities.startRare;
    _startSometimeProbability = probabilities.startSometime;
    _incrementRareProbabilityOnFail = probabilities.incrementRareOnFail;
    _incrementSometimeProbabilityOnFail = probabilities.incrementSometimeOnFail;
    _currentRareProbability = _startRareProbability;
    _currentSometimeProbability = _startSometimeProbability;
}

// The content fields fill only the start values, so the running thresholds have to be copied from
// them here; otherwise the first roll would use the defaults from the class.
void CharacterOnTapActionPerformerBase::Awake() {
    ActionPerformerBase::Awake();
    _isPerformingDefaultTap = false;
    _isPerformingSpecialTap = false;
    _currentRareProbability = _startRareProbability;
    _currentSometimeProbability = _startSometimeProbability;
}

void CharacterOnTapActionPerformerBase::OnDisable() {
    // Switching the object off stops the routines that would clear the flags.
    _isPerformingDefaultTap = false;
    _isPerformingSpecialTap = false;
}

bool CharacterOnTapActionPerformerBase::CanPerform(const ActionInfoPtr&) {
    return !IsPerforming();
}

void CharacterOnTapActionPerformerBase::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // The base call may leave no action running or a different one, and Started must be raised
    // only for the action this call was given.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    // Both notifications follow the Started event, and are skipped when the actor is null or of
    // another class.
    if (auto* actor = dynamic_cast<Game::Interaction::Actors::Actor*>(Actor())) {
        actor->NotifyOnTapped();
        actor->NotifyOnActorTapped();
    }
}

void CharacterOnTapActionPerformerBase::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    // Kept so that the end of this method can tell the same action from a new one begun in the
    // meantime.
    const ActionInfoPtr started = CurrentActionInfo();
    auto* movement = _characterMovement.get();
    IActor* actor = Actor();
    // A walking hero skips the leader change, the overlaps and the reaction, yet its action still
    // finishes below. A hero without a movement component counts as standing.
    if (actor && !(movement && movement->IsMoving())) {
        if (SetsPartyLeader() && _characterParty && !_characterParty->IsPartyLeader(actor->Name()))
            _characterParty->SetPartyLeader(actor->Name());
        // The order matters: the overlaps run even when the tap is overridden, and the override
        // only holds back the hero's own reaction.
        if (!TryVirtualOverlapAroundRadius() && !actor->IsOnTapOverriden()) AnimationOnTap();
    }
    // Something above may have cancelled the action already.
    if (IsPerforming() && CurrentActionInfo() == started) RaiseActionEvent(ActionStatus::Finished);
}

bool CharacterOnTapActionPerformerBase::TryVirtualOverlapAroundRadius() {
    IActor* self = Actor();
    // Returning false here lets the caller go on to the hero's own reaction.
    if (!self || !_levelInteractionSystem || !self->Transform()) return false;
    int total = 0;
    // There is no early exit: each actor found gets its overlap even after one has succeeded.
    // Counts of 0, 2 and 1 add up to 3, which gives true.
    for (IActor* found :
         LevelHelper::LookForActorsAroundRadius(self->Transform()->position(), _radius)) {
        int count = 0;
        _levelInteractionSystem->PerformVirtualOverlap(found, {self, found}, count);
        total += count;
    }
    return total > 0;
}

// The tap action is still running at this point, because Finished is raised only after this
// returns. That is why "onTap" is among the ids to omit; without it the hero would count as busy
// with its own tap and never react.
void CharacterOnTapActionPerformerBase::AnimationOnTap() {
    CharacterComponent* character = _character.get();
    auto* heroActor = character ? character->Actor() : nullptr;
    if (AreAddonsActive() || !heroActor || heroActor->IsLocked() ||
        heroActor->IsPerformingAnyAction(_actionIdsToOmit) || _isPerformingDefaultTap ||
        _isPerformingSpecialTap)
        return;
    // Done before the name is looked at, so the turn comes ahead of whichever reaction is rolled.
    // Without a camera system only the turn is lost.
    if (_cameraSystem)
        InteractionFrameworkActorRotateExtensions::RotateTowardsCamera(Actor(), *_cameraSystem);
    const std::string& name = heroActor->Name();
    if (name == kZinni)
        DoZinniFunAnimation();
    else if (name == kPibbo)
        DoPibboFunAnimation();
    else if (name == kBunjo)
        DoBunjoFunAnimation();
}

// Just one of the three callbacks is run, so the coroutine is not created unless the rare reaction
// wins.
void CharacterOnTapActionPerformerBase::DoZinniFunAnimation() {
    RollAnimationDice([this] { StartCoroutine(DoZinniFlyingAnimation()); }, [this] { Laugh(); },
                      [this] { Wave(); });
}

void CharacterOnTapActionPerformerBase::DoPibboFunAnimation() {
    RollAnimationDice([this] { StartCoroutine(DoPibboSpecialTap()); }, [this] { Laugh(); },
                      [this] { Wave(); });
}

void CharacterOnTapActionPerformerBase::DoBunjoFunAnimation() {
    RollAnimationDice([this] { StartCoroutine(DoBunjoHammerHand()); }, [this] { Laugh(); },
                      [this] { Wave(); });
}

// Virtual, so a subclass can supply its own rolls in place of the engine's random value.
float CharacterOnTapActionPerformerBase::DrawRoll() {
    return engine::Random::value();
}

// With the default numbers, rare starts at 0 and sometime at 0.4. A roll of 0.7 waves and raises
// them to 0.05 and 0.5; then 0.45 laughs, leaving 0.1 and 0.4; then 0.08 gives the rare reaction,
// leaving 0 and 0.5.
void CharacterOnTapActionPerformerBase::RollAnimationDice(const std::function<void()>& rare,
                                                          const std::function<void()>& sometime,
                                                          const std::function<void()>& standard) {
    const float roll = DrawRoll();
    // Logged before the thresholds change, so the line shows the values this roll is judged by.
    engine::Debug::Log(fmt::format("ROLL={} -> rare {} | sometime {}", roll,
                                   _currentRareProbability, _currentSometimeProbability));
    // Rare is tested first, so it wins when a roll lies under both thresholds. The comparison
    // includes equality: with rare at 0, a roll of exactly 0 still gives the rare reaction.
    if (roll <= _currentRareProbability) {
        _currentRareProbability = _startRareProbability;
        _currentSometimeProbability += _incrementSometimeProbabilityOnFail;
        rare();
    } else if (roll <= _currentSometimeProbability) {
        _currentRareProbability += _incrementRareProbabilityOnFail;
        _currentSometimeProbability = _startSometimeProbability;
        sometime();
    } else {
        _currentRareProbability += _incrementRareProbabilityOnFail;
        _currentSometimeProbability += _incrementSometimeProbabilityOnFail;
        standard();
    }
}

// Reached only through AnimationOnTap, which has already checked that _character is set; a new
// caller would have to check it too. The pause starts even if the hero has no animation component.
void CharacterOnTapActionPerformerBase::Laugh() {
    PauseDefaultTaps(kDefaultTapPause);
    if (auto* animation = _character->Animation()) animation->Laugh(MainCameraTransform());
}

void CharacterOnTapActionPerformerBase::Wave() {
    PauseDefaultTaps(kDefaultTapPause);
    if (auto* animation = _character->Animation()) animation->WaveAt(MainCameraTransform());
}

// The gate in AnimationOnTap refuses a reaction while the flag is up, so a second timer is not
// started over the first on that path.
void CharacterOnTapActionPerformerBase::PauseDefaultTaps(float seconds) {
    _isPerformingDefaultTap = true;
    StartCoroutine(Tamblin::Utils::DoAfter(seconds, [this] { _isPerformingDefaultTap = false; }));
}

// A missing hero or one without an actor counts as busy. The sequences rely on this: an idle
// result also means the pointer is not null, so they use it without a further check.
bool CharacterOnTapActionPerformerBase::IsBusy(CharacterComponent* hero) const {
    auto* actor = hero ? hero->Actor() : nullptr;
    return !actor || actor->IsPerformingAnyAction(_actionIdsToOmit);
}

void CharacterOnTapActionPerformerBase::LookAt(CharacterComponent* onlooker,
                                               CharacterComponent* hero) {
    if (!onlooker || !hero) return;
    if (auto* animation = onlooker->Animation())
        animation->SetTemporaryLookingWithRotationIfNecessary(hero->transform(), kLookMaxAngle);
}

// Does nothing unless the hero, the camera and the party are all there, so the sequences can call
// it with whatever they got.
void CharacterOnTapActionPerformerBase::TurnToCamera(CharacterComponent* hero) {
    engine::Transform* camera = MainCameraTransform();
    if (hero && camera && _characterParty)
        _characterParty->RotateCharacterTowardsPosition(hero, camera->position());
}

engine::Transform* CharacterOnTapActionPerformerBase::MainCameraTransform() const {
    engine::Camera* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// Lasts 3.5 s: the onlookers look up at the start, react after 1 s, and the busy flag drops 2.5 s
// later.
engine::Routine CharacterOnTapActionPerformerBase::DoZinniFlyingAnimation() {
    _isPerformingSpecialTap = true;
    // These start as null because without a party nothing fills them; both onlookers then count as
    // busy and only the tapped hero performs.
    CharacterComponent *zinni = nullptr, *bunjo = nullptr, *pibbo = nullptr;
    if (_characterParty) _characterParty->GetAllVorbo(zinni, bunjo, pibbo);
    TurnToCamera(zinni);
    // Asked once, before the first wait, and reused to the end, so the heroes that looked up are
    // the same ones that react and turn back.
    const bool bunjoIdle = !IsBusy(bunjo), pibboIdle = !IsBusy(pibbo);
    if (bunjoIdle) LookAt(bunjo, zinni);
    if (pibboIdle) LookAt(pibbo, zinni);
    if (auto* animation = _character->Animation()) animation->Trigger(AnimationConsts::SpecialTap);
    co_await engine::WaitForSeconds(1.0f);

    for (auto [hero, idle] : {std::pair{bunjo, bunjoIdle}, std::pair{pibbo, pibboIdle}}) {
        if (!idle) continue;
        if (auto* animation = hero->Animation()) animation->DoShowObject();
        if (auto* audio = hero->Audio())
            PlayThroughParty(audio->SurpriseAmazed(), _characterParty.get());
    }
    co_await engine::WaitForSeconds(2.5f);

    // Only the alternative variant does this; in the default one the onlookers are not turned back
    // here.
    if (TurnsOnlookersBack()) {
        if (bunjoIdle) TurnToCamera(bunjo);
        if (pibboIdle) TurnToCamera(pibbo);
    }
    _isPerformingSpecialTap = false;
}

// The shake comes at 1 s and the onlookers' shock at 1.4 s. With the variant's last wait the whole
// takes 1.9 s for the default and 2 s for the alternative.
engine::Routine CharacterOnTapActionPerformerBase::DoBunjoHammerHand() {
    _isPerformingSpecialTap = true;
    CharacterComponent *zinni = nullptr, *bunjo = nullptr, *pibbo = nullptr;
    if (_characterParty) _characterParty->GetAllVorbo(zinni, bunjo, pibbo);
    TurnToCamera(bunjo);
    // The hammer is played on the hero the party returned, not on _character, so without a party
    // this animation is skipped while the timed steps below still run.
    if (bunjo && bunjo->Animation()) bunjo->Animation()->DoBunjoHammer();
    const bool zinniIdle = !IsBusy(zinni), pibboIdle = !IsBusy(pibbo);
    if (zinniIdle) LookAt(zinni, bunjo);
    if (pibboIdle) LookAt(pibbo, bunjo);
    co_await engine::WaitForSeconds(1.0f);

    if (_cameraSystem) _cameraSystem->Shake();
    co_await engine::WaitForSeconds(0.4f);

    // Pairs each onlooker with its own answer from before the wait; a hero marked idle is known
    // not to be null.
    for (auto [hero, idle] : {std::pair{zinni, zinniIdle}, std::pair{pibbo, pibboIdle}}) {
        if (!idle) continue;
        if (auto* animation = hero->Animation()) animation->DoNegative();
        if (auto* audio = hero->Audio()) PlayThroughParty(audio->Shock(), _characterParty.get());
    }
    co_await engine::WaitForSeconds(HammerLastWait());

    if (TurnsOnlookersBack()) {
        if (zinniIdle) TurnToCamera(zinni);
        if (pibboIdle) TurnToCamera(pibbo);
    }
    _isPerformingSpecialTap = false;
}

// The shortest sequence, 1.8 s: looks first, the voice line and effect after 0.3 s, then 1.5 s
// until the flag clears. Unlike the other two, the hero faces the camera through its animation's
// temporary look instead of a turn by the party.
engine::Routine CharacterOnTapActionPerformerBase::DoPibboSpecialTap() {
    _isPerformingSpecialTap = true;
    CharacterComponent *zinni = nullptr, *bunjo = nullptr, *pibbo = nullptr;
    if (_characterParty) _characterParty->GetAllVorbo(zinni, bunjo, pibbo);
    if (pibbo && pibbo->Animation())
        pibbo->Animation()->SetTemporaryLookingWithRotationIfNecessary(MainCameraTransform(),
                                                                       kLookMaxAngle);
    const bool zinniIdle = !IsBusy(zinni), bunjoIdle = !IsBusy(bunjo);
    if (zinniIdle) LookAt(zinni, pibbo);
    if (bunjoIdle) LookAt(bunjo, pibbo);
    co_await engine::WaitForSeconds(0.3f);

    // From here on the tapped component itself is used, so the voice and the effect do not depend
    // on the party. The line is played on this hero, whereas the onlookers' lines in the other
    // sequences go through the party.
    CharacterComponent* tapped = _character.get();
    if (auto* audio = tapped->Audio())
        if (auto* line = audio->Weeee()) line->PlayVorboVO(tapped);
    if (auto* animation = tapped->Animation()) {
        if (_pibboDoConfetti)
            animation->PibboDoConfettis();
        else
            animation->PibboDoBubbles();
    }
    // Alternates the effect: the flag starts false, so the first time gives bubbles, the second
    // confetti, the third bubbles again. Neither Awake nor OnDisable resets it.
    _pibboDoConfetti = !_pibboDoConfetti;
    co_await engine::WaitForSeconds(1.5f);

    if (TurnsOnlookersBack()) {
        if (bunjoIdle) TurnToCamera(bunjo);
        if (zinniIdle) TurnToCamera(zinni);
    }
    _isPerformingSpecialTap = false;
}

// The injected parts and content fields are registered on the base alone, and the two variants
// below name it as their base. The current thresholds, the busy flags and the confetti flag are
// not registered, being run-time state.
ENGINE_REGISTER(
    CharacterOnTapActionPerformerBase, Game::Interaction::Performers::ActionPerformerBase,
    "Tamblin.Levels.Characters.Performers.CharacterOnTapActionPerformerBase",
    t.Interface<Game::Interaction::Performers::ITappable>();
    t.Interface<Game::Interaction::Performers::IPerformerAlias>();
    t.Inject("_levelInteractionSystem",
             &CharacterOnTapActionPerformerBase::_levelInteractionSystem);
    t.Inject("_characterMovement", &CharacterOnTapActionPerformerBase::_characterMovement);
    t.Inject("_characterParty", &CharacterOnTapActionPerformerBase::_characterParty);
    t.Inject("_character", &CharacterOnTapActionPerformerBase::_character);
    t.Inject("_cameraSystem", &CharacterOnTapActionPerformerBase::_cameraSystem);
    t.Field("_radius", &CharacterOnTapActionPerformerBase::_radius);
    t.Field("_startRareProbability", &CharacterOnTapActionPerformerBase::_startRareProbability);
    t.Field("_startSometimeProbability",
            &CharacterOnTapActionPerformerBase::_startSometimeProbability);
    t.Field("_incrementRareProbabilityOnFail",
            &CharacterOnTapActionPerformerBase::_incrementRareProbabilityOnFail);
    t.Field("_incrementSometimeProbabilityOnFail",
            &CharacterOnTapActionPerformerBase::_incrementSometimeProbabilityOnFail))

ENGINE_REGISTER(CharacterDefaultOnTapActionPerformer, CharacterOnTapActionPerformerBase,
                "Tamblin.Levels.Characters.Performers.CharacterDefaultOnTapActionPerformer",
                t.Interface<Game::Interaction::Performers::ITappable>();
                t.Interface<Game::Interaction::Performers::IPerformerAlias>())
ENGINE_REGISTER(CharacterAltOnTapActionPerformer, CharacterOnTapActionPerformerBase,
                "Tamblin.Levels.Characters.Performers.CharacterAltOnTapActionPerformer",
                t.Interface<Game::Interaction::Performers::ITappable>();
                t.Interface<Game::Interaction::Performers::IPerformerAlias>())

}  // namespace Tamblin::Levels::Characters::Performers
