#include "interaction/touch/touch_input_service.h"

#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"

namespace Game::Interaction::Touch {

TouchInputService::TouchInputService(engine::PlayerInput* playerInput,
                                     TouchInputConfig* touchInputConfig)
    : _playerInput(playerInput) {
    if (touchInputConfig) _config = touchInputConfig->HighLevelTouch;
}

TouchInputService::~TouchInputService() = default;

void TouchInputService::Initialize() {
    using Core::UpdateService::Interfaces::IUpdateService;
    onUpdate_ = engine::Subscribe(_updateService, &IUpdateService::AddOnUpdateEvent,
                                  &IUpdateService::RemoveOnUpdateEvent,
                                  Quillmoth::Core::Delegate<>(this, &TouchInputService::OnUpdate));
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
