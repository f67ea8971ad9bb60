/*
 * Runs the part of the activity outside the puzzle view: walking the heroes into place, opening
 * the view on a tap, and closing it with a cheer. The first activation of an uncompleted activity
 * sends the heroes to the anchors, and the gatherer's events report their arrival. A tap starts a
 * coroutine that moves the camera in two steps and then shows the view; the view's closed event,
 * or leaving the area, starts the reverse. Arrival and the open view each hold the level, and the
 * two holds are merged into a single lock. SetScene and SetSystems supply what Activate and these
 * coroutines use.
 */
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity.h"

#include <exception>
#include <string>

#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_config.h"
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_view.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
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
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/level/i_level_view.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

using ::Core::Util::GDebug::GDebug;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using ::Tamblin::Levels::Activities::CelebrationKind;

void ShapesPuzzleActivity::SetScene(const Scene& scene) {
    view = scene.view;
    openViewTapActor = scene.openViewTapActor;
    characterGathererController = scene.gatherer;
    anchors.assign(scene.anchors.begin(), scene.anchors.end());
    rocketHologram = scene.rocketHologram;
}

void ShapesPuzzleActivity::SetSystems(std::shared_ptr<ILevelView> levelView,
                                      std::shared_ptr<ILevelInteractionSystem> interaction,
                                      std::shared_ptr<ICharacterVisibilitySystem> visibility) {
    _levelView = std::move(levelView);
    _interactionSystem = std::move(interaction);
    _characterVisibilitySystem = std::move(visibility);
}

void ShapesPuzzleActivity::Start() {
    // A missing completion tracker counts as not completed, so the heroes still walk to their
    // places. Once the activity is completed, activation no longer moves them.
    _firstActivation = !(_activityCompleted && _activityCompleted->IsActivityCompleted());
}

void ShapesPuzzleActivity::OnDestroy() {
    // The handlers point at this object, so they are dropped before the base class tears down.
    activationSubscriptions_.clear();
    UIActivityBase::OnDestroy();
}

// Null when there is no camera system or it has no main camera; the caller then skips turning the
// heroes.
engine::Transform* ShapesPuzzleActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void ShapesPuzzleActivity::Activate() {
    UIActivityBase::Activate();
    auto* config = dynamic_cast<ShapesPuzzleActivityConfig*>(_config.get());
    if (!config) {
        // The coroutines dereference the config unchecked, so without a valid one nothing is
        // subscribed and no tap can open the view.
        GDebug::LogError("Invalid config", this);
        return;
    }
    _shapesPuzzleConfig = config;
    _totalNumberOfCharactersToActivateView = 1;

    // Cleared before subscribing, so that a repeated activation does not leave two handlers on one
    // event, which would count each arrival twice.
    activationSubscriptions_.clear();
    if (auto* v = view.get())
        activationSubscriptions_.push_back(
            v->OnClosed.Subscribe([this] { OnUIClosedRequested(); }));
    if (auto* gatherer = characterGathererController.get()) {
        activationSubscriptions_.push_back(engine::Subscribe(
            gatherer, &Gatherer::AddOnCharacterInPosition, &Gatherer::RemoveOnCharacterInPosition,
            Gatherer::OnCharacterInPositionHandler(this,
                                                   &ShapesPuzzleActivity::OnCharacterInPosition)));
        activationSubscriptions_.push_back(
            engine::Subscribe(gatherer, &Gatherer::AddOnCharacterOutOfPosition,
                              &Gatherer::RemoveOnCharacterOutOfPosition,
                              Gatherer::OnCharacterOutOfPositionHandler(
                                  this, &ShapesPuzzleActivity::OnCharacterOutOfPosition)));
    }
    if (IActor* tap = openViewTapActor.get())
        activationSubscriptions_.push_back(
            engine::Subscribe(tap, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                              ActorDelegate(this, &ShapesPuzzleActivity::OnTapped)));

    if (_firstActivation) {
        // Cleared before the walk, so later activations of this object subscribe again but leave
        // the heroes where they are.
        _firstActivation = false;
        WalkToAnchors();
    }
}

void ShapesPuzzleActivity::Deactivate() {
    // Taken before the base call, so the test below sees the state on entry rather than whatever
    // the base class leaves.
    const bool wasActive = _isActive;
    UIActivityBase::Deactivate();
    activationSubscriptions_.clear();
    if (!wasActive) return;
    // Leaving while the view opens or is open closes it as its close button does.
    if (_hasTapped && !closing_) {
        // Stopping the opening coroutine during its transition wait keeps it from showing the view
        // after the area is left.
        if (_showViewCoroutine.running()) StopCoroutine(_showViewCoroutine);
        _showViewCoroutine = {};
        StartClosing();
    }
    // Both holds end at once instead of waiting for the closing coroutine. Its own later release
    // then changes nothing, because ApplyHolds ignores an unchanged state.
    arrivalHold_ = false;
    viewHold_ = false;
    ApplyHolds();
}

// Anchors that are gone are skipped, so the result can be shorter than the anchor list;
// WalkToAnchors compares this shorter count with the number of heroes.
std::vector<engine::Vector3> ShapesPuzzleActivity::GetPositionsFromAnchors() const {
    std::vector<engine::Vector3> positions;
    for (const auto& anchor : anchors)
        if (auto* a = anchor.get()) positions.push_back(a->transform()->position());
    return positions;
}

void ShapesPuzzleActivity::WalkToAnchors() {
    if (!_characterParty) return;
    std::vector<engine::Vector3> positions = GetPositionsFromAnchors();
    const std::size_t heroes = _characterParty->Characters().size();
    // With 2 positions for 3 heroes nobody walks. The return comes before the hold is taken, so
    // the level is not left locked with no walk to free it.
    if (positions.size() < heroes) {
        GDebug::LogError("[ShapesPuzzleActivity::Activate] " + std::to_string(positions.size()) +
                             " anchors for " + std::to_string(heroes) +
                             " heroes: the heroes are not walked to their places",
                         this);
        return;
    }
    HoldForArrival(true);
    WalkToAnchorsAsync(std::move(positions)).Forget();
}

engine::Task<> ShapesPuzzleActivity::WalkToAnchorsAsync(std::vector<engine::Vector3> positions) {
    // The component may be destroyed during the walk, so it is reached through this reference
    // afterwards, not through a bare this.
    engine::Ref<ShapesPuzzleActivity> self{this};
    try {
        co_await _characterParty->GoToPositionsWithTimeoutAsync(
            std::move(positions), OnDestroyCancelToken(), 1, kArrivalWalkTimeout, true);
    } catch (const engine::OperationCanceledException&) {
        // The token is tied to this component's destruction, so a cancelled walk ends without
        // touching its members.
        co_return;
    } catch (const std::exception& e) {
        // Any other failure is logged and falls through to the release below.
        GDebug::LogError(std::string("[ShapesPuzzleActivity::WalkToAnchors] (") + e.what() + ")");
    }
    // Whether or not a hero was seen entering the zone, the walk's end frees the level.
    if (auto* activity = self.get()) activity->HoldForArrival(false);
}

void ShapesPuzzleActivity::OnCharacterInPosition(
    Gatherer* /*gatherer*/,
    const ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs& args) {
    ++_currentNumberOfCharactersToActivateView;
    if (_characterParty && args.Character)
        if (IActor* tap = openViewTapActor.get(); tap && tap->Transform())
            _characterParty->RotateCharacterTowardsPosition(args.Character,
                                                            tap->Transform()->position());
    // Equality makes the group react once per crossing. With a threshold of 1, the first arrival
    // takes the count from 0 to 1 and every hero stops and looks surprised; a second takes it to 2
    // and only turns that hero to the tap target.
    if (_currentNumberOfCharactersToActivateView == _totalNumberOfCharactersToActivateView &&
        _characterParty) {
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            if (auto* movement = hero->Movement()) movement->CancelDestination();
            if (auto* animation = hero->Animation())
                animation->TriggerSurprise(rocketHologram.get(), kSurpriseDelay);
        }
    }
    // Each arrival starts its own timer. The first to finish frees the arrival hold, and later
    // ones find it already free.
    StartCoroutine(WaitAndReleaseArrival());
}

engine::Routine ShapesPuzzleActivity::WaitAndReleaseArrival() {
    co_await engine::WaitForSeconds{kUnlockAfterArrival};
    HoldForArrival(false);
}

void ShapesPuzzleActivity::OnCharacterOutOfPosition() {
    --_currentNumberOfCharactersToActivateView;
}

void ShapesPuzzleActivity::OnTapped(IActor* /*actor*/) {
    // Stays set from the tap until the closing coroutine ends, so taps while the view opens, shows
    // or closes are ignored.
    if (_hasTapped) return;
    _hasTapped = true;
    if (_showViewCoroutine.running()) StopCoroutine(_showViewCoroutine);
    _showViewCoroutine = StartCoroutine(WaitAndShowView());
}

engine::Routine ShapesPuzzleActivity::WaitAndShowView() {
    // Held before the camera moves, so the level is already locked during the transition and not
    // just once the view is up.
    HoldForView(true);
    if (_levelView) _levelView->HideHomeButton();
    if (_level) _level->PlayModalBackgroundMusic();
    SetCurrentCamera(_shapesPuzzleConfig->TransitionCameraId());
    co_await engine::WaitForSeconds{kOpenTransitionSeconds};
    SetCurrentCamera(_shapesPuzzleConfig->UICameraId());
    if (auto* v = view.get()) v->Show();
}

void ShapesPuzzleActivity::OnUIClosedRequested() {
    if (closing_) return;
    StartClosing();
}

void ShapesPuzzleActivity::StartClosing() {
    // Set before the coroutine starts, so a close request and a deactivation cannot both run the
    // closing sequence.
    closing_ = true;
    StartCoroutine(WaitAndHideView());
}

engine::Routine ShapesPuzzleActivity::WaitAndHideView() {
    // The view may not be up yet if the area was left during the opening transition.
    if (auto* v = view.get(); v && v->IsShown()) v->Hide();
    if (_level) _level->PlayBackgroundMusic();
    // Once the area is left, the next activity owns the camera.
    if (_isActive) SetCurrentCamera(_shapesPuzzleConfig->TransitionCameraId());
    co_await engine::WaitForFixedUpdate{};
    // Checked again because the area can be left during the wait above.
    if (_isActive) {
        SetCurrentCamera(_shapesPuzzleConfig->MainCameraId());
        if (_cameraSystem) co_await _cameraSystem->WaitForCameraBlendingFinished();
    }
    if (_characterParty) {
        if (auto* camera = MainCameraTransform()) {
            _characterParty->AllCharactersLookAtTransform(camera, kLookAtCameraSeconds, false, {});
            _characterParty->AllCharactersRotateTowardPosition(camera->position());
        }
        // Not tied to the activity being active, so the heroes cheer even when leaving the area
        // caused the close.
        _characterParty->AllVorbosCelebrate(nullptr, CelebrationKind::Medium);
        GDebug::Log("[ShapesPuzzleActivity::WaitAndHideView] The heroes cheer", this);
    }
    HoldForView(false);
    if (_levelView) _levelView->ShowHomeButton();
    // Cleared last, after the camera blend, so a new tap cannot start opening while the close is
    // still moving the camera.
    _hasTapped = false;
    closing_ = false;
}

void ShapesPuzzleActivity::HoldForArrival(bool hold) {
    arrivalHold_ = hold;
    ApplyHolds();
}

void ShapesPuzzleActivity::HoldForView(bool hold) {
    viewHold_ = hold;
    ApplyHolds();
}

void ShapesPuzzleActivity::ApplyHolds() {
    // The level is locked while either reason holds, and held_ remembers what was last applied so
    // that locks and unlocks stay paired. If the view opens during arrival, the second hold adds
    // no lock; arrival ending then changes nothing, and closing the view gives the one unlock.
    const bool hold = arrivalHold_ || viewHold_;
    if (hold == held_) return;
    held_ = hold;
    if (hold) {
        if (_interactionSystem) _interactionSystem->Lock(kInteractionHold);
        if (_characterVisibilitySystem) _characterVisibilitySystem->Lock();
    } else {
        if (_interactionSystem) _interactionSystem->Unlock(kInteractionHold);
        if (_characterVisibilitySystem) _characterVisibilitySystem->Unlock();
    }
}

using A = ShapesPuzzleActivity;
// The level view and the visibility system are optional here, which is why each use above tests
// them for null.
ENGINE_REGISTER(ShapesPuzzleActivity, Levels::Activities::UIActivityBase,
                "Tamblin.Activities.Rocket.ShapesPuzzle.ShapesPuzzleActivity",
                t.InjectOptional("_levelView", &A::_levelView);
                t.Inject("_interactionSystem", &A::_interactionSystem);
                t.InjectOptional("_characterVisibilitySystem", &A::_characterVisibilitySystem);
                t.Field("view", &A::view); t.Field("openViewTapActor", &A::openViewTapActor);
                t.Field("characterGathererController", &A::characterGathererController);
                t.Field("anchors", &A::anchors); t.Field("rocketHologram", &A::rocketHologram))

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
