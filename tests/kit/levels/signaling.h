#pragma once
// Idle hints as an activity asks for them: every registration kept by target with what it was
// given and whether its hint runs, and every call written in order, so a test reads what was
// registered, paused and shown. Nothing is animated; Fire runs a custom target's callback, as
// the real system does when the target's count runs out.
#include <map>
#include <string>
#include <vector>

#include "levels/contracts/i_signaling_system.h"

namespace testkit::levels {

class RecordingSignaling
    : public Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem {
public:
    using SignalingKind = Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
    using OnSignalingDelegate =
        Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate;

    struct Registration {
        SignalingKind kind = SignalingKind::RotateWobble;
        float period = DefaultPeriod;
        bool active = true;  // false while paused
        SoundConfig* sound = nullptr;
        std::string gesture;           // a hero's
        OnSignalingDelegate callback;  // a custom target's
    };
    // By the target as given (a transform, a hero's component, a custom target), as the real
    // system keys them.
    std::map<const engine::Object*, Registration> registrations;
    // In call order, each with the target's object name: "register <name>", "register character
    // <name>", "register custom <name>", "register area <name>", "pause <name>", "interrupt
    // <name>", "resume <name>", "unregister <name>", "signal <name>", "signal character <name>
    // <gesture>", "reset", "wobble <name>", "punch <name>", "lift <name>". A registration of a
    // key registered already is recorded with " again", and one of a null target with "null";
    // neither changes anything.
    std::vector<std::string> calls;
    SoundConfig* punchScaleSound = nullptr;
    int initializations = 0;

    bool IsRegistered(const engine::Object* target) const { return registrations.contains(target); }
    // Registered and not paused.
    bool IsActive(const engine::Object* target) const;
    // Runs a custom target's callback; false when the target has none.
    bool Fire(engine::Object* target);
    // The calls that start with `prefix` (e.g. "pause "), the prefix cut off.
    std::vector<std::string> CallsOf(const std::string& prefix) const;

    SoundConfig* PunchScaleSound() const override { return punchScaleSound; }
    void RegisterForSignaling(engine::Transform* target, SignalingKind kind, float period,
                              bool startActive, SoundConfig* sound, float strength,
                              float delay) override;
    void RegisterCharacterForSignaling(CharacterComponent* character, float period,
                                       bool startActive, const std::string& gesture,
                                       float delay) override;
    void PauseSignaling(engine::Object* target) override;
    void InterruptSignaling(engine::Object* target) override;
    void ResumeSignaling(engine::Object* target, bool resetTimer, bool signalNow) override;
    void RegisterForCustomSignaling(engine::Object* target, OnSignalingDelegate callback,
                                    float period, bool startActive, float delay) override;
    void UnregisterForSignaling(engine::Object* target) override;
    void SignalNow(engine::Object* target, bool resetTimer) override;
    void SignalNow(engine::Transform* target, SignalingKind kind, SoundConfig* sound,
                   float strength) override;
    void SignalCharacterNow(CharacterComponent* character, const std::string& gesture) override;
    void ResetSignalingTimer() override { calls.push_back("reset"); }
    void RegisterForAreaSignaling(engine::Transform* target, float period, bool startActive,
                                  SoundConfig* sound, engine::Vector3 rotation,
                                  SignalingKind kind) override;
    void DoWobbleOnTransform(engine::Transform* target, SoundConfig*, float) override;
    void DoPunchScaleOnTransform(engine::Transform* target, SignalingKind, SoundConfig*,
                                 float) override;
    void DoLiftAndWobbleOnTransform(engine::Transform* target, SoundConfig*, float) override;
    void Initialize() override { ++initializations; }
    void Dispose() override {}

private:
    static Registration Make(SignalingKind kind, float period, bool startActive,
                             SoundConfig* sound);
    void Add(const std::string& what, const engine::Object* key, Registration registration);
};

}  // namespace testkit::levels
