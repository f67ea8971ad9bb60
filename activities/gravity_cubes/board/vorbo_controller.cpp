/*
 * Drives the character beside the board: it shows one of several models, ties it to the launcher,
 * runs it to a position, turns it, and plays its voice with a moving mouth. Prepare has to pick a
 * model first, since most calls do nothing without one. Animator calls go through ModelAnimator,
 * which gives null for a hidden model, so callers check it each time. A run is a tween whose start
 * and end callbacks switch the running flag, the repeated run sound and the animation speed.
 * Spoken lines reach VorboMouthMovement as a curve and a duration, which it plays back frame by
 * frame.
 */
#include "activities/gravity_cubes/board/vorbo_controller.h"

#include <algorithm>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/game_state.h"
#include "engine/animation/animation_fields.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
// Idle, Move and the three pulls are played as states, Wait, Release and LevelWave are set as
// triggers, and MouthOpen is a float parameter. A name must match its kind in the animator.
const int kWait = engine::Animator::StringToHash("Wait");
const int kIdle = engine::Animator::StringToHash("Idle");
const int kRelease = engine::Animator::StringToHash("Release");
const int kWalk = engine::Animator::StringToHash("Move");
const int kPull1 = engine::Animator::StringToHash("Pull1");
const int kPull2 = engine::Animator::StringToHash("Pull2");
const int kPull3 = engine::Animator::StringToHash("Pull3");
const int kWave = engine::Animator::StringToHash("LevelWave");
const int kMouthOpen = engine::Animator::StringToHash("MouthOpen");
}  // namespace

// A new line replaces the one being played and starts from time 0; nothing is queued.
void VorboMouthMovement::DoMouthMovement(const engine::AnimationCurve& curve, float duration) {
    _currentMouthMovementCurve = curve;
    hasCurve_ = true;
    _currentMouthMovementTimeMax = duration;
    _currentMouthMovementTimer = 0;
}

void VorboMouthMovement::Update() {
    // A hidden model's animator plays nothing: the curve waits for it.
    if (!animatior || !hasCurve_ || !animatior->sceneObject()->activeInHierarchy()) return;
    // The strict comparison lets the curve's end, at t = 1, still be shown. Only after that is the
    // mouth closed and the curve dropped.
    if (_currentMouthMovementTimer > _currentMouthMovementTimeMax) {
        animatior->SetFloat(kMouthOpen, 0);
        hasCurve_ = false;
        return;
    }
    // Scales the time to 0..1: 0.5 seconds into a 2 second line gives t = 0.25. A duration of 0
    // shows the curve's end for one frame, which also avoids dividing by zero.
    const float t = _currentMouthMovementTimeMax > 0
                        ? _currentMouthMovementTimer / _currentMouthMovementTimeMax
                        : 1.0f;
    animatior->SetFloat(kMouthOpen, std::clamp(_currentMouthMovementCurve.Evaluate(t), 0.0f, 1.0f));
    // Advanced after the evaluation, so a line's first frame shows the curve at 0.
    _currentMouthMovementTimer += engine::Time::deltaTime();
}

void VorboController::SetAudio(Tamblin::Audio::CharacterAudio* audio) {
    _audio = audio;
}

// The mouth receives this animator in Start, so set it before then.
void VorboController::SetMouth(VorboMouthMovement* mouth, engine::Animator* animator) {
    _mouthMovement = mouth;
    _animator = animator;
}

void VorboController::Start() {
    if (_mouthMovement) _mouthMovement->SetAnimator(_animator.get());
}

// Counts only once Prepare has set startTimer. The timer goes back to 0 even when PlayWave
// declines because the model is busy, so the next try comes a whole interval later.
void VorboController::Update() {
    if (!startTimer) return;
    _timer += engine::Time::deltaTime();
    if (_timer < WAVE_INTERVAL) return;
    PlayWave();
    _timer = 0;
}

engine::Animator* VorboController::ModelAnimator() const {
    engine::Animator* animator = currentVorbo >= 0 ? vorbos[currentVorbo].animatior.get() : nullptr;
    // A hidden model's animator plays nothing: it is left alone until the model shows.
    return animator && animator->sceneObject()->activeInHierarchy() ? animator : nullptr;
}

engine::SceneObject* VorboController::GetVorbo() const {
    return _vorboTransform ? _vorboTransform->sceneObject() : nullptr;
}

// The first entry of the wanted kind with a transform wins. Without a match the earlier model and
// timer stay as they were.
void VorboController::Prepare(Vorbo vorbo) {
    for (std::size_t i = 0; i < vorbos.size(); ++i) {
        if (vorbos[i].vorbo != vorbo || !vorbos[i].transform) continue;
        currentVorbo = static_cast<int>(i);
        _vorboTransform = vorbos[i].transform;
        // Shown before the animator is asked for, because ModelAnimator gives null while the model
        // is hidden.
        _vorboTransform->sceneObject()->SetActive(true);
        if (auto* animator = ModelAnimator()) animator->Play(kIdle);
        startTimer = true;
        return;
    }
}

// Judged by the parent alone: a model under anything but this controller counts as bound.
bool VorboController::IsBoundToLauncher() const {
    return _vorboTransform && _vorboTransform->parent() != transform();
}

// Without the reset the model only changes its parent and goes to Idle. With it the model snaps to
// the root's origin and rotation, at a local scale of one; a null root leaves the rotation alone.
void VorboController::Bound(engine::Transform* root, bool resetLocalPosition) {
    if (!_vorboTransform) return;
    _vorboTransform->SetParent(root, true);
    if (auto* animator = ModelAnimator()) animator->Play(kIdle);
    if (!resetLocalPosition) return;
    _vorboTransform->SetLocalPosition(engine::Vector3::zero());
    if (root) _vorboTransform->SetRotation(root->rotation());
    _vorboTransform->SetLocalScale(engine::Vector3::one());
}

void VorboController::Unbound() {
    if (!_vorboTransform) return;
    // Back under this controller, so IsBoundToLauncher turns false and UpdateTension stops posing
    // the model.
    _vorboTransform->SetParent(transform(), true);
    if (auto* animator = ModelAnimator()) animator->SetTrigger(kRelease);
}

void VorboController::UpdateTension(ThrowDistance distance) {
    engine::Animator* animator = ModelAnimator();
    // Only a bound model is posed by the pull, so a late distance update cannot break into a run
    // or a wave.
    if (!animator || !IsBoundToLauncher()) return;
    switch (distance) {
        case ThrowDistance::None:
            animator->Play(kIdle);
            break;
        case ThrowDistance::Short:
            animator->Play(kPull1);
            break;
        case ThrowDistance::Medium:
            animator->Play(kPull2);
            break;
        case ThrowDistance::Long:
            animator->Play(kPull3);
            break;
    }
}

// Runs the model to a position, or places it there at once. The callbacks differ: the immediate
// way calls onComplete before returning and never calls onStart, while a run calls both from its
// tween.
void VorboController::GoTo(const engine::Vector3& position, std::function<void()> onStart,
                           std::function<void()> onComplete, bool immediately) {
    if (!_vorboTransform) return;
    engine::Transform* model = _vorboTransform.get();
    const engine::Vector3 from = model->position();
    const float distance = (position - from).magnitude();
    // Speeds and thresholds are in units of three world units: a distance of 9 is a run length of
    // 3.
    const float runLength = distance / 3;
    // The last entry whose minimum fits wins, so the list must be sorted by rising minimum. For a
    // run length of 3, minimums 0, 2 and 5 select the entry with 2; at a speed of 4 the run takes
    // 3 / 4 = 0.75 seconds.
    const VorboMovementSpeed* entry = nullptr;
    for (const auto& s : movementSpeed)
        if (s.minTilesDistance <= runLength) entry = &s;
    // A speed of 0 or less would give no usable duration, so it is treated like a missing entry.
    if (immediately || !entry || entry->speed <= 0) {
        if (auto* animator = ModelAnimator()) animator->Play(kIdle);
        model->SetPosition(position);
        if (onComplete) onComplete();
        return;
    }
    // A near-zero distance has no direction to face, so the model keeps its rotation.
    if (distance > 0.00001f)
        model->SetRotation(engine::Quaternion::LookRotation((position - from) / distance));
    // Two tweens must not move the same model at once.
    if (moveTween && moveTween->IsActive()) moveTween->Kill();
    engine::Ref<VorboController> self = this;
    const float animationSpeed = entry->animationSpeed;
    moveTween = engine::TweenMove(model, position, runLength / entry->speed);
    moveTween->SetEase(engine::Ease::Linear)->SetId(kGameTweenId);
    moveTween->OnStart([self, animationSpeed, onStart] {
        if (!self) return;
        // Set before the sound loop starts, as the loop ends as soon as it finds the flag false.
        self->running = true;
        self->StartRunSoundLoop();
        if (auto* animator = self->ModelAnimator()) {
            animator->Play(kWalk);
            animator->SetSpeed(animationSpeed);
        }
        if (auto* audio = Audio::AudioManager::Instance()) audio->OnCharacterRun();
        if (onStart) onStart();
    });
    moveTween->OnComplete([self, onComplete] {
        if (!self) return;
        self->running = false;
        self->StopRunSoundLoop();
        if (auto* animator = self->ModelAnimator()) {
            // Undoes the run's animation speed; otherwise every later animation would play at that
            // rate.
            animator->SetSpeed(1);
            animator->SetTrigger(kWait);
        }
        engine::AudioMiddleware::StopAllOfSound(self->_bunjoRunSound);
        if (auto* audio = Audio::AudioManager::Instance()) audio->StopCharacterRun();
        // Called last, when the run's own state is cleared, so the callback can start another run
        // without this one's cleanup undoing it.
        if (onComplete) onComplete();
    });
}

void VorboController::CheckIfPlaying(bool ifPlaying) {
    if (ifPlaying)
        if (auto* animator = ModelAnimator()) animator->SetTrigger(kWait);
}

// A null line or mouth is allowed, and whatever the mouth is doing then carries on.
void VorboController::StartMouth(const Tamblin::Audio::SoundConfig* line) {
    if (_mouthMovement && line)
        _mouthMovement->DoMouthMovement(line->MouthMovement(), line->MouthMovementDuration());
}

void VorboController::PlayWave() {
    engine::Animator* animator = ModelAnimator();
    // A hidden model is in no state at all, so not in Idle.
    if (!animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) return;
    // The wave does not depend on the voice: without audio or a greeting the model waves silently.
    animator->SetTrigger(kWave);
    auto* greeting = _audio ? _audio->Greeting() : nullptr;
    StartMouth(greeting);
    if (greeting) greeting->PlaySoundAtTransformAndForget(transform());
}

void VorboController::PlayBallSwitchSound() {
    engine::AudioMiddleware::PlaySound(_bunjoBallSwitchSound);
}

void VorboController::PlayUhOhSound() {
    engine::AudioMiddleware::PlaySound(_bunjoUhOhSound);
    StartMouth(_audio ? _audio->UhOh() : nullptr);
}

// This line's curve and duration come from the controller's own fields, not from a SoundConfig.
void VorboController::PlayBunjoVOMouthMovement() {
    if (_mouthMovement) _mouthMovement->DoMouthMovement(_bunjoVOCurve, _bunjoVODuration);
}

// Turns the model about the vertical only. An offset of (3, 4, 0) has length 5 and flattens to
// (0.6, 0, 0), so the model faces along x without tilting up.
void VorboController::SmoothLookAt(const engine::Vector3& target) {
    if (!_vorboTransform) return;
    const engine::Vector3 to = target - _vorboTransform->position();
    const float length = to.magnitude();
    engine::Vector3 flat = length > 0.00001f ? engine::Vector3(to.x / length, 0, to.z / length)
                                             : engine::Vector3::zero();
    // A target at the model's position, or straight above or below it, leaves no horizontal
    // direction, and the model stays as it is.
    if (flat.sqrMagnitude() < 1e-12f) return;
    // Once a frame: the newest turn replaces the one before.
    if (lookTween_ && lookTween_->IsActive()) lookTween_->Kill();
    lookTween_ = engine::TweenRotateQuaternion(_vorboTransform.get(),
                                               engine::Quaternion::LookRotation(flat), 0.5f);
    lookTween_->SetEase(engine::Ease::OutQuad)->SetId(kGameTweenId);
}

void VorboController::ResetRotation() {
    if (!_vorboTransform) return;
    // The turn must be killed first, or its next update would write over the identity set below.
    engine::TweenKill(_vorboTransform.get());
    _vorboTransform->SetLocalRotation(engine::Quaternion::identity());
}

// Ends the run's flag and sound only; the chosen model, its position and the wave timer stay as
// they are.
void VorboController::Reset() {
    running = false;
    StopRunSoundLoop();
}

void VorboController::StartRunSoundLoop() {
    // One loop at a time: a second would double the sound, and its handle would replace the first,
    // which could then no longer be stopped.
    if (runSoundRoutine.running()) return;
    runSoundRoutine = StartCoroutine(RunSoundLoop());
}

void VorboController::StopRunSoundLoop() {
    if (runSoundRoutine.running()) StopCoroutine(runSoundRoutine);
    runSoundRoutine = {};
    // Stopping the coroutine only prevents further plays; a sound already started has to be
    // stopped separately.
    engine::AudioMiddleware::StopAllOfSound(_bunjoRunSound);
}

// Each round restarts the mouth as well. A line lasting 1 second therefore shows only about its
// first fifth, over and over, until the run ends.
engine::Routine VorboController::RunSoundLoop() {
    while (running) {
        engine::AudioMiddleware::PlaySound(_bunjoRunSound);
        StartMouth(_audio ? _audio->UhOh() : nullptr);
        co_await engine::WaitForSeconds(0.2f);
    }
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

// Pairs each value with its text; a new Vorbo value needs an entry here too. The table is built on
// the first call and lives on, so the returned reference stays valid.
const std::vector<std::pair<gcb::Vorbo, const char*>>& engine::EnumNames<gcb::Vorbo>::Get() {
    using V = gcb::Vorbo;
    static const std::vector<std::pair<V, const char*>> names = {
        {V::Pibbo, "Pibbo"}, {V::Bunjo, "Bunjo"}, {V::Zinni, "Zinni"}};
    return names;
}

// The two plain data types are registered with void as their base, the two components with
// GameBehaviour. The quoted field names follow the members' spelling exactly, "animatior"
// included.
ENGINE_REGISTER(gcb::GravityCubesVorbo, void,
                "Tamblin.Activities.GravityCubes.Board.GravityCubesVorbo",
                t.Field("vorbo", &gcb::GravityCubesVorbo::vorbo);
                t.Field("transform", &gcb::GravityCubesVorbo::transform);
                t.Field("animatior", &gcb::GravityCubesVorbo::animatior))
ENGINE_REGISTER(gcb::VorboMovementSpeed, void,
                "Tamblin.Activities.GravityCubes.Board.VorboMovementSpeed",
                t.Field("minTilesDistance", &gcb::VorboMovementSpeed::minTilesDistance);
                t.Field("speed", &gcb::VorboMovementSpeed::speed);
                t.Field("animationSpeed", &gcb::VorboMovementSpeed::animationSpeed))
ENGINE_REGISTER(gcb::VorboMouthMovement, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.VorboMouthMovement",
                t.Field("_currentMouthMovementTimeMax",
                        &gcb::VorboMouthMovement::_currentMouthMovementTimeMax))
ENGINE_REGISTER(gcb::VorboController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.VorboController",
                t.Field("vorbos", &gcb::VorboController::vorbos);
                t.Field("movementSpeed", &gcb::VorboController::movementSpeed);
                t.Field("_mouthMovement", &gcb::VorboController::_mouthMovement);
                t.Field("_audio", &gcb::VorboController::_audio);
                t.Field("_animator", &gcb::VorboController::_animator);
                t.Field("_bunjoVOCurve", &gcb::VorboController::_bunjoVOCurve);
                t.Field("_bunjoVODuration", &gcb::VorboController::_bunjoVODuration);
                t.Field("_bunjoUhOhSound", &gcb::VorboController::_bunjoUhOhSound);
                t.Field("_bunjoBallSwitchSound", &gcb::VorboController::_bunjoBallSwitchSound);
                t.Field("_bunjoRunSound", &gcb::VorboController::_bunjoRunSound))
