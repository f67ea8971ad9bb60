/*
 * Runs a slime panel through a cycle of greeting, opening, drawing and closing. Start loads the
 * config, sizes the panel and follows the pack colour; Activate adds the handlers and launches the
 * greeting; Deactivate undoes that set-up. ShowUI and CloseUI are a pair, but closing finishes
 * only in a routine that waits for the camera blend. _canShowUI gates opening throughout, and
 * setUp_ makes each set-up and teardown happen once.
 */
#include "activities/slime/slime_art/slime_art_activity.h"

#include <exception>
#include <string>

#include "activities/slime/deformable_slime/slime.h"
#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "activities/slime/slime_art/slime_art_activity_config.h"
#include "activities/slime/slime_art/slime_art_activity_view.h"
#include "core/util/g_debug.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/physics_raycaster.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/celebration_kind.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"

namespace Tamblin::Activities::RevavEzadi::SlimeArt {

using ::Core::Util::GDebug::GDebug;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ::Tamblin::Levels::Activities::CelebrationKind;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;

namespace {
constexpr const char* kColor = "_Color";
constexpr const char* kColorPressed = "_Color_Pressed";
constexpr const char* kFirstDrawIntensity = "_First_Draw_Intensity";
}  // namespace

void SlimeArtActivity::SetParts(const Parts& parts) {
    _view = parts.view;
    // Replaces any earlier list, turning the raw pointers into engine references.
    _openUITappableActors.assign(parts.openUITappableActors.begin(),
                                 parts.openUITappableActors.end());
    _slime = parts.slime;
    _slimeBoxCollider = parts.slimeBoxCollider;
    _anchors = parts.anchors;
    _donutIncidental = parts.donut;
    _panelMaxSize = parts.panelMaxSize;
}

engine::Transform* SlimeArtActivity::SlimeTransform() const {
    auto* slime = _slime.get();
    return slime ? slime->transform() : nullptr;
}

engine::Transform* SlimeArtActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

engine::Material* SlimeArtActivity::SlimeMaterial() const {
    auto* slime = _slime.get();
    // The material is looked up on each call and not cached, so callers must accept null when the
    // slime or its renderer is missing.
    auto* renderer = slime ? slime->Renderer() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

// --- start ---------------------------------------------------------------------------------------

void SlimeArtActivity::Start() {
    // Leaving here skips the subscription, the panel and the first-visit flag, and Activate later
    // stops at its own config test.
    if (!TryGetConfig(_slimeArtConfig)) {
        GDebug::LogError("Invalid config", this);
        return;
    }
    if (auto* slime = _slime.get())
        slime->SetCamera(_cameraSystem ? _cameraSystem->MainCamera() : nullptr);
    if (_slimeProvider)
        slimeColorSubscription_ =
            engine::Subscribe(_slimeProvider, &IRevavEzadiProvider::AddOnSlimeUpdated,
                              &IRevavEzadiProvider::RemoveOnSlimeUpdated,
                              IRevavEzadiProvider::OnSlimeUpdatedDelegate(
                                  this, &SlimeArtActivity::OnSlimeColorChanged));
    RegenerateSlimePanel();
    // The subscription reports only later updates, so the present colour is applied by hand. If
    // the provider has no material yet, this does nothing and its first update brings the colour.
    if (_slimeProvider) OnSlimeColorChanged(_slimeProvider->SharedSlimeMaterial());
    // The intensity starts at 1 and ShowUI fades it to 0 when the panel opens.
    SetFirstDrawIntensity(1, 0);
    // An activity already completed skips the walk to the anchors and gets the shorter greeting.
    // With no completion tracker the visit counts as the first.
    _isFirstActivation = !(_activityCompleted && _activityCompleted->IsActivityCompleted());
}

void SlimeArtActivity::OnDestroy() {
    // The handlers point at this object, so they are dropped before the base class tears down.
    activationSubscriptions_.clear();
    slimeColorSubscription_.Reset();
    // The raycaster sits on the camera's scene object, not on this one, so it would not go away
    // with this component.
    if (auto* raycaster = _raycaster.get()) engine::Object::Destroy(raycaster);
    UIActivityBase::OnDestroy();
}

// --- activation ----------------------------------------------------------------------------------

void SlimeArtActivity::Activate() {
    UIActivityBase::Activate();
    // Without its configuration the area only activates: nothing can open, so nothing locks.
    if (!_slimeArtConfig || setUp_) return;
    // A second Activate without a Deactivate between them stops at the test above, so no handler
    // is subscribed twice.
    setUp_ = true;
    if (auto* donut = _donutIncidental.get())
        activationSubscriptions_.push_back(engine::Subscribe(
            donut, &DonutIncidental::AddOnPerformInteraction,
            &DonutIncidental::RemoveOnPerformInteraction,
            DonutIncidental::Handler(this, &SlimeArtActivity::HandleDonutIncidental)));
    if (auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr) {
        auto* raycaster = camera->sceneObject()->AddComponent<engine::PhysicsRaycaster>();
        // Added switched off and limited to the slime's layer; ShowUI switches it on for as long
        // as the panel is open.
        raycaster->SetEnabled(false);
        raycaster->SetEventMask(engine::LayerMask::GetMask({kSurfaceLayer}));
        _raycaster = raycaster;
    }
    auto* slime = _slime.get();
    // The slime takes no input until the panel is opened.
    if (slime) slime->SetEnableInput(false);
    for (auto& billboard : _openUITappableActors)
        if (auto* actor = billboard.get())
            activationSubscriptions_.push_back(
                engine::Subscribe(static_cast<IActor*>(actor), &IActor::AddOnActorTapped,
                                  &IActor::RemoveOnActorTapped,
                                  ActorDelegate(this, &SlimeArtActivity::OnOpenUIRequested)));
    if (auto* view = _view.get()) {
        activationSubscriptions_.push_back(
            view->OnClosed().Subscribe([this] { OnUIClosedRequested(); }));
        activationSubscriptions_.push_back(
            view->OnReset().Subscribe([this] { OnUIResetRequested(); }));
    }
    // Repeats a punch-scale hint on the slime with a period of 8. ShowUI pauses it and CloseUI
    // resumes it, so it does not disturb the drawing.
    if (_signaling && slime)
        _signaling->RegisterForSignaling(slime->transform(), SignalingKind::PunchScale, kHintPeriod,
                                         true, nullptr, kHintStrength, 0);
    if (slime) {
        activationSubscriptions_.push_back(
            slime->OnTouchDown.Subscribe([this](Slime* touched) { OnTouchDown(touched); }));
        activationSubscriptions_.push_back(slime->OnDragContinuous.Subscribe(
            [this](Slime* dragged, float volume) { ManageContinuousSFX(dragged, volume); }));
    }
    // Taps are accepted from here on, even while the greeting is still running, because the
    // greeting is launched and not awaited.
    _canShowUI = true;
    WaitAndRotateMakeActorReactToBillboard().Forget();
}

void SlimeArtActivity::Deactivate() {
    UIActivityBase::Deactivate();
    // Without a finished set-up there is nothing below to undo.
    if (!setUp_) return;
    setUp_ = false;
    // Closes an open panel first, while the raycaster and the slime's signaling are still there
    // for CloseUI to switch back.
    CloseUI();
    // Destroyed on each departure because Activate adds a new one; otherwise they would pile up on
    // the camera.
    if (auto* raycaster = _raycaster.get()) engine::Object::Destroy(raycaster);
    _raycaster = nullptr;
    _canShowUI = false;
    // The donut's, the billboards', the view's and the slime's handlers.
    activationSubscriptions_.clear();
    if (_signaling)
        if (auto* slime = SlimeTransform()) _signaling->UnregisterForSignaling(slime);
    // The drag handler has just been dropped, so a closing volume of 0 can no longer arrive to
    // stop the loop.
    StopContinuousSound();
}

// --- the greeting --------------------------------------------------------------------------------

engine::Task<> SlimeArtActivity::WaitAndRotateMakeActorReactToBillboard() {
    // The coroutine may resume after the component is destroyed, so it keeps a reference that can
    // be tested. The token is fetched before the first wait and serves the whole greeting.
    engine::Ref<SlimeArtActivity> self(this);
    const auto token = ActivableCancelToken();
    try {
        if (_isFirstActivation) {
            if (_characterVisibilitySystem && !_characterVisibilitySystem->IsLocked())
                _characterVisibilitySystem->Lock();
            if (_characterParty && _anchors)
                co_await _characterParty->GoToPositionsWithTimeoutAsync(
                    _anchors->GetPositionsFromAnchors(), token, kWalkSpeed, kWalkTimeout, true);
            if (!self) co_return;
            // A walk cut short by leaving ends as a finished one does: the visit counts.
            _isFirstActivation = false;
            if (_characterVisibilitySystem) _characterVisibilitySystem->Unlock();
            // Nothing more once the party has gone.
            token.ThrowIfCancellationRequested();
        } else {
            // Later visits have no walk: they wait 3 and then share the reaction below. Leaving
            // cancels the wait and skips that reaction.
            co_await engine::Task<>::Delay(kLaterActivationWait, engine::DelayType::DeltaTime,
                                           token);
        }
        auto* slime = SlimeTransform();
        if (_signaling && slime) _signaling->SignalNow(slime, true);
        if (_characterParty)
            for (auto* hero : _characterParty->Characters())
                if (auto* animation = hero ? hero->Animation() : nullptr)
                    animation->TriggerSurprise(slime, kSurpriseDelay);
        co_await engine::Task<>::Delay(kReactionWait, engine::DelayType::DeltaTime, token);
        auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
        if (auto* audio = leader ? leader->Audio() : nullptr)
            if (auto* line = audio->Art()) line->PlayVorboVO(_characterParty.get());
        // Looked up again because the slime may have gone during the wait.
        if (_signaling && (slime = SlimeTransform())) _signaling->SignalNow(slime, true);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        // Cancellation is caught separately and passes without a log, since leaving is a normal
        // end. Other exceptions are logged here because nobody awaits this task.
        if (self) GDebug::LogError(e.what(), this);
    }
    // Reached after success, cancellation and a logged failure alike, so no greeting leaves the
    // visibility lock behind.
    if (self) UnlockVisibility();
}

void SlimeArtActivity::UnlockVisibility() {
    // The first-visit path may have released the lock already, so it is tested before unlocking.
    if (_characterVisibilitySystem && _characterVisibilitySystem->IsLocked())
        _characterVisibilitySystem->Unlock();
}

// --- the panel -----------------------------------------------------------------------------------

void SlimeArtActivity::OnOpenUIRequested(IActor* /*actor*/) {
    ShowUI();
}

void SlimeArtActivity::ShowUI() {
    auto* view = _view.get();
    // With no view this returns before any lock is taken. Otherwise the panel could never be
    // shown, and CloseUI would never release them.
    if (!_canShowUI || !view || view->IsShown()) return;
    // Stays false until the routine started by CloseUI has finished, so taps during the blend back
    // are ignored.
    _canShowUI = false;
    // Matched by the Unlock in CloseUI. The visibility lock taken further down is held longer,
    // until the camera has blended back.
    if (_interactionSystem) _interactionSystem->Lock();
    auto* slime = _slime.get();
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            if (auto* movement = hero->Movement()) {
                // A hero may still be walking to an anchor, so the destination is dropped before
                // the turn toward the slime.
                movement->CancelDestination();
                if (slime) movement->RotateTowardPosition(slime->transform()->position());
            }
            if (auto* animation = hero->Animation()) animation->DoShowObject();
        }
    if (_characterVisibilitySystem) _characterVisibilitySystem->Lock();
    if (_level) _level->PlayModalBackgroundMusic();
    if (_levelView) _levelView->HideHomeButton();
    SetFirstDrawIntensity(0, kFirstDrawFade);
    if (auto* raycaster = _raycaster.get()) raycaster->SetEnabled(true);
    if (slime) slime->SetEnableInput(true);
    // The config needs no test: Activate raises _canShowUI only after finding one.
    SetCurrentCamera(_slimeArtConfig->UICameraId());
    view->Show();
    if (_signaling && slime) _signaling->PauseSignaling(slime->transform());
}

void SlimeArtActivity::OnUIClosedRequested() {
    CloseUI();
}

void SlimeArtActivity::CloseUI() {
    auto* view = _view.get();
    // Makes a repeated close, or a Deactivate with the panel shut, do nothing, which keeps the
    // interaction unlock paired with the lock in ShowUI.
    if (!view || !view->IsShown()) return;
    if (_interactionSystem) _interactionSystem->Unlock();
    if (_level) _level->PlayBackgroundMusic();
    if (_levelView) _levelView->ShowHomeButton();
    view->Hide();
    auto* slime = _slime.get();
    if (_signaling && slime) _signaling->ResumeSignaling(slime->transform(), true, false);
    if (slime) slime->SetEnableInput(false);
    if (auto* raycaster = _raycaster.get()) raycaster->SetEnabled(false);
    SetCurrentCamera(_slimeArtConfig->MainCameraId());
    // The heroes' reaction, the visibility unlock and the permission to reopen all wait for this
    // routine.
    StartCoroutine(WaitForBlendThenReact());
}

// A routine of the component: it finishes even when the party left meanwhile.
engine::Routine SlimeArtActivity::WaitForBlendThenReact() {
    if (_cameraSystem) co_await _cameraSystem->WaitForCameraBlendingFinished();
    // Fetched after the wait, since the slime may have gone during the blend; a missing one takes
    // the branch without a cheer.
    auto* slime = _slime.get();
    if (slime && slime->IsDrawn()) {
        // The heroes' medium cheer has no sound of its own; the log says it came.
        GDebug::Log("[SlimeArtActivity] Celebration Medium", this);
        RaiseCelebrationEvent(CelebrationKind::Medium);
        if (_characterParty) _characterParty->AllVorbosCelebrate(nullptr, CelebrationKind::Medium);
    } else {
        if (_characterParty)
            _characterParty->AllCharactersLookAtTransform(MainCameraTransform(), kLookSeconds,
                                                          false, {});
        if (_signaling && slime) _signaling->SignalNow(slime->transform(), true);
    }
    UnlockVisibility();
    // Set after either reaction; without it the panel could be opened only once per activation.
    _canShowUI = true;
}

void SlimeArtActivity::OnUIResetRequested() {
    // The screen size is read afresh, so a reset also fits the panel to a changed aspect ratio.
    RegenerateSlimePanel();
}

void SlimeArtActivity::RegenerateSlimePanel() {
    const float h = _panelMaxSize.y;
    const int screenHeight = engine::Screen::height();
    // The width follows the screen's aspect ratio. With a height of 10 on a 1920 by 1080 screen, w
    // is about 17.8, the collider becomes about 19.6 by 11, and the slime is built about 19.6 by
    // 10. A screen height of 0 gives a square instead of a division by zero.
    const float w = screenHeight > 0 ? h * float(engine::Screen::width()) / float(screenHeight) : h;
    if (auto* collider = _slimeBoxCollider.get()) {
        // Only width and height are changed; the collider keeps its depth.
        const engine::Vector3 size = collider->size();
        collider->SetSize({w * kPanelMargin, h * kPanelMargin, size.z});
    }
    if (auto* slime = _slime.get()) slime->RebuildWithSize(w * kPanelMargin, h, true);
}

// --- sounds, colour, donut -----------------------------------------------------------------------

void SlimeArtActivity::OnTouchDown(Slime* slime) {
    auto* sound = _slimeArtConfig ? _slimeArtConfig->SlimeTouchDownSfx() : nullptr;
    if (sound && slime) sound->PlaySoundAtTransformAndForget(slime->transform());
}

void SlimeArtActivity::ManageContinuousSFX(Slime* /*slime*/, float volume) {
    auto* sound = _slimeArtConfig ? _slimeArtConfig->SlimeContinuousSfx() : nullptr;
    // Acts only when the volume moves to or from 0. Volumes of 0, 0.3, 0.5, 0 start the sound once
    // at 0.3 and stop it once at the end; the change from 0.3 to 0.5 does nothing.
    if (volume != 0 && !_continuousSoundPlaying) {
        if (sound) sound->PlaySound();
        // Set even when there is no sound to play, so the flag follows the drag and not the audio.
        _continuousSoundPlaying = true;
    } else if (volume == 0 && _continuousSoundPlaying) {
        StopContinuousSound();
    }
}

void SlimeArtActivity::StopContinuousSound() {
    if (auto* sound = _slimeArtConfig ? _slimeArtConfig->SlimeContinuousSfx() : nullptr)
        sound->StopSound();
    _continuousSoundPlaying = false;
}

void SlimeArtActivity::OnSlimeColorChanged(engine::Material* material) {
    auto* slimeMaterial = SlimeMaterial();
    if (!material || !slimeMaterial) return;
    const engine::Color c = material->color();
    const float k = _slimeArtConfig ? _slimeArtConfig->DarkeningFactor() : 1;
    slimeMaterial->SetColor(kColor, c);
    // The pressed colour is the pack colour scaled by the darkening factor, with alpha fixed at 1.
    // A factor of 0.8 turns (0.5, 1, 0.25) into (0.4, 0.8, 0.2).
    slimeMaterial->SetColor(kColorPressed, engine::Color(c.r * k, c.g * k, c.b * k, 1));
}

void SlimeArtActivity::SetFirstDrawIntensity(float intensity, float duration) {
    auto* material = SlimeMaterial();
    if (!material) return;
    // An earlier fade may still be running, and two tweens on one property would overwrite each
    // other's values.
    engine::Tween::KillTweens(material);
    engine::TweenFloat(material, intensity, kFirstDrawIntensity, duration);
}

void SlimeArtActivity::HandleDonutIncidental() {
    auto* donut = _donutIncidental.get();
    if (!_characterParty || !donut) return;
    engine::Ref<SlimeArtActivity> self(this);
    // The callback holds a reference and not a bare pointer because the activity may be destroyed
    // while the heroes are looking. Afterwards they turn back toward the camera, if there is one.
    _characterParty->AllCharactersLookAtTransform(donut->transform(), kLookSeconds, true, [self] {
        auto* activity = self.get();
        if (!activity || !activity->_characterParty) return;
        if (auto* camera = activity->MainCameraTransform())
            activity->_characterParty->AllCharactersRotateTowardPosition(camera->position());
    });
}

using A = SlimeArtActivity;
// Only the interaction system is a required injection here; the optional ones may stay null, which
// is why the code tests them before use.
ENGINE_REGISTER(SlimeArtActivity, Levels::Activities::UIActivityBase,
                "Tamblin.Activities.RevavEzadi.SlimeArt.SlimeArtActivity",
                t.Inject("_interactionSystem", &A::_interactionSystem);
                t.InjectOptional("_characterVisibilitySystem", &A::_characterVisibilitySystem);
                t.InjectOptional("_levelView", &A::_levelView);
                t.InjectOptional("_slimeProvider", &A::_slimeProvider); t.Field("_view", &A::_view);
                t.Field("_openUITappableActors", &A::_openUITappableActors);
                t.Field("_slime", &A::_slime); t.Field("_slimeBoxCollider", &A::_slimeBoxCollider);
                t.Field("_anchors", &A::_anchors);
                t.Field("_anchorTriggerZone", &A::_anchorTriggerZone);
                t.Field("_donutIncidental", &A::_donutIncidental);
                t.Field("_panelMaxSize", &A::_panelMaxSize))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeArt
