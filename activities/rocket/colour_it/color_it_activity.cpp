/*
 * Runs the rocket area from the party's arrival through painting to launch. Zone events keep a
 * head count from Start on, while taps, hints and the view's close event are wired in Activate and
 * dropped in Deactivate. An open request starts the ShowUI routine at once or sends the heroes to
 * the anchors and lets the zone count start it; CloseUI undoes what it took. A launch is a
 * cancellable task that ends by playing the cut-scene, whose respawn signal clears the painting
 * and re-arms the taps. Shared flags decide which of these paths may go ahead and which locks are
 * still owed.
 */
#include "activities/rocket/colour_it/color_it_activity.h"

#include <fmt/format.h>

#include <exception>

#include "activities/rocket/colour_it/color_it_activity_config.h"
#include "activities/rocket/colour_it/color_it_activity_view.h"
#include "activities/rocket/colour_it/color_it_rocket.h"
#include "coloring/painting/mouse_painter.h"
#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/celebration_kind.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/cutscenes/timeline_cutscene.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"
#include "levels/minigames/sorting_heroes.h"

namespace Tamblin::Activities::Rocket::ColorIt {

using ::Core::Util::GDebug::GDebug;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ::Game::Levels::MiniGames::SortingHeroes;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using ::Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

// Start subscribes to the zone stored here, so a zone handed over after Start would not be
// counted.
void ColorItActivity::SetScene(const Scene& scene) {
    _mousePainter = scene.mousePainter;
    _view = scene.view;
    _rocket = scene.rocket;
    _openUITappableActors.assign(scene.openUITappableActors.begin(),
                                 scene.openUITappableActors.end());
    _anchors = scene.anchors;
    _anchorTriggerZone = scene.anchorTriggerZone;
    _buttonPusherAnchor = scene.buttonPusherAnchor;
    _buttonActor = scene.buttonActor;
    _buttonTriggerAnimator = scene.buttonTriggerAnimator;
    _launchRocketCutscene = scene.launchRocketCutscene;
    _buttonLaunchSignaling = scene.buttonLaunchSignaling;
}

void ColorItActivity::SetSystems(std::shared_ptr<ILevelView> levelView,
                                 std::shared_ptr<ILevelInteractionSystem> interaction,
                                 std::shared_ptr<ICharacterVisibilitySystem> visibility) {
    _levelView = std::move(levelView);
    _interactionSystem = std::move(interaction);
    _characterVisibilitySystem = std::move(visibility);
}

void ColorItActivity::Start() {
    // The painter is on only around an open view: ShowUI turns it on just before showing the view
    // and CloseUI turns it off after hiding it.
    SetPainterActive(false);
    // An activity completed earlier skips the arrival walk. With no completion tracker the visit
    // counts as the first.
    _isFirstActivation = !(_activityCompleted && _activityCompleted->IsActivityCompleted());
    if (auto* zone = _anchorTriggerZone.get()) {
        zoneSubscriptions_.push_back(engine::Subscribe(
            zone, &Gatherer::AddOnCharacterInPosition, &Gatherer::RemoveOnCharacterInPosition,
            Gatherer::OnCharacterInPositionHandler(this, &ColorItActivity::OnCharacterInPosition)));
        zoneSubscriptions_.push_back(engine::Subscribe(
            zone, &Gatherer::AddOnCharacterOutOfPosition, &Gatherer::RemoveOnCharacterOutOfPosition,
            Gatherer::OnCharacterOutOfPositionHandler(this,
                                                      &ColorItActivity::OnCharacterOutOfPosition)));
    }
}

void ColorItActivity::OnDestroy() {
    // Handlers bound to this object are dropped before the base class tears down.
    zoneSubscriptions_.clear();
    openUITaps_.clear();
    buttonTap_.Reset();
    closed_.Reset();
    UIActivityBase::OnDestroy();
}

// ---- Helpers ----

std::vector<ColorItActivity::CharacterComponent*> ColorItActivity::Heroes() const {
    std::vector<CharacterComponent*> heroes;
    // Null entries are left out, so callers may use each pointer untested, but an index here need
    // not match the party's own index. Without a party the list is empty.
    if (_characterParty)
        for (auto* hero : _characterParty->Characters())
            if (hero) heroes.push_back(hero);
    return heroes;
}

engine::Transform* ColorItActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

engine::Transform* ColorItActivity::SignalingRoot() const {
    return _rocket ? _rocket->SignalingRoot() : nullptr;
}

engine::Transform* ColorItActivity::ButtonTransform() const {
    return _buttonActor ? _buttonActor->transform() : nullptr;
}

Paintable* ColorItActivity::ViewPaintable() const {
    return _view ? _view->GetPaintable() : nullptr;
}

bool ColorItActivity::ViewIsShown() const {
    return _view && _view->IsShown();
}

void ColorItActivity::SetPainterActive(bool active) {
    if (auto* painter = _mousePainter.get()) painter->sceneObject()->SetActive(active);
}

std::string ColorItActivity::MainCameraId() const {
    // Empty until Activate has accepted a config.
    return _colorItConfig ? _colorItConfig->MainCameraId() : std::string();
}

// With 3 anchors and 5 heroes this logs one error and returns 3 positions; with 7 anchors and 5
// heroes it returns the first 5. The result may therefore be shorter than the hero list, and
// callers that pair the two by index must stop at the shorter one.
std::vector<engine::Vector3> ColorItActivity::AnchorPositions() {
    auto positions =
        _anchors ? _anchors->GetPositionsFromAnchors() : std::vector<engine::Vector3>{};
    const std::size_t heroes = Heroes().size();
    if (positions.size() < heroes && !anchorsReported_) {
        anchorsReported_ = true;
        GDebug::LogError(
            fmt::format("[ColorItActivity] {} holds {} anchors for {} heroes: the heroes past the "
                        "last anchor are left out of the walks",
                        _anchors ? _anchors->sceneObject()->name() : std::string("_anchors"),
                        positions.size(), heroes),
            this);
    }
    if (positions.size() > heroes) positions.resize(heroes);
    return positions;
}

void ColorItActivity::HoldInteraction(const char* hold) {
    if (_interactionSystem) _interactionSystem->Lock(std::string(hold));
}

// Cleanup paths call this for holds that may already be released, so it relies on Unlock accepting
// a name that is not held.
void ColorItActivity::ReleaseInteraction(const char* hold) {
    if (_interactionSystem) _interactionSystem->Unlock(std::string(hold));
}

// Each flag is cleared before its call, so a second or nested call finds nothing left to give
// back. The visibility lock carries no name, which leaves its flag as the only thing pairing
// Unlock with Lock.
void ColorItActivity::ReleaseViewLocks() {
    if (viewHeld_) {
        viewHeld_ = false;
        ReleaseInteraction(kViewHold);
    }
    if (visibilityLocked_) {
        visibilityLocked_ = false;
        if (_characterVisibilitySystem) _characterVisibilitySystem->Unlock();
    }
    if (homeHidden_) {
        homeHidden_ = false;
        if (_levelView) _levelView->ShowHomeButton();
    }
}

// ---- Activation ----

void ColorItActivity::Activate() {
    // The base call goes first because RegisterVorboOverrideTapBehavior further down does nothing
    // unless IsActive() already holds.
    UIActivityBase::Activate();
    // The type is checked before anything is wired, so a wrong config leaves the activity without
    // taps, hints or arrival task. On a first activation _colorItConfig then stays null, which the
    // handlers and Deactivate test for.
    auto* config = dynamic_cast<ColorItActivityConfig*>(_config.get());
    if (!config) {
        GDebug::LogError("[ColoritActivity::Activate] Invalid Config", this);
        return;
    }
    _colorItConfig = config;
    anchorsReported_ = false;
    auto* view = _view.get();
    // A paintable the view already has is kept, so coming back to the area does not replace the
    // painting.
    if (view && !view->GetPaintable()) view->CreateNewPaintable();
    _canShowView = false;
    _isPlayingLaunchAnimation = false;
    if (auto* painter = _mousePainter.get()) {
        painter->Camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
        if (view) view->SetPainter(painter);
    }
    if (view) view->SetupColors(config->Colors());
    RegisterTappableActors();
    RegisterVorboOverrideTapBehavior();
    if (auto* button = _buttonActor.get()) {
        buttonTap_ = engine::Subscribe(static_cast<IActor*>(button), &IActor::AddOnActorTapped,
                                       &IActor::RemoveOnActorTapped,
                                       ActorDelegate(this, &ColorItActivity::LaunchAction));
        // LaunchAction locks the button and refuses taps while it is locked, so each activation
        // opens it again whatever an earlier launch left behind.
        button->Unlock();
    }
    if (view)
        closed_ = view->OnClosed().Subscribe([this](Paintable* p) { OnUIClosedRequested(p); });
    // The count follows the zone all along; a threshold already met shows at once.
    _canShowView =
        _currentNumberOfCharactersToActivateView >= config->TotalNumberOfCharactersToActivateView();
    if (_signaling) {
        if (auto* root = SignalingRoot())
            _signaling->RegisterForSignaling(root, SignalingKind::LiftAndWobble, kHintSeconds,
                                             false, nullptr, 0, 0);
        if (auto* button = ButtonTransform())
            _signaling->RegisterForSignaling(button, SignalingKind::PunchScale, kHintSeconds, false,
                                             _buttonLaunchSignaling.get(), 0, 0);
    }
    // Called only for its check: a shortage of anchors is reported on activation and not first
    // when a walk needs them. The positions themselves are not used.
    AnchorPositions();
    // Nothing awaits this task, so it handles its own errors, and the token is what ends it early.
    WaitAndRotateMakeActorReactToRocket(ActivableCancelToken()).Forget();
}

void ColorItActivity::Deactivate() {
    // Read before the base call, which ends the active state, so the cleanup runs for an activity
    // that was active and not for a repeated call.
    const bool wasActive = IsActive();
    UIActivityBase::Deactivate();
    if (!wasActive || !_colorItConfig) return;
    // An opening under way stops, giving back what it took.
    if (_openingUICoroutine.running()) {
        // Stopping the routine destroys its frame, and the AtEnd in ShowUI then gives back the
        // locks. Music and camera are not covered there, so they are restored here.
        StopCoroutine(_openingUICoroutine);
        _openingUICoroutine = {};
        if (_level) _level->PlayBackgroundMusic();
        SetCurrentCamera(MainCameraId());
    }
    // Leaving with the view open still goes through CloseUI, so the painting reaches the rocket.
    // With IsActive() now false that routine asks only for the main camera and skips the turns,
    // the cheer and the hints.
    if (ViewIsShown()) StartCoroutine(CloseUI());
    ReleaseViewLocks();
    // The arrival and launch tasks release their own holds when they resume after cancellation;
    // releasing here does not wait for that.
    ReleaseInteraction(kArrivalHold);
    ReleaseInteraction(kLaunchHold);
    _isOpeningUI = false;
    _showUIRequestedOnce = false;
    if (auto* view = _view.get()) view->RemoveColorPallet();
    UnregisterOpenUIActors();
    buttonTap_.Reset();
    closed_.Reset();
    if (_signaling) {
        if (auto* root = SignalingRoot()) _signaling->UnregisterForSignaling(root);
        if (auto* button = ButtonTransform()) _signaling->UnregisterForSignaling(button);
    }
}

// ---- Taps ----

void ColorItActivity::RegisterTappableActors() {
    // Cleared first because RearmLaunch calls this again during the same activation; otherwise an
    // actor would gain one more handler with each launch.
    openUITaps_.clear();
    for (const auto& ref : _openUITappableActors)
        if (auto* actor = ref.get())
            openUITaps_.push_back(
                engine::Subscribe(static_cast<IActor*>(actor), &IActor::AddOnActorTapped,
                                  &IActor::RemoveOnActorTapped,
                                  ActorDelegate(this, &ColorItActivity::OnOpenUIRequested)));
}

void ColorItActivity::RegisterVorboOverrideTapBehavior() {
    if (IsActive())
        SortingHeroes::OverrideTaps(_characterParty.get(),
                                    ActorDelegate(this, &ColorItActivity::LaunchAction));
}

void ColorItActivity::UnregisterOpenUIActors() {
    openUITaps_.clear();
    UnregisterVorboOverrideTapBehavior();
}

void ColorItActivity::UnregisterVorboOverrideTapBehavior() {
    // The delegate has to name the same object and method as the one given to OverrideTaps. In a
    // launch this runs twice, from LaunchAction and again at lift-off, so restoring must bear a
    // repeat.
    SortingHeroes::RestoreTaps(_characterParty.get(),
                               ActorDelegate(this, &ColorItActivity::LaunchAction));
}

void ColorItActivity::RearmLaunch() {
    // The unlock comes before the active test, so a launch cancelled by leaving still frees the
    // button, while the taps wait for the next Activate.
    if (auto* button = _buttonActor.get()) button->Unlock();
    if (!IsActive()) return;
    RegisterTappableActors();
    RegisterVorboOverrideTapBehavior();
}

// ---- The view ----

void ColorItActivity::OnOpenUIRequested(IActor* /*actor*/) {
    // While an opening runs or the view is open a request has nothing to add.
    if (_isPlayingLaunchAnimation || _isOpeningUI || ViewIsShown()) return;
    // Set before the gathering walk as well as before the routine, so a tap during the walk gives
    // no second order. The end of ShowUI or Deactivate clears it.
    _isOpeningUI = true;
    if (_showUIRequestedOnce || _canShowView) {
        _showUIRequestedOnce = true;
        StartShowUI();
        return;
    }
    // Too few heroes stand in the zone yet. This flag is what lets OnCharacterInPosition start the
    // opening later, when the threshold is met.
    _showUIRequestedOnce = true;
    if (!_characterParty) return;
    auto positions = AnchorPositions();
    auto heroes = Heroes();
    // Heroes and positions are paired by index, so both lists must be equally long: with 5 heroes
    // and 3 anchors the first 3 heroes walk and the others stay.
    heroes.resize(std::min(heroes.size(), positions.size()));
    _characterParty->MoveCharactersToPositions(&heroes, positions, 1);
}

void ColorItActivity::StartShowUI() {
    // One opening at a time, and none while the view is open.
    if (_openingUICoroutine.running() || ViewIsShown()) return;
    // The handle is kept so that Deactivate can stop an opening still under way.
    _openingUICoroutine = StartCoroutine(ShowUI());
}

void ColorItActivity::OnCharacterInPosition(
    Gatherer* /*gatherer*/,
    const ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs& args) {
    // Counted before the active test, so heroes who enter while the activity is inactive are
    // included when Activate compares the count with the threshold.
    ++_currentNumberOfCharactersToActivateView;
    if (!IsActive() || !_colorItConfig) return;
    if (_characterParty && args.Character)
        if (auto* rocket = _rocket ? _rocket->RocketActor() : nullptr)
            _characterParty->RotateCharacterTowardsPosition(args.Character,
                                                            rocket->transform()->position());
    // With a threshold of 3, the second entry gives 2 < 3 and returns, and the third gives 3 and
    // allows the view.
    if (_currentNumberOfCharactersToActivateView <
        _colorItConfig->TotalNumberOfCharactersToActivateView())
        return;
    _canShowView = true;
    // Without an earlier request the arrival only allows the view, and the next tap opens it
    // without a walk.
    if (_showUIRequestedOnce) StartShowUI();
}

void ColorItActivity::OnCharacterOutOfPosition() {
    // Never below zero, even for a leave whose entry came before the activity listened.
    if (_currentNumberOfCharactersToActivateView > 0) --_currentNumberOfCharactersToActivateView;
    // With a threshold of 3, a leave that takes the count from 4 to 3 keeps the view allowed, and
    // one from 3 to 2 withdraws it. An opening already running is not stopped by this.
    if (_colorItConfig && _currentNumberOfCharactersToActivateView <
                              _colorItConfig->TotalNumberOfCharactersToActivateView())
        _canShowView = false;
}

namespace {
// Runs when a routine's frame goes: at its end, when it throws or when it is stopped.
template <class F>
struct AtEnd {
    F f;
    // The callable must not throw: a destructor is noexcept by default, so an escaping exception
    // would end the program.
    ~AtEnd() { f(); }
};
template <class F>
AtEnd(F) -> AtEnd<F>;
}  // namespace

engine::Routine ColorItActivity::ShowUI() {
    // The frame can outlive the activity, so the end handler holds its own copy of this reference
    // and tests it before touching members.
    engine::Ref<ColorItActivity> self(this);
    // However the opening ends, a new request is heard again; one that never showed the view
    // gives back what it took.
    AtEnd ends{[self] {
        if (!self) return;
        self->_isOpeningUI = false;
        // Once the view is shown the locks belong to it, and CloseUI or Deactivate gives them
        // back.
        if (!self->ViewIsShown()) self->ReleaseViewLocks();
    }};
    if (ViewIsShown()) co_return;
    // The threshold can be met while other heroes are still on their way to the anchors; their
    // walks end here.
    for (auto* hero : Heroes())
        if (auto* movement = hero->Movement()) movement->CancelDestination();
    // Each lock is noted in its flag as it is taken, so an opening stopped at either camera wait
    // gives back exactly what it holds.
    if (!viewHeld_) {
        viewHeld_ = true;
        HoldInteraction(kViewHold);
    }
    if (_level) _level->PlayModalBackgroundMusic();
    if (_levelView && !homeHidden_) {
        homeHidden_ = true;
        _levelView->HideHomeButton();
    }
    if (_signaling) {
        // Both hints rest while the view is open. CloseUI resumes just one of them, chosen by
        // whether something was painted.
        if (auto* root = SignalingRoot()) _signaling->PauseSignaling(root);
        if (auto* button = ButtonTransform()) _signaling->PauseSignaling(button);
    }
    SetCurrentCamera(_colorItConfig->TransitionCameraId());
    // The UI camera is asked for only after the blend to the transition camera has ended; without
    // this wait the second switch would cut into the first. With no camera system both waits fall
    // away.
    if (_cameraSystem) co_await _cameraSystem->WaitForCameraBlendingFinished();
    SetCurrentCamera(_colorItConfig->UICameraId());
    if (_characterVisibilitySystem && !visibilityLocked_) {
        visibilityLocked_ = true;
        _characterVisibilitySystem->Lock();
    }
    if (_cameraSystem) co_await _cameraSystem->WaitForCameraBlendingFinished();
    if (auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr)
        if (auto* audio = leader->Audio())
            if (auto* line = audio->LetsGetCreative()) line->PlayVorboVO(_characterParty.get());
    SetPainterActive(true);
    // Showing the view is the last step, so an opening that ends at an earlier wait leaves
    // ViewIsShown() false and the end handler releases the locks.
    if (auto* view = _view.get()) view->Show();
}

void ColorItActivity::OnUIClosedRequested(Paintable* /*paintable*/) {
    StartCoroutine(CloseUI());
}

engine::Routine ColorItActivity::CloseUI() {
    // This also proves that _view is set, which Hide below depends on. A repeated close request
    // ends here once the view is hidden.
    if (!ViewIsShown()) co_return;
    engine::Ref<ColorItActivity> self(this);
    AtEnd ends{[self] {
        if (!self) return;
        self->ReleaseViewLocks();
        // Kept set until the closing is over, because LaunchRoutine does not play its cut-scene
        // while it is set. Clearing it in the end handler also covers a routine that is stopped or
        // throws.
        self->_showUIRequestedOnce = false;
    }};
    if (_level) _level->PlayBackgroundMusic();
    _view->Hide();
    // Handed to the rocket before the first wait, so the painting arrives even if the routine is
    // stopped at one.
    if (auto* paintable = ViewPaintable())
        if (_rocket) _rocket->SetMaterial(paintable->getRenderer());
    SetPainterActive(false);
    // After leaving, the next activity has the camera: only the main one is remembered.
    SetCurrentCamera(IsActive() ? _colorItConfig->TransitionCameraId() : MainCameraId());
    // One fixed step passes on the transition camera before the main one is asked for. The
    // activity can be left during any wait here, which is why IsActive() is tested again after
    // each.
    co_await engine::WaitForFixedUpdate{};
    if (IsActive()) {
        SetCurrentCamera(MainCameraId());
        if (_cameraSystem) co_await _cameraSystem->WaitForCameraBlendingFinished();
    }
    if (IsActive() && _characterParty) {
        if (auto* camera = MainCameraTransform()) {
            _characterParty->AllCharactersRotateTowardPosition(camera->position());
            _characterParty->AllCharactersLookAtTransform(camera, kLookAtCameraSeconds, false, {});
        }
    }
    // Released before the cheer and the hints instead of at the frame's end; the later call in the
    // end handler then finds nothing to do.
    ReleaseViewLocks();
    if (IsActive()) {
        // A painted rocket moves the hint on to the launch button, and an unpainted one puts it
        // back on the rocket. A missing painter counts as unpainted.
        const bool painted = _mousePainter && _mousePainter->HasPainted();
        if (painted) {
            if (_characterParty)
                _characterParty->VorboCelebrateSmall(_characterParty->GetPartyLeaderCharacter(),
                                                     MainCameraTransform());
            if (_signaling)
                if (auto* button = ButtonTransform())
                    _signaling->ResumeSignaling(button, false, true);
        } else if (_signaling) {
            if (auto* root = SignalingRoot()) _signaling->ResumeSignaling(root, false, true);
        }
    }
}

// ---- Arrival ----

engine::Task<> ColorItActivity::WaitAndRotateMakeActorReactToRocket(
    engine::CancellationToken token) {
    engine::Ref<ColorItActivity> self(this);
    try {
        // A first visit holds taps while the party walks to the anchors, with a timeout of 6.
        // Later visits take no hold and only wait 3 seconds before the reaction.
        if (_isFirstActivation) {
            HoldInteraction(kArrivalHold);
            if (_characterParty)
                co_await _characterParty->GoToPositionsWithTimeoutAsync(
                    AnchorPositions(), token, kArrivalSpeed, kArrivalTimeout, true);
            // Catches a walk that returned normally although the token was cancelled. Otherwise a
            // visit cut short would clear _isFirstActivation and the next one would skip the walk.
            token.ThrowIfCancellationRequested();
            _isFirstActivation = false;
            ReleaseInteraction(kArrivalHold);
        } else {
            co_await engine::Task<>::Delay(kReactionWait, engine::DelayType::DeltaTime, token);
        }
        auto* root = SignalingRoot();
        if (_signaling && root) _signaling->SignalNow(root, true);
        auto* rocketTransform = _rocket ? _rocket->transform() : nullptr;
        for (auto* hero : Heroes())
            if (auto* animation = hero->Animation())
                animation->TriggerSurprise(rocketTransform, kSurpriseDelay);
        // Counted from the moment the surprise is ordered: with its delay of 0.5 s, 1.2 s of the
        // 1.7 s remain for the reaction before the hint resumes and the heroes turn to the camera.
        co_await engine::Task<>::Delay(kReactionSeconds, engine::DelayType::DeltaTime, token);
        if (_signaling && root) _signaling->ResumeSignaling(root, false, true);
        if (_characterParty)
            if (auto* camera = MainCameraTransform())
                _characterParty->AllCharactersRotateTowardPosition(camera->position());
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        if (self)
            GDebug::LogError(
                fmt::format("[ColorItActivity::WaitAndRotateMakeActorReactToRocket] ({})",
                            e.what()),
                self.get());
    }
    // The arrival's hold never outlives the walk.
    if (self) self->ReleaseInteraction(kArrivalHold);
}

// ---- Launch ----

void ColorItActivity::LaunchAction(IActor* /*actor*/) {
    auto* button = _buttonActor.get();
    // The button's lock guards the whole launch, for taps on heroes too: it is set below before
    // the task starts and stays until RearmLaunch or the next Activate opens it.
    if ((button && button->IsLocked()) || _isPlayingLaunchAnimation || !_colorItConfig) return;
    UnregisterOpenUIActors();
    if (button) button->Lock();
    LaunchRoutine(ActivableCancelToken()).Forget();
}

engine::Task<> ColorItActivity::MoveAllNonLeaderToSafetyFromRocket(
    engine::CancellationToken token) {
    std::vector<engine::Task<>> walks;
    if (_characterParty) {
        const auto positions = AnchorPositions();
        const auto others = _characterParty->GetAllNonPartyLeaderCharacters();
        auto* rocketTransform = _rocket ? _rocket->transform() : nullptr;
        // Heroes and anchors pair by index up to the shorter list, so with 4 heroes and 3 anchors
        // the fourth stays put. The target is the anchor moved by kStepAside: an anchor at (1, 0,
        // 4) sends its hero to (1, 0, 2).
        for (std::size_t i = 0; i < others.size() && i < positions.size(); ++i)
            if (auto* movement = others[i] ? others[i]->Movement() : nullptr)
                walks.push_back(movement->GoToPositionAsyncThenLookAt(positions[i] + kStepAside,
                                                                      rocketTransform, token, 1));
    }
    co_await engine::Task<>::WhenAll(walks);
}

void ColorItActivity::LookAtRocket(CharacterComponent* hero, bool doShowAnimation) {
    auto* animation = hero ? hero->Animation() : nullptr;
    auto* root = SignalingRoot();
    // A null hero, one without animation or a missing rocket ends here, so LaunchRoutine can pass
    // the party leader untested.
    if (!animation || !root) return;
    animation->SetTemporaryLookingWithRotationIfNecessary(root, kLookAngle);
    if (doShowAnimation) animation->DoShowObject();
}

engine::Task<> ColorItActivity::LaunchRoutine(engine::CancellationToken token) {
    engine::Ref<ColorItActivity> self(this);
    bool played = false;
    try {
        // Awaited only after a successful push, so the leader does not wait for the others to step
        // aside.
        auto walk = MoveAllNonLeaderToSafetyFromRocket(token);
        // Can turn true only through a party, which is why the branch for a successful push uses
        // _characterParty untested.
        bool pushed = false;
        if (_characterParty)
            pushed = co_await _characterParty->TryPushButtonAsync(
                _buttonPusherAnchor.get(), engine::Vector3::zero(), kTooFarDistance);
        token.ThrowIfCancellationRequested();
        if (!pushed) {
            engine::Debug::Log(
                "[ColorItActivity::LaunchAction] Too far to go to push the button Or cancel "
                "movement",
                this);
        } else {
            if (auto* animator = _buttonTriggerAnimator.get()) {
                animator->ResetTrigger(kPressTrigger);
                animator->SetTrigger(kPressTrigger);
            }
            co_await walk;
            for (auto* hero : _characterParty->GetAllNonPartyLeaderCharacters()) {
                if (!hero) continue;
                if (auto* audio = hero->Audio())
                    if (auto* line = audio->AhHa()) line->PlayVorboVO(hero);
                LookAtRocket(hero, false);
            }
            LookAtRocket(_characterParty->GetPartyLeaderCharacter(), false);
            // A view request still pending from before the launch tap wins: the cut-scene is not
            // played and the area is armed again at the end.
            if (!_isPlayingLaunchAnimation && !_showUIRequestedOnce) {
                HoldInteraction(kLaunchHold);
                co_await engine::Task<>::Delay(kLaunchLockSeconds, engine::DelayType::DeltaTime,
                                               token);
                ReleaseInteraction(kLaunchHold);
                if (auto* cutscene = _launchRocketCutscene.get()) cutscene->Stop();
                // From here on open requests and further launches are refused until the respawn
                // signal or a new activation clears the flag.
                _isPlayingLaunchAnimation = true;
                if (_signaling)
                    if (auto* button = ButtonTransform()) _signaling->PauseSignaling(button);
                played = true;
                if (auto* cutscene = _launchRocketCutscene.get()) cutscene->Play();
            }
        }
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        if (self)
            GDebug::LogError(
                fmt::format("[ColorItActivity::LaunchAction] Launch Rocket Error: ({})", e.what()),
                self.get());
    }
    // The activity may have been destroyed during a wait, so no member is touched before this
    // test.
    if (!self) co_return;
    // Covers a cancellation or error during the two-second delay, which skips the release that
    // follows it.
    self->ReleaseInteraction(kLaunchHold);
    // Without its cut-scene no respawn comes to arm the area again.
    if (!played) self->RearmLaunch();
}

void ColorItActivity::Signal_OnLiftOff() {
    if (_characterParty)
        _characterParty->AllVorbosCelebrate(MainCameraTransform(),
                                            ::Tamblin::Levels::Activities::CelebrationKind::Medium);
    UnregisterVorboOverrideTapBehavior();
}

void ColorItActivity::Signal_OnRespawn() {
    auto* root = SignalingRoot();
    for (auto* hero : Heroes())
        if (SortingHeroes::IsIdle(hero))
            if (auto* animation = hero->Animation())
                animation->TriggerSurprise(root, kSurpriseDelay);
    _isPlayingLaunchAnimation = false;
    if (auto* paintable = ViewPaintable()) {
        // The mask is reset before the rocket takes the material, so what it receives is the blank
        // painting.
        paintable->ResetMask();
        if (_rocket) _rocket->SetMaterial(paintable->getRenderer());
    }
    // Without this, opening and closing the view with no new stroke would count as painted,
    // bringing a cheer and the launch hint for a blank rocket.
    if (auto* painter = _mousePainter.get()) painter->SetHasPainted(false);
    // Comes after _isPlayingLaunchAnimation is cleared, since the taps it arms are refused while
    // that flag is set.
    RearmLaunch();
}

using A = ColorItActivity;
// The two optional systems may be absent, so their uses test for null. The signal methods are
// registered by name, including Signal_EnableMainCharacters, whose body is empty.
ENGINE_REGISTER(ColorItActivity, Levels::Activities::UIActivityBase,
                "Tamblin.Activities.Rocket.ColorIt.ColorItActivity",
                t.Inject("_interactionSystem", &A::_interactionSystem);
                t.InjectOptional("_characterVisibilitySystem", &A::_characterVisibilitySystem);
                t.InjectOptional("_levelView", &A::_levelView);
                t.Field("_paintManager", &A::_paintManager);
                t.Field("_mousePainter", &A::_mousePainter); t.Field("_view", &A::_view);
                t.Field("_rocket", &A::_rocket);
                t.Field("_openUITappableActors", &A::_openUITappableActors);
                t.Field("_anchors", &A::_anchors);
                t.Field("_anchorTriggerZone", &A::_anchorTriggerZone);
                t.Field("_buttonPusherAnchor", &A::_buttonPusherAnchor);
                t.Field("_buttonActor", &A::_buttonActor);
                t.Field("_buttonTriggerAnimator", &A::_buttonTriggerAnimator);
                t.Field("_launchRocketCutscene", &A::_launchRocketCutscene);
                t.Field("_buttonLaunchSignaling", &A::_buttonLaunchSignaling);
                t.Method("Signal_OnLiftOff", &A::Signal_OnLiftOff);
                t.Method("Signal_OnRespawn", &A::Signal_OnRespawn);
                t.Method("Signal_EnableMainCharacters", &A::Signal_EnableMainCharacters))

}  // namespace Tamblin::Activities::Rocket::ColorIt
