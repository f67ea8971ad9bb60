/*
 * Steers the robot by a destination kept beside the nav agent: commands set both, and Update
 * compares the robot's place with it to choose between waiting, eating and arriving. Three flags
 * gate this: _isPlaying holds from the order to go to the launcher until StopPlaying, _isEating
 * from the cookie's trigger until the eating clip ends, _isAnimating for the second after a gag
 * starts. Coroutines carry the timed parts, such as the first greeting and the cookie's way to the
 * hand. Start has to run first, as it sets the destination, the odds and the launcher's position.
 */
#include "activities/gravity_cubes/board/walkable_vorbo_controller.h"

#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/game_state.h"
#include "activities/gravity_cubes/level/level_provider.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/random.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
// Play takes these hashes, while InState compares plain names. A state renamed here has to be
// renamed in the InState calls of SetDestination and Update too.
const int kWait = engine::Animator::StringToHash("Wait");
const int kWalk = engine::Animator::StringToHash("Move");
const int kEat = engine::Animator::StringToHash("Eat");
const int kWave = engine::Animator::StringToHash("Wave");
const int kHandyHammer = engine::Animator::StringToHash("HammerHand");
const int kLaugh = engine::Animator::StringToHash("Laugh");
using Service = Game::Interaction::Touch::ITouchInputService;
}  // namespace

void WalkableVorboController::SetParts(const Parts& p) {
    inputService = p.inputService;
    animatior = p.animator;
    navMeshAgent = p.agent;
    resetPos = p.resetPos;
    handPos = p.handPos;
    levelProvider = p.levelProvider;
    Audio = p.audio;
    _arrows = p.arrows;
}

void WalkableVorboController::Start() {
    _currentRareProbability = _startRareProbability;
    _currentSometimeProbability = _startSometimeProbability;
    _isPlaying = false;
    // Starting at its own destination, the robot is 0 units away in Update and waits, instead of
    // taking the vector's initial value as a goal.
    destination = transform()->position();
    if (_mouthMovement) _mouthMovement->SetAnimator(animatior.get());
    StartCoroutine(Greeting());
    engine::Ref<Level::LevelProvider> provider = levelProvider;
    arrival_ = OnDestinationReached.Subscribe([provider] {
        if (provider) provider->StartPlaying();
    });
    if (inputService)
        taps_ = engine::Subscribe(
            inputService, &Service::AddTapEvent, &Service::RemoveTapEvent,
            Service::TouchInfoDelegate(this, &WalkableVorboController::OnTapDetected));
    Level::LevelView* view = nullptr;
    if (levelProvider)
        view = levelProvider->levelView() ? levelProvider->levelView()
                                          : levelProvider->hardcodedLevelView();
    if (view && view->Launcher()) launcherPos = view->Launcher()->transform()->position();
}

void WalkableVorboController::OnDestroy() {
    taps_.Reset();
    arrival_.Reset();
}

void WalkableVorboController::OnTapDetected(Game::Interaction::Touch::TouchInfo& touch) {
    static_cast<void>(touch);
    // The touch itself is ignored: each reported tap puts the idle gag a full WAVE_INTERVAL away.
    _timer = 0;
}

engine::CapsuleCollider* WalkableVorboController::Capsule() const {
    return GetComponent<engine::CapsuleCollider>();
}

bool WalkableVorboController::InState(const char* name) const {
    return animatior && animatior->GetCurrentAnimatorStateInfo(0).IsName(name);
}

void WalkableVorboController::HideArrows() {
    if (_arrows) _arrows->HideArrows();
}

// The wave comes 7 s after Start, ahead of the 8 s idle timer. The flag keeps Update from putting
// the Wait state back over it until the lock ends.
engine::Routine WalkableVorboController::Greeting() {
    if (animatior) animatior->Play(kWait);
    co_await engine::WaitForSeconds(7);
    _isAnimating = true;
    StartAnimationLock();
    DoBunjoWave();
}

void WalkableVorboController::StartAnimationLock() {
    StartCoroutine(AnimationLock());
}

// Ends what its callers begin by raising _isAnimating. Without it Update would go on skipping its
// movement block and no further gag could start.
engine::Routine WalkableVorboController::AnimationLock() {
    co_await engine::WaitForSeconds(1);
    _isAnimating = false;
    if (_arrows) _arrows->DisplayArrows();
}

bool WalkableVorboController::MoveToLauncher(const engine::Vector3& point) {
    HideArrows();
    if (_isEating) return false;
    // At the robot's own height: the arrival test is in 3D.
    destination = {point.x, transform()->position().y, point.z};
    if (navMeshAgent) navMeshAgent->SetDestination(destination);
    if (animatior) animatior->Play(kWalk);
    _isPlaying = true;
    return true;
}

void WalkableVorboController::SetDestination(const engine::Vector3& point) {
    HideArrows();
    if (_isPlaying || _isEating) return;
    // A walk already running is left alone, so a new floor point does not restart the clip from
    // its first frame.
    if (animatior && !InState("Move")) animatior->Play(kWalk, -1, 0);
    CheckDistanceToPlayArea(point);
    destination = {point.x, transform()->position().y, point.z};
    if (navMeshAgent) navMeshAgent->SetDestination(destination);
}

// A zero vector, to within 0.00001 units, stands for the robot's own place. With the launcher at x
// = 10, a point at x = 2 is 8 units off and turns the arrows' object on; x = 4 is 6 off and turns
// it off.
void WalkableVorboController::CheckDistanceToPlayArea(const engine::Vector3& point) {
    const engine::Vector3 at =
        (point - engine::Vector3::zero()).sqrMagnitude() < 1e-10f ? transform()->position() : point;
    if (_arrows) _arrows->sceneObject()->SetActive(std::abs(at.x - launcherPos.x) > 7.5f);
}

// Warp moves the agent without walking. The destination has to move along, or Update would still
// measure the distance to the old goal and not let the robot wait.
void WalkableVorboController::StopPlaying() {
    _isPlaying = false;
    if (navMeshAgent && resetPos) navMeshAgent->Warp(resetPos->position());
    if (resetPos) destination = resetPos->position();
    if (auto* capsule = Capsule()) capsule->SetEnabled(true);
    if (animatior) animatior->Play(kWait);
}

void WalkableVorboController::PlayBunjoVO(const Tamblin::Audio::SoundConfig* line) {
    if (!line) return;
    if (_mouthMovement)
        _mouthMovement->DoMouthMovement(line->MouthMovement(), line->MouthMovementDuration());
    line->PlaySoundAtTransformAndForget(transform());
}

// Turns about the vertical only: the direction is scaled to length 1 and its height dropped, so
// (3, 4, 0) gives (0.6, 0, 0). A target straight above or below leaves no direction, and the turn
// is skipped.
void WalkableVorboController::SmoothLookAt(const engine::Vector3& target) {
    const engine::Vector3 to = target - transform()->position();
    const float length = to.magnitude();
    if (length <= 0.00001f) return;
    const engine::Vector3 flat{to.x / length, 0, to.z / length};
    if (flat.sqrMagnitude() < 1e-12f) return;
    if (lookTween_ && lookTween_->IsActive()) lookTween_->Kill();
    lookTween_ =
        engine::TweenRotateQuaternion(transform(), engine::Quaternion::LookRotation(flat), 0.2f);
    lookTween_->SetEase(engine::Ease::OutQuad)->SetId(kGameTweenId);
}

void WalkableVorboController::LookAtCamera() {
    if (engine::Camera* cam = engine::Camera::main()) SmoothLookAt(cam->transform()->position());
}

void WalkableVorboController::DoBunjoWave() {
    LookAtCamera();
    if (animatior) animatior->Play(kWave);
    PlayBunjoVO(Audio ? Audio->Greeting() : nullptr);
}

// The lock is raised before the dice are thrown, so a second call within the next second is turned
// away without moving the odds. A refused call still hides the arrows.
void WalkableVorboController::DoBunjoFunAnimation() {
    HideArrows();
    if (_isEating || _isAnimating) return;
    _isAnimating = true;
    StartAnimationLock();
    LookAtCamera();
    RollAnimationDice([this] { StartCoroutine(HammerHand()); },
                      [this] {
                          if (animatior) animatior->Play(kLaugh);
                          PlayBunjoVO(Audio ? Audio->Laugh() : nullptr);
                      },
                      [this] {
                          if (animatior) animatior->Play(kWave);
                          PlayBunjoVO(Audio ? Audio->Greeting() : nullptr);
                      });
}

engine::Routine WalkableVorboController::HammerHand() {
    if (_hammer) _hammer->SetActive(true);
    if (animatior) animatior->Play(kHandyHammer);
    PlayBunjoVO(Audio ? Audio->Bunjo_HammerHand() : nullptr);
    co_await engine::WaitForSeconds(1.3f);
    if (_hammer) _hammer->SetActive(false);
}

// One roll is held against both odds, rare first, so the middle gag's real share is the gap
// between them. From the defaults 0 and 0.4, a roll of 0.3 picks sometimes and leaves 0.05 and
// 0.4; 0.9 then picks standard and leaves 0.1 and 0.5; 0.08 then picks rare and leaves 0 and 0.6.
void WalkableVorboController::RollAnimationDice(const std::function<void()>& rare,
                                                const std::function<void()>& sometimes,
                                                const std::function<void()>& standard) {
    const float r = engine::Random::value();
    if (r <= _currentRareProbability) {
        if (rare) rare();
        _currentRareProbability = _startRareProbability;
        _currentSometimeProbability += _incrementSometimeProbabilityOnFail;
    } else if (r <= _currentSometimeProbability) {
        if (sometimes) sometimes();
        _currentSometimeProbability = _startSometimeProbability;
        _currentRareProbability += _incrementRareProbabilityOnFail;
    } else {
        if (standard) standard();
        _currentRareProbability += _incrementRareProbabilityOnFail;
        _currentSometimeProbability += _incrementSometimeProbabilityOnFail;
    }
}

void WalkableVorboController::Update() {
    // The block is a lambda so that its returns leave just the block, and the idle timer below
    // runs on whether the robot waits, eats or walks. It is skipped during a gag, as Wait would
    // replace the gag's clip.
    if (!_isAnimating)
        [&] {
            const float d = (transform()->position() - destination).magnitude();
            if (d < 0.2f && !_isEating) {
                // Already there, a Play of the state it is in changes nothing.
                if (animatior && !InState("Wait")) animatior->Play(kWait);
                return;
            }
            // The meal ends by its clip, not by a clock: a normalized time of 1 is one full pass.
            // The state is tested first, as the time of another state says nothing about the meal.
            if (_isEating) {
                if (InState("Eat") &&
                    animatior->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) {
                    animatior->Play(kWait);
                    _isEating = false;
                    if (currentCookie) engine::Object::Destroy(currentCookie.get());
                    currentCookie = nullptr;
                }
                return;
            }
            if (d < 0.42f) {
                if (_isPlaying) {
                    sceneObject()->SetActive(false);
                    OnDestinationReached.Invoke();
                }
                return;
            }
            if (_isPlaying && (transform()->position() - launcherPos).magnitude() < 1)
                if (auto* capsule = Capsule()) capsule->SetEnabled(false);
        }();
    _timer += engine::Time::deltaTime();
    if (_timer < WAVE_INTERVAL) return;
    // The arrows' object gets its state first, since a gag ends with DisplayArrows a second later.
    // The timer restarts even if the gag is refused, so the next try is 8 s away.
    CheckDistanceToPlayArea(engine::Vector3::zero());
    DoBunjoFunAnimation();
    _timer = 0;
}

// Volumes are told apart by their objects' names, letter for letter as spelt here; renaming one in
// the scene cuts off its reaction.
void WalkableVorboController::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const std::string& name = other->sceneObject()->name();
    if (name == "Camera collider") OnWalkingCamera.Invoke();
    if (name == "Level coillder") {
        OnLevelCamera.Invoke();
        HideArrows();
    }
    if (name == "OverlapCollider") EatCookie(other);
}

// The trigger is a child of the cookie, and the parent is what gets held and destroyed. Sending
// the agent to its own place stops it. The trigger goes off so that the same cookie does not start
// a second meal.
void WalkableVorboController::EatCookie(engine::Collider* trigger) {
    engine::Transform* parent = trigger->transform()->parent();
    if (!parent) return;
    _isEating = true;
    HideArrows();
    if (navMeshAgent) navMeshAgent->SetDestination(transform()->position());
    destination = transform()->position();
    engine::AudioMiddleware::PlaySound(_cookieEncounter);
    currentCookie = parent->sceneObject();
    StartCoroutine(HoldCookie(currentCookie));
    StartCoroutine(Crumbs(currentCookie));
    trigger->SetEnabled(false);
    if (animatior) animatior->Play(kEat);
}

// Holds its own reference to the cookie and tests it after the wait, as it may be destroyed
// meanwhile. Counted from the trigger, the cookie is in the hand at 0.7 s and the eating sound
// comes at 1.9 s.
engine::Routine WalkableVorboController::HoldCookie(engine::Ref<engine::SceneObject> cookie) {
    co_await engine::WaitForSeconds(0.7f);
    LookAtCamera();
    if (cookie) {
        // Local position and scale are relative to the hand, so they come after the new parent.
        // With gravity off and its position frozen, the body does not fall out of the hand.
        cookie->transform()->SetParent(handPos.get(), true);
        if (auto* body = cookie->GetComponent<engine::Rigidbody>()) {
            body->SetUseGravity(false);
            body->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
        }
        cookie->transform()->SetLocalPosition({0.014f, 0.03f, -0.023f});
        cookie->transform()->SetLocalScale({0.04f, 0.04f, 0.04f});
    }
    co_await engine::WaitForSeconds(1.2f);
    engine::AudioMiddleware::PlaySound(_cookieEatSound);
}

engine::Routine WalkableVorboController::Crumbs(engine::Ref<engine::SceneObject> cookie) {
    co_await engine::WaitForSeconds(0.5f);
    if (cookie)
        if (auto* crumbs = cookie->GetComponent<CookieParticles>())
            if (crumbs->Particles()) crumbs->Particles()->Play();
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

// _hammer, _mouthMovement, the sounds and the odds are not covered by SetParts; these entries are
// their way in.
ENGINE_REGISTER(gcb::WalkableVorboController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.WalkableVorboController",
                t.Inject("inputService", &gcb::WalkableVorboController::inputService);
                t.Field("animatior", &gcb::WalkableVorboController::animatior);
                t.Field("navMeshAgent", &gcb::WalkableVorboController::navMeshAgent);
                t.Field("resetPos", &gcb::WalkableVorboController::resetPos);
                t.Field("handPos", &gcb::WalkableVorboController::handPos);
                t.Field("levelProvider", &gcb::WalkableVorboController::levelProvider);
                t.Field("Audio", &gcb::WalkableVorboController::Audio);
                t.Field("_hammer", &gcb::WalkableVorboController::_hammer);
                t.Field("_startRareProbability",
                        &gcb::WalkableVorboController::_startRareProbability);
                t.Field("_startSometimeProbability",
                        &gcb::WalkableVorboController::_startSometimeProbability);
                t.Field("_incrementRareProbabilityOnFail",
                        &gcb::WalkableVorboController::_incrementRareProbabilityOnFail);
                t.Field("_incrementSometimeProbabilityOnFail",
                        &gcb::WalkableVorboController::_incrementSometimeProbabilityOnFail);
                t.Field("_arrows", &gcb::WalkableVorboController::_arrows);
                t.Field("_mouthMovement", &gcb::WalkableVorboController::_mouthMovement);
                t.Field("_cookieEncounter", &gcb::WalkableVorboController::_cookieEncounter);
                t.Field("_cookieEatSound", &gcb::WalkableVorboController::_cookieEatSound))
