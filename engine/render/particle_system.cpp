/*
 * Advances particle records and keeps each system's play state. A ParticleSystem built while a
 * world is current enters itself in that world's ParticleSimulation, whose render-phase hook calls
 * Simulate on the systems with an active object. Simulate ages and moves the live records, then
 * emits new ones, then decides whether the system has come to its end. Play, Stop and Pause set
 * the state that the next Simulate acts on, and stopping_ marks the stretch between the end of
 * emission and the last particle's death. Every way of adding particles keeps to maxParticles.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

// Pairs each enumerator with its text. The table is a function-local static, built on the first
// call, so the returned reference stays valid between calls. These specialisations stand above the
// registrations because a specialisation must be declared before a use that would instantiate the
// template. A new enumerator needs its pair added by hand.
template <>
struct EnumNames<ParticleSystemSimulationSpace> {
    static const std::vector<std::pair<ParticleSystemSimulationSpace, const char*>>& Get() {
        static const std::vector<std::pair<ParticleSystemSimulationSpace, const char*>> names = {
            {ParticleSystemSimulationSpace::Local, "Local"},
            {ParticleSystemSimulationSpace::World, "World"},
            {ParticleSystemSimulationSpace::Custom, "Custom"}};
        return names;
    }
};

template <>
struct EnumNames<ParticleSystemStopAction> {
    static const std::vector<std::pair<ParticleSystemStopAction, const char*>>& Get() {
        static const std::vector<std::pair<ParticleSystemStopAction, const char*>> names = {
            {ParticleSystemStopAction::None, "None"},
            {ParticleSystemStopAction::Disable, "Disable"},
            {ParticleSystemStopAction::Destroy, "Destroy"}};
        return names;
    }
};

template <>
struct EnumNames<ParticleSystemColorMode> {
    static const std::vector<std::pair<ParticleSystemColorMode, const char*>>& Get() {
        static const std::vector<std::pair<ParticleSystemColorMode, const char*>> names = {
            {ParticleSystemColorMode::Color, "Color"},
            {ParticleSystemColorMode::TwoColors, "TwoColors"}};
        return names;
    }
};

namespace {

// A fraction in [0, 1) from a particle's own seed, so colours never move the shared random
// source.
float SeedFraction(std::uint32_t seed) {
    // Unsigned multiplication wraps, and the shifts fold high bits into low ones, so neighbouring
    // seeds such as 1 and 2 give unrelated fractions. Seed 0 would give exactly 0.
    std::uint32_t x = seed * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
    // 16777216 and rounding can't reach 1. For example, a top part of 0x800000 gives 0.5.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// Every particle system of one world, stepped in the render phase in creation order.
struct ParticleSimulation {
    std::vector<Ref<ParticleSystem>> systems;

    explicit ParticleSimulation(World& w) {
        // The callback holds this object's address, so the object must not be copied or moved
        // while the hook lives.
        hook_ = w.AddPhaseHook(FramePhase::Render,
                               [this] { Step(World::Current().clock().deltaTime); });
    }

    void Step(float deltaTime) {
        std::size_t n = systems.size();  // systems made during the pass wait for the next
        // Goes by index because a system created inside Simulate appends to this vector and may
        // reallocate it, which would invalidate iterators.
        for (std::size_t i = 0; i < n; ++i) {
            ParticleSystem* ps = systems[i].get();
            if (ps && ps->sceneObject() && ps->sceneObject()->activeInHierarchy())
                ps->Simulate(deltaTime);
        }
        // Emptied entries go only after the pass, so no index shifts while the loop runs.
        std::erase_if(systems, [](const Ref<ParticleSystem>& s) { return !s; });
    }
    // Declared after systems and therefore destroyed before it, so the callback is gone before the
    // list it walks.
    Subscription hook_;  // ends with the system
};

// Without a current world the system joins no list and moves only when something calls Simulate
// directly. It is called from the constructor, before the system need have a scene object, which
// is why Step checks for one.
void Track(ParticleSystem* ps) {
    if (World* w = World::TryCurrent()) w->GetSystem<ParticleSimulation>().systems.emplace_back(ps);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    Track(this);
}

// Until touched_ is set, the answer is worked out afresh on each call, so it follows changes to
// playOnAwake and to the object's activity. Afterwards the stored state_ alone counts, even on an
// inactive object.
ParticleSystem::State ParticleSystem::state() const {
    if (touched_) return state_;
    auto* go = sceneObject();
    return m_Main.playOnAwake && go && go->activeInHierarchy() ? State::Playing : State::Stopped;
}

// Applies fn to this system alone, or to the systems found from its object downwards; in that case
// this system is reached through the list too. Without a scene object there is nothing to search,
// so only this one is handled.
template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (!withChildren || !sceneObject()) {
        fn(*this);
        return;
    }
    for (auto* ps : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

bool ParticleSystem::isPlaying() const {
    return state() == State::Playing;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // state() has to be read before touched_ is set. A system playing through playOnAwake
        // still has state_ at Stopped, so the other order would restart its play time.
        if (ps.state() == State::Stopped) ps.playTime_ = 0;  // playing or paused ones go on
        ps.touched_ = true;
        ps.state_ = State::Playing;
        ps.stopping_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        // Read before touched_ changes what state() returns, for the same reason as in Play.
        bool wasRunning = ps.state() != State::Stopped;
        ps.touched_ = true;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || ps.particles_.empty() ||
            !wasRunning) {
            // With nothing left to die out, the system is stopped at once. The stop action does
            // not run on this path; it belongs to systems that end through stopping_.
            ps.state_ = State::Stopped;
            ps.stopping_ = false;
            ps.particles_.clear();
        } else {
            // A paused system also returns to Playing here, since its remaining particles can only
            // age and die while it is not paused.
            ps.state_ = State::Playing;
            ps.stopping_ = true;
        }
    });
}

// Freezes the particles where they are, because Simulate returns at once while paused. stopping_
// keeps its value, so a system paused while dying out still ends if its particles are cleared.
void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps.touched_ = true;
        ps.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Goes through SetParticleCount so that clearing a system that is dying out also completes its
    // stop and runs the stop action. Otherwise the play state stays as it was.
    ForEach(withChildren, [](ParticleSystem& ps) { ps.SetParticleCount(0); });
}

void ParticleSystem::SetParticleCount(int count) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 3 alive and a limit of 1000, a count of 5 emits 2 and a count of 1 drops the
    // last 2.
    auto target = static_cast<std::size_t>(std::clamp(count, 0, std::max(0, m_Main.maxParticles)));
    if (target > particles_.size())
        Emit(static_cast<int>(target - particles_.size()));
    else
        particles_.resize(target);
    // stopping_ is only ever set together with touched_, so writing state_ is enough for state()
    // to report Stopped.
    if (particles_.empty() && stopping_) {
        state_ = State::Stopped;
        stopping_ = false;
        StoppedByItself();
    }
}

void ParticleSystem::Emit(int count) {
    // Negative when maxParticles was lowered below the live count; the test on count then returns.
    // With a limit of 1000 and 995 alive, a request for 10 gives 5.
    int room = std::max(0, m_Main.maxParticles) - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    // When there is no transform, or a Custom system has no space set, both choices fall through
    // to local: birth at zero, moving along the local forward axis.
    bool world = m_Main.simulationSpace == ParticleSystemSimulationSpace::World && transform();
    const Transform* custom =
        m_Main.simulationSpace == ParticleSystemSimulationSpace::Custom && transform()
            ? m_Main.customSimulationSpace.get()
            : nullptr;
    // One record is filled once and copied for the whole call. Only the seed, and with it a
    // two-colour start colour, differs, so particles of one call share their position and
    // velocity.
    Particle p;
    p.position = world    ? transform()->position()
                 : custom ? custom->InverseTransformPoint(transform()->position())
                          : Vector3::zero();
    p.velocity = (world    ? transform()->forward()
                  : custom ? custom->InverseTransformDirection(transform()->forward())
                           : Vector3::forward()) *
                 (m_Main.startSpeed * m_Main.startSpeedMultiplier);
    p.startLifetime = p.remainingLifetime = m_Main.startLifetime;
    p.startSize = m_Main.startSize;
    p.startColor = m_Main.startColor;
    // The setting is in radians and the record in degrees, so pi / 2 becomes 90.
    p.rotation = m_Main.startRotation * Mathf::Rad2Deg;
    if (m_Main.startRotation3D) p.rotation3D = Vector3(0.0f, 0.0f, p.rotation);
    // Seeds of its own, so emitting never moves the shared random source.
    for (int i = 0; i < count; ++i) {
        // Incremented before use, so the first particle gets seed 1. Neither Clear nor Play resets
        // the counter, so a replay goes on with new seeds.
        p.randomSeed = ++nextSeed_;
        if (m_Main.startColorMode == ParticleSystemColorMode::TwoColors)
            p.startColor =
                Color::Lerp(m_Main.startColor, m_Main.startColorMax, SeedFraction(p.randomSeed));
        particles_.push_back(p);
    }
}

// Copies from the front, where the oldest emitted particles sit, since Emit appends and Simulate
// keeps the order.
int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    std::size_t n = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> buffer, int size) {
    // The smallest of the three limits wins: a buffer of 100 with size 30 and a maxParticles of 20
    // stores 20 records.
    std::size_t n =
        size < 0 ? buffer.size() : std::min(buffer.size(), static_cast<std::size_t>(size));
    n = std::min(n, static_cast<std::size_t>(std::max(0, m_Main.maxParticles)));
    particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

// Only a pause halts this. A stopped system still ages and moves particles added by Emit or
// SetParticles, but its emission rate adds none.
void ParticleSystem::Simulate(float deltaTime) {
    State s = state();
    if (s == State::Paused) return;
    float dt = deltaTime * m_Main.simulationSpeed;
    // Survivors are packed to the front in order. With dt 0.02 and lifetimes 0.5, 0.01 and 2, the
    // first stays in slot 0, the second is skipped, the third moves to slot 1, and the resize
    // leaves 2.
    std::size_t live = 0;
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.position += p.velocity * dt;
        particles_[live++] = p;
    }
    particles_.resize(live);
    if (s == State::Playing && !stopping_) {
        if (m_Emission.enabled && m_Emission.rateOverTime > 0) {
            // Carries fractions between steps. At rate 10 and dt 0.25 the debt is 2.5, so 2 are
            // born and 0.5 stays; the next step reaches 3.0 and 3 are born. Coming after the
            // ageing loop, newborns first age and move in the next step.
            emitDebt_ += m_Emission.rateOverTime * dt;
            float whole = std::floor(emitDebt_);
            emitDebt_ -= whole;
            // Capped before the cast so that a huge debt still fits an int. Births that find no
            // room are dropped, since the whole part has already been paid off.
            Emit(static_cast<int>(std::min(whole, static_cast<float>(m_Main.maxParticles))));
        }
        playTime_ += dt;
        // Checked after emission, so the step that reaches duration still emits. Play time is in
        // scaled seconds: at simulationSpeed 2, a duration of 5 lasts 2.5 seconds of frame time.
        if (!m_Main.loop && playTime_ >= m_Main.duration) {
            // Fixes the state as Playing, because a system started by playOnAwake has so far only
            // derived it.
            touched_ = true;
            state_ = State::Playing;
            stopping_ = true;
        }
    }
    // Also catches a system whose emission ended in this very step with no particle alive.
    if (stopping_ && particles_.empty()) {
        touched_ = true;
        state_ = State::Stopped;
        stopping_ = false;
        StoppedByItself();
    }
}

// Callers settle state_ and stopping_ first and call this last, as the action may disable or
// destroy the object that owns this system.
void ParticleSystem::StoppedByItself() {
    SceneObject* go = sceneObject();
    if (!go) return;
    switch (m_Main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            go->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(go);
            break;
    }
}

}  // namespace engine

// The quoted names are separate from the C++ ones, as m_Main being registered as main shows, so
// renaming a member does not change its quoted name.
ENGINE_REGISTER(engine::ParticleSystemMainModule, void, "Engine.ParticleSystem.MainModule",
                t.Field("duration", &engine::ParticleSystemMainModule::duration);
                t.Field("loop", &engine::ParticleSystemMainModule::loop);
                t.Field("startDelay", &engine::ParticleSystemMainModule::startDelay);
                t.Field("startLifetime", &engine::ParticleSystemMainModule::startLifetime);
                t.Field("startSpeed", &engine::ParticleSystemMainModule::startSpeed);
                t.Field("startSpeedMultiplier",
                        &engine::ParticleSystemMainModule::startSpeedMultiplier);
                t.Field("startSize", &engine::ParticleSystemMainModule::startSize);
                t.Field("startRotation", &engine::ParticleSystemMainModule::startRotation);
                t.Field("startRotation3D", &engine::ParticleSystemMainModule::startRotation3D);
                t.Field("startColor", &engine::ParticleSystemMainModule::startColor);
                t.Field("startColorMax", &engine::ParticleSystemMainModule::startColorMax);
                t.Field("startColorMode", &engine::ParticleSystemMainModule::startColorMode);
                t.Field("gravityModifier", &engine::ParticleSystemMainModule::gravityModifier);
                t.Field("simulationSpeed", &engine::ParticleSystemMainModule::simulationSpeed);
                t.Field("playOnAwake", &engine::ParticleSystemMainModule::playOnAwake);
                t.Field("prewarm", &engine::ParticleSystemMainModule::prewarm);
                t.Field("simulationSpace", &engine::ParticleSystemMainModule::simulationSpace);
                t.Field("customSimulationSpace",
                        &engine::ParticleSystemMainModule::customSimulationSpace);
                t.Field("maxParticles", &engine::ParticleSystemMainModule::maxParticles);
                t.Field("stopAction", &engine::ParticleSystemMainModule::stopAction))
ENGINE_REGISTER(engine::ParticleSystemEmissionModule, void, "Engine.ParticleSystem.EmissionModule",
                t.Field("enabled", &engine::ParticleSystemEmissionModule::enabled);
                t.Field("rateOverTime", &engine::ParticleSystemEmissionModule::rateOverTime);
                t.Field("rateOverDistance",
                        &engine::ParticleSystemEmissionModule::rateOverDistance))
ENGINE_REGISTER(engine::ParticleSystem, engine::Component, "Engine.ParticleSystem",
                t.Field("main", &engine::ParticleSystem::m_Main);
                t.Field("emission", &engine::ParticleSystem::m_Emission))
