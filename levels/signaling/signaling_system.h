#pragma once
// Idle hints. Activities register targets (transforms, heroes, areas, or any object with a
// callback of its own), each with a period; every physics step adds to each active target's
// idle count and fires its hint when the count reaches the period. A tap anywhere restarts
// every count; nothing counts while the touch service is locked or before initialisation.
//
// The walk over the targets goes over a snapshot of the keys and looks each one up again, so a
// hint's callback may pause, resume, register or unregister targets (its own too). A target
// whose object was destroyed is dropped when the walk reaches it. Each target's newest area
// effect replaces its previous one; unregistering an area target removes every area effect.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "levels/contracts/i_signaling_system.h"

namespace engine {
class SceneObject;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::Signaling {

class SignalingSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                        public Interfaces::ISignalingSystem {
    ENGINE_OBJECT(SignalingSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using SignalingKind = Interfaces::SignalingKind;
    using OnSignalingDelegate = Interfaces::OnSignalingDelegate;
    using ICameraSystem = Cameras::Interfaces::ICameraSystem;

    static constexpr float SHORT_TIME = 5;
    static constexpr float STANDARD_TIME = 8;

    // One registered target.
    struct SignalingTarget {
        engine::Ref<engine::Object> Target;
        SignalingKind Kind = SignalingKind::RotateWobble;
        OnSignalingDelegate Callback;
        engine::Ref<SoundConfig> SignalingSound;
        float TimerMax = STANDARD_TIME;
        float Timer = 0;
        bool IsPaused = false;
        float CustomStrength = 0;
        std::string Parameter;
        engine::Vector3 Rotation;

        void ResetTimer() { Timer = 0; }
        // "<target>[<ACTIVE>]" or "<target>[<PAUSED>]".
        std::string ToString() const;
    };

    // Subscribes to taps; counting starts.
    void Initialize() override;
    // Unsubscribes from taps; the registry stays.
    void Dispose() override;
    void FixedUpdate() override;

    SoundConfig* PunchScaleSound() const override { return _signalingPunchScaleSound.get(); }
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
    void ResetSignalingTimer() override;
    void RegisterForAreaSignaling(engine::Transform* target, float period, bool startActive,
                                  SoundConfig* sound, engine::Vector3 rotation,
                                  SignalingKind kind) override;
    void DoWobbleOnTransform(engine::Transform* target, SoundConfig* sound,
                             float strength) override;
    void DoPunchScaleOnTransform(engine::Transform* target, SignalingKind kind, SoundConfig* sound,
                                 float strength) override;
    void DoLiftAndWobbleOnTransform(engine::Transform* target, SoundConfig* sound,
                                    float strength) override;

    void SignalAreaNow(engine::Transform* target, engine::Vector3 rotation,
                       SoundConfig* sound = nullptr);
    void SignalShortAreaNow(engine::Transform* target, engine::Vector3 rotation,
                            SoundConfig* sound = nullptr);

    bool IsInitialized() const { return _initialized; }
    int AmountSignaling() const { return static_cast<int>(_signalingTargets.size()); }
    // Null when the object is not registered.
    const SignalingTarget* FindTarget(engine::Object* target) const;
    // The area effects alive now.
    std::vector<engine::SceneObject*> AreaPulses() const;
    // Count resets so far (every tap is one).
    int TimerResets() const { return _timerResets; }

    // Injected and editor data, settable for scenes made in code.
    void SetServices(std::shared_ptr<Interaction::Touch::ITouchInputService> inputService,
                     std::shared_ptr<ICameraSystem> cameraSystem) {
        _inputService = std::move(inputService);
        _cameraSystem = std::move(cameraSystem);
    }
    void SetAreaPulseEffects(engine::SceneObject* areaPulse, engine::SceneObject* shortAreaPulse);
    void SetSounds(SoundConfig* wobble, SoundConfig* punchScale);

private:
    void OnTap(Interaction::Touch::TouchInfo& touch);
    // False (and the warning) when the key is taken by a live target.
    bool MayRegister(engine::Object* key, const char* warningFormat);
    SignalingTarget* Live(engine::Object* key);
    void SpawnAreaPulse(engine::SceneObject* effect, engine::Transform* target,
                        engine::Vector3 rotation, SoundConfig* sound);
    void PlaySoundAt(SoundConfig* sound, engine::Transform* at) const;
    engine::Transform* MainCameraTransform() const;

    std::shared_ptr<Interaction::Touch::ITouchInputService> _inputService;
    std::shared_ptr<ICameraSystem> _cameraSystem;
    engine::Ref<engine::SceneObject> _areaPulseVfx;
    engine::Ref<engine::SceneObject> _shortAreaPulseVfx;
    float _wobbleTime = 0.6f;
    float _defaultWobbleStrength = 0.3f;
    int _WobbleLoops = 1;
    int _wobbleVibrato = 6;
    engine::Ref<SoundConfig> _signalingWobbleSound;
    float _punchScaleTime = 0.6f;
    float _defaultPunchScaleStrength = 1.1f;
    int _punchScaleLoops = 1;
    int _punchScaleVibrato = 6;
    engine::Ref<SoundConfig> _signalingPunchScaleSound;
    float _liftHeight = 0.6f;
    float _defaultLiftAndWobbleStrength = 0.3f;
    float _defaultLiftAndWobbleDuration = 0.5f;
    int _defaultLiftAndWobbleVibrato = 7;
    float _defaultShakeRotateRandomness = 90;

    Quillmoth::Core::OrderedMap<engine::Object*, SignalingTarget> _signalingTargets;
    std::vector<engine::Ref<engine::SceneObject>> _areaPulses;
    // Each area target's newest effect.
    std::map<const engine::Transform*, engine::Ref<engine::SceneObject>> _areaPulseOf;
    bool _initialized = false;
    engine::Subscription tapSubscription_;
    int _timerResets = 0;
};

}  // namespace Game::Levels::Internal::Systems::Signaling
