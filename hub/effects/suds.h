#pragma once
// Soap suds: rows of foam sprites rising from a line, drifting a little sideways and hidden when
// old or high, while each row bobs gently up and down. Suds drives its rows together and glides
// their rising and bobbing speeds toward the targets it is given (a higher target is taken at
// once). Nothing starts them by itself: a scene's own code calls Init and StartSuds.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tamblin::Hub {

class SudsEmitter : public engine::GameBehaviour {
    ENGINE_OBJECT(SudsEmitter, engine::GameBehaviour)
public:
    // One foam sprite of the pool.
    class SudParticle {
    public:
        SudParticle(engine::SceneObject* sprite, float emissionBaseWidth, engine::Sprite* image);
        float Age() const { return age_; }
        float Height() const;
        bool Enabled() const;
        void SetEnabled(bool value);
        void Rise(float amount, float deltaTime);
        void Initialize();
        void Dispose();
        engine::Transform* xform() const { return xform_.get(); }

    private:
        float age_ = 0.0f;
        float emissionBaseWidth_;
        engine::Ref<engine::Transform> xform_;
        engine::Ref<engine::SpriteRenderer> rend_;
        engine::Vector3 raiseVector_;
    };

    void Update() override;
    // Builds the pool; sprites of an earlier Init are destroyed first.
    void Init();
    void StartEmitting() { isEmitting_ = true; }
    void StopEmitting(bool disposeSuds);
    // Settles the row at rest over `delay` seconds, then bobs while emitting.
    void Bob(float delay);

    float RaiseSpeed() const { return raiseSpeed_; }
    void SetRaiseSpeed(float value) { raiseSpeed_ = value; }
    float BobSpeed() const { return bobSpeed_; }
    void SetBobSpeed(float value) { bobSpeed_ = value; }
    bool IsEmitting() const { return isEmitting_; }
    const std::vector<std::unique_ptr<SudParticle>>& Particles() const { return particles_; }

    int particlePoolSize = 10;
    engine::Ref<engine::SceneObject> sudParticleTemplate;
    std::vector<engine::Ref<engine::Sprite>> sudSprites;
    float emissionBaseWidth = 0.2f;
    float lifeTime = 5.0f;
    float maxHeight = 0.5f;
    float spacing = 0.1f;
    float bobHeight = 0.2f;

private:
    engine::Routine Bobbing(float delay);
    // One rise or fall of 1 / BobSpeed seconds; a speed of zero or less holds the row for a
    // frame.
    engine::Routine BobPhase(float from, float to);
    void SetLocalY(float y);

    float raiseSpeed_ = 0.0f;
    float bobSpeed_ = 1.0f;
    float raiseSum_ = 0.0f;
    int pointer_ = 0;
    std::vector<std::unique_ptr<SudParticle>> particles_;
    engine::Coroutine bobRoutine_;
    bool isEmitting_ = false;
};

class Suds : public engine::GameBehaviour {
    ENGINE_OBJECT(Suds, engine::GameBehaviour)
public:
    static constexpr float bobSpeedMultiplier = 0.67f;
    static constexpr float raiseSpeedMultiplier = 0.1f;
    static constexpr float kRaiseSmoothTime = 0.3f;
    static constexpr float kBobSmoothTime = 0.75f;
    static constexpr float kBobStagger = 0.2f;

    void Awake() override;
    void Update() override;

    bool IsRunning() const { return doEffect_; }
    void Init();
    void StartSuds(float raiseSpeed, float wobbleSpeed);
    void StopSuds(bool disposeSuds);
    void SetSudsRaisingSpeed(float speed);
    void SetSudsBobbingSpeed(float speed);
    template <class Fn>
    void EachSubemitter(Fn&& fn) {
        for (auto& e : sudsEmitters)
            if (auto* emitter = e.get()) fn(*emitter);
    }
    float CurrentRaiseSpeed() const { return raiseSpeed; }
    float CurrentBobSpeed() const { return bobSpeed; }

    std::vector<engine::Ref<SudsEmitter>> sudsEmitters;
    float raiseSpeed = 0.0f;
    float bobSpeed = 0.0f;

private:
    // A higher target is taken at once, a lower one approached.
    static void Retarget(float target, float& current, float& currentTarget, float& velocity);

    float prevRaisespeed_ = 0.0f, targetRaiseSpeed_ = 0.0f, raiseChangeVelocity_ = 0.0f;
    float prevBobSpeed_ = 0.0f, targetBobSpeed_ = 0.0f, bobChangeVelocity_ = 0.0f;
    bool doEffect_ = false;
};

// The owner a scene gives its suds: readies the rows and starts them with its speeds when it
// starts.
class SudsOwner : public engine::GameBehaviour {
    ENGINE_OBJECT(SudsOwner, engine::GameBehaviour)
public:
    void Start() override;

    engine::Ref<Suds> suds;
    float raiseSpeed = 1.0f;
    float wobbleSpeed = 1.0f;
};

}  // namespace Tamblin::Hub
