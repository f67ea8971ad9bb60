#pragma once
// A bubble blower: the controller sends bubbles of its pool out in a fan (its aim tilted at
// random about its x axis), in three modes; a bubble drifts, slows and wobbles, and pops when
// tapped, touched after its grace time or sinking too low, or vanishes when its life ends. A
// pop leaves a burst and pushes the other bubbles away, falling off with the square of the
// distance.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "interaction/gestures/abstract_tappable.h"

namespace engine {
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

class PoppingBubbleController;

class PoppingBubble : public Input::AbstractTappable {
    ENGINE_OBJECT(PoppingBubble, Input::AbstractTappable)
public:
    static constexpr float spawningTime = 1.2f;
    static constexpr float kSlowDownRate = 2.5f;

    virtual void Initialize(PoppingBubbleController* controller);
    virtual void Spawn(const engine::Vector3& position);
    virtual void Pop();
    void HandleTap() override { Pop(); }
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Vector3 Velocity;
    bool IsSpawning() const { return isSpawning_; }

    engine::Vector2 lifetimeRange{4.0f, 7.5f};
    engine::Vector2 scaleMultiplier{0.4f, 1.0f};
    float groundPopHeight = 0.6f;

private:
    engine::Routine Motion();
    engine::Routine Wobble();
    void StopRoutines();

    engine::Ref<PoppingBubbleController> bubbleController_;
    engine::Coroutine spawningCoroutine_, lifetimeCoroutine_, lifetimeDurationCoroutine_,
        wobbleCoroutine_;
    bool isSpawning_ = false;
};

class PoppingBubbleController : public engine::GameBehaviour {
    ENGINE_OBJECT(PoppingBubbleController, engine::GameBehaviour)
public:
    // Below this distance a pop pushes nothing (no division by a vanishing distance).
    static constexpr float kPushEpsilon = 1e-4f;

    void Start() override;
    virtual void SpawnBubblesForDuration(float duration);
    virtual void SpawnBubblesContinuously();
    virtual void SpawnBubblesAmount(int amount);
    void StopSpawning();
    // A popping bubble's world position and local scale.
    virtual void Pop(const engine::Vector3& position, const engine::Vector3& size);

    bool IsEmitting() const { return isEmitting_; }
    void SetIsEmitting(bool value) { isEmitting_ = value; }
    const std::vector<engine::Ref<PoppingBubble>>& Bubbles() const { return bubbles; }

    std::function<void()> OnPop;
    engine::Ref<engine::Transform> emitterDirection;
    float spawnInterval = 0.04f;
    engine::Vector2 spawnVelocity{4.0f, 8.0f};
    engine::Vector2 spawnVelocityRotationOffsest{-25.0f, 25.0f};
    std::vector<engine::Ref<PoppingBubble>> bubbles;
    engine::Ref<engine::ParticleSystem> burstPSystem;

private:
    // One bubble when the interval has passed and one is free; true when it spawned.
    bool SpawnStep(float& timer);
    void Restart(engine::Routine routine);
    engine::Routine Continuously();
    engine::Routine Amount(int amount);

    engine::Coroutine spawnCoroutine_;
    engine::Vector3 baseEmitterRotation_;
    bool isEmitting_ = false;
};

}  // namespace Tamblin::Hub
