#pragma once
// Water effects: a small pool of splash objects played at a point and size with a sound, and a
// water stream drawn as a line through simulated drops that fly from a nozzle, fall and stop at
// what they hit (hit particles spray there, OnStreamHit names it). The stream does nothing by
// itself: its owner calls UpdateStream once a frame.
#include <functional>
#include <string>
#include <vector>

#include "core/util/non_alloc_collection.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class LineRenderer;
class Material;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

// Plays its animation once each time its object is activated, then hides the object.
class Splash : public engine::GameBehaviour {
    ENGINE_OBJECT(Splash, engine::GameBehaviour)
public:
    static constexpr float kEndAt = 0.98f;

    void OnEnable() override;

    engine::Ref<engine::Animator> animator;

private:
    engine::Routine WatchEnd();
};

class SplashController : public engine::GameBehaviour {
    ENGINE_OBJECT(SplashController, engine::GameBehaviour)
public:
    // The splash sounds by size; the names are the sound-group keys.
    enum class SplashSoundGroup {
        sfx_wup_water_splash_verySmall = 0,
        sfx_wup_water_splash_small = 1,
        sfx_wup_water_splash_medium = 2,
        sfx_wup_water_splash_big = 3,
        sfx_wup_water_splash_veryBig = 4,
    };

    void Awake() override;
    // The next splash of the pool at `splashPos`, scaled by `magnitude`, with the sound group.
    void SplashAt(const engine::Vector3& splashPos, float magnitude,
                  const std::string& splashSound);

    std::function<void()> OnSplash;
    engine::Ref<engine::SceneObject> splashTemplate;
    int poolSize = 5;

    int PoolCount() const { return static_cast<int>(splashes_.size()); }
    Splash* PoolEntry(int i) const { return splashes_.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<engine::Ref<Splash>> splashes_;
    int index_ = 0;
};

class WaterStream : public engine::GameBehaviour {
    ENGINE_OBJECT(WaterStream, engine::GameBehaviour)
public:
    enum class WaterState { Idle = 0, Active = 1, Stopping = 2 };
    struct WaterProjectile {
        engine::Vector3 position;
        engine::Vector3 velocity;
        float aliveTime = 0.0f;
    };
    static constexpr int kCapacity = 64;
    static constexpr float minProjectileGap = 0.4f;

    WaterStream() : projectiles_(kCapacity) {}

    void Awake() override;

    bool IsActive() const { return state_ == WaterState::Active; }
    WaterState state() const { return state_; }
    virtual void SetActive(bool value);
    void StopImmediately();
    // One frame of the stream from the nozzle.
    void UpdateStream(engine::Transform* startPosition);
    void SetFlowSpeedMultiplier(float multiplier) { flowSpeedMultiplier = multiplier; }
    int DropCount() const { return projectiles_.Count(); }
    float WaterOffset() const { return waterOffset_; }
    // Where the water last stopped at something.
    engine::Vector3 LastHitPoint() const { return lastHitPoint_; }

    engine::Event<engine::Transform*>& OnStreamHit() { return onStreamHit_; }

    float flowSpeed = 2.0f;
    float flowSpeedMultiplier = 3.0f;
    float gravity = 9.81f;
    float maxLifeTime = 0.75f;
    float splashParticleEmission = 10.0f;
    int waterCollisionMask = -1;
    std::vector<engine::Ref<engine::ParticleSystem>> hitParticleSystems;

private:
    void Empty();

    engine::Ref<engine::LineRenderer> waterRenderer_;
    engine::Material* waterMaterial_ = nullptr;
    float waterOffset_ = 0.0f;
    engine::Vector3 lastHitPoint_;
    Tamblin::NonAllocCollection<WaterProjectile> projectiles_;
    std::vector<engine::Ref<engine::Transform>> hitParticleTransforms_;
    WaterState state_ = WaterState::Idle;
    std::vector<engine::Vector3> line_;  // reused each frame
    engine::Event<engine::Transform*> onStreamHit_;
};

}  // namespace Tamblin::Hub

namespace Tamblin::Hub {

// The owner a scene gives its stream: runs it from the nozzle every frame while enabled, and
// plays a splash where the water lands, at most one every `splashInterval` seconds.
class WaterStreamOwner : public engine::GameBehaviour {
    ENGINE_OBJECT(WaterStreamOwner, engine::GameBehaviour)
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override { hitSubscription_.Reset(); }

    engine::Ref<WaterStream> stream;
    engine::Ref<engine::Transform> nozzle;
    engine::Ref<SplashController> splashes;
    std::string splashSound = "sfx_wup_water_splash_small";
    float splashInterval = 1.0f;

private:
    engine::Subscription hitSubscription_;
    float sinceSplash_ = 0.0f;
    bool wantsSplash_ = false;
};

}  // namespace Tamblin::Hub
