#include "interaction/touch/touch_input_service.h"

#include "engine/di/di_container.h"

namespace Game::Interaction::Touch {

TouchInputService::TouchInputService(engine::PlayerInput* playerInput, TouchInputConfig* touchInputConfig)
    : _playerInput(playerInput), onUpdate_(this, &TouchInputService::OnUpdate) {
    if (touchInputConfig) _config = touchInputConfig->HighLevelTouch;
}

// The update service outlives the game scene's objects it steps, so a service dropped early must
// not stay subscribed.
TouchInputService::~TouchInputService() {
    if (_updateService) _updateService->RemoveOnUpdateEvent(onUpdate_);
}

void TouchInputService::Initialize() {
    if (_updateService) _updateService->AddOnUpdateEvent(onUpdate_);
}

void TouchInputService::OnUpdate() {
    // Touch handling goes here: poll the ten touch actions of _playerInput, track pooled touches
    // and raise taps and drags.
}

void TouchInputService::Dispose() {}

ENGINE_REGISTER(TouchInputService, void, "Game.Interaction.Touch.TouchInputService",
                t.InjectConstructor<engine::PlayerInput*, TouchInputConfig*>();
                t.InjectOptional("_updateService", &TouchInputService::_updateService);
                t.InjectMethod("Initialize", &TouchInputService::Initialize);
                t.Interface<ITouchInputService>())

}  // namespace Game::Interaction::Touch
