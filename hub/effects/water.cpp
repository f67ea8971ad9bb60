/*
 * Simulates a stream of falling drops, draws it as a line and plays pooled splashes where it
 * lands. WaterStreamOwner drives it: Start subscribes to hits and activates the stream, then each
 * Update advances it and reads the flag that the hit callback set during that call.
 * SplashController places and activates the next pooled object, and activation starts that
 * Splash's animation. A stopping stream reaches Idle only through further UpdateStream calls.
 */
#include "hub/effects/water.h"

#include <cmath>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Hub {

namespace {
const int kOffsetId = engine::Shader::PropertyToID("_TileOffset");
}

void Splash::OnEnable() {
    if (auto* a = animator.get()) a->SetTrigger("Splash");
    StartCoroutine(WatchEnd());
}

// Polls once a frame until the animation has nearly ended, then deactivates the object so the pool
// can activate it again. A missing animator ends the wait at once.
engine::Routine Splash::WatchEnd() {
    while (true) {
        auto* a = animator.get();
        if (!a || a->GetCurrentAnimatorStateInfo(0).normalizedTime >= kEndAt) break;
        co_await engine::NextFrame{};
    }
    sceneObject()->SetActive(false);
}

void SplashController::Awake() {
    auto* original = splashTemplate.get();
    // Returning here leaves splashes_ empty, which SplashAt treats as nothing to play.
    if (!original || poolSize < 1) {
        engine::Debug::LogError("SplashController on '" + sceneObject()->name() +
                                    "' needs a splash template and a pool of at least one; it "
                                    "splashes nothing",
                                this);
        return;
    }
    for (int i = 0; i < poolSize; ++i) {
        engine::SceneObject* copy = engine::Instantiate(original);
        copy->transform()->SetParent(transform(), true);
        // A random turn about the vertical axis makes the copies of one template look different.
        copy->transform()->SetEulerAngles({0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f});
        splashes_.emplace_back(copy->GetComponent<Splash>());
    }
}

void SplashController::SplashAt(const engine::Vector3& splashPos, float magnitude,
                                const std::string& splashSound) {
    if (splashes_.empty()) return;
    Splash* splash = splashes_[static_cast<std::size_t>(index_)].get();
    // Advances before the null test, so a lost entry costs one splash and does not block the pool.
    // With five entries the index runs 0 to 4 and then returns to 0.
    index_ = (index_ + 1) % static_cast<int>(splashes_.size());
    if (!splash) return;
    engine::Transform* t = splash->transform();
    t->SetPosition(splashPos);
    t->SetLocalScale({magnitude, magnitude, magnitude});
    // Activated only after being placed and scaled, because OnEnable starts the animation.
    splash->sceneObject()->SetActive(true);
    engine::AudioMiddleware::PlaySound3DAtTransform(splashSound, t);
    if (OnSplash) OnSplash();
}

void WaterStream::Awake() {
    waterRenderer_ = sceneObject()->GetComponent<engine::LineRenderer>();
    if (auto* line = waterRenderer_.get())
        waterMaterial_ = line->material();
    else
        engine::Debug::LogError("WaterStream on '" + sceneObject()->name() +
                                    "' has no LineRenderer on its object; it draws no water",
                                this);
    // Null entries are kept so that indices match hitParticleSystems; UpdateStream walks both
    // lists with one index, so the list must not grow after Awake.
    for (auto& ps : hitParticleSystems)
        hitParticleTransforms_.emplace_back(ps ? ps->transform() : nullptr);
}

// Turning the stream off only stops new drops. Those in flight keep moving until the stream runs
// empty.
void WaterStream::SetActive(bool value) {
    state_ = value ? WaterState::Active : WaterState::Stopping;
}

// Clears the drops now, but the state stays Stopping until the next UpdateStream turns it to Idle.
void WaterStream::StopImmediately() {
    state_ = WaterState::Stopping;
    projectiles_.Clear();
}

void WaterStream::Empty() {
    projectiles_.Clear();
    waterOffset_ = 0.0f;
}

void WaterStream::UpdateStream(engine::Transform* startPosition) {
    auto* line = waterRenderer_.get();
    if (!line || !startPosition) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 nozzle = startPosition->position();

    // The first drop needs only an active stream; further ones also need Last() to be over
    // minProjectileGap from the nozzle and a free slot. By default a drop leaves at 2 * 3 = 6
    // units per second along the nozzle's forward axis.
    if (state_ == WaterState::Active &&
        (projectiles_.Count() == 0 ||
         ((projectiles_.Last().position - nozzle).magnitude() > minProjectileGap &&
          projectiles_.Count() < kCapacity)))
        projectiles_.Unshift(
            {nozzle,
             startPosition->rotation() * engine::Vector3(0, 0, flowSpeed * flowSpeedMultiplier),
             0.0f});

    if (state_ == WaterState::Stopping && projectiles_.Count() == 0) {
        Empty();
        state_ = WaterState::Idle;
    }

    for (int i = 0; i < projectiles_.Count(); ++i) {
        WaterProjectile& p = projectiles_[i];
        p.aliveTime += dt;
        // Position uses the velocity from before this frame's gravity, so a new level drop moves
        // straight in its first step.
        p.position += p.velocity * dt;
        p.velocity.y -= gravity * dt;
    }
    // One drop cannot form a line without the nozzle point, which is added only while active.
    if (projectiles_.Count() == 1 && state_ != WaterState::Active) Empty();

    bool hit = false;
    engine::Vector3 hitPoint;
    engine::Quaternion hitRotation = engine::Quaternion::identity();
    for (int i = 0; i < projectiles_.Count(); ++i) {
        if (projectiles_[i].aliveTime > maxLifeTime) projectiles_.PopFrom(i);
        // Collision is tested between neighbouring drops, so the first has no segment to test.
        if (i == 0) continue;
        engine::RaycastHit info;
        if (engine::Physics::Linecast(projectiles_[i - 1].position, projectiles_[i].position, info,
                                      waterCollisionMask)) {
            // Listeners run before lastHitPoint_ is updated; one that reads LastHitPoint() here
            // gets the previous hit. The transform may be null.
            onStreamHit_.Invoke(info.collider() ? info.collider()->transform() : nullptr);
            projectiles_.PopFrom(i - 1);
            hitPoint = info.point();
            lastHitPoint_ = hitPoint;
            hitRotation = engine::Quaternion::LookRotation(info.normal(), engine::Vector3::up());
            hit = true;
            break;
        }
    }

    const bool active = state_ == WaterState::Active;
    line_.clear();
    // Only an active stream is joined to the nozzle; a stopping one is drawn from its remaining
    // drops.
    if (active) {
        waterOffset_ -= flowSpeed * dt;
        if (waterMaterial_) waterMaterial_->SetFloat(kOffsetId, waterOffset_);
        line_.push_back(nozzle);
    }
    for (int i = 0; i < projectiles_.Count(); ++i) line_.push_back(projectiles_[i].position);
    if (hit) {
        line_.push_back(hitPoint);
        const float wanted = splashParticleEmission * dt;
        // Emits at least one particle per hit frame: 10 * 0.02 gives 0.2, raised to 1, while 10 *
        // 0.25 gives 2. The finite test matters because casting infinity or NaN to int is
        // undefined.
        const int count = std::isfinite(wanted) ? std::max(1, static_cast<int>(wanted)) : 1;
        for (std::size_t i = 0; i < hitParticleSystems.size(); ++i) {
            if (auto* t = hitParticleTransforms_[i].get())
                t->SetPositionAndRotation(hitPoint, hitRotation);
            if (auto* ps = hitParticleSystems[i].get()) ps->Emit(count);
        }
    }
    line->SetPositionCount(static_cast<int>(line_.size()));
    line->SetPositions(line_);
}

void WaterStreamOwner::Start() {
    auto* water = stream.get();
    if (!water) return;
    // The callback only sets a flag, and Update plays the splash once UpdateStream has stored the
    // new hit point. It captures this, so OnDestroy drops the subscription.
    hitSubscription_ =
        water->OnStreamHit().Subscribe([this](engine::Transform*) { wantsSplash_ = true; });
    water->SetActive(true);
}

void WaterStreamOwner::Update() {
    auto* water = stream.get();
    if (!water || !nozzle) return;
    // Cleared every frame, so a hit inside the interval is dropped, not saved for later.
    wantsSplash_ = false;
    water->UpdateStream(nozzle.get());
    // Time also builds up while nothing is hit, so after a long dry spell the first hit splashes
    // at once.
    sinceSplash_ += engine::Time::deltaTime();
    if (!wantsSplash_ || sinceSplash_ < splashInterval) return;
    sinceSplash_ = 0.0f;
    if (auto* pool = splashes.get()) pool->SplashAt(water->LastHitPoint(), 1.0f, splashSound);
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::WaterStreamOwner, engine::GameBehaviour,
                "Tamblin.Hub.WaterStreamOwner",
                t.Field("stream", &Tamblin::Hub::WaterStreamOwner::stream);
                t.Field("nozzle", &Tamblin::Hub::WaterStreamOwner::nozzle);
                t.Field("splashes", &Tamblin::Hub::WaterStreamOwner::splashes);
                t.Field("splashSound", &Tamblin::Hub::WaterStreamOwner::splashSound);
                t.Field("splashInterval", &Tamblin::Hub::WaterStreamOwner::splashInterval))
ENGINE_REGISTER(Tamblin::Hub::Splash, engine::GameBehaviour, "Tamblin.Hub.Splash",
                t.Field("animator", &Tamblin::Hub::Splash::animator))
ENGINE_REGISTER(Tamblin::Hub::SplashController, engine::GameBehaviour,
                "Tamblin.Hub.SplashController",
                t.Field("splashTemplate", &Tamblin::Hub::SplashController::splashTemplate);
                t.Field("poolSize", &Tamblin::Hub::SplashController::poolSize))
ENGINE_REGISTER(Tamblin::Hub::WaterStream, engine::GameBehaviour, "Tamblin.Hub.WaterStream",
                t.Field("flowSpeed", &Tamblin::Hub::WaterStream::flowSpeed);
                t.Field("flowSpeedMultiplier", &Tamblin::Hub::WaterStream::flowSpeedMultiplier);
                t.Field("gravity", &Tamblin::Hub::WaterStream::gravity);
                t.Field("maxLifeTime", &Tamblin::Hub::WaterStream::maxLifeTime);
                t.Field("splashParticleEmission",
                        &Tamblin::Hub::WaterStream::splashParticleEmission);
                t.Field("waterCollisionMask", &Tamblin::Hub::WaterStream::waterCollisionMask);
                t.Field("hitParticleSystems", &Tamblin::Hub::WaterStream::hitParticleSystems);
                t.Method("SetActive", &Tamblin::Hub::WaterStream::SetActive);
                t.Method("StopImmediately", &Tamblin::Hub::WaterStream::StopImmediately))
