/*
 * Moves pooled foam sprites and bobs their rows, with the speeds eased in one place. Suds::Init
 * has each emitter build its pool, and StartSuds then sets the target speeds, turns emission on
 * and starts a staggered bob per row. From then on Suds::Update eases the two speeds and hands
 * changes to the emitters, whose own Update raises the sprites and releases the next one in ring
 * order. Init must come before StartSuds, as an emitter with an empty pool only logs a warning.
 */
#include "hub/effects/suds.h"

#include <algorithm>

#include "core/extensions/core_extensions.h"
#include "core/extensions/tamblin_utils.h"
#include "core/tweens/easing.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Hub {

// The drift direction is drawn once per particle and kept through every reuse. The sprite stays
// hidden until its first Initialize.
SudsEmitter::SudParticle::SudParticle(engine::SceneObject* sprite, float emissionBaseWidth,
                                      engine::Sprite* image)
    : emissionBaseWidth_(emissionBaseWidth),
      xform_(sprite->transform()),
      rend_(sprite->GetComponent<engine::SpriteRenderer>()),
      raiseVector_(engine::Random::Range(-0.3f, 0.3f), 1.0f, 0.1f) {
    if (auto* r = rend_.get()) {
        r->SetSprite(image);
        r->SetEnabled(false);
    }
}

float SudsEmitter::SudParticle::Height() const {
    auto* t = xform_.get();
    return t ? t->localPosition().y : 0.0f;
}

// The renderer's enabled flag doubles as the sign that the particle is in flight; there is no
// separate state.
bool SudsEmitter::SudParticle::Enabled() const {
    auto* r = rend_.get();
    return r && r->enabled();
}

void SudsEmitter::SudParticle::SetEnabled(bool value) {
    if (auto* r = rend_.get()) r->SetEnabled(value);
}

void SudsEmitter::SudParticle::Rise(float amount, float deltaTime) {
    auto* t = xform_.get();
    // A hidden particle neither moves nor ages, so it waits where it was retired until Initialize
    // brings it back.
    if (!t || !Enabled()) return;
    t->SetLocalPosition(t->localPosition() + raiseVector_ * (amount * deltaTime));
    age_ += deltaTime;
}

// Puts the particle on the base line, within half the width to either side: a width of 0.2 gives x
// from -0.1 to 0.1. It also works on a particle still in view, which then jumps back down.
void SudsEmitter::SudParticle::Initialize() {
    if (auto* t = xform_.get())
        t->SetLocalPosition(
            {engine::Random::Range(-emissionBaseWidth_, emissionBaseWidth_) * 0.5f, 0.0f, 0.0f});
    age_ = 0.0f;
    SetEnabled(true);
}

// Destroys the whole sprite object, not just its renderer; both callers drop the wrappers right
// after.
void SudsEmitter::SudParticle::Dispose() {
    if (auto* t = xform_.get()) engine::Object::Destroy(t->sceneObject());
}

void SudsEmitter::Init() {
    for (auto& p : particles_) p->Dispose();
    particles_.clear();
    // A new pool may be smaller than the last, so an old index could lie past its end.
    pointer_ = 0;
    auto* original = sudParticleTemplate.get();
    std::vector<engine::Sprite*> sprites;
    for (auto& s : sudSprites) sprites.push_back(s.get());
    // The old pool is gone by now, so a failed Init leaves the emitter empty. The check for
    // sprites also keeps the modulo below from dividing by zero.
    if (!original || sprites.empty() || particlePoolSize < 1) {
        engine::Debug::LogError("SudsEmitter on '" + sceneObject()->name() +
                                    "' needs a foam template, sprites and a pool of at least one",
                                this);
        return;
    }
    // Shuffles the local list only; the order of sudSprites stays as set. Dealing round robin then
    // spreads the images evenly: three sprites over ten particles appear four, three and three
    // times.
    CoreExtensions::Shuffle(sprites);
    for (int i = 0; i < particlePoolSize; ++i) {
        engine::SceneObject* copy = engine::Instantiate(original, transform());
        particles_.push_back(std::make_unique<SudParticle>(
            copy, emissionBaseWidth, sprites[static_cast<std::size_t>(i) % sprites.size()]));
    }
}

void SudsEmitter::Update() {
    // While emission is off or the speed is not positive, nothing rises, ages or is released, so
    // visible foam stands still.
    if (!isEmitting_ || !(raiseSpeed_ > 0.0f)) return;
    if (particles_.empty()) {
        engine::Debug::LogWarning("No particles in SudsEmitter! Did you Init()?");
        return;
    }
    const float dt = engine::Time::deltaTime();
    for (auto& p : particles_) {
        p->Rise(raiseSpeed_, dt);
        if (p->Age() > lifeTime || p->Height() > maxHeight) p->SetEnabled(false);
    }
    // Adds up the distance risen since the last release, so spacing is a length, not a time: 0.1
    // at a speed of 0.1 releases one sprite per second. With a lifetime of 5 seconds about five
    // are then in view, and a pool smaller than that would reuse visible ones.
    raiseSum_ += raiseSpeed_ * dt;
    if (raiseSum_ > spacing) {
        particles_[static_cast<std::size_t>(pointer_)]->Initialize();
        pointer_ = (pointer_ + 1) % static_cast<int>(particles_.size());
        // Restarts the sum up to a tenth of the spacing above or below zero, so for 0.1 the next
        // gap is between about 0.09 and 0.11 and the rows look less regular.
        raiseSum_ = engine::Random::Range(-1.0f, 1.0f) * spacing * 0.1f;
    }
}

// The bob loop checks the flag only between full cycles, so a row finishes its current rise and
// fall. After disposing, Init is needed before foam can appear again.
void SudsEmitter::StopEmitting(bool disposeSuds) {
    isEmitting_ = false;
    if (!disposeSuds) return;
    for (auto& p : particles_) p->Dispose();
    particles_.clear();
}

void SudsEmitter::Bob(float delay) {
    // Two running bobs would both write the row's local y, so the earlier one is stopped first.
    StopCoroutine(bobRoutine_);
    bobRoutine_ = StartCoroutine(Bobbing(delay));
}

void SudsEmitter::SetLocalY(float y) {
    engine::Vector3 p = transform()->localPosition();
    p.y = y;
    transform()->SetLocalPosition(p);
}

// Eases the row to local height 0 first, since the bob phases start there and would otherwise make
// it jump. Emission must be on by the time this ends, or the loop is never entered.
engine::Routine SudsEmitter::Bobbing(float delay) {
    const float startY = transform()->localPosition().y;
    co_await Utils::DoActionForDuration(delay, [this, startY](float t) {
        SetLocalY(startY + (0.0f - startY) * Easing::Quadratic::InOut(std::clamp(t, 0.0f, 1.0f)));
    });
    while (isEmitting_) {
        co_await BobPhase(0.0f, bobHeight);
        co_await BobPhase(bobHeight, 0.0f);
    }
}

engine::Routine SudsEmitter::BobPhase(float from, float to) {
    // Waiting a frame matters: returning at once would let the loop in Bobbing spin without ever
    // yielding.
    if (!(bobSpeed_ > 0.0f)) {
        co_await engine::NextFrame{};
        co_return;
    }
    // The speed is read once per phase, so a change takes hold at the next one. A speed of 0.67
    // gives about 1.5 seconds up and the same down.
    co_await Utils::DoActionForDuration(1.0f / bobSpeed_, [this, from, to](float t) {
        SetLocalY(from + (to - from) * Easing::Quadratic::InOut(std::clamp(t, 0.0f, 1.0f)));
    });
}

void Suds::Awake() {
    prevRaisespeed_ = raiseSpeed;
    prevBobSpeed_ = bobSpeed;
}

void Suds::Update() {
    if (!doEffect_) return;
    const float dt = engine::Time::deltaTime();
    // Changes are handed on before the easing step, so a speed eased in this frame reaches the
    // emitters in the next one.
    if (raiseSpeed != prevRaisespeed_) {
        EachSubemitter([this](SudsEmitter& e) { e.SetRaiseSpeed(raiseSpeed); });
        prevRaisespeed_ = raiseSpeed;
    }
    raiseSpeed = engine::Mathf::SmoothDamp(raiseSpeed, targetRaiseSpeed_, raiseChangeVelocity_,
                                           kRaiseSmoothTime, engine::Mathf::Infinity, dt);
    if (bobSpeed != prevBobSpeed_) {
        EachSubemitter([this](SudsEmitter& e) { e.SetBobSpeed(bobSpeed); });
        prevBobSpeed_ = bobSpeed;
    }
    bobSpeed = engine::Mathf::SmoothDamp(bobSpeed, targetBobSpeed_, bobChangeVelocity_,
                                         kBobSmoothTime, engine::Mathf::Infinity, dt);
}

void Suds::Retarget(float target, float& current, float& currentTarget, float& velocity) {
    // Compares with the previous target, not the current speed. On a jump the velocity is cleared
    // so that an earlier glide does not carry on into the new speed; a lower target keeps it, for
    // a smooth change of course.
    if (target > currentTarget) {
        current = target;
        velocity = 0.0f;
    }
    currentTarget = target;
}

void Suds::Init() {
    EachSubemitter([](SudsEmitter& e) { e.Init(); });
}

// Speeds come in unscaled: 1 and 1 become targets of 0.1 and 0.67. Emission is switched on before
// each Bob because the bob loop runs only while emitting. Rows settle over 0, 0.2, 0.4 seconds and
// so on, which puts them out of step; empty entries are not counted.
void Suds::StartSuds(float newRaiseSpeed, float wobbleSpeed) {
    doEffect_ = true;
    Retarget(newRaiseSpeed * raiseSpeedMultiplier, raiseSpeed, targetRaiseSpeed_,
             raiseChangeVelocity_);
    Retarget(wobbleSpeed * bobSpeedMultiplier, bobSpeed, targetBobSpeed_, bobChangeVelocity_);
    int i = 0;
    EachSubemitter([&i](SudsEmitter& e) {
        e.StartEmitting();
        e.Bob(static_cast<float>(i++) * kBobStagger);
    });
}

void Suds::SetSudsRaisingSpeed(float speed) {
    Retarget(speed * raiseSpeedMultiplier, raiseSpeed, targetRaiseSpeed_, raiseChangeVelocity_);
}

void Suds::SetSudsBobbingSpeed(float speed) {
    Retarget(speed * bobSpeedMultiplier, bobSpeed, targetBobSpeed_, bobChangeVelocity_);
}

// Halts the easing too, so both speeds stay at their last values until the next start.
void Suds::StopSuds(bool disposeSuds) {
    doEffect_ = false;
    EachSubemitter([disposeSuds](SudsEmitter& e) { e.StopEmitting(disposeSuds); });
}

void SudsOwner::Start() {
    auto* driver = suds.get();
    if (!driver) return;
    driver->Init();
    driver->StartSuds(raiseSpeed, wobbleSpeed);
}

}  // namespace Tamblin::Hub

// The raiseSpeed and bobSpeed of Suds are live values that its Update keeps changing, unlike the
// settings of SudsOwner, which are only read.
ENGINE_REGISTER(Tamblin::Hub::SudsEmitter, engine::GameBehaviour, "Tamblin.Hub.SudsEmitter",
                t.Field("particlePoolSize", &Tamblin::Hub::SudsEmitter::particlePoolSize);
                t.Field("sudParticleTemplate", &Tamblin::Hub::SudsEmitter::sudParticleTemplate);
                t.Field("sudSprites", &Tamblin::Hub::SudsEmitter::sudSprites);
                t.Field("emissionBaseWidth", &Tamblin::Hub::SudsEmitter::emissionBaseWidth);
                t.Field("lifeTime", &Tamblin::Hub::SudsEmitter::lifeTime);
                t.Field("maxHeight", &Tamblin::Hub::SudsEmitter::maxHeight);
                t.Field("spacing", &Tamblin::Hub::SudsEmitter::spacing);
                t.Field("bobHeight", &Tamblin::Hub::SudsEmitter::bobHeight);
                t.Method("Init", &Tamblin::Hub::SudsEmitter::Init))
ENGINE_REGISTER(Tamblin::Hub::Suds, engine::GameBehaviour, "Tamblin.Hub.Suds",
                t.Field("sudsEmitters", &Tamblin::Hub::Suds::sudsEmitters);
                t.Field("raiseSpeed", &Tamblin::Hub::Suds::raiseSpeed);
                t.Field("bobSpeed", &Tamblin::Hub::Suds::bobSpeed);
                t.Method("Init", &Tamblin::Hub::Suds::Init);
                t.Method("StopSuds", &Tamblin::Hub::Suds::StopSuds))
ENGINE_REGISTER(Tamblin::Hub::SudsOwner, engine::GameBehaviour, "Tamblin.Hub.SudsOwner",
                t.Field("suds", &Tamblin::Hub::SudsOwner::suds);
                t.Field("raiseSpeed", &Tamblin::Hub::SudsOwner::raiseSpeed);
                t.Field("wobbleSpeed", &Tamblin::Hub::SudsOwner::wobbleSpeed))
