/*
 * Keeps a fixed pool of bubbles that are launched from an emitter, drift, wobble and burst. The
 * controller reuses any bubble whose object is inactive: SpawnStep aims the emitter, sets the
 * bubble's Velocity and calls Spawn, which starts the bubble's own routines. A bubble goes back to
 * the pool by being deactivated, either quietly when its lifetime runs out or through Pop, which
 * first tells the controller so that it can show a burst and push the neighbours away. The three
 * ways of spawning share one coroutine slot, so a new request replaces the running one.
 */
#include "hub/effects/bubbles.h"

#include <algorithm>
#include <cmath>

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Hub {

// Puts the bubble into the pool: inactive and not tappable until Spawn.
void PoppingBubble::Initialize(PoppingBubbleController* controller) {
    bubbleController_ = controller;
    SetIsTappable(false);
    sceneObject()->SetActive(false);
}

// The object is activated first because Motion and Wobble run only while it is active. The caller
// must have set Velocity already.
void PoppingBubble::Spawn(const engine::Vector3& position) {
    sceneObject()->SetActive(true);
    SetIsTappable(true);
    const float s = engine::Random::Range(scaleMultiplier.x, scaleMultiplier.y);
    transform()->SetPositionAndRotation(position, engine::Quaternion::identity());
    transform()->SetLocalScale({s, s, s});
    isSpawning_ = true;
    StopRoutines();
    // StopRoutines leaves the lifetime timer alone, so it is stopped here. A timer left from the
    // bubble's previous use could otherwise hide the new one too early.
    StopCoroutine(lifetimeDurationCoroutine_);
    // Until spawningTime has passed, OnTriggerEnter ignores contacts, so a bubble does not burst
    // on something next to the emitter.
    spawningCoroutine_ =
        StartCoroutine(Utils::DoAfter(spawningTime, [this] { isSpawning_ = false; }));
    const float life = engine::Random::Range(lifetimeRange.x, lifetimeRange.y);
    // Running out of time only hides the bubble: no burst, no OnPop and no push on the others.
    lifetimeDurationCoroutine_ =
        StartCoroutine(Utils::DoAfter(life, [this] { sceneObject()->SetActive(false); }));
    wobbleCoroutine_ = StartCoroutine(Wobble());
    lifetimeCoroutine_ = StartCoroutine(Motion());
}

void PoppingBubble::StopRoutines() {
    StopCoroutine(spawningCoroutine_);
    StopCoroutine(lifetimeCoroutine_);
    StopCoroutine(wobbleCoroutine_);
}

engine::Routine PoppingBubble::Motion() {
    while (sceneObject()->activeInHierarchy()) {
        const float dt = engine::Time::deltaTime();
        transform()->SetPosition(transform()->position() + Velocity * dt);
        // Moves the velocity a fraction of the way to zero each frame. If dt * kSlowDownRate is
        // 0.1, a speed of 2 becomes 1.8. The clamp caps the fraction at 1, so a very long frame
        // stops the bubble instead of reversing it.
        Velocity = Velocity + (engine::Vector3::zero() - Velocity) *
                                  std::clamp(dt * kSlowDownRate, 0.0f, 1.0f);
        if (transform()->position().y < groundPopHeight) {
            Pop();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Each bubble gets its own rhythm: speed between 0.9 and 2.1, amplitude between 0.05 and 0.08. The
// sine is added to the scale saved at the start, so the stretch along x does not build up. Spawn
// must therefore set the scale before starting this.
engine::Routine PoppingBubble::Wobble() {
    const float speed = 1.5f + engine::Random::Range(-0.6f, 0.6f);
    const float amplitude = 0.05f + engine::Random::Range(0.0f, 0.03f);
    const engine::Vector3 base = transform()->localScale();
    float time = 0.0f;
    while (sceneObject()->activeInHierarchy()) {
        transform()->SetLocalScale(base +
                                   engine::Vector3(amplitude * std::sin(time * speed), 0, 0));
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
}

void PoppingBubble::Pop() {
    StopRoutines();
    // Position and scale are handed over while the bubble is still active, so the controller's
    // push loop meets it as well and passes over it by its zero distance.
    if (auto* controller = bubbleController_.get())
        controller->Pop(transform()->position(), transform()->localScale());
    sceneObject()->SetActive(false);
    SetIsTappable(false);
}

// Whatever is touched bursts the bubble; Start makes the bubbles ignore one another, so they are
// no cause of it.
void PoppingBubble::OnTriggerEnter(engine::Collider*) {
    if (!isSpawning_ && sceneObject()->activeInHierarchy()) Pop();
}

void PoppingBubbleController::Start() {
    // The resting angles are kept once, so each spawn turns the emitter from the same base and the
    // random offsets do not add up.
    if (auto* emitter = emitterDirection.get()) baseEmitterRotation_ = emitter->localEulerAngles();
    for (auto& b : bubbles) {
        auto* bubble = b.get();
        if (!bubble) continue;
        auto* own = bubble->sceneObject()->GetComponent<engine::Collider>();
        for (auto& c : bubbles)
            if (c)
                engine::Physics::IgnoreCollision(
                    own, c->sceneObject()->GetComponent<engine::Collider>());
        // Initialize deactivates it again, so after Start the listed bubbles are all free to
        // spawn.
        bubble->sceneObject()->SetActive(true);
        bubble->Initialize(this);
    }
}

// One frame's work, true when a bubble was launched. The first inactive bubble is taken; if none
// is free the timer keeps growing, and the launch follows as soon as one is. With spawnInterval
// 0.5 and frames of 0.25 seconds, a timer from 0 launches on the fourth call, then on every third,
// as the interval must be exceeded and not just reached.
bool PoppingBubbleController::SpawnStep(float& timer) {
    bool spawned = false;
    PoppingBubble* free = nullptr;
    for (auto& b : bubbles)
        if (b && !b->sceneObject()->activeInHierarchy()) {
            free = b.get();
            break;
        }
    auto* emitter = emitterDirection.get();
    if (timer > spawnInterval && free && emitter) {
        timer = 0.0f;
        free->sceneObject()->SetActive(true);
        const float o =
            engine::Random::Range(spawnVelocityRotationOffsest.x, spawnVelocityRotationOffsest.y);
        emitter->SetLocalRotation(engine::Quaternion::Euler(
            baseEmitterRotation_.x + o, baseEmitterRotation_.y, baseEmitterRotation_.z));
        // Taken after the emitter has been turned, so forward() includes the random tilt, and
        // before Spawn, which starts the motion.
        free->Velocity =
            emitter->forward() * engine::Random::Range(spawnVelocity.x, spawnVelocity.y);
        free->Spawn(emitter->position());
        spawned = true;
    }
    timer += engine::Time::deltaTime();
    return spawned;
}

// Stopping the old routine first keeps two spawners from sharing the pool and isEmitting_.
void PoppingBubbleController::Restart(engine::Routine routine) {
    StopCoroutine(spawnCoroutine_);
    spawnCoroutine_ = StartCoroutine(std::move(routine));
}

void PoppingBubbleController::SpawnBubblesForDuration(float duration) {
    isEmitting_ = true;
    // The timer is shared with the callback because it must outlast this call and keep its value
    // from step to step.
    auto timer = std::make_shared<float>(0.0f);
    Restart(Utils::DoActionForDuration(
        duration, [this, timer](float) { SpawnStep(*timer); }, [this] { isEmitting_ = false; }));
}

void PoppingBubbleController::SpawnBubblesContinuously() {
    // Set before the routine starts, since Continuously loops only while it is true.
    isEmitting_ = true;
    Restart(Continuously());
}

engine::Routine PoppingBubbleController::Continuously() {
    float timer = 0.0f;
    while (isEmitting_) {
        SpawnStep(timer);
        co_await engine::NextFrame{};
    }
}

void PoppingBubbleController::SpawnBubblesAmount(int amount) {
    isEmitting_ = true;
    Restart(Amount(amount));
}

// Counts launches, not frames: when the pool is used up it waits for a bubble to come free. An
// amount of zero or less ends before the first launch.
engine::Routine PoppingBubbleController::Amount(int amount) {
    float timer = 0.0f;
    int spawned = 0;
    while (true) {
        if (spawned >= amount) {
            isEmitting_ = false;
            co_return;
        }
        if (SpawnStep(timer)) ++spawned;
        co_await engine::NextFrame{};
    }
}

// Bubbles already launched live on; only new ones stop.
void PoppingBubbleController::StopSpawning() {
    isEmitting_ = false;
    StopCoroutine(spawnCoroutine_);
}

void PoppingBubbleController::Pop(const engine::Vector3& position, const engine::Vector3& size) {
    if (OnPop) OnPop();
    if (auto* original = burstPSystem.get()) {
        auto* burst = engine::Instantiate(original, position, engine::Quaternion::identity());
        burst->sceneObject()->SetName("Bubble Burst");
        burst->transform()->SetLocalScale(size);
        burst->sceneObject()->SetActive(true);
    }
    // The push falls with the square of the distance. A popped bubble of scale (1, 1, 1) has
    // magnitude 1.73 and strength 0.87, so a neighbour 2 units away gains 0.87 / 4, about 0.22,
    // directly away from the burst.
    const float strength = size.magnitude() * 0.5f;
    for (auto& b : bubbles) {
        auto* bubble = b.get();
        if (!bubble || !bubble->sceneObject()->activeInHierarchy()) continue;
        const engine::Vector3 offset = bubble->transform()->position() - position;
        const float d2 = offset.sqrMagnitude();
        // Leaves out the popped bubble itself, still active at this point, and keeps the division
        // below away from zero.
        if (d2 <= kPushEpsilon * kPushEpsilon) continue;
        bubble->Velocity = bubble->Velocity + offset.normalized() * (strength / d2);
    }
}

}  // namespace Tamblin::Hub

// Pop is registered as a method as well as being called from the code above, so its name and empty
// parameter list are part of what data may refer to.
ENGINE_REGISTER(Tamblin::Hub::PoppingBubble, Tamblin::Input::AbstractTappable,
                "Tamblin.Hub.PoppingBubble",
                t.Field("lifetimeRange", &Tamblin::Hub::PoppingBubble::lifetimeRange);
                t.Field("scaleMultiplier", &Tamblin::Hub::PoppingBubble::scaleMultiplier);
                t.Field("groundPopHeight", &Tamblin::Hub::PoppingBubble::groundPopHeight);
                t.Method("Pop", &Tamblin::Hub::PoppingBubble::Pop))
ENGINE_REGISTER(Tamblin::Hub::PoppingBubbleController, engine::GameBehaviour,
                "Tamblin.Hub.PoppingBubbleController",
                t.Field("emitterDirection",
                        &Tamblin::Hub::PoppingBubbleController::emitterDirection);
                t.Field("spawnInterval", &Tamblin::Hub::PoppingBubbleController::spawnInterval);
                t.Field("spawnVelocity", &Tamblin::Hub::PoppingBubbleController::spawnVelocity);
                t.Field("spawnVelocityRotationOffsest",
                        &Tamblin::Hub::PoppingBubbleController::spawnVelocityRotationOffsest);
                t.Field("bubbles", &Tamblin::Hub::PoppingBubbleController::bubbles);
                t.Field("burstPSystem", &Tamblin::Hub::PoppingBubbleController::burstPSystem);
                t.Method("SpawnBubblesForDuration",
                         &Tamblin::Hub::PoppingBubbleController::SpawnBubblesForDuration);
                t.Method("SpawnBubblesContinuously",
                         &Tamblin::Hub::PoppingBubbleController::SpawnBubblesContinuously);
                t.Method("SpawnBubblesAmount",
                         &Tamblin::Hub::PoppingBubbleController::SpawnBubblesAmount);
                t.Method("StopSpawning", &Tamblin::Hub::PoppingBubbleController::StopSpawning))
