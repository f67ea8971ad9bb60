// The stuck-in-slime activity's side that talks to the child and the heroes: the introduction,
// taps, drags and pick-ups, the running hints, the drone button and the scenery reaction.
#include <algorithm>
#include <string>

#include "activities/slime/stuck_in_slime/sticky_slime_character_actor.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_fulcrum.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_plank.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_vehicle_controller.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/affordance.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Performers::IActionPerformer;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Game::Interaction::Performers::ITappable;
using State = StuckInSlimeState;

namespace {
// Limits the introduction walk, so a hero who cannot reach an anchor does not hold up the round.
constexpr float kWalkTimeout = 6;
constexpr float kLookSeconds = 2.5f;
// Shared by both temporary looks, so heroes turn by the same rule towards a piece and towards the
// camera.
constexpr float kBodyTurnDegrees = 15;
// Depth is the z coordinate and is negative here: near is the larger number, and a dropped piece
// is kept from -12 to -7.5.
constexpr float kDepthNear = -7.5f;
constexpr float kDepthFar = -12;
// The lowest height at which a hero may be let go while the heroes are climbing on the plank.
constexpr float kPileFloor = 2;

// Gives null for a null actor and for one without a hero component, so handlers can pass in
// whatever actor they receive.
StuckInSlimeActivity::CharacterComponent* HeroOf(Game::Interaction::Actors::IActor* actor) {
    return actor ? actor->GetComponent<Levels::Characters::CharacterComponent>() : nullptr;
}

void WalkTo(StuckInSlimeActivity::CharacterComponent* hero, const engine::Vector3& position) {
    if (hero && hero->Movement()) hero->Movement()->GoToPosition(position, 1);
}

// Null means that nobody holds the actor, or that it cannot be captured at all. IsCarried rests on
// this.
ICapturer* CapturerOf(Game::Interaction::Actors::IActor* actor) {
    auto* capturable = actor ? actor->GetPerformer<ICapturable>() : nullptr;
    return capturable ? capturable->Capturer() : nullptr;
}
}  // namespace

// --- helpers -------------------------------------------------------------------------------------

std::vector<StuckInSlimeActivity::CharacterComponent*> StuckInSlimeActivity::Heroes() const {
    // Builds a new list at each call and drops empty entries, so callers need no null test for a
    // hero and can loop safely without a party.
    std::vector<CharacterComponent*> heroes;
    if (!_characterParty) return heroes;
    for (auto* hero : _characterParty->Characters())
        if (hero) heroes.push_back(hero);
    return heroes;
}

StuckInSlimeActivity::CharacterComponent* StuckInSlimeActivity::Leader() const {
    return _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
}

engine::Transform* StuckInSlimeActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

engine::Vector3 StuckInSlimeActivity::MainCameraPosition() const {
    auto* t = MainCameraTransform();
    // Without a camera the result is the world origin, and heroes told to face the camera turn
    // towards that point.
    return t ? t->position() : engine::Vector3::zero();
}

bool StuckInSlimeActivity::IsCarried(Actor* piece) const {
    return CapturerOf(piece) != nullptr;
}

bool StuckInSlimeActivity::CarriesLeverPiece(CharacterComponent* hero) {
    // Looks from the hero to the held object, the opposite way to IsCarried, which starts from the
    // piece.
    auto* capturer = hero && hero->Actor() ? hero->Actor()->GetPerformer<ICapturer>() : nullptr;
    auto* held = capturer ? capturer->Captured() : nullptr;
    return held && (held->HasTag(LeverFulcrumTag) || held->HasTag(LeverPlankTag));
}

void StuckInSlimeActivity::Pause(engine::Object* target) {
    if (_signaling && target) _signaling->PauseSignaling(target);
}

void StuckInSlimeActivity::Resume(engine::Object* target, bool now) {
    if (_signaling && target) _signaling->ResumeSignaling(target, false, now);
}

// --- the introduction ------------------------------------------------------------------------

void StuckInSlimeActivity::InstallTapOverride() {
    // Heroes without an actor are passed over. The object and method given here must be matched by
    // RemoveTapOverride, which names the same pair to take the override off again.
    for (auto* hero : Heroes())
        if (auto* actor = hero->Actor())
            actor->OverrideOnTapAction(
                Actor::ActorHandler(this, &StuckInSlimeActivity::OnCharacterTappedHandler));
}

void StuckInSlimeActivity::RemoveTapOverride() {
    for (auto* hero : Heroes())
        if (auto* actor = hero->Actor())
            actor->UnregisterOverrideOnTap(
                Actor::ActorHandler(this, &StuckInSlimeActivity::OnCharacterTappedHandler));
}

engine::Task<> StuckInSlimeActivity::VorbosIntro(bool skipAnimation) {
    // The walk below can outlast the activity, so this reference is what tells afterwards whether
    // the members may still be touched.
    auto self = engine::Ref<StuckInSlimeActivity>(this);
    // Later playthroughs have no walk and no wait: taps are taken over and, if the party is here
    // and animation is wanted, the vehicle's hint and the building step follow directly.
    if (!_isFirstActivityPlaythrough) {
        if (_isVehicleStuck) InstallTapOverride();
        if (!skipAnimation && _isActive) {
            Resume(_currentVehicle.get(), true);
            StartCoroutine(WaitAndStartBuildWedge(1.5f));
        }
        _isFirstActivation = false;
        co_return;
    }
    if (_characterParty && _frontOfVehicleAnchors)
        co_await _characterParty->GoToPositionsWithTimeoutAsync(
            _frontOfVehicleAnchors->GetPositionsFromAnchors(), ActivableCancelToken(), 1,
            kWalkTimeout, _isFirstActivation);
    // Must stay the first statement after the wait, before any member is read.
    if (!self) co_return;
    // Coming after the walk, this call does not let a tap send a hero elsewhere while the party is
    // still lining up.
    if (_isVehicleStuck) InstallTapOverride();
    if (skipAnimation) {
        // No building step is started on this path; the heroes just end up facing the child.
        if (_characterParty)
            _characterParty->AllCharactersRotateTowardPosition(MainCameraPosition());
    } else if (_isActive) {
        // _isActive is read again after the walk, because the party may have left in the meantime;
        // in that case neither the reaction nor the timers start.
        if (_characterParty && vehicleSlime)
            _characterParty->AllCharactersRotateTowardPosition(
                vehicleSlime->transform()->position());
        auto* leader = Leader();
        // Leader, animation, audio and line are each tested, so a hero lacking one of them still
        // lets the round go on.
        if (leader && leader->Animation()) leader->Animation()->DoNegative();
        if (auto* line = leader && leader->Audio() ? leader->Audio()->UhOh() : nullptr)
            line->PlayVorboVO(_characterParty.get());
        Resume(_currentVehicle.get(), true);
        // The spoken line begins about 1.75 seconds from here, 1.5 plus the routine's own 0.25,
        // which leaves some 2.75 seconds for it before the 4.5 second delay ends.
        if (_isFirstCompletion) {
            StartCoroutine(WaitAndSayProblemToSolveVO(1.5f));
            StartCoroutine(WaitAndStartBuildWedge(4.5f));
        } else {
            StartCoroutine(WaitAndStartBuildWedge(1.5f));
        }
    }
    _isFirstActivation = false;
}

engine::Routine StuckInSlimeActivity::WaitAndSayProblemToSolveVO(float delay) {
    co_await engine::WaitForSeconds{delay};
    // If the party left during the delay, the line is dropped and not kept for later.
    if (!_isActive) co_return;
    auto* leader = Leader();
    if (!leader) co_return;
    // The turn gets a quarter of a second before the voice starts, so the leader is already moving
    // towards the child when speaking.
    if (leader->Movement()) leader->Movement()->RotateTowardPosition(MainCameraPosition());
    co_await engine::WaitForSeconds{0.25f};
    // Asked for again because the party may have changed its leader during the short wait.
    leader = Leader();
    // A missing line is skipped.
    if (auto* line = leader && leader->Audio() ? leader->Audio()->ProblemToSolve() : nullptr)
        line->PlayVorboVO(_characterParty.get());
}

// --- taps
// -----------------------------------------------------------------------------------------

void StuckInSlimeActivity::OnCharacterTappedHandler(IActor* actor) {
    auto* tapped = dynamic_cast<Actor*>(actor);
    // Forget lets the task run on without a waiting caller. The task takes its own reference to
    // the actor, as this handler returns before the walk is over.
    if (tapped) OnCharacterTapped(engine::Ref<Actor>(tapped)).Forget();
}

engine::Task<> StuckInSlimeActivity::OnCharacterTapped(engine::Ref<Actor> actor) {
    if (!actor) co_return;
    // A hero who is being held must not be given a place to walk to.
    if (auto* capturable = actor->GetPerformer<ICapturable>();
        capturable && capturable->IsBeingCaptured())
        co_return;
    auto* hero = HeroOf(actor.get());
    if (!hero || !_isVehicleStuck || !_currentVehicle) co_return;
    const engine::Vector3 vehicle = _currentVehicle->transform()->position();
    auto* capturer = actor->GetPerformer<ICapturer>();
    // A loaded hero brings the piece to the vehicle: with the vehicle at x = 10, the target is x =
    // 13.
    if (capturer && capturer->Captured()) {
        WalkTo(hero, vehicle + engine::Vector3::right() * 3);
        co_return;
    }
    // With empty hands the hero goes for the next missing piece. Nothing is read after this wait,
    // so it does no harm if the activity has gone by then.
    if (auto* prop = GetMostAppropriateProp(hero)) {
        if (hero->Movement())
            co_await hero->Movement()->GoToPositionAsync(prop->transform()->position(), {}, 1);
        co_return;
    }
    // Reached only when both pieces are placed. The tapped hero gets the way to the lever free,
    // while the others are sent to the waiting anchors.
    auto anchors = _frontOfLeverAnchors ? _frontOfLeverAnchors->Anchors() : std::vector<Anchor*>{};
    int next = 2;
    for (auto* other : Heroes()) {
        // Skipping comes before the countdown, so a hero on the plank uses up no anchor. If A is
        // tapped and B and C are on the ground, B gets anchor 2 and C anchor 1; if B is on the
        // plank, C gets anchor 2.
        if (other == hero || stuckInSlimeLeverPlank->IsCharacterOnPlank(other)) continue;
        if (other->Movement()) other->Movement()->CancelDestination();
        // A missing anchor leaves that hero with the old destination cancelled and no new one.
        if (next >= 0 && static_cast<std::size_t>(next) < anchors.size() &&
            anchors[static_cast<std::size_t>(next)])
            WalkTo(other, anchors[static_cast<std::size_t>(next)]->transform()->position());
        --next;
    }
    // Five units along the right axis, two more than for a loaded hero: with the vehicle at x = 10
    // this is x = 15.
    WalkTo(hero, vehicle + engine::Vector3::right() * 5);
}

StuckInSlimeActivity::Actor* StuckInSlimeActivity::GetMostAppropriateProp(
    CharacterComponent*) const {
    // The order matters, because the plank can only rest on a fulcrum that is already there.
    if (!_isFulcrumPositioned) return leverFulcrumActor.get();
    if (!_isPlankPositioned) return leverPlankActor.get();
    return nullptr;
}

void StuckInSlimeActivity::OnLeverFulcrumTapped(IActor* actor) {
    OnLeverPieceTapped(actor);
}

void StuckInSlimeActivity::OnLeverPlankTapped(IActor* actor) {
    // Comes before the tap is passed on, so the plank can be captured again by the time a hero
    // reaches it.
    CancelCaptureAffordanceDisabling();
    OnLeverPieceTapped(actor);
}

// A carried piece passes the tap to its carrier; otherwise the leader comes for it.
void StuckInSlimeActivity::OnLeverPieceTapped(IActor* actor) {
    if (auto* capturer = CapturerOf(actor)) {
        auto* carrier = capturer->Actor();
        // The cast goes across from the tap interface to the general one, which has PerformAction;
        // a carrier without a tap performer simply gets nothing.
        auto* tap =
            carrier ? dynamic_cast<IActionPerformer*>(carrier->GetPerformer<ITappable>()) : nullptr;
        if (tap) tap->PerformAction(std::make_shared<ActionInfo>());
        // Returns even when no tap was passed on, so the leader does not set out for a piece that
        // someone already holds.
        return;
    }
    if (actor) WalkTo(Leader(), actor->Transform()->position());
}

void StuckInSlimeActivity::CancelCaptureAffordanceDisabling() {
    // Once the plank is placed its affordance is left alone, so a late tap cannot make it
    // capturable again.
    if (!_isPlankPositioned && leverPlankActor && capturedAffordance)
        leverPlankActor->SetAffordanceState(capturedAffordance->Id(), true);
}

void StuckInSlimeActivity::OnVehicleTapped(IActor* actor) {
    auto* leader = Leader();
    // Only a leader holding a lever piece reacts; the tap then means bringing the piece to the
    // vehicle, two units to its right.
    if (!leader || !actor || !CarriesLeverPiece(leader)) return;
    WalkTo(leader, actor->Transform()->position() + engine::Vector3::right() * 2);
}

void StuckInSlimeActivity::OnSlimeTapped(IActor*) {
    if (_slimeSound) _slimeSound->PlaySoundAtTransformAndForget(transform());
}

// --- drags and pick-ups
// ---------------------------------------------------------------------------

void StuckInSlimeActivity::OnCharacterDragStarted(IActor* actor) {
    if (_interactionSystem && _interactionSystem->IsLocked()) _interactionSystem->Unlock();
    auto* hero = HeroOf(actor);
    // The hero is taken off the plank as the drag starts. A hero still counted as being on it
    // would be passed over by OnCharacterTapped and SignalVorbos.
    if (hero && stuckInSlimeLeverPlank->IsCharacterOnPlank(hero))
        stuckInSlimeLeverPlank->RemoveCharacter(hero);
}

void StuckInSlimeActivity::OnCharacterDragEnded(IActor* actor) {
    if (_interactionSystem && _interactionSystem->IsLocked()) _interactionSystem->Unlock();
    auto* hero = HeroOf(actor);
    // The height is corrected only during the climbing step; in other states a hero stays where
    // the child let go.
    if (!hero || !_fsm || _fsm->CurrentStateName() != State::CarStuck_PileVorbo) return;
    auto p = hero->transform()->position();
    // Only y changes: a hero released at y = 0.5 is lifted to 2, and one released at y = 3 keeps
    // that height.
    if (p.y < kPileFloor) hero->transform()->SetPosition({p.x, kPileFloor, p.z});
}

void StuckInSlimeActivity::OnCharacterCaptureEnded(IActor* actor) {
    if (auto* hero = HeroOf(actor); hero && hero->Animation()) hero->Animation()->DropHeavyObject();
    // Runs after the piece has been let go, so that the hint can move from the goal back to the
    // piece.
    CheckSignaling();
}

void StuckInSlimeActivity::OnLeverFulcrumCaptured(IActor* actor) {
    auto* capturer = CapturerOf(actor);
    auto* carrier = HeroOf(capturer ? capturer->Actor() : nullptr);
    // The holder need not be a hero. The hints below change in either case, but looking, stopping
    // and the lifting animation need one.
    if (carrier) {
        MakeVorboLookAt(carrier->transform(), false);
        if (carrier->Movement()) carrier->Movement()->CancelDestination();
        if (carrier->Animation()) carrier->Animation()->PickUpHeavyObject();
    }
    // The hint moves from the piece to the place where it belongs; both must not call for
    // attention together.
    if (stuckInSlimeLeverFulcrum) Pause(stuckInSlimeLeverFulcrum->transform());
    Resume(_fulcrumAssemblePosition.get(), true);
}

void StuckInSlimeActivity::OnLeverPlankCaptured(IActor* actor) {
    auto* capturer = CapturerOf(actor);
    auto* carrier = HeroOf(capturer ? capturer->Actor() : nullptr);
    if (carrier) {
        if (carrier->Movement()) carrier->Movement()->CancelDestination();
        if (carrier->Animation()) carrier->Animation()->PickUpHeavyObject();
        MakeVorboLookAt(carrier->transform(), false);
    }
    if (leverPlankActor) Pause(leverPlankActor->transform());
    // CheckSignaling finds the plank carried and, if the fulcrum is in place, resumes the hint at
    // the vehicle's plank position.
    CheckSignaling();
}

void StuckInSlimeActivity::OnLeverFulcrumDragStarted(IActor*) {
    if (stuckInSlimeLeverFulcrum) {
        // Stays off for the length of the drag; OnLeverFulcrumDragEnded switches it on again.
        stuckInSlimeLeverFulcrum->DisableExtraCollider();
        // A hint that is already playing is interrupted first, then paused so that it does not
        // return during the drag.
        if (_signaling) _signaling->InterruptSignaling(stuckInSlimeLeverFulcrum->transform());
        Pause(stuckInSlimeLeverFulcrum->transform());
    }
    Resume(_fulcrumAssemblePosition.get(), true);
}

void StuckInSlimeActivity::OnLeverPlankDragStarted(IActor*) {
    CancelCaptureAffordanceDisabling();
    if (leverPlankActor) {
        if (_signaling) _signaling->InterruptSignaling(leverPlankActor->transform());
        Pause(leverPlankActor->transform());
    }
    stuckInSlimeLeverPlank->DisableExtraCollider();
}

void StuckInSlimeActivity::OnLeverFulcrumDragEnded(IActor* actor) {
    if (stuckInSlimeLeverFulcrum) stuckInSlimeLeverFulcrum->EnableExtraCollider();
    ClampPieceDepth(actor);
}

void StuckInSlimeActivity::OnLeverPlankDragEnded(IActor* actor) {
    stuckInSlimeLeverPlank->EnableExtraCollider();
    // A placed plank keeps its exact position; the depth limits could otherwise pull it off the
    // lever.
    if (_isPlankPositioned) return;
    ClampPieceDepth(actor);
}

void StuckInSlimeActivity::ClampPieceDepth(IActor* actor) {
    if (actor) {
        auto* t = actor->Transform();
        auto p = t->position();
        // A piece dropped at z = -5 moves to -7.5, one at -14 moves to -12, and one at -9 stays.
        // This keeps dropped pieces within a fixed band of depth.
        if (p.z > kDepthNear) p.z = kDepthNear;
        if (p.z < kDepthFar) p.z = kDepthFar;
        t->SetPosition(p);
    }
    // Outside the test on purpose of order: hints are refreshed after any move, and also when no
    // actor was given.
    CheckSignaling();
}

// --- looking and hints
// ----------------------------------------------------------------------------

void StuckInSlimeActivity::MakeVorboLookAt(engine::Transform* target, bool includeActive) {
    if (!target) return;
    auto* leader = Leader();
    for (auto* hero : Heroes()) {
        if (!includeActive && hero == leader) continue;
        // A hero busy with an action is left alone, since the look may turn the body as well as
        // the head.
        if (hero->Actor() && hero->Actor()->IsPerformingAnyAction()) continue;
        if (hero->Animation())
            hero->Animation()->SetTemporaryLookingWithRotationIfNecessary(target, kBodyTurnDegrees);
    }
}

void StuckInSlimeActivity::CheckSignaling() {
    // Hints belong to a running round, so nothing is resumed without a stuck vehicle, a state
    // machine and a current vehicle.
    if (!_isVehicleStuck || !_fsm || !_currentVehicle) return;
    const State state = _fsm->CurrentStateName();
    if (state == State::CarStuck_BuildWedge || state == State::CarStuck_PileVorbo)
        Resume(this, false);
    // With every place taken there is no next place to show.
    if (state == State::CarStuck_PileVorbo)
        Resume(stuckInSlimeLeverPlank->PlankPositionToSignal(0), false);
    // While the fulcrum is missing, the plank gets no hint. A carried fulcrum needs none either,
    // as its goal was resumed when it was picked up.
    if (!_isFulcrumPositioned) {
        if (leverFulcrumActor && IsCarried(leverFulcrumActor.get())) return;
        if (stuckInSlimeLeverFulcrum) Resume(stuckInSlimeLeverFulcrum->transform(), false);
        return;
    }
    // Three cases follow: a placed plank quiets its goal, a carried one shows the goal at once,
    // and one lying about quiets the goal and shows the plank.
    const bool plankCarried = leverPlankActor && IsCarried(leverPlankActor.get());
    if (_isPlankPositioned) {
        Pause(_currentVehicle->PlankPosition());
    } else if (plankCarried) {
        Resume(_currentVehicle->PlankPosition(), true);
    } else {
        Pause(_currentVehicle->PlankPosition());
        if (leverPlankActor) Resume(leverPlankActor->transform(), false);
    }
}

void StuckInSlimeActivity::StopSignaling() {
    // Covers the places on the plank, both pieces, both goals, the vehicle and the activity
    // itself. A new hint target must be added here, or it keeps calling while the modeler is open.
    for (auto* place : stuckInSlimeLeverPlank ? stuckInSlimeLeverPlank->PlankPositions()
                                              : std::vector<engine::Transform*>{})
        Pause(place);
    Pause(_fulcrumAssemblePosition.get());
    if (stuckInSlimeLeverFulcrum) Pause(stuckInSlimeLeverFulcrum->transform());
    if (leverPlankActor) Pause(leverPlankActor->transform());
    Pause(this);
    Pause(_currentVehicle.get());
    if (_currentVehicle) Pause(_currentVehicle->PlankPosition());
}

void StuckInSlimeActivity::OnPlankPositionFilled() {
    // The place at offset -1 is quieted before the one at offset 0 is shown; when no place is
    // left, Resume ignores the null.
    Pause(stuckInSlimeLeverPlank->PlankPositionToSignal(-1));
    Resume(stuckInSlimeLeverPlank->PlankPositionToSignal(0), true);
}

void StuckInSlimeActivity::SignalVorbos(engine::Object*) {
    std::vector<CharacterComponent*> candidates;
    // Before both pieces are placed the list stays empty, so no hero waves to be put on an
    // unfinished lever.
    if (_isFulcrumPositioned && _isPlankPositioned)
        for (auto* hero : Heroes())
            if (!stuckInSlimeLeverPlank->IsCharacterOnPlank(hero)) candidates.push_back(hero);
    // Leaving here when the list is empty keeps the random index below from being drawn from no
    // candidates.
    if (candidates.empty()) return;
    auto* hero = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    auto* camera = MainCameraTransform();
    if (!hero->Animation() || !camera) return;
    hero->Animation()->WaveAt(camera);
    hero->Animation()->SetTemporaryLookingWithRotationIfNecessary(camera, kBodyTurnDegrees);
}

void StuckInSlimeActivity::DriverWave(engine::Object*) {
    // Only the truck answers; for the car this hint has neither sound nor wave.
    if (!_currentVehicle || !_currentVehicle->IsTruck()) return;
    if (_driverWaveSound)
        _driverWaveSound->PlaySoundAtTransformAndForget(_currentVehicle->transform());
    _currentVehicle->DriverWave();
}

// --- the drone button
// -----------------------------------------------------------------------------

engine::Routine StuckInSlimeActivity::WaitAndShowVorboModeler() {
    // Waits for as long as the controller's button takes to reach its corner, and only then turns
    // the heroes to the fulcrum.
    co_await engine::WaitForSeconds{_modelerController ? _modelerController->DurationToCorner()
                                                       : 0};
    if (_characterParty && stuckInSlimeLeverFulcrum)
        _characterParty->AllCharactersRotateTowardPosition(
            stuckInSlimeLeverFulcrum->transform()->position());
    // The second wait runs as its own coroutine so that OnModelerButtonPressed can stop it by its
    // handle.
    _signalVorbosCoroutine = StartCoroutine(WaitAndSignalVorbos(1));
}

engine::Routine StuckInSlimeActivity::WaitAndSignalVorbos(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (_characterParty) _characterParty->AllCharactersRotateTowardPosition(MainCameraPosition());
    // Resumed only after the heroes have been told to face the child.
    Resume(this, true);
}

void StuckInSlimeActivity::OnModelerButtonPressed() {
    // The pending hint is stopped before the others are paused, as it would otherwise resume the
    // activity's hint after StopSignaling.
    StopCoroutine(_signalVorbosCoroutine);
    StopSignaling();
    if (_characterParty) _characterParty->AllCharactersRotateTowardPosition(MainCameraPosition());
}

void StuckInSlimeActivity::OnModelerExitButtonPressed() {
    // The hints are worked out anew from the state and flags, so nothing about the earlier ones
    // had to be saved.
    CheckSignaling();
}

void StuckInSlimeActivity::HandleDonutIncidental() {
    if (!_characterParty || !_donutIncidental) return;
    // The callback runs when the look is over and may outlive the activity, so it holds this
    // reference and tests it before turning the heroes back to the camera.
    auto self = engine::Ref<StuckInSlimeActivity>(this);
    _characterParty->AllCharactersLookAtTransform(
        _donutIncidental->transform(), kLookSeconds, true, [self] {
            if (self && self->_characterParty)
                self->_characterParty->AllCharactersRotateTowardPosition(
                    self->MainCameraPosition());
        });
}

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
