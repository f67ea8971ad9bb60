#pragma once
// Idle hints in their least form: the registry made at initialisation and the tap subscription
// that restarts every count. Targets and their hints come with the activities that register
// them.
#include <memory>

#include "core/views/component_base.h"
#include "levels/signaling/i_signaling_system.h"

namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Game::Levels::Internal::Systems::Signaling {

class SignalingSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                        public Interfaces::ISignalingSystem {
    ENGINE_OBJECT(SignalingSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    static constexpr float SHORT_TIME = 5;
    static constexpr float STANDARD_TIME = 8;

    // Subscribes to taps.
    void Initialize() override;
    // Unsubscribes from taps; the registry stays.
    void Dispose() override;
    void ResetSignalingTimer() override;

    bool IsInitialized() const { return _initialized; }
    // Registered targets; 0 before initialisation.
    int AmountSignaling() const { return 0; }
    // Taps seen since initialisation.
    int TimerResets() const { return _timerResets; }

private:
    void OnTap(Interaction::Touch::TouchInfo& touch);

    std::shared_ptr<Interaction::Touch::ITouchInputService> _inputService;
    bool _initialized = false;
    bool _subscribed = false;
    int _timerResets = 0;
};

}  // namespace Game::Levels::Internal::Systems::Signaling
