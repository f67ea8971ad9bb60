/*
 * Runs a colour mixing machine as a cycle of states: take a first colour, wait for a second or a
 * timeout, mix, let the colour out and celebrate. Taps on buttons and on heroes both end in the
 * handler held by _onColorClicked, and _isMachineBusy lets one through at a time. Walks and looks
 * run beside the states as coroutines, under a cancellation source renewed with each colour.
 * Hints, hero taps and the level lock are put in place only while the area is active, but the
 * state is kept when the party leaves.
 */
#include "activities/slime/slime_colour/slime_color_activity.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "activities/slime/slime_colour/color_button_action_performer.h"
#include "activities/slime/slime_colour/slime_color_mixer_component.h"
#include "core/extensions/core_extensions.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_effects.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

using Core::Util::GDebug::GDebug;
using Game::Interaction::Actors::Actor;
using Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate;
using Levels::Activities::CelebrationKind;
using State = SlimeColorState;

namespace {
constexpr float kButtonAnimationTime = 0.15f;
// Seconds from the first press to WaitingForOtherColor; the buttons stay disabled in between.
constexpr float kSecondColorDelay = 0.5f;
constexpr float kPusherStepAwayDelay = 0.8f;
constexpr float kLookOnSeconds = 1;
constexpr float kPusherLookAngle = 45;
constexpr float kCameraLookAngle = 15;
constexpr float kSurpriseDelay = 0.5f;
constexpr float kHintLookSeconds = 1.6f;
const engine::Vector3 kHintPunch{0.3f, 0.3f, 0.3f};
constexpr float kHintPunchSeconds = 0.2f;
constexpr float kHintStagger = 0.1f;
constexpr const char* kPibbo = "actor_character_pibbo";
constexpr const char* kZinni = "actor_character_zinni";
constexpr const char* kBunjo = "actor_character_bunjo";

// Gives the colour's value beside its name, because recipes match by value and not by asset.
std::string Describe(const SlimeColor* color) {
    if (!color) return "none";
    return fmt::format("{} {}", color->name(), color->color.ToString());
}

// Tests all it needs, so callers can pass a camera transform that may be null.
void LookAt(SlimeColorActivity::CharacterComponent* hero, engine::Transform* target, float angle) {
    if (hero && hero->Animation() && target)
        hero->Animation()->SetTemporaryLookingWithRotationIfNecessary(target, angle);
}
}  // namespace

// --- set-up
// ---------------------------------------------------------------------------------------

void SlimeColorActivity::SetParts(const Parts& parts) {
    // Has to run before Start, which reads the buttons and spots once to build the shuffle, the
    // positions and the tap handlers.
    _colorMixer = parts.colorMixer;
    _colorButtons.assign(parts.colorButtons.begin(), parts.colorButtons.end());
    _outOfTheWayTransforms.assign(parts.outOfTheWayTransforms.begin(),
                                  parts.outOfTheWayTransforms.end());
    frontOfTheMachineBoundingBox = parts.frontOfTheMachineBoundingBox;
    _bunjoPosition = parts.bunjoPosition;
}

void SlimeColorActivity::Start() {
    ReinitalizeRandomColors();
    _outOfTheWayPositions.clear();
    for (auto& spot : _outOfTheWayTransforms)
        if (spot) _outOfTheWayPositions.push_back(spot.get());
    _isFirstRound = true;
    _firstActivation = true;
    Config* config = nullptr;
    // Without a configuration no state machine is made; Update, Activate and Deactivate then stop
    // at their _fsm test.
    if (!TryGetConfig(config)) {
        GDebug::LogError("Invalid config", this);
        return;
    }
    _slimeColorConfig = config;
    // Without the machine's buttons or a spot to step aside to, those steps are skipped.
    const std::string prefix = "[SlimeColorActivity] " + sceneObject()->name() + ": ";
    if (_colorRandomSequence.empty())
        GDebug::LogWarning(prefix + "_colorButtons holds no button", this);
    if (_outOfTheWayPositions.empty())
        GDebug::LogWarning(prefix + "_outOfTheWayTransforms holds no spot", this);
    _selectedColor = {};
    std::vector<SlimeColor*> mixable;
    for (auto& color : config->Colors())
        if (color && color->isMixable) mixable.push_back(color.get());
    // Colours and buttons pair up by slot. With four mixable colours and three buttons the fourth
    // colour is left out; an empty slot uses up its colour, and a surplus button gets neither
    // colour nor handler.
    for (std::size_t i = 0; i < mixable.size() && i < _colorButtons.size(); ++i) {
        auto* button = _colorButtons[i].get();
        if (!button) continue;
        button->SetColor(mixable[i]);
        // The handler captures a bare this, so OnDestroy has to clear it.
        button->OnButtonClickedRequested = [this](ColorButtonActionPerformer* b) {
            OnColorButtonTap(b);
        };
        // Disabled until ReadyToMix_Start enables the buttons together with a handler.
        button->SetButtonEnabledState(false, 0);
    }
    // One registration serves the whole life of the activity; the states pause and resume it
    // through SetButtonSignaling.
    if (_signaling)
        _signaling->RegisterForCustomSignaling(
            this, OnSignalingDelegate(this, &SlimeColorActivity::SignalButtons), ButtonHintPeriod,
            false, 0);
    if (_revavEzadiProvider)
        _revavEzadiProvider->SetSharedMaterialColor(_revavEzadiProvider->SlimeColor());

    _fsm = std::make_unique<Fsm>();
    // Wraps a member function into the plain callable that the state machine takes.
    auto bind = [this](void (SlimeColorActivity::*m)()) { return [this, m] { (this->*m)(); }; };
    using A = SlimeColorActivity;
    _fsm->AddState(State::Initialization, bind(&A::Initialization_Start));
    // The empty braces stand for no update and no end step; the last argument is what
    // CallOnReactivate runs.
    _fsm->AddState(State::ReadyToMix, bind(&A::ReadyToMix_Start), {}, {},
                   bind(&A::ReadyToMix_OnReactivate));
    _fsm->AddState(State::WaitingForOtherColor, bind(&A::WaitingForOtherColor_Start),
                   bind(&A::WaitingForOtherColor_Update), bind(&A::WaitingForOtherColor_End),
                   bind(&A::WaitingForOtherColor_OnReactivate));
    _fsm->AddState(State::Mixing, bind(&A::Mixing_Start));
    _fsm->AddState(State::ColorExit, bind(&A::ColorExit_Start));
    // The level may have activated the area before this start.
    if (_isActive) Activate();
}

// Reports Initialization as long as Start has not built the machine.
SlimeColorState SlimeColorActivity::CurrentState() const {
    return _fsm ? _fsm->CurrentStateName() : State::Initialization;
}

void SlimeColorActivity::Update() {
    if (_fsm) _fsm->Update();
}

void SlimeColorActivity::OnDestroy() {
    CancelLookingToken();
    for (auto& button : _colorButtons)
        if (button) button->OnButtonClickedRequested = nullptr;
    if (_colorMixer) {
        // These callbacks capture this as well and must not outlive it.
        _colorMixer->OnMixingFinished = nullptr;
        _colorMixer->OnExitDone = nullptr;
    }
    ActivityBase::OnDestroy();
    if (_fsm) _fsm->Dispose();
}

void SlimeColorActivity::Activate() {
    const bool wasActive = _isActive;
    ActivityBase::Activate();
    // An activation that comes before Start finds no machine. Start then calls again with
    // wasActive already true, so a repeated activation may be refused only once the first has been
    // carried out.
    if (!_fsm || (wasActive && !_firstActivation)) return;
    if (_firstActivation) {
        _firstActivation = false;
        _fsm->GoToState(State::Initialization);
    } else {
        // A return to the area picks up the state it was left in instead of starting a new round.
        _fsm->CallOnReactivate();
    }
}

// Withdraws what belongs to the visited area: looks, hints, hero taps and the level lock. The
// current state stays, and the mixer's callbacks stay set, so a mix under way can still advance
// the machine while the party is elsewhere.
void SlimeColorActivity::Deactivate() {
    ActivityBase::Deactivate();
    if (!_fsm) return;
    CancelLookingToken();
    SetButtonSignaling(false);
    _fsm->CallOnDeactivate();
    UnregisterVorboOnTapBehavior();
    // Leaving during ColorExit would otherwise keep the level locked until the celebration is
    // over.
    ReleaseInteractionLock();
}

void SlimeColorActivity::NotifyNPCInteractionRequest(Levels::Activities::INPCWayPointManager* npc) {
    if (!npc || !npc->IsVisible() || !_characterParty) return;
    for (auto* hero : _characterParty->Characters()) {
        // A busy hero is passed over, so the wave does not cut into a running action.
        if (!hero || (hero->Actor() && hero->Actor()->IsPerformingAnyAction())) continue;
        if (hero->Animation()) hero->Animation()->WaveAt(npc->AgentTransform());
    }
}

// --- helpers
// --------------------------------------------------------------------------------------

SlimeColorActivity::CharacterComponent* SlimeColorActivity::Leader() const {
    return _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
}

engine::Transform* SlimeColorActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// With no source the token is None, which is never cancelled; a look started under it would not be
// stopped by CancelLookingToken.
engine::CancellationToken SlimeColorActivity::LookingToken() const {
    return _lookingCancellationSource ? _lookingCancellationSource->Token()
                                      : engine::CancellationToken::None();
}

// Cancelling comes before disposing, so that waits on the token end first. Without a source it
// does nothing, so it can be called repeatedly.
void SlimeColorActivity::CancelLookingToken() {
    if (!_lookingCancellationSource) return;
    _lookingCancellationSource->Cancel();
    _lookingCancellationSource->Dispose();
    _lookingCancellationSource.reset();
}

// Tokens handed out earlier stay cancelled; only those fetched after this call belong to the new
// scope.
void SlimeColorActivity::ResetLookingCancellationToken() {
    CancelLookingToken();
    _lookingCancellationSource.emplace();
}

// Hints and hero taps belong to the area the party stands in: while inactive neither is put in
// place, the next activation does it.
void SlimeColorActivity::SetButtonSignaling(bool state) {
    // Pausing does not test _isActive, because Deactivate asks for it after its base step.
    if (!_signaling) return;
    if (state && _isActive)
        _signaling->ResumeSignaling(this, false, false);
    else if (!state)
        _signaling->PauseSignaling(this);
}

// Changes the handler and the buttons' state in one step, so that a tap does not reach the handler
// of an earlier state.
void SlimeColorActivity::SetButtonEnabledState(bool state, ColorHandler callback) {
    _onColorClicked = callback;
    for (auto& button : _colorButtons)
        if (button) button->SetButtonEnabledState(state, kButtonAnimationTime);
}

void SlimeColorActivity::OnColorButtonTap(ColorButtonActionPerformer* button) {
    if (_isMachineBusy) return;
    // Raised before the handler runs, so further taps are dropped while the hero walks to the
    // button. ReadyToMix_Start, its reactivation and GoToSecondColorState lower it again.
    _isMachineBusy = true;
    if (_onColorClicked) (this->*_onColorClicked)(button);
}

// Empty slots are left out, so the sequence can be shorter than _colorButtons.
void SlimeColorActivity::ReinitalizeRandomColors() {
    _colorRandomSequence.clear();
    for (auto& button : _colorButtons)
        if (button) _colorRandomSequence.push_back(button.get());
    ::CoreExtensions::Shuffle(_colorRandomSequence);
    _currentRandomColorIndex = 0;
}

void SlimeColorActivity::ReleaseInteractionLock() {
    // Gives back only a lock taken by this activity, and only once. The IsLocked test covers a
    // level that has been unlocked elsewhere in the meantime.
    if (!_holdsInteractionLock) return;
    _holdsInteractionLock = false;
    if (_levelInteraction && _levelInteraction->IsLocked()) _levelInteraction->Unlock();
}

// --- states
// ---------------------------------------------------------------------------------------

void SlimeColorActivity::Initialization_Start() {
    _fsm->GoToState(State::ReadyToMix);
}

void SlimeColorActivity::ReadyToMix_Start() {
    _selectedColor = {};
    if (_colorMixer) {
        _colorMixer->ResetColor(_revavEzadiProvider ? _revavEzadiProvider->SlimeColor()
                                                    : engine::Color());
        _colorMixer->SetOneColorMode(false);
    }
    _isMachineBusy = false;
    RegisterVorbosOnTapBehavior();
    SetButtonEnabledState(true, &SlimeColorActivity::ReadyToMix_OnColorClicked);
    SetButtonSignaling(true);
    // In the first round the hint comes at once instead of after a full period. _isFirstRound
    // falls only after a celebration, so a mix without a recipe leaves it set.
    if (_isFirstRound && _isActive && _signaling) _signaling->SignalNow(this, true);
}

void SlimeColorActivity::ReadyToMix_OnReactivate() {
    // Lowered here too, so a first tap that never led to a press cannot block the buttons after a
    // return.
    _isMachineBusy = false;
    SetButtonSignaling(true);
    RegisterVorbosOnTapBehavior();
}

void SlimeColorActivity::WaitingForOtherColor_Start() {
    SetButtonEnabledState(true, &SlimeColorActivity::WaitingForOtherColor_OnColorClicked);
    SetButtonSignaling(true);
    RegisterVorbosOnTapBehavior();
    _waitingTimer = _slimeColorConfig->DelayMaxInBetween2Colors();
}

void SlimeColorActivity::WaitingForOtherColor_Update() {
    // Leaving the area holds the countdown; it goes on with the remaining time after the return.
    if (!_isActive) return;
    _waitingTimer -= engine::Time::deltaTime();
    // With 0.01 s left, a frame of 0.016 s brings the timer to -0.006 and the mix starts with one
    // colour.
    if (_waitingTimer >= 0) return;
    if (_colorMixer) _colorMixer->SetOneColorMode(true);
    // Doubling the first colour makes FindOutput return it without a recipe. This also replaces a
    // second colour that was picked but whose button has not been pressed yet.
    _selectedColor[1] = _selectedColor[0];
    _fsm->GoToState(State::Mixing);
}

void SlimeColorActivity::WaitingForOtherColor_End() {
    // Clears the handler only if it is still this state's own; one installed by another step
    // stays.
    if (_onColorClicked == &SlimeColorActivity::WaitingForOtherColor_OnColorClicked)
        _onColorClicked = nullptr;
    UnregisterVorboOnTapBehavior();
}

void SlimeColorActivity::WaitingForOtherColor_OnReactivate() {
    SetButtonSignaling(true);
    RegisterVorbosOnTapBehavior();
}

SlimeColor* SlimeColorActivity::FindOutput() const {
    SlimeColor* first = _selectedColor[0];
    SlimeColor* second = _selectedColor[1];
    // The same asset twice gives that colour itself. Two different assets of equal value do not
    // take this way and need a recipe.
    if (first && first == second) return first;
    // The first satisfied recipe in the configuration's order wins, so the order matters if
    // several accept the same pair.
    for (auto& recipe : _slimeColorConfig->Recipes())
        if (recipe && recipe->IsSatisfied(first, second)) return recipe->output.get();
    return nullptr;
}

void SlimeColorActivity::Mixing_Start() {
    SetButtonSignaling(false);
    SlimeColor* output = FindOutput();
    if (!output) {
        // Nothing to pour: the machine starts over and the pack keeps its colour.
        GDebug::LogWarning(fmt::format("[SlimeColorActivity] No recipe mixes {} and {}",
                                       Describe(_selectedColor[0]), Describe(_selectedColor[1])),
                           this);
        _fsm->GoToState(State::ReadyToMix);
        return;
    }
    SetButtonEnabledState(false, nullptr);
    // The shared colour changes as the mix begins, not when the colour comes out.
    if (_revavEzadiProvider) _revavEzadiProvider->SetSharedMaterialColor(output->color);
    if (_colorMixer) {
        // Set before the mixer is started, so a mix that finished within the call would be
        // reported too.
        _colorMixer->OnMixingFinished = [this] { OnMixingDone(); };
        _colorMixer->SelectSecondColor(_selectedColor[1], output);
    }
    _selectedColor = {output, output};
}

void SlimeColorActivity::OnMixingDone() {
    // Dropped first, so one mix cannot advance the machine twice.
    if (_colorMixer) _colorMixer->OnMixingFinished = nullptr;
    _fsm->GoToState(State::ColorExit);
}

void SlimeColorActivity::ColorExit_Start() {
    if (_colorMixer) _colorMixer->StartColorExit();
    // Only the area the party stands in locks the level.
    if (_isActive && _levelInteraction && !_holdsInteractionLock) {
        _levelInteraction->Lock();
        // Pairs the Lock with a single Unlock, whether the end of the celebration or Deactivate
        // comes first.
        _holdsInteractionLock = true;
    }
    if (_colorMixer) _colorMixer->OnExitDone = [this] { OnExitDone(); };
}

void SlimeColorActivity::OnExitDone() {
    OnExitDoneAsync().Forget();
}

engine::Task<> SlimeColorActivity::OnExitDoneAsync() {
    engine::Ref<SlimeColorActivity> self(this);
    if (_colorMixer) _colorMixer->OnExitDone = nullptr;
    // A cancelled or failed celebration goes on to the steps below; otherwise the level would stay
    // locked and the machine would remain in ColorExit.
    try {
        RaiseCelebrationEvent(CelebrationKind::Medium);
        if (_characterParty)
            co_await _characterParty->AllVorbosCelebrateAsync(nullptr, CelebrationKind::Medium);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        if (self) GDebug::LogError(engine::DescribeException(e), self.get());
    }
    // The activity may have been destroyed while the heroes celebrated, so no member is touched
    // before this test.
    if (!self) co_return;
    ReleaseInteractionLock();
    // The next hint is timed from the end of the celebration, not from before the mix.
    if (_signaling) _signaling->ResetSignalingTimer();
    _isFirstRound = false;
    _fsm->GoToState(State::ReadyToMix);
}

// --- colours
// --------------------------------------------------------------------------------------

void SlimeColorActivity::ReadyToMix_OnColorClicked(ColorButtonActionPerformer* button) {
    FirstColorAsync(engine::Ref<ColorButtonActionPerformer>(button)).Forget();
}

void SlimeColorActivity::WaitingForOtherColor_OnColorClicked(ColorButtonActionPerformer* button) {
    SecondColorAsync(engine::Ref<ColorButtonActionPerformer>(button)).Forget();
}

engine::Task<> SlimeColorActivity::FirstColorAsync(engine::Ref<ColorButtonActionPerformer> button) {
    engine::Ref<SlimeColorActivity> self(this);
    if (!button) co_return;
    try {
        _selectedColor = {button->Color(), button->Color()};
        CancelLookingToken();
        UnregisterVorboOnTapBehavior();
        // Read before the walk, so the same hero steps away later even if the party's leader
        // changes meanwhile.
        engine::Ref<CharacterComponent> pusher(Leader());
        // Not awaited: the others clear the way while the leader walks. It renews the looking
        // source before its first wait, so the token fetched next belongs to this press.
        TryMoveOtherVorboInFrontOfTheMachine(pusher).Forget();
        // This press's looking scope: the next colour's click cancels it, pusher's walk included.
        const engine::CancellationToken looking = LookingToken();
        if (_characterParty)
            co_await _characterParty->TryPushButtonAsync(button->transform(),
                                                         engine::Vector3::zero(), TooFarDistance);
        // The walk can take long, and the activity or the button may be gone when it ends.
        if (!self || !button) co_return;
        button->PressButtonAnimation();
        if (_colorMixer) _colorMixer->SelectFirstColor(button->Color());
        SetButtonSignaling(false);
        SetButtonEnabledState(false, nullptr);
        // Runs beside the pusher's step aside, so the second colour does not wait for that walk to
        // end.
        StartCoroutine(GoToSecondColorState());
        co_await PusherStepsAway(pusher, looking);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(
            fmt::format("Error while trying to push button: {0}", engine::DescribeException(e)),
            self.get());
    }
}

engine::Routine SlimeColorActivity::GoToSecondColorState() {
    co_await engine::WaitForSeconds{kSecondColorDelay};
    // Lowered before the transition, so the next state's handler can take a tap from the start.
    _isMachineBusy = false;
    _fsm->GoToState(State::WaitingForOtherColor);
}

// The pusher leaves the button for a spot aside and looks at the child.
engine::Task<> SlimeColorActivity::PusherStepsAway(engine::Ref<CharacterComponent> pusher,
                                                   engine::CancellationToken looking) {
    engine::Ref<SlimeColorActivity> self(this);
    // This wait does not follow the looking scope, hence the test right after it. The buttons open
    // after 0.5 s, so a second colour can be clicked before these 0.8 s are over, and then the
    // pusher does not walk off.
    co_await engine::Task<>::Delay(kPusherStepAwayDelay, engine::DelayType::DeltaTime,
                                   ActivableCancelToken());
    looking.ThrowIfCancellationRequested();
    if (!self || !pusher || !pusher->Movement()) co_return;
    const auto spot = GetNextOutOfTheWayPosition();
    if (!spot) co_return;
    co_await pusher->Movement()->GoToPositionAsync(*spot, looking, 1);
    if (self && pusher) LookAt(pusher.get(), MainCameraTransform(), kPusherLookAngle);
}

engine::Task<> SlimeColorActivity::SecondColorAsync(
    engine::Ref<ColorButtonActionPerformer> button) {
    engine::Ref<SlimeColorActivity> self(this);
    if (!button) co_return;
    try {
        // Noted at the click, before the hero has reached the button.
        _selectedColor[1] = button->Color();
        // Restarts the countdown, which keeps running during the walk, so the hero has the full
        // delay to get there.
        _waitingTimer = _slimeColorConfig->DelayMaxInBetween2Colors();
        if (_colorMixer) _colorMixer->SetOneColorMode(false);
        CancelLookingToken();
        UnregisterVorboOnTapBehavior();
        TryMoveOtherVorboInFrontOfTheMachine(engine::Ref<CharacterComponent>(Leader())).Forget();
        if (_characterParty)
            co_await _characterParty->TryPushButtonAsync(button->transform(),
                                                         engine::Vector3::zero(), TooFarDistance);
        if (!self || !button) co_return;
        button->PressButtonAnimation();
        SetButtonSignaling(false);
        // The wait may have run out during a long walk: the mix has started already.
        if (_fsm->CurrentStateName() == State::WaitingForOtherColor) _fsm->GoToState(State::Mixing);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(engine::DescribeException(e), self.get());
    }
}

// --- heroes
// ---------------------------------------------------------------------------------------

void SlimeColorActivity::RegisterVorbosOnTapBehavior() {
    if (!_isActive || !_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (hero && hero->Actor())
            hero->Actor()->OverrideOnTapAction(
                Actor::ActorHandler(this, &SlimeColorActivity::VorboGoTapAButton));
}

void SlimeColorActivity::UnregisterVorboOnTapBehavior() {
    // No test of _isActive here, since Deactivate has to remove the handlers after its base step.
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (hero && hero->Actor())
            hero->Actor()->UnregisterOverrideOnTap(
                Actor::ActorHandler(this, &SlimeColorActivity::VorboGoTapAButton));
}

// A tap on a hero stands in for a tap on the next button of the shuffled sequence and goes through
// the same busy flag and handler.
void SlimeColorActivity::VorboGoTapAButton(IActor* actor) {
    if (!_isActive || !actor) return;
    const std::string name = actor->Name();
    CharacterComponent* bunjo = nullptr;
    // A tap on Pibbo or Zinni also sends Bunjo to his own spot; a tap on Bunjo himself does not.
    if ((name == kPibbo || name == kZinni) && _characterParty &&
        _characterParty->TryGetCharacter(kBunjo, bunjo) && bunjo && bunjo->Movement() &&
        _bunjoPosition)
        bunjo->Movement()->GoToPosition(_bunjoPosition->position(), 1);
    const int count = static_cast<int>(_colorRandomSequence.size());
    if (count == 0) return;
    // After the increment the index counts the colours used up, which is what the test against
    // count below relies on.
    ColorButtonActionPerformer* button =
        _colorRandomSequence[static_cast<std::size_t>(_currentRandomColorIndex++)];
    if (!_isMachineBusy) {
        _isMachineBusy = true;
        if (_onColorClicked) (this->*_onColorClicked)(button);
    }
    if (_currentRandomColorIndex < count) return;
    // With three buttons, a pass that ended on C may be reshuffled to C, A, B. The index then
    // starts at 1, so A comes next and C sits out this pass.
    ReinitalizeRandomColors();
    // No colour twice in a row across a reshuffle; a single button can only repeat.
    if (count > 1 && _colorRandomSequence.front() == button) _currentRandomColorIndex = 1;
}

engine::Task<> SlimeColorActivity::TryMoveOtherVorboInFrontOfTheMachine(
    engine::Ref<CharacterComponent> leader) {
    engine::Ref<SlimeColorActivity> self(this);
    // Comes before the party test, so the caller gets a new looking scope even without a party.
    ResetLookingCancellationToken();
    const engine::CancellationToken token = LookingToken();
    if (!_characterParty) co_return;
    // Refs rather than bare pointers, because a hero may disappear during the waits below.
    std::vector<engine::Ref<CharacterComponent>> others;
    for (auto* hero : _characterParty->GetAllNonPartyLeaderCharacters())
        if (hero) others.emplace_back(hero);
    try {
        // The heroes take turns: each one walks if needed, looks at the leader for a second and
        // then at the camera before the next begins.
        for (auto& hero : others) {
            if (!self) co_return;
            token.ThrowIfCancellationRequested();
            if (!hero) continue;
            auto* colliders = hero->CollidersProvider();
            engine::Collider* body = colliders ? colliders->MainCollider.get() : nullptr;
            // Only a hero whose body overlaps the box in front of the machine has to walk; the
            // others just look.
            if (frontOfTheMachineBoundingBox && body && hero->Movement() &&
                frontOfTheMachineBoundingBox->bounds().Intersects(body->bounds())) {
                if (auto spot = GetClosestOutOfTheWayPosition(hero->transform()->position()))
                    co_await hero->Movement()->GoToPositionAsync(*spot, token, 1);
            }
            if (!self || !hero) co_return;
            if (leader && leader->Actor())
                LookAt(hero.get(), leader->transform(), kPusherLookAngle);
            co_await engine::Task<>::Delay(kLookOnSeconds, engine::DelayType::DeltaTime, token);
            if (!self || !hero) co_return;
            LookAt(hero.get(), MainCameraTransform(), kCameraLookAngle);
        }
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("[Exception] {0}", engine::DescribeException(e)));
    }
}

// Hands out the spots in rotation: from A, B, C it returns A and leaves B, C, A. With no spots the
// result is empty and callers skip the walk.
std::optional<engine::Vector3> SlimeColorActivity::GetNextOutOfTheWayPosition() {
    if (_outOfTheWayPositions.empty()) return std::nullopt;
    engine::Transform* spot = _outOfTheWayPositions.front();
    _outOfTheWayPositions.erase(_outOfTheWayPositions.begin());
    _outOfTheWayPositions.push_back(spot);
    return spot->position();
}

// Also moves the chosen spot to the back, so the rotation offers it last: from A, B, C with B
// closest, A, C, B remains.
std::optional<engine::Vector3> SlimeColorActivity::GetClosestOutOfTheWayPosition(
    const engine::Vector3& position) {
    auto best = _outOfTheWayPositions.end();
    float bestDistance = 0;
    for (auto it = _outOfTheWayPositions.begin(); it != _outOfTheWayPositions.end(); ++it) {
        // Squared distances order the spots just as distances do and need no root.
        const float d = ((*it)->position() - position).sqrMagnitude();
        // The first spot is taken without comparison; on a tie the earlier one stays.
        if (best == _outOfTheWayPositions.end() || d < bestDistance) {
            best = it;
            bestDistance = d;
        }
    }
    // Reached only when there are no spots, and then GetNextOutOfTheWayPosition returns nothing
    // either.
    if (best == _outOfTheWayPositions.end()) return GetNextOutOfTheWayPosition();
    // Copied out first, as erase invalidates the iterator.
    engine::Transform* spot = *best;
    _outOfTheWayPositions.erase(best);
    _outOfTheWayPositions.push_back(spot);
    return spot->position();
}

void SlimeColorActivity::SignalButtons(engine::Object*) {
    // A hint that falls due while the party is elsewhere is dropped.
    if (!_isActive) return;
    SignalButtonsAsync().Forget();
}

engine::Task<> SlimeColorActivity::SignalButtonsAsync() {
    engine::Ref<SlimeColorActivity> self(this);
    try {
        for (std::size_t i = 0; i < _colorButtons.size(); ++i) {
            auto* button = _colorButtons[i].get();
            if (!button) continue;
            engine::Transform* t = button->transform();
            // Ends the previous hint's tween on this button, as two would work on the same scale
            // at once.
            engine::Tween::KillTweens(t);
            // The delay follows the slot, so the punches run along the row: slot 2 starts after
            // 0.2 s. The id is the same transform that KillTweens gets at the next hint.
            engine::TweenPunchScale(t, kHintPunch, kHintPunchSeconds, 10, 1)
                ->SetDelay(static_cast<float>(i) * kHintStagger)
                ->SetId(static_cast<const void*>(t));
        }
        auto* sound = _slimeColorConfig ? _slimeColorConfig->ButtonSignalSfx() : nullptr;
        // One sound for the whole row, played at the first button; if that slot is empty the hint
        // is silent.
        if (sound && !_colorButtons.empty() && _colorButtons.front())
            sound->PlaySoundAtTransformAndForget(_colorButtons.front()->transform());
        engine::Ref<CharacterComponent> hero(
            _characterParty ? _characterParty->GetRandomCharacter(false) : nullptr);
        if (!hero) co_return;
        if (hero->Animation() && _colorMixer)
            hero->Animation()->TriggerSurprise(_colorMixer->transform(), kSurpriseDelay);
        // At 1.6 s this outlasts the 0.5 s passed to TriggerSurprise, so the look at the camera
        // comes after the surprise has been set off.
        co_await engine::Task<>::Delay(kHintLookSeconds, engine::DelayType::DeltaTime,
                                       ActivableCancelToken());
        if (self && hero) LookAt(hero.get(), MainCameraTransform(), kCameraLookAngle);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(fmt::format("{0}: {1}", "SignalButtons", engine::DescribeException(e)),
                         self.get());
    }
}

using A = SlimeColorActivity;
// The strings must stay as stored, including frontOfTheMachineBoundingBox, which has no leading
// underscore unlike the other fields.
ENGINE_REGISTER(SlimeColorActivity, Levels::Activities::ActivityBase,
                "Tamblin.Activities.RevavEzadi.SlimeColor.SlimeColorActivity",
                t.Inject("_revavEzadiProvider", &A::_revavEzadiProvider);
                t.Inject("_levelInteraction", &A::_levelInteraction);
                t.Field("_colorMixer", &A::_colorMixer);
                t.Field("_colorButtons", &A::_colorButtons);
                t.Field("_outOfTheWayTransforms", &A::_outOfTheWayTransforms);
                t.Field("frontOfTheMachineBoundingBox", &A::frontOfTheMachineBoundingBox);
                t.Field("_bunjoPosition", &A::_bunjoPosition))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
