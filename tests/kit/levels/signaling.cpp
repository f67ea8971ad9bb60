/*
 * Turns signaling requests into records: a line of text appended to `calls` and, for
 * registrations, an entry in a map keyed by the target's pointer. The registration methods build a
 * Registration through Make and hand it to Add, which decides whether it is stored. Pausing and
 * resuming flip the stored `active` flag and unregistering erases the entry, while the other
 * requests here leave only their text. Tests read both records back, directly or through IsActive,
 * Fire and CallsOf.
 */
#include "tests/kit/levels/signaling.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "levels/heroes/character_component.h"

namespace testkit::levels {

namespace {
// A component reads as its object's name, as in the real system's texts.
std::string NameOf(const engine::Object* target) {
    // Comes first because both returns below dereference the pointer; pausing a null target is
    // thus recorded as "pause null".
    if (!target) return "null";
    if (auto* component = dynamic_cast<const engine::Component*>(target))
        return component->sceneObject()->name();
    return target->name();
}
}  // namespace

// False both for a paused target and for one never registered; IsRegistered tells the two apart.
bool RecordingSignaling::IsActive(const engine::Object* target) const {
    auto it = registrations.find(target);
    return it != registrations.end() && it->second.active;
}

bool RecordingSignaling::Fire(engine::Object* target) {
    auto it = registrations.find(target);
    // Entries of the other registration kinds have an empty callback and end here. The `active`
    // flag is not consulted, so a paused target fires as well.
    if (it == registrations.end() || !it->second.callback) return false;
    // Runs a copy, since the callback may unregister its own target, and erasing the entry would
    // destroy the stored function while it runs.
    auto callback = it->second.callback;
    callback(target);
    return true;
}

std::vector<std::string> RecordingSignaling::CallsOf(const std::string& prefix) const {
    std::vector<std::string> found;
    // With "pause A", "resume A" and "pause B" recorded, the prefix "pause " gives "A" and "B".
    // The prefix "register " also catches "register area C", as "area C".
    for (const auto& call : calls)
        if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    return found;
}

void RecordingSignaling::Add(const std::string& what, const engine::Object* key,
                             Registration registration) {
    // A null target is recorded and not registered, as in the real system.
    if (!key) {
        calls.push_back(what + "null");
        return;
    }
    // The first registration wins, whatever the kind of the second: its period, sound or callback
    // is dropped with it.
    if (registrations.contains(key)) {
        calls.push_back(what + NameOf(key) + " again");
        return;
    }
    calls.push_back(what + NameOf(key));
    registrations.emplace(key, std::move(registration));
}

RecordingSignaling::Registration RecordingSignaling::Make(SignalingKind kind, float period,
                                                          bool startActive, SoundConfig* sound) {
    // Gesture and callback start empty; the callers that have one set it before passing the result
    // to Add.
    Registration registration;
    registration.kind = kind;
    registration.period = period;
    registration.active = startActive;
    registration.sound = sound;
    return registration;
}

void RecordingSignaling::RegisterForSignaling(engine::Transform* target, SignalingKind kind,
                                              float period, bool startActive, SoundConfig* sound,
                                              float, float) {
    Add("register ", target, Make(kind, period, startActive, sound));
}
void RecordingSignaling::RegisterCharacterForSignaling(CharacterComponent* character, float period,
                                                       bool startActive, const std::string& gesture,
                                                       float) {
    auto registration = Make(SignalingKind::CharacterHelp, period, startActive, nullptr);
    // The stored gesture falls back to "Wave", but the recorded line names the character alone.
    registration.gesture = gesture.empty() ? "Wave" : gesture;
    Add("register character ", character, std::move(registration));
}
void RecordingSignaling::RegisterForCustomSignaling(engine::Object* target,
                                                    OnSignalingDelegate callback, float period,
                                                    bool startActive, float) {
    auto registration = Make(SignalingKind::Custom_DONOTSETMANUALLY, period, startActive, nullptr);
    registration.callback = std::move(callback);
    Add("register custom ", target, std::move(registration));
}
void RecordingSignaling::RegisterForAreaSignaling(engine::Transform* target, float period,
                                                  bool startActive, SoundConfig* sound,
                                                  engine::Vector3, SignalingKind kind) {
    Add("register area ", target, Make(kind, period, startActive, sound));
}

void RecordingSignaling::PauseSignaling(engine::Object* target) {
    calls.push_back("pause " + NameOf(target));
    // Looks the target up with find, as operator[] would create a default, active entry for an
    // unregistered one.
    if (auto it = registrations.find(target); it != registrations.end()) it->second.active = false;
}
// Leaves `active` alone, so an interrupted target still counts as active.
void RecordingSignaling::InterruptSignaling(engine::Object* target) {
    calls.push_back("interrupt " + NameOf(target));
}
void RecordingSignaling::ResumeSignaling(engine::Object* target, bool, bool) {
    calls.push_back("resume " + NameOf(target));
    if (auto it = registrations.find(target); it != registrations.end()) it->second.active = true;
}
void RecordingSignaling::UnregisterForSignaling(engine::Object* target) {
    calls.push_back("unregister " + NameOf(target));
    // Erasing an absent key does nothing. Once erased, the target can be registered again without
    // the " again" mark.
    registrations.erase(target);
}
void RecordingSignaling::SignalNow(engine::Object* target, bool) {
    calls.push_back("signal " + NameOf(target));
}
void RecordingSignaling::SignalNow(engine::Transform* target, SignalingKind, SoundConfig*, float) {
    calls.push_back("signal " + NameOf(target));
}
void RecordingSignaling::SignalCharacterNow(CharacterComponent* character,
                                            const std::string& gesture) {
    // The gesture is written as passed, without the "Wave" fallback of a registration.
    calls.push_back("signal character " + NameOf(character) + " " + gesture);
}
void RecordingSignaling::DoWobbleOnTransform(engine::Transform* target, SoundConfig*, float) {
    calls.push_back("wobble " + NameOf(target));
}
void RecordingSignaling::DoPunchScaleOnTransform(engine::Transform* target, SignalingKind,
                                                 SoundConfig*, float) {
    calls.push_back("punch " + NameOf(target));
}
void RecordingSignaling::DoLiftAndWobbleOnTransform(engine::Transform* target, SoundConfig*,
                                                    float) {
    calls.push_back("lift " + NameOf(target));
}

}  // namespace testkit::levels
