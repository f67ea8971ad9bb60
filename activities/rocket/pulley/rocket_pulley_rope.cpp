// The rocket pulley's rope and pull: Quib brings the rope, a hero carries it to pull slot 1 and
// the pole ties it to the rocket; the child brings a second and a third hero to the rope and the
// rocket rises step by step. Also the routing of the child's taps through the whole interactive
// part of the cycle.
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "activities/rocket/rocket_pulley_activity.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/environment/i_actor_anchors.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Actors::Actions::Collections::ActionInfo;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using Levels::Characters::Movement::ICharacterMovementHandler;
using MovementChanged = ICharacterMovementHandler::OnMovementChanged;
using DestinationReached = ICharacterMovementHandler::OnDestinationReached;

// Time Quib's put-down animation gets before his capture action is cancelled; touch stays locked
// for the whole of it.
constexpr float kDropSeconds = 0.4f;
constexpr float kQuibReturnDelay = 1;
// Pause between the slot count going up and the pull that answers it.
constexpr float kBeforePull = 0.5f;
// The next slot opens after this fixed time, not on an event from the rise animation, so the value
// has to suit the length of that animation.
constexpr float kRiseStepSeconds = 3;
constexpr float kFinalRiseSeconds = 2.75f;
// How long interaction stays locked for one pull, whether the rocket rises or only jerks.
constexpr float kPullSeconds = 1;
}  // namespace

// --- tap routing
// ---------------------------------------------------------------------------------------

void RocketPulleyActivity::Actor_OnActorTap(IActor* actor) {
    Guard([&] {
        // The wheel check goes first, and the rope check sees the tap only when the wheel check
        // returned false. A tap therefore has one effect at most.
        if (!ActorCheckWheelAction(actor)) ActorCheckRopeAction(actor);
    });
}

void RocketPulleyActivity::Actor_OnActionEvent(const IActor::ActionEvent& event) {
    // Started is the one status that passes, so a single tap action isn't handled again when it
    // reports its later statuses.
    if (event.ActionId != ActionId(_pulleyRocketConfig->OnTapAction) ||
        event.Status != ActionStatus::Started)
        return;
    // The caller is matched by a part of its name, so a longer name that contains the pole's name
    // passes too.
    if (!event.Caller || event.Caller->name().find(_poleActorName) == std::string::npos) return;
    Guard([&] {
        // The pole itself is handed on instead of the caller, so both checks treat the event just
        // like a direct tap on the pole.
        IActor* pole = _poleActor.get();
        if (!ActorCheckWheelAction(pole)) ActorCheckRopeAction(pole);
    });
}

void RocketPulleyActivity::OnInteractableActorTapped(IActor* actor) {
    Guard([&] {
        const bool isWheel = IsNamed(actor, _wheelActor.get());
        const bool isRope = IsNamed(actor, _ropeActor.get());
        // Once the wheel or the rope has reached its place, a tap on it means attaching it. The
        // return also covers the attached case, so the leader isn't sent walking towards a prop
        // that is already in use.
        if (isWheel && _reachedWheelDestination) {
            if (!_isWheelAttached) OnRocketDown_ManualWheelPerformAction();
            return;
        }
        if (isRope && _reachedRopeDestination) {
            if (!_isRopeAttached) RocketInteraction_ManualRopePerformAction();
            return;
        }
        CharacterComponent* leader = Leader();
        if (!leader || !leader->Actor() || !actor) return;
        auto* capturer = leader->Actor()->GetPerformer<ICapturer>();
        // A leader with full hands can't fetch the tapped prop, so the tap counts as a wish to
        // attach it. Tapping anything else in this case does nothing.
        if (capturer && capturer->IsFull()) {
            if (isWheel && !_isWheelAttached) OnRocketDown_ManualWheelPerformAction();
            if (isRope && !_isRopeAttached) RocketInteraction_ManualRopePerformAction();
            return;
        }
        // Running actions of both the prop and the leader are ended before the new walk, so an
        // older order doesn't compete with it.
        actor->CancelAllActions();
        leader->Actor()->CancelAllActions();
        if (leader->Movement()) leader->Movement()->GoToPosition(actor->Transform()->position(), 1);
    });
}

void RocketPulleyActivity::OnSlotActorTapped(IActor* actor) {
    CharacterComponent* leader = Leader();
    // This only sends the leader walking. The slot is counted later, when it reports a capture and
    // RopeInteraction_SlotReached runs.
    if (leader && leader->Movement() && actor)
        leader->Movement()->GoToPosition(actor->Transform()->position(), 1);
}

void RocketPulleyActivity::Character_OnCaptureEvent(IActor* actor) {
    Guard([&] {
        CharacterMovement* movement = RequireMovement(actor);
        auto* capturer = actor->GetPerformer<ICapturer>();
        if (!capturer)
            throw std::runtime_error("Unable to get ICapturer component from actor: " +
                                     actor->Name());
        // A hero who catches something normally stops where he is. The wheel in OnRocketDown and
        // the rope in OnRopeInteraction are exceptions: for the rope,
        // RopeInteraction_ReachOnActionEvent sends the holder on to slot 1, and the cancel below
        // would end that walk.
        const State state = _fsm->CurrentStateName();
        const bool carriesWheel = _wheelActor && capturer->IsCapturing(_wheelActor->Name());
        const bool carriesRope = _ropeActor && capturer->IsCapturing(_ropeActor->Name());
        if ((carriesWheel && state == State::OnRocketDown) ||
            (carriesRope && state == State::OnRopeInteraction))
            return;
        // The walk lives in two places, the go-to action and the movement's destination, and both
        // are cancelled.
        InteractionFrameworkSilentExtensions::CancelActionSilent(
            actor, std::string(Levels::Characters::Consts::ActionGoTo));
        movement->CancelDestination();
    });
}

// Returns true when the tap is used up and false when it has no meaning for the rope. What a tap
// does depends on two flags: whether the rope is tied, and whether its holder has reached slot 1.
bool RocketPulleyActivity::ActorCheckRopeAction(IActor* actor) {
    if (!actor) return false;
    IActor* rope = _ropeActor.get();
    const bool isPoleOrWheel =
        IsNamed(actor, _poleActor.get()) || IsNamed(actor, _wheelActor.get());
    if (_isRopeAttached) {
        // With one or two slots filled, a tap gives a tug that doesn't lift the rocket further.
        // With three the final rise is already due, so the tap is left unhandled.
        if (!_reachedRopeDestination || _slotsFilledCount > 2) return false;
        if (isPoleOrWheel || IsBeingCaptured(actor)) RopeInteraction_TryPull();
        return true;
    }
    // The tapped actor carries the rope himself. Before slot 1 is reached he is sent there;
    // afterwards the tap is swallowed, because tying needs a tap on the pole, the wheel, the
    // rocket or the rope.
    auto* capturer = actor->GetPerformer<ICapturer>();
    if (capturer && rope && capturer->IsCapturing(rope->Name())) {
        if (!_reachedRopeDestination) RopeInteraction_GoToPolePosition();
        return true;
    }
    if (isPoleOrWheel || IsNamed(actor, _rocketActor.get())) {
        // Tapping the pole, wheel or rocket is useful only while somebody holds the rope. The same
        // tap then means "go to the slot" first and "tie the rope" once the slot is reached.
        if (!IsBeingCaptured(rope)) return false;
        if (_reachedRopeDestination)
            RocketInteraction_ManualRopePerformAction();
        else
            RopeInteraction_GoToPolePosition();
        return true;
    }
    return false;
}

void RocketPulleyActivity::RocketInteraction_ManualRopePerformAction() {
    IActor* rope = _ropeActor.get();
    for (CharacterComponent* hero : Heroes()) {
        // Heroes without the rope are passed over, so with no holder the call does nothing. It
        // only starts the action: the rope counts as attached later, when the rocket's event
        // brings RopeInteraction_PullSetup to case 0.
        if (!IsCapturing(hero->Actor(), rope)) continue;
        MakeOtherVorboLookAt(rope->Transform(), nullptr, false);
        hero->Actor()->PerformAction(ActionId(_pulleyRocketConfig->OnTapAction),
                                     std::make_shared<ActionInfo>());
    }
}

// --- OnRopeEnter: Quib brings the rope
// ----------------------------------------------------------------

void RocketPulleyActivity::OnRopeEnter_Start() {
    GDebug::LogInfo("OnRopeEnter_Start");
    OnRopeEnter_ActorBringRope();
    SetRopeDraggableState(true);
}

void RocketPulleyActivity::OnRopeEnter_ActorBringRope() {
    IActor* quib = _quibActor.get();
    // WaveAndDrop locks Quib's capture action after he lets go of the rope, so it has to be
    // unlocked before he can carry it in again.
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(
        quib, ActionId(_pulleyRocketConfig->CaptureAction), false);
    CharacterMovement* movement = RequireMovement(quib);
    // Must come before the pointer is replaced, because the old handlers are removed through the
    // stored movement.
    UnsubscribeQuibMovement();
    _ropeActorCharacterMovement = movement;
    // False marks the walk to the drop point, true the walk home. OnRopeEnter_QuibStopped uses it
    // to tell the two stops apart, as both walks share the same handlers.
    _quibReachStartDestination = false;
    movement->AddOnMovementChangedEvent(
        MovementChanged(this, &RocketPulleyActivity::OnRopeEnter_OnMovementChanged));
    movement->AddOnDestinationReachedEvent(
        DestinationReached(this, &RocketPulleyActivity::OnRopeEnter_OnDestinationReached));
    IActorAnchors* anchors = RequireAnchors(quib);
    ActorGoToPosition(quib, anchors->GetNamedAnchorTransform(_ropeDropAnchorName)->position(), 1);
}

void RocketPulleyActivity::UnsubscribeQuibMovement() {
    // The pointer is kept after the removal, because OnRopeEnter_QuibStopped still needs it to
    // turn Quib.
    if (CharacterMovement* movement = _ropeActorCharacterMovement.get()) {
        movement->RemoveOnMovementChangedEvent(
            MovementChanged(this, &RocketPulleyActivity::OnRopeEnter_OnMovementChanged));
        movement->RemoveOnDestinationReachedEvent(
            DestinationReached(this, &RocketPulleyActivity::OnRopeEnter_OnDestinationReached));
    }
}

void RocketPulleyActivity::OnRopeEnter_OnMovementChanged(bool moving) {
    if (!moving) OnRopeEnter_QuibStopped();
}

void RocketPulleyActivity::OnRopeEnter_OnDestinationReached() {
    OnRopeEnter_QuibStopped();
}

void RocketPulleyActivity::OnRopeEnter_QuibStopped() {
    // A halt and an arrival can both be reported for the same walk. Dropping both handlers first
    // lets just one of them through; otherwise WaveAndDrop could start twice.
    UnsubscribeQuibMovement();
    CharacterMovement* movement = _ropeActorCharacterMovement.get();
    // Home again: Quib turns to the wheel and nothing more follows.
    if (_quibReachStartDestination) {
        if (movement && _wheelActor)
            movement->RotateTowardPosition(_wheelActor->Transform()->position());
        return;
    }
    if (movement && _zinni) movement->RotateTowardPosition(_zinni->transform()->position());
    StartCoroutine(WaveAndDrop());
}

// Plays the handover and then opens the pulling part: greeting and put-down under a touch lock,
// release of the rope, rope to its anchor, state change. The waits fix this order, so a step moved
// across one of them changes what the child can touch meanwhile.
engine::Routine RocketPulleyActivity::WaveAndDrop() {
    co_await engine::NextFrame{};
    LockTouch();
    VorbosGreetQuib();
    IActor* quib = _quibActor.get();
    if (_pulleyRocketConfig->AdultYahooSoundConfig && quib)
        _pulleyRocketConfig->AdultYahooSoundConfig->PlaySoundAtTransformAndForget(
            quib->Transform());
    PlayActorAnimation(quib, _pulleyRocketConfig->QuibPutDownAnimationConfig.get(), 0, {});
    co_await engine::WaitForSeconds{kDropSeconds};
    UnlockTouch();
    // Quib is looked up again since he may have gone during the wait.
    if ((quib = _quibActor.get())) {
        const std::string capture = ActionId(_pulleyRocketConfig->CaptureAction);
        // The lock precedes the cancel, so there is no gap in which Quib could take the rope
        // straight back.
        InteractionFrameworkSilentExtensions::SetActionLockedSilent(quib, capture, true);
        if (quib->HasPerformerForAction(capture) && !quib->IsCancellingAction(capture))
            quib->CancelAction(capture);
    }
    // The rope is placed one frame after the cancel, not in the same frame as Quib's release.
    co_await engine::NextFrame{};
    Guard([this] {
        if (IActorAnchors* anchors = FindAnchors(_ropeActor.get()))
            anchors->PositionActorInNamedAnchor(_ropeDropLocationAnchorName);
        StopAllSignals();
        StartRopeSignal();
        if (IActor* rope = _ropeActor.get()) {
            IActor::ActionEventDelegate handler(
                this, &RocketPulleyActivity::RopeInteraction_ReachOnActionEvent);
            // Removing before adding leaves one handler even if an earlier cycle left its own
            // behind. It is in place before the state changes, so an early grab of the rope is
            // heard.
            rope->RemoveOnActionEvent(handler);
            rope->AddOnActionEvent(handler);
        }
        // Quib's way home runs alongside the next state, and the child can take the rope without
        // waiting for him.
        StartCoroutine(WaitAndGo());
        GDebug::LogInfo("OnRopeEnter_End");
        _fsm->GoToState(State::OnRopeInteraction);
    });
}

engine::Routine RocketPulleyActivity::WaitAndGo() {
    co_await engine::WaitForSeconds{kQuibReturnDelay};
    Guard([this] {
        IActor* quib = _quibActor.get();
        IActorAnchors* anchors = RequireAnchors(quib);
        CharacterMovement* movement = RequireMovement(quib);
        // Set before the walk starts, so that a stop on the way home isn't taken for a second
        // delivery, which would run WaveAndDrop again.
        _quibReachStartDestination = true;
        UnsubscribeQuibMovement();
        _ropeActorCharacterMovement = movement;
        movement->AddOnMovementChangedEvent(
            MovementChanged(this, &RocketPulleyActivity::OnRopeEnter_OnMovementChanged));
        movement->AddOnDestinationReachedEvent(
            DestinationReached(this, &RocketPulleyActivity::OnRopeEnter_OnDestinationReached));
        ActorGoToPosition(quib, anchors->GetNamedAnchorTransform(_ropeStartAnchorName)->position(),
                          1);
    });
}

void RocketPulleyActivity::OnRopeEnter_Deactivate() {
    StopAllSignals();
    if (_quibActor) _quibActor->CancelAllActions();
    // The handlers go before Quib is sent home below, so his arrival there starts neither a drop
    // nor a turn.
    UnsubscribeQuibMovement();
    DeactivateRope();
    // The flag tells whether slot 1 still carries a handler from RopeInteraction_GoToPolePosition.
    if (_ropeDestinationEventSubscribed) {
        _ropeDestinationEventSubscribed = false;
        UnsubscribeSlotReached(_pullSlot1Actor.get());
    }
    IActor* quib = _quibActor.get();
    IActorAnchors* anchors = RequireAnchors(quib);
    ActorGoToPosition(quib, anchors->GetNamedAnchorTransform(_ropeStartAnchorName)->position(), 1);
}

void RocketPulleyActivity::OnRope_Reactivate() {
    OnRocketDown_Start();
    SetRopeDraggableState(true);
}

// --- OnRopeInteraction: the pulling
// ---------------------------------------------------------------------

void RocketPulleyActivity::RopeInteraction_Start() {
    GDebug::LogInfo("RopeInteraction_Start");
    // Until slot 1 reports its capture, a tap on the pole sends the rope's holder to the slot
    // instead of tying the rope.
    _reachedRopeDestination = false;
}

void RocketPulleyActivity::RopeInteraction_ReachOnActionEvent(const IActor::ActionEvent& event) {
    if (event.ActionId != ActionId(_pulleyRocketConfig->OnCaptureAction) ||
        event.Status != ActionStatus::Started)
        return;
    Guard([this] {
        // Each new grab of the rope clears the flag, so the walk below subscribes to slot 1
        // afresh. SubscribeSlotReached removes its handler first, so this doesn't add a second
        // one.
        _ropeDestinationEventSubscribed = false;
        RopeInteraction_GoToPolePosition();
    });
}

void RocketPulleyActivity::SubscribeSlotReached(IActor* slot) {
    if (!slot) return;
    IActor::ActorDelegate handler(this, &RocketPulleyActivity::RopeInteraction_SlotReached);
    // Two handlers on one slot would run the reached step twice for a single capture and could
    // count one hero as two.
    slot->RemoveOnActorCaptureStarted(handler);
    slot->AddOnActorCaptureStarted(handler);
}

void RocketPulleyActivity::UnsubscribeSlotReached(IActor* slot) {
    if (slot)
        slot->RemoveOnActorCaptureStarted(
            IActor::ActorDelegate(this, &RocketPulleyActivity::RopeInteraction_SlotReached));
}

// Sends whoever holds the rope to pull slot 1. It is reached both from a grab of the rope and from
// taps, so it has to stand being called again while the hero is on his way.
void RocketPulleyActivity::RopeInteraction_GoToPolePosition() {
    StartSlotSignal();
    CharacterComponent* holder = FirstHeroCapturing(_ropeActor.get());
    if (!holder) return;
    IActor* slot = _pullSlot1Actor.get();
    auto* slotCapturer = slot ? slot->GetPerformer<ICapturer>() : nullptr;
    // The holder already stands in the slot: his go-to action is locked to keep him there, and no
    // new walk is started.
    if (slotCapturer && slotCapturer->IsCapturing(holder->Name())) {
        InteractionFrameworkSilentExtensions::SetActionLockedSilent(
            holder->Actor(), ActionId(_pulleyRocketConfig->GotoAction), true);
    } else {
        // Slot 1 is reserved for the hero with the rope before it is opened below.
        // RopeInteraction_PullSetup and RopeInteraction_Deactivate lift the reservation.
        if (auto* capturable = holder->Actor()->GetPerformer<ICapturable>();
            capturable && slotCapturer)
            slotCapturer->ConstrainTo(capturable);
        MakeOtherVorboLookAt(holder->transform(), holder, false);
        if (slot) ActorGoToPosition(holder->Actor(), slot->Transform()->position(), 1);
        PullSlotSetState(slot, true);
        // A second tap during the walk repeats the order to go but doesn't subscribe again.
        if (!_ropeDestinationEventSubscribed) {
            _ropeDestinationEventSubscribed = true;
            SubscribeSlotReached(slot);
        }
    }
    MakeOtherVorboLookAt(holder->transform(), holder, false);
}

// One handler serves all three slots and ignores which actor was reported. The count of filled
// slots tells which slot it was, which works because a slot gets its handler only when its turn
// comes.
void RocketPulleyActivity::RopeInteraction_SlotReached(IActor*) {
    Guard([this] {
        CharacterComponent* speaker =
            _characterParty ? _characterParty->GetRandomCharacter(false) : nullptr;
        if (speaker && speaker->Audio() && speaker->Audio()->SurpriseAmazed())
            speaker->Audio()->SurpriseAmazed()->PlayVorboVO(_characterParty.get());
        // The count is still the one from before this capture, since RopeInteraction_AddActor
        // raises it later: 0 means slot 1 was reached, 1 means slot 2, 2 means slot 3.
        switch (_slotsFilledCount) {
            case 0: {
                UnsubscribeSlotReached(_pullSlot1Actor.get());
                // Reaching slot 1 doesn't pull yet. The count stays 0 until the rope is tied and
                // the rocket reports its capture, which leads to RopeInteraction_RocketPullEvent.
                _reachedRopeDestination = true;
                _ropeDestinationEventSubscribed = false;
                SetRopeDraggableState(false);
                StartPoleSignal();
                SetAffordance(_poleActor.get(), _pulleyRocketConfig->LassoRocketAffordance.get(),
                              true);
                if (IActor* rocket = _rocketActor.get()) {
                    IActor::ActionEventDelegate handler(
                        this, &RocketPulleyActivity::RopeInteraction_RocketPullEvent);
                    rocket->RemoveOnActionEvent(handler);
                    rocket->AddOnActionEvent(handler);
                }
                break;
            }
            // The rope is tied by now, so the second and the third hero start a pull as soon as
            // they arrive.
            case 1:
                UnsubscribeSlotReached(_pullSlot2Actor.get());
                RopeInteraction_PullSetup();
                break;
            case 2:
                UnsubscribeSlotReached(_pullSlot3Actor.get());
                RopeInteraction_PullSetup();
                break;
            default:
                break;
        }
    });
}

void RocketPulleyActivity::RopeInteraction_RocketPullEvent(const IActor::ActionEvent& event) {
    if (event.ActionId != ActionId(_pulleyRocketConfig->OnCaptureAction) ||
        event.Status != ActionStatus::Started)
        return;
    Guard([this] {
        // Works once per tying. If the handler stayed, a further capture event from the rocket
        // would enter RopeInteraction_PullSetup with a higher count and fill a slot without a
        // hero.
        if (IActor* rocket = _rocketActor.get())
            rocket->RemoveOnActionEvent(IActor::ActionEventDelegate(
                this, &RocketPulleyActivity::RopeInteraction_RocketPullEvent));
        RopeInteraction_PullSetup();
    });
}

// Closes the slot just filled and starts the next rise. The count is read before
// RopeInteraction_AddActor raises it, so case 0 belongs to slot 1 and takes the count to 1, and
// case 2 belongs to slot 3 and takes it to 3.
void RocketPulleyActivity::RopeInteraction_PullSetup() {
    GDebug::LogInfo(
        fmt::format("{0} slotFilledcount == {1}", "RopeInteraction_PullSetup", _slotsFilledCount));
    const auto& config = *_pulleyRocketConfig;
    switch (_slotsFilledCount) {
        case 0: {
            IActor* slot = _pullSlot1Actor.get();
            if (auto* capturer = slot ? slot->GetPerformer<ICapturer>() : nullptr)
                capturer->Unconstrain();
            // The rope is tied, so a later capture event from it must not send a hero to slot 1
            // again.
            if (IActor* rope = _ropeActor.get())
                rope->RemoveOnActionEvent(IActor::ActionEventDelegate(
                    this, &RocketPulleyActivity::RopeInteraction_ReachOnActionEvent));
            PullSlotSetState(slot, false);
            SetAffordance(_poleActor.get(), config.LassoRocketAffordance.get(), false);
            auto* slotCapturer = slot ? slot->GetPerformer<ICapturer>() : nullptr;
            // The hero in slot 1 has all his actions locked, which keeps him at the rope while the
            // others are fetched.
            for (CharacterComponent* hero : Heroes())
                if (slotCapturer && slotCapturer->IsCapturing(hero->Name())) {
                    hero->Actor()->SetAllActionsLocked(true);
                    break;
                }
            if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(true);
            _isRopeAttached = true;
            // Signals stop before the pull. WaitAndPlay starts the slot signals again once the
            // rise is over.
            StopAllSignals();
            ActorsMoveToWaitSpot();
            RopeInteraction_AddActor();
            SetNewPartyLeader();
            break;
        }
        case 1:
            MakeOtherVorboLookAt(_rocketActor ? _rocketActor->Transform() : nullptr, nullptr,
                                 false);
            PullSlotSetState(_pullSlot2Actor.get(), false);
            SetAffordance(_pullSlot2Actor.get(), config.GoToTargetOnVirtualOverlapAffordance.get(),
                          false);
            StopAllSignals();
            RopeInteraction_AddActor();
            SetNewPartyLeader();
            break;
        case 2:
            PullSlotSetState(_pullSlot3Actor.get(), false);
            SetAffordance(_pullSlot3Actor.get(), config.GoToTargetOnVirtualOverlapAffordance.get(),
                          false);
            StopAllSignals();
            // No new leader is chosen here, unlike in the two cases above: the last slot is filled
            // and nobody is left to bring.
            RopeInteraction_AddActor();
            break;
        default:
            break;
    }
}

void RocketPulleyActivity::RopeInteraction_AddActor() {
    // The old value is kept for the tests below, while the coroutine already sees the raised one.
    // Filling slot 2 gives was 1 and a count of 2.
    const int was = _slotsFilledCount++;
    if (was == 1)
        SetAffordance(_pullSlot2Actor.get(),
                      _pulleyRocketConfig->GoToTargetOnVirtualOverlapAffordance.get(), false);
    if (was >= 0 && was <= 2) StartCoroutine(WaitAndPlay());
}

// Plays the rise that belongs to the current count. Counts 1 and 2 lift the rocket a step and then
// open the next slot; 3 plays the final rise and leaves for the celebration.
engine::Routine RocketPulleyActivity::WaitAndPlay() {
    co_await engine::WaitForSeconds{kBeforePull};
    const auto& config = *_pulleyRocketConfig;
    if (_slotsFilledCount < 3) {
        RopeInteraction_PullRocket();
        PlayActorAnimation(_rocketActor.get(),
                           _slotsFilledCount == 1 ? config.RocketRiseAnimationConfig_01.get()
                                                  : config.RocketRiseAnimationConfig_02.get(),
                           0, {});
        co_await engine::WaitForSeconds{kRiseStepSeconds};
        // The activity can be switched off during the three seconds, and then no further slot may
        // open.
        if (!_isActive) co_return;
        StartVorboSlotSignal();
        StartSlotSignal();
        RopeInteraction_RocketAnimationEnd();
        co_return;
    }
    if (_slotsFilledCount != 3) co_return;
    CharactersPlayAnimation(config.ActorPullCompleteAnimationConfig.get());
    PlayActorAnimation(_rocketActor.get(), config.RocketRiseAnimationConfig_03.get(), 0, {});
    co_await engine::WaitForSeconds{kFinalRiseSeconds};
    // Held across the state change: RocketRise_Celebration does the matching unlock at its end.
    LockInteraction();
    GDebug::LogInfo("RopeInteraction_End");
    Guard([this] { _fsm->GoToState(State::OnRocketRise); });
}

// The heroes' share of a pull, common to a real rise and a mere tug. The rocket's own animation is
// chosen by the caller.
void RocketPulleyActivity::RopeInteraction_PullRocket() {
    MakeOtherVorboLookAt(_rocketActor ? _rocketActor->Transform() : nullptr, nullptr, false);
    StartCoroutine(TryPull());
}

engine::Routine RocketPulleyActivity::TryPull() {
    // The lock lasts for the pull itself, so quick taps don't pile up tugs on top of each other.
    LockInteraction();
    CharactersPlayAnimation(_pulleyRocketConfig->ActorPullAnimationConfig.get());
    co_await engine::WaitForSeconds{kPullSeconds};
    UnlockInteraction();
}

void RocketPulleyActivity::RopeInteraction_TryPull() {
    RopeInteraction_PullRocket();
    // An attempt animation plays and the count stays as it is, so however often the child taps,
    // progress needs another hero.
    PlayActorAnimation(_rocketActor.get(),
                       _slotsFilledCount == 1
                           ? _pulleyRocketConfig->RocketRiseAttemptAnimationConfig_01.get()
                           : _pulleyRocketConfig->RocketRiseAttemptAnimationConfig_02.get(),
                       0, {});
}

// Opens the slot for the next hero: slot 2 at count 1, slot 3 at count 2. At 3 there is nothing
// left to open, and that count doesn't come here from WaitAndPlay.
void RocketPulleyActivity::RopeInteraction_RocketAnimationEnd() {
    const auto& config = *_pulleyRocketConfig;
    if (_slotsFilledCount == 1) {
        PullSlotSetState(_pullSlot2Actor.get(), true);
        SetAffordance(_pullSlot2Actor.get(), config.GoToTargetOnVirtualOverlapAffordance.get(),
                      true);
        // The rocket's two affordances are switched on with slot 2 and stay on for slot 3;
        // RocketRise_ResetStates turns them off.
        SetAffordance(_rocketActor.get(), config.RocketVirtualOverlapAffordance.get(), true);
        SetAffordance(_rocketActor.get(), config.PulleyRocketTapAffordance.get(), true);
        // Listening starts together with the opening of the slot, which keeps the count and the
        // reporting slot in step.
        SubscribeSlotReached(_pullSlot2Actor.get());
    } else if (_slotsFilledCount == 2) {
        PullSlotSetState(_pullSlot3Actor.get(), true);
        SetAffordance(_pullSlot3Actor.get(), config.GoToTargetOnVirtualOverlapAffordance.get(),
                      true);
        SubscribeSlotReached(_pullSlot3Actor.get());
    }
}

// Takes the pulling back to its beginning from any point: the rocket's animator gets its fallen
// trigger, slots close, handlers go and the counters return to zero.
void RocketPulleyActivity::RopeInteraction_Deactivate() {
    StopAllSignals();
    engine::Animator* animator = nullptr;
    if (_rocketActor && _rocketActor->TryGetComponentInChildren(animator))
        animator->SetTrigger("fallen");
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        PullSlotSetState(slot, false);
    if (IActor* slot = _pullSlot1Actor.get())
        if (auto* capturer = slot->GetPerformer<ICapturer>()) capturer->Unconstrain();
    // The slot affordances are switched on only after the rope is tied, so this test has to run
    // before the flag is cleared below.
    if (_isRopeAttached)
        for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
            SetAffordance(slot, _pulleyRocketConfig->GoToTargetOnVirtualOverlapAffordance.get(),
                          false);
    _ropeDestinationEventSubscribed = false;
    if (IActor* rope = _ropeActor.get())
        rope->RemoveOnActionEvent(IActor::ActionEventDelegate(
            this, &RocketPulleyActivity::RopeInteraction_ReachOnActionEvent));
    // All three slots are cleared whatever the flag said, because it covers slot 1 alone.
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        UnsubscribeSlotReached(slot);
    // A rocket that was about to be caught must not start a pull in a later state.
    if (IActor* rocket = _rocketActor.get())
        rocket->RemoveOnActionEvent(IActor::ActionEventDelegate(
            this, &RocketPulleyActivity::RopeInteraction_RocketPullEvent));
    // Zero makes the next capture count as slot 1 again.
    _slotsFilledCount = 0;
    _isRopeAttached = false;
    _reachedRopeDestination = false;
}

}  // namespace Tamblin::Activities::Rocket
