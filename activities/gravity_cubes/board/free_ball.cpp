/*
 * Runs a ball moved by physics from its release to its landing. OnRelease pushes it and turns on
 * gravity and the collider; from then on Update looks each frame at what the ball overlaps and
 * decides by object name whether it has landed, reached the destination, met a barrier or been
 * switched. Collisions remember the last tile, which OnLanded reports when the ball stops or
 * leaves the bounds. Landing needs _isReleased and ifTimerDone set and ifAddingForce clear, and
 * the obstacle pushes use these flags to hold it off.
 */
#include "activities/gravity_cubes/board/free_ball.h"

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "activities/gravity_cubes/board/obstacles.h"
#include "activities/gravity_cubes/board/playable_surface.h"
#include "activities/gravity_cubes/game_state.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
bool Has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

Audio::AudioManager* Sound() {
    return Audio::AudioManager::Instance();
}

Bounciness Selected() {
    return GameInfoHolder::Instance()->SelectedBallBounciness();
}
}  // namespace

// Also writes the strength shared through GameInfoHolder, so the ball that wakes last decides it.
// Gravity and the collider go off so that the ball hangs still until OnRelease.
void FreeBall::Awake() {
    GameInfoHolder::Instance()->SetObjectStrength(isBouncy ? ThrowDistance::Medium
                                                           : ThrowDistance::Short);
    if (isBouncy) bouncyLimiter = 2.5f;
    StopWinParticles.Invoke();
    _rb = GetComponent<engine::Rigidbody>();
    _sc = GetComponent<engine::SphereCollider>();
    if (_rb) _rb->SetUseGravity(false);
    if (_sc) _sc->SetEnabled(false);
}

void FreeBall::OnDestroy() {
    // The timer belongs to the tween system and not to this object, so it has to be ended here.
    if (timer_ && timer_->IsActive()) timer_->Kill();
}

void FreeBall::Push(const engine::Vector3& force, engine::ForceMode mode) {
    if (_rb) _rb->AddForce(force, mode);
}

void FreeBall::OnRelease(ThrowDistance distance) {
    _isReleased = true;
    hasGoneOutOfBounds = false;
    // The enum's number scales the push: a distance of value 2 gives a force of 1400 along the
    // ball's forward axis.
    Push(transform()->forward() * (static_cast<float>(distance) * 700.0f),
         engine::ForceMode::Force);
    if (_rb) _rb->SetUseGravity(true);
    if (_sc) _sc->SetEnabled(true);
    // A timer left from an earlier throw would otherwise end this throw's one-second wait too
    // soon.
    if (timer_ && timer_->IsActive()) timer_->Kill();
    engine::Ref<FreeBall> self = this;
    timer_ = engine::DelayedCall(
        1,
        [self] {
            if (self) self->ifTimerDone = true;
        },
        false);
    timer_->SetId(kGameTweenId);
    StartCoroutine(LookAtBallRoutine());
}

engine::Routine FreeBall::LookAtBallRoutine() {
    // OnStop and OnReset end this loop by clearing the flag; nothing stops the routine directly.
    while (_isReleased) {
        MakeVorboLookAtBall();
        co_await engine::NextFrame{};
    }
}

void FreeBall::MakeVorboLookAtBall() {
    if (vorbo) vorbo->SmoothLookAt(transform()->position());
}

void FreeBall::OnStop() {
    _isReleased = false;
    if (_rb) {
        _rb->SetVelocity(engine::Vector3::zero());
        _rb->SetAngularVelocity(engine::Vector3::zero());
        _rb->SetUseGravity(false);
    }
    if (_sc) _sc->SetEnabled(false);
}

void FreeBall::OnReset() {
    StopParticles();
    sceneObject()->SetActive(true);
    if (_rb) {
        _rb->SetVelocity(engine::Vector3::zero());
        _rb->SetAngularVelocity(engine::Vector3::zero());
        _rb->SetUseGravity(false);
    }
    // Makes the next throw wait its full second before it can land.
    ifTimerDone = false;
    _isReleased = false;
    if (vorbo) vorbo->ResetRotation();
}

// The ball is stopped before the event, so listeners find it at rest and may reset it.
void FreeBall::Land() {
    StartParticles();
    OnStop();
    OnLanded.Invoke(lastTileHit.get());
}

void FreeBall::Update() {
    // A switched ball is left alone until the flag is cleared, as AddForceRandomDirection does
    // after its delay.
    if (ifSwitched) return;
    const float speed = _rb ? _rb->velocity().magnitude() : 0.0f;
    const engine::Vector3 at = transform()->position();
    // The extra 0.05 makes the sphere reach surfaces the ball only rests on; a radius of 0.5
    // searches 0.55.
    const float radius = (_sc ? _sc->radius() : 0.5f) + 0.05f;
    // The one-second wait keeps a ball that has barely begun to move from counting as at rest.
    const bool canLand = _isReleased && ifTimerDone && !ifAddingForce;
    // Listeners called in the loop may destroy the ball, so this is checked before each object and
    // again after the loop.
    engine::Ref<FreeBall> self = this;
    for (engine::Collider* other : engine::Physics::OverlapSphere(at, radius)) {
        if (!self) return;
        // Its own collider is not something it rests on.
        if (other == _sc.get()) continue;
        engine::SceneObject* object = other->sceneObject();
        const std::string& name = object->name();
        // The order of the name tests matters: an object named with both "Destination" and "Tile"
        // has to be taken as the destination.
        if (Has(name, "Destination")) {
            if (ifHitDest) continue;
            if (auto* tile = object->GetComponent<Tile>()) {
                // The overlap is found again on each frame of contact; this flag lets the arrival
                // run once and blocks an ordinary landing during the slide.
                ifHitDest = true;
                if (_rb) _rb->SetVelocity(engine::Vector3::zero());
                OnReachedDestination.Invoke();
                LandOnDestination(tile);
            }
        } else if (Has(name, "Barrier")) {
            if (auto* barrier = object->GetComponent<Barrier>()) {
                if (auto* audio = Sound()) audio->OnHitsForceField();
                barrier->OnHit(at.y);
            }
        } else if (Has(name, "Tile")) {
            // On a tile a speed of up to 0.85 is slow enough to land.
            if (!ifHitDest && speed <= 0.85f && canLand) Land();
        } else if (Has(name, "BallSwitcher")) {
            auto* switcher = object->GetComponent<BallSwitcherObstacle>();
            if (!switcher || !_isReleased) continue;
            switcher->PlayParticles();
            if (vorbo) vorbo->PlayBallSwitchSound();
            // Set before the event, so Update stays idle from here on whatever the listeners do.
            ifSwitched = true;
            OnBallChange.Invoke(true);
            return;
        } else if (speed <= 0.2f && canLand && !ifHitDest) {
            // Objects with none of the names above need the ball almost still, at 0.2 or less.
            Land();
        }
    }
    if (!self) return;
    const float y = transform()->position().y;
    if (y < -3 && _isReleased && !hasGoneOutOfBounds) {
        // Below the board the throw ends at once, with the last tile touched, or none if no tile
        // was touched.
        hasGoneOutOfBounds = true;
        OnStop();
        OnLanded.Invoke(lastTileHit.get());
        if (vorbo) vorbo->PlayUhOhSound();
    } else if (y > 14 && _isReleased && !hasGoneOutOfBounds) {
        // Stays set during the half second that ResetRoutine waits, so only one routine is started
        // for the flight. The camera is let go first, and the ball flies on until the routine
        // stops it.
        hasGoneOutOfBounds = true;
        UnconnectCamera.Invoke();
        StartCoroutine(ResetRoutine());
        if (vorbo) vorbo->PlayUhOhSound();
    }
    // A push holds off landing for one Update, which gives the physics time to change the speed.
    ifAddingForce = false;
}

engine::Routine FreeBall::ResetRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    hasGoneOutOfBounds = false;
    OnStop();
    OnLanded.Invoke(lastTileHit.get());
}

// Two things run side by side: a slide of 0.5 seconds that ends in the tile's OnHit, and a wait of
// 1.4 seconds that reports the landing and destroys the ball. The wait has to stay the longer one,
// or the ball would be gone before its slide ends.
void FreeBall::LandOnDestination(Tile* tile) {
    if (auto* audio = Sound()) audio->OnLevelCompleted();
    StartWinParticles.Invoke();
    engine::Ref<FreeBall> self = this;
    engine::Ref<Tile> target = tile;
    const engine::Vector3 to = tile->transform()->position();
    // The ball keeps its own height: from (2.3, 1, 4.2) to a tile at (2, 0, 4) it goes to (2, 1,
    // 4).
    engine::TweenMove(transform(), {to.x, transform()->position().y, to.z}, 0.5f)
        ->SetId(kGameTweenId)
        ->OnComplete([self, target] {
            if (self && self->_rb) self->_rb->SetVelocity(engine::Vector3::zero());
            if (target) target->OnHit();
        });
    landRoutine = StartCoroutine(Tamblin::Utils::DoAfter(1.4f, [self, target] {
        if (!self) return;
        if (self->_sc) self->_sc->SetEnabled(false);
        self->OnLanded.Invoke(target.get());
        // Checked again because a listener of OnLanded may already have destroyed the ball.
        if (self) engine::Object::Destroy(self->sceneObject());
    }));
}

void FreeBall::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider();
    if (!other) return;
    engine::SceneObject* object = other->sceneObject();
    // A hit on something without a tile keeps the earlier one, so a landing off the tiles still
    // reports the last tile touched.
    if (auto* tile = object->GetComponent<Tile>()) lastTileHit = tile;
    const std::string& n = object->name();
    // Breaks up endless bouncing on one spot. With the same name each time, hits 1 and 2 fill the
    // two names, hit 3 sets the flag and hit 4 gives a random sideways kick. Names are compared
    // and not objects, so two tiles of the same name count as one.
    if (!lastTileHitName.empty()) {
        if (n == lastTileHitName && isInfinBouce) {
            Push({5 * engine::Random::Range(-1.0f, 1.0f), 1.5f,
                  5 * engine::Random::Range(-1.0f, 1.0f)},
                 engine::ForceMode::Impulse);
            isInfinBouce = false;
            ifAddingForce = true;
        } else if (!previousTileHitName.empty() && n == lastTileHitName &&
                   lastTileHitName == previousTileHitName) {
            isInfinBouce = true;
        }
    }
    // Shifted before the new name is stored, or both would hold the current hit.
    previousTileHitName = lastTileHitName;
    lastTileHitName = n;
    if (!isHeavy)
        if (auto* audio = Sound()) audio->OnBallBounce(Selected(), bounceCount);
    // The sound above gets the count from before this hit, and the count stops at 3, the value the
    // two push methods below pass themselves.
    if (bounceCount < 3) ++bounceCount;
}

void FreeBall::AddForceInOppositeDirection() {
    if (!_isReleased) return;
    if (auto* audio = Sound()) audio->OnBallBounce(Selected(), 3);
    ifAddingForce = true;
    const engine::Vector3 velocity = _rb ? _rb->velocity() : engine::Vector3::zero();
    const float speed = velocity.magnitude();
    // A ball at rest has no direction, and dividing by its speed would spoil the force; it gets a
    // push of zero.
    const engine::Vector3 v = speed > 0.00001f ? velocity / speed : engine::Vector3::zero();
    // The push goes along the ball's present course and is weaker vertically: flight straight
    // along x gives (500, 0, 0), whatever the speed.
    Push({500 * v.x, 150 * v.y, 500 * v.z}, engine::ForceMode::Force);
}

void FreeBall::AddForceUp() {
    if (!_isReleased) return;
    if (auto* audio = Sound()) audio->OnBallBounce(Selected(), 3);
    ifAddingForce = true;
    const engine::Vector3 velocity = _rb ? _rb->velocity() : engine::Vector3::zero();
    // Unlike the push above, this one grows with the speed: a velocity of (2, 0, 1) gives (400, 4,
    // 200).
    Push({200 * velocity.x, 4, 200 * velocity.z}, engine::ForceMode::Force);
    // A bouncy ball has a limiter of 2.5 and so gains 0.32 upwards.
    Push({0, 0.8f / bouncyLimiter, 0}, engine::ForceMode::VelocityChange);
}

void FreeBall::AddForceRandomDirection() {
    // Pauses Update while the particles play, so the ball cannot land or be switched before the
    // kick.
    ifSwitched = true;
    StartParticles();
    engine::Ref<FreeBall> self = this;
    StartCoroutine(Tamblin::Utils::DoAfter(0.5f, [self] {
        if (!self) return;
        if (self->_rb) self->_rb->SetUseGravity(true);
        self->ifSwitched = false;
        if (self->_sc) self->_sc->SetEnabled(true);
        self->StopParticles();
        // The spread is ten times wider along x, up to 3000 either way against 300 along z.
        self->Push({3000 * engine::Random::Range(-1.0f, 1.0f), 900,
                    300 * engine::Random::Range(-1.0f, 1.0f)},
                   engine::ForceMode::Force);
    }));
    // Comes 0.05 seconds after the kick, when the ball is already moving. It allows landing
    // without the usual one-second wait, and ifAddingForce still blocks it for the next Update.
    StartCoroutine(Tamblin::Utils::DoAfter(0.55f, [self] {
        if (!self) return;
        self->ifAddingForce = true;
        self->_isReleased = true;
        self->ifTimerDone = true;
    }));
}

// Each sound plays only with its own particles. The landing sound goes by this ball's own kind,
// while the bounce sounds go by the selected one.
void FreeBall::StartParticles() {
    if (magnetParticles) {
        if (auto* audio = Sound()) audio->BallMagneticSFX();
        magnetParticles->Play();
    }
    if (landParticles) {
        if (auto* audio = Sound()) audio->OnBallLanded(bounciness);
        landParticles->Play();
    }
}

void FreeBall::StopParticles() {
    if (magnetParticles) magnetParticles->Stop();
    if (landParticles) landParticles->Stop();
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::FreeBall, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.FreeBall",
                t.Field("landParticles", &gcb::FreeBall::landParticles);
                t.Field("magnetParticles", &gcb::FreeBall::magnetParticles);
                t.Field("isBouncy", &gcb::FreeBall::isBouncy);
                t.Field("isHeavy", &gcb::FreeBall::isHeavy);
                t.Field("bounciness", &gcb::FreeBall::bounciness))
