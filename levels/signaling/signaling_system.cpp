/*
 * Keeps a registry of hint targets and turns elapsed idle time into tweens, sounds, gestures, area
 * effects or callbacks. The register methods pass `MayRegister` and store an entry keyed by the
 * object's address; `FixedUpdate` advances the counts and hands due keys to `SignalNow`, which
 * picks the effect by the entry's kind. Entries also hold a reference that tells when the object
 * is gone, and `Live` is the lookup that drops such entries. Tween hints use the transform's
 * address as their id, so a new hint or `InterruptSignaling` can end the running one.
 */
#include "levels/signaling/signaling_system.h"

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Levels::Internal::Systems::Signaling {

using Interaction::Touch::ITouchInputService;

namespace {

// A component reads as its object's name.
std::string Describe(const engine::Object* object) {
    if (!object) return "null";
    if (auto* component = dynamic_cast<const engine::Component*>(object))
        return component->sceneObject()->name();
    return object->name();
}

constexpr const char* kRegisterWarning =
    "[SignallingSystem::RegisterForSignaling] ({}) already registered.";
constexpr const char* kRegisterAreaWarning =
    "[SignallingSystem::RegisterForAreaSignaling] ({}) already registered.";
constexpr const char* kRegisterCharacterWarning =
    "[SignallingSystem::RegisterCharacterForSignaling] ({}) already registered.";
constexpr const char* kRegisterCustomWarning =
    "[SignallingSystem::RegisterForCustomSignalling: ({}) already registered.";

}  // namespace

std::string SignalingSystem::SignalingTarget::ToString() const {
    return Describe(Target.get()) + "[" + (IsPaused ? "<PAUSED>" : "<ACTIVE>") + "]";
}

void SignalingSystem::Initialize() {
    // Set even without a touch service, so counting works with no taps to restart it. The
    // subscription test keeps a second call from subscribing twice, which would count each tap
    // double.
    _initialized = true;
    if (_inputService && !tapSubscription_)
        tapSubscription_ = engine::Subscribe(
            _inputService, &ITouchInputService::AddTapEvent, &ITouchInputService::RemoveTapEvent,
            ITouchInputService::TouchInfoDelegate(this, &SignalingSystem::OnTap));
}

void SignalingSystem::Dispose() {
    // `_initialized` stays set, so any later fixed step still counts, now without taps to reset
    // it.
    tapSubscription_.Reset();
}

void SignalingSystem::FixedUpdate() {
    if (!_initialized || _signalingTargets.empty()) return;
    // A lock freezes the counts where they are; it does not reset them, so a target at 6 of 8
    // seconds goes on from 6.
    if (_inputService && _inputService->IsLocked()) return;
    const float step = engine::Time::fixedDeltaTime();
    // Targets registered by a hint during the walk are not in this list and start counting on the
    // next step.
    std::vector<engine::Object*> keys;
    keys.reserve(_signalingTargets.size());
    for (const auto& [key, target] : _signalingTargets) keys.push_back(key);
    for (engine::Object* key : keys) {
        SignalingTarget* target = Live(key);
        if (!target || target->IsPaused) continue;
        // The test comes before the addition, so the hint fires one step after the count reaches
        // the period. With a period of 1 and a step of 0.25, four steps bring the count to 1 and
        // the fifth fires. A period of 0 fires on every step.
        if (target->Timer >= target->TimerMax) {
            SignalNow(key, true);
            // The hint may have unregistered it.
            if (SignalingTarget* still = _signalingTargets.find(key)) still->Timer = 0;
        } else {
            target->Timer += step;
        }
    }
}

// May erase from the registry, so an entry pointer taken earlier must not be used after this call.
// A null key finds nothing, since `MayRegister` refuses null.
SignalingSystem::SignalingTarget* SignalingSystem::Live(engine::Object* key) {
    SignalingTarget* target = _signalingTargets.find(key);
    if (target && !target->Target) {
        _signalingTargets.erase(key);
        return nullptr;
    }
    return target;
}

// Hides a destroyed target's entry without erasing it, as the method is const; `AmountSignaling`
// still counts such an entry until `Live` drops it.
const SignalingSystem::SignalingTarget* SignalingSystem::FindTarget(engine::Object* target) const {
    const SignalingTarget* found = _signalingTargets.find(target);
    return found && found->Target ? found : nullptr;
}

// A refused registration leaves the existing entry as it was, so changing a target's period or
// kind takes an unregister first. The format is chosen at run time, hence `fmt::runtime` in place
// of the compile-time check.
bool SignalingSystem::MayRegister(engine::Object* key, const char* warningFormat) {
    if (!key) {
        engine::Debug::LogWarning(fmt::format(fmt::runtime(warningFormat), "null") +
                                  " A null target is not registered");
        return false;
    }
    // A destroyed object's entry gives way (its address may be reused).
    if (Live(key)) {
        engine::Debug::LogWarning(fmt::format(fmt::runtime(warningFormat), Describe(key)));
        return false;
    }
    return true;
}

void SignalingSystem::RegisterForSignaling(engine::Transform* target, SignalingKind kind,
                                           float period, bool startActive, SoundConfig* sound,
                                           float strength, float delay) {
    if (!MayRegister(target, kRegisterWarning)) return;
    SignalingTarget entry;
    entry.Target = target;
    entry.Kind = kind;
    entry.TimerMax = period;
    // The delay is a negative starting count: with a period of 8 and a delay of 3, the first hint
    // takes 11 seconds of counting and later ones 8. Any reset sets 0, so a tap also cancels what
    // is left of the delay.
    entry.Timer = -delay;
    entry.IsPaused = !startActive;
    entry.CustomStrength = strength;
    // The fallback sound is fixed here, whatever the kind; a later `SetSounds` does not reach
    // entries already registered.
    entry.SignalingSound = sound ? sound : _signalingWobbleSound.get();
    _signalingTargets.try_emplace(target, std::move(entry));
}

// The key is the character component itself. Pausing, resuming or unregistering must pass that
// component; the hero's transform would be looked up as a different target.
void SignalingSystem::RegisterCharacterForSignaling(CharacterComponent* character, float period,
                                                    bool startActive, const std::string& gesture,
                                                    float delay) {
    if (!MayRegister(character, kRegisterCharacterWarning)) return;
    SignalingTarget entry;
    entry.Target = character;
    entry.Kind = SignalingKind::CharacterHelp;
    entry.TimerMax = period;
    entry.Timer = -delay;
    entry.IsPaused = !startActive;
    // Only an empty gesture is replaced here. An unknown one is stored as given and is reported as
    // an error each time the hint fires.
    entry.Parameter = gesture.empty() ? "Wave" : gesture;
    _signalingTargets.try_emplace(character, std::move(entry));
}

// An empty callback is accepted: the target then counts and resets like the others, but its hint
// does nothing.
void SignalingSystem::RegisterForCustomSignaling(engine::Object* target,
                                                 OnSignalingDelegate callback, float period,
                                                 bool startActive, float delay) {
    if (!MayRegister(target, kRegisterCustomWarning)) return;
    SignalingTarget entry;
    entry.Target = target;
    entry.Kind = SignalingKind::Custom_DONOTSETMANUALLY;
    entry.Callback = std::move(callback);
    entry.TimerMax = period;
    entry.Timer = -delay;
    entry.IsPaused = !startActive;
    _signalingTargets.try_emplace(target, std::move(entry));
}

// Area targets take no delay, so their count starts at 0 and the first pulse comes after one full
// period.
void SignalingSystem::RegisterForAreaSignaling(engine::Transform* target, float period,
                                               bool startActive, SoundConfig* sound,
                                               engine::Vector3 rotation, SignalingKind kind) {
    if (!MayRegister(target, kRegisterAreaWarning)) return;
    SignalingTarget entry;
    entry.Target = target;
    entry.Kind = kind;
    entry.TimerMax = period;
    entry.IsPaused = !startActive;
    entry.Rotation = rotation;
    entry.SignalingSound = sound ? sound : _signalingWobbleSound.get();
    _signalingTargets.try_emplace(target, std::move(entry));
}

// The count is kept while paused, though a tap still sets it to 0. A tween already running is not
// stopped; that is what `InterruptSignaling` is for.
void SignalingSystem::PauseSignaling(engine::Object* target) {
    if (SignalingTarget* entry = Live(target)) entry->IsPaused = true;
}

// The cast matters for the id: a base-class pointer to the same object may hold a different
// address, and the hints set theirs from a `Transform*`. Neither the entry nor its count is
// touched, so the next hint still comes when due.
void SignalingSystem::InterruptSignaling(engine::Object* target) {
    // Hint tweens carry the transform as their id.
    if (auto* transform = dynamic_cast<engine::Transform*>(target))
        engine::Tween::KillTweens(static_cast<const void*>(transform), true);
    else if (target)
        engine::Tween::KillTweens(static_cast<const void*>(target), true);
}

void SignalingSystem::ResumeSignaling(engine::Object* target, bool resetTimer, bool signalNow) {
    SignalingTarget* entry = Live(target);
    if (!entry) return;
    if (resetTimer) entry->ResetTimer();
    entry->IsPaused = false;
    // Comes last because the hint's callback may unregister the target, after which `entry` would
    // dangle.
    if (signalNow) SignalNow(target, resetTimer);
}

void SignalingSystem::UnregisterForSignaling(engine::Object* target) {
    // A plain find, not `Live`: a destroyed area target must still get past this point so that its
    // effects are removed.
    const SignalingTarget* entry = _signalingTargets.find(target);
    if (!entry) return;
    if (entry->Kind == SignalingKind::AreaPulse || entry->Kind == SignalingKind::AreaShortPulse) {
        for (const auto& effect : _areaPulses)
            if (effect) engine::Object::Destroy(effect.get());
        _areaPulses.clear();
        _areaPulseOf.clear();
    }
    _signalingTargets.erase(target);
}

void SignalingSystem::SignalNow(engine::Object* target, bool resetTimer) {
    SignalingTarget* entry = Live(target);
    if (!entry) {
        // An unregistered transform gets a silent wobble, the strength 0 selecting the default.
        // Anything else unregistered only earns a warning.
        if (auto* transform = dynamic_cast<engine::Transform*>(target); engine::IsAlive(transform))
            DoWobbleOnTransform(transform, nullptr, 0);
        else
            engine::Debug::LogWarning(
                "[SignallingSystem::SignalNow] Expects either a registered object or a "
                "unregistered Transform received : " +
                Describe(engine::IsAlive(target) ? target : nullptr));
        return;
    }
    // Without a reset the count runs on: a hint forced at 6 of 8 seconds is followed by the
    // regular one 2 seconds later. The pause flag is not consulted, so a paused target can be
    // signalled by hand.
    if (resetTimer) entry->ResetTimer();
    // A copy: the callback may change the registry.
    const SignalingTarget hint = *entry;
    auto* transform = dynamic_cast<engine::Transform*>(target);
    // Each branch needs a target of the fitting class; a kind that does not match its object, such
    // as `CharacterHelp` on a transform, does nothing.
    switch (hint.Kind) {
        case SignalingKind::Custom_DONOTSETMANUALLY:
            if (hint.Callback) hint.Callback(target);
            break;
        case SignalingKind::CharacterHelp:
            if (auto* character = dynamic_cast<CharacterComponent*>(target))
                SignalCharacterNow(character, hint.Parameter);
            break;
        case SignalingKind::AreaPulse:
            if (transform) SignalAreaNow(transform, hint.Rotation, hint.SignalingSound.get());
            break;
        case SignalingKind::AreaShortPulse:
            if (transform) SignalShortAreaNow(transform, hint.Rotation, hint.SignalingSound.get());
            break;
        default:
            if (transform)
                SignalNow(transform, hint.Kind, hint.SignalingSound.get(), hint.CustomStrength);
            break;
    }
}

// Works without the registry. Custom, character and area kinds need data this overload does not
// receive, so they fall through to no effect.
void SignalingSystem::SignalNow(engine::Transform* target, SignalingKind kind, SoundConfig* sound,
                                float strength) {
    if (!engine::IsAlive(target)) return;
    switch (kind) {
        case SignalingKind::RotateWobble:
            DoWobbleOnTransform(target, sound, strength);
            break;
        case SignalingKind::PunchScale:
        case SignalingKind::PunchScaleUI:
            DoPunchScaleOnTransform(target, kind, sound, strength);
            break;
        case SignalingKind::OnlySound:
            PlaySoundAt(sound, target);
            break;
        case SignalingKind::LiftAndWobble:
            DoLiftAndWobbleOnTransform(target, sound, strength);
            break;
        default:
            break;
    }
}

void SignalingSystem::SignalCharacterNow(CharacterComponent* character,
                                         const std::string& gesture) {
    if (!engine::IsAlive(character)) return;
    auto* animation = character->Animation();
    // Known gestures are sorted out first, so a hero without an animation component is passed over
    // quietly and the error below is kept for a wrong name.
    if (gesture == "Wave" || gesture == "Surprise" || gesture == "StuckInSlime" ||
        gesture == "Negative") {
        if (!animation) return;
        if (gesture == "Wave")
            animation->WaveAt(MainCameraTransform());
        else if (gesture == "Surprise")
            animation->TriggerSurprise(nullptr, 0.5f);
        else if (gesture == "StuckInSlime")
            animation->StuckInSlime();
        else
            animation->DoNegative();
        return;
    }
    const std::string name = character->Actor() ? character->Actor()->Name() : Describe(character);
    engine::Debug::LogError("[SignallingSystem::SignalCharacterNow] Signaling on (" + name +
                            ") has been scheduled with a wrong value of (" + gesture + ")");
}

void SignalingSystem::ResetSignalingTimer() {
    ++_timerResets;
    // Paused targets are reset too, so one resumed after a tap does not fire from an old count.
    for (auto& [key, target] : _signalingTargets) target.ResetTimer();
}

void SignalingSystem::OnTap(Interaction::Touch::TouchInfo&) {
    ResetSignalingTimer();
}

void SignalingSystem::DoWobbleOnTransform(engine::Transform* target, SoundConfig* sound,
                                          float strength) {
    if (!engine::IsAlive(target)) return;
    // Ends the running hint first, so two shakes never work on the same rotation at once.
    engine::Tween::KillTweens(static_cast<const void*>(target), true);
    auto shake = engine::TweenShakeRotation(target, _wobbleTime,
                                            strength == 0 ? _defaultWobbleStrength : strength,
                                            _wobbleVibrato, _defaultShakeRotateRandomness, true);
    if (shake) shake->SetLoops(_WobbleLoops)->SetId(static_cast<const void*>(target));
    PlaySoundAt(sound, target);
}

void SignalingSystem::DoPunchScaleOnTransform(engine::Transform* target, SignalingKind kind,
                                              SoundConfig* sound, float strength) {
    if (!engine::IsAlive(target)) return;
    engine::Tween::KillTweens(static_cast<const void*>(target), true);
    // A strength of 0 means "not given" and takes the default, so a punch of zero cannot be
    // requested. The same amount goes to all three axes.
    const float amount = strength == 0 ? _defaultPunchScaleStrength : strength;
    auto punch = engine::TweenPunchScale(target, {amount, amount, amount}, _punchScaleTime,
                                         _punchScaleVibrato, 1);
    if (punch) punch->SetLoops(_punchScaleLoops)->SetId(static_cast<const void*>(target));
    if (!sound) return;
    engine::Transform* at = target;
    // The one difference between the two punch kinds: the UI kind plays its sound at the main
    // camera, or at the target when there is no camera.
    if (kind == SignalingKind::PunchScaleUI)
        if (engine::Transform* camera = MainCameraTransform()) at = camera;
    PlaySoundAt(sound, at);
}

void SignalingSystem::DoLiftAndWobbleOnTransform(engine::Transform* target, SoundConfig* sound,
                                                 float strength) {
    if (!engine::IsAlive(target)) return;
    engine::Tween::KillTweens(static_cast<const void*>(target), true);
    // Read after the old tweens are ended, since the lift starts from this height and the last
    // tween returns to it. With the default fields, a target at 1 rises to 1.6 in 0.1 seconds,
    // shakes for 0.5 and is back at 1 after 0.7.
    const float startY = target->position().y;
    auto sequence = engine::Tween::NewSequence();
    sequence->Append(
        engine::TweenMoveY(target, startY + _liftHeight, 0.1f)->SetEase(engine::Ease::OutQuad));
    // The callback runs once the lift is over, when the sound or the target may already be
    // destroyed; references can be tested then, raw pointers could not.
    engine::Ref<SoundConfig> soundRef = sound;
    engine::Ref<engine::Transform> targetRef = target;
    sequence->AppendCallback([soundRef, targetRef] {
        if (soundRef && targetRef) soundRef->PlaySoundAtTransformAndForget(targetRef.get());
    });
    if (auto shake = engine::TweenShakeRotation(
            target, _defaultLiftAndWobbleDuration,
            strength == 0 ? _defaultLiftAndWobbleStrength : strength, _defaultLiftAndWobbleVibrato,
            _defaultShakeRotateRandomness, true))
        sequence->Append(shake);
    sequence->Append(engine::TweenMoveY(target, startY, 0.1f)->SetEase(engine::Ease::InQuad));
    sequence->SetId(static_cast<const void*>(target));
}

void SignalingSystem::SignalAreaNow(engine::Transform* target, engine::Vector3 rotation,
                                    SoundConfig* sound) {
    SpawnAreaPulse(_areaPulseVfx.get(), target, rotation, sound);
}

void SignalingSystem::SignalShortAreaNow(engine::Transform* target, engine::Vector3 rotation,
                                         SoundConfig* sound) {
    SpawnAreaPulse(_shortAreaPulseVfx.get(), target, rotation, sound);
}

void SignalingSystem::SpawnAreaPulse(engine::SceneObject* effect, engine::Transform* target,
                                     engine::Vector3 rotation, SoundConfig* sound) {
    // Without an effect template the pulse is reduced to its sound, and the target's previous
    // effect stays.
    if (!engine::IsAlive(target)) return;
    if (effect) {
        // The target's previous pulse gives way, so pulses never pile up.
        auto previous = _areaPulseOf.find(target);
        if (previous != _areaPulseOf.end()) {
            if (previous->second) engine::Object::Destroy(previous->second.get());
            // Also sweeps out dead references left by other targets. The comparison uses the map's
            // old value, so it must run before the slot is overwritten below.
            std::erase_if(_areaPulses, [&](const engine::Ref<engine::SceneObject>& e) {
                return !e || e == previous->second;
            });
        }
        engine::SceneObject* spawned =
            engine::Instantiate(effect, target->position(), engine::Quaternion::Euler(rotation));
        _areaPulses.emplace_back(spawned);
        _areaPulseOf[target] = spawned;
    }
    PlaySoundAt(sound, target);
}

std::vector<engine::SceneObject*> SignalingSystem::AreaPulses() const {
    std::vector<engine::SceneObject*> alive;
    // An object whose destruction was requested can still be reachable through its reference, so
    // both conditions are needed.
    for (const auto& effect : _areaPulses)
        if (effect && !effect->destroyRequested()) alive.push_back(effect.get());
    return alive;
}

void SignalingSystem::PlaySoundAt(SoundConfig* sound, engine::Transform* at) const {
    if (sound && at) sound->PlaySoundAtTransformAndForget(at);
}

// Looked up on each use, so a change of main camera is followed; null without a camera service or
// a camera.
engine::Transform* SignalingSystem::MainCameraTransform() const {
    engine::Camera* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// Read when a pulse is spawned, so new templates also apply to targets registered before.
void SignalingSystem::SetAreaPulseEffects(engine::SceneObject* areaPulse,
                                          engine::SceneObject* shortAreaPulse) {
    _areaPulseVfx = areaPulse;
    _shortAreaPulseVfx = shortAreaPulse;
}

void SignalingSystem::SetSounds(SoundConfig* wobble, SoundConfig* punchScale) {
    _signalingWobbleSound = wobble;
    _signalingPunchScaleSound = punchScale;
}

// Both services are injected, yet the methods test them for null: a system set up in code without
// them still counts and hints, with no taps, lock or camera.
ENGINE_REGISTER(
    SignalingSystem, QXVCore::Harrowfen::Components::ComponentBase,
    "Game.Levels.Internal.Systems.Signaling.SignalingSystem",
    t.Inject("_inputService", &SignalingSystem::_inputService);
    t.Inject("_cameraSystem", &SignalingSystem::_cameraSystem);
    t.Field("_areaPulseVfx", &SignalingSystem::_areaPulseVfx);
    t.Field("_shortAreaPulseVfx", &SignalingSystem::_shortAreaPulseVfx);
    t.Field("_wobbleTime", &SignalingSystem::_wobbleTime);
    t.Field("_defaultWobbleStrength", &SignalingSystem::_defaultWobbleStrength);
    t.Field("_WobbleLoops", &SignalingSystem::_WobbleLoops);
    t.Field("_wobbleVibrato", &SignalingSystem::_wobbleVibrato);
    t.Field("_signalingWobbleSound", &SignalingSystem::_signalingWobbleSound);
    t.Field("_punchScaleTime", &SignalingSystem::_punchScaleTime);
    t.Field("_defaultPunchScaleStrength", &SignalingSystem::_defaultPunchScaleStrength);
    t.Field("_punchScaleLoops", &SignalingSystem::_punchScaleLoops);
    t.Field("_punchScaleVibrato", &SignalingSystem::_punchScaleVibrato);
    t.Field("_signalingPunchScaleSound", &SignalingSystem::_signalingPunchScaleSound);
    t.Field("_liftHeight", &SignalingSystem::_liftHeight);
    t.Field("_defaultLiftAndWobbleStrength", &SignalingSystem::_defaultLiftAndWobbleStrength);
    t.Field("_defaultLiftAndWobbleDuration", &SignalingSystem::_defaultLiftAndWobbleDuration);
    t.Field("_defaultLiftAndWobbleVibrato", &SignalingSystem::_defaultLiftAndWobbleVibrato);
    t.Field("_defaultShakeRotateRandomness", &SignalingSystem::_defaultShakeRotateRandomness);
    t.Interface<Interfaces::ISignalingSystem>(); t.Interface<Core::Systems::Interfaces::ISystem>();
    t.Interface<engine::IInitializable>())

}  // namespace Game::Levels::Internal::Systems::Signaling
