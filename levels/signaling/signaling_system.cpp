#include "levels/signaling/signaling_system.h"

#include "engine/di/di_container.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Game::Levels::Internal::Systems::Signaling {

using Interaction::Touch::ITouchInputService;

void SignalingSystem::Initialize() {
    _initialized = true;
    if (_inputService && !_subscribed) {
        _inputService->AddTapEvent(
            ITouchInputService::TouchInfoDelegate(this, &SignalingSystem::OnTap));
        _subscribed = true;
    }
}

void SignalingSystem::Dispose() {
    if (_inputService && _subscribed)
        _inputService->RemoveTapEvent(
            ITouchInputService::TouchInfoDelegate(this, &SignalingSystem::OnTap));
    _subscribed = false;
}

void SignalingSystem::ResetSignalingTimer() {
    ++_timerResets;
}

void SignalingSystem::OnTap(Interaction::Touch::TouchInfo&) {
    ResetSignalingTimer();
}

ENGINE_REGISTER(SignalingSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Signaling.SignalingSystem",
                t.Inject("_inputService", &SignalingSystem::_inputService);
                t.Interface<Interfaces::ISignalingSystem>();
                t.Interface<Core::Systems::Interfaces::ISystem>();
                t.Interface<engine::IInitializable>())

}  // namespace Game::Levels::Internal::Systems::Signaling
