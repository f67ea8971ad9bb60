/*
 * Turns the frame's input reports into touch events in two layers. OnUpdate passes each action
 * that fired to OnAction, which raises one raw event, and then lets the high-level system advance
 * its drags. That system's taps and drags come back through the forwards set up in the
 * constructor. The locks affect only the flag sent with Released, so raw events keep flowing while
 * locked.
 */
#include "interaction/touch/touch_input_service.h"

#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/ui/event_system.h"

namespace Game::Interaction::Touch {

TouchInputService::TouchInputService(engine::PlayerInput* playerInput,
                                     TouchInputConfig* touchInputConfig)
    : _playerInput(playerInput) {
    // Copied by value: later edits to the asset do not reach this service, and a null config
    // leaves both thresholds at 0.
    if (touchInputConfig) _config = touchInputConfig->HighLevelTouch;
    _highLevelTouchSystem = std::make_unique<HighLevelTouchSystem>(this, _config);
    HighLevelTouchSystem* touch = _highLevelTouchSystem.get();
    auto forward = [&](auto add, auto remove, void (TouchInputService::*handler)(TouchInfo&)) {
        highLevelSubscriptions_.push_back(
            engine::Subscribe(touch, add, remove, TouchInfoDelegate(this, handler)));
    };
    forward(&HighLevelTouchSystem::AddTapEvent, &HighLevelTouchSystem::RemoveTapEvent,
            &TouchInputService::OnTapEvent);
    forward(&HighLevelTouchSystem::AddDragStartEvent, &HighLevelTouchSystem::RemoveDragStartEvent,
            &TouchInputService::OnDragStartedEvent);
    forward(&HighLevelTouchSystem::AddDragPerformedEvent,
            &HighLevelTouchSystem::RemoveDragPerformedEvent,
            &TouchInputService::OnDragPerformedEvent);
    forward(&HighLevelTouchSystem::AddDragEndEvent, &HighLevelTouchSystem::RemoveDragEndEvent,
            &TouchInputService::OnDragEndEvent);
}

// Members go in reverse order of declaration: the frame subscription, then the forwards, then the
// system they point into.
TouchInputService::~TouchInputService() = default;

void TouchInputService::Initialize() {
    using Core::UpdateService::Interfaces::IUpdateService;
    onUpdate_ = engine::Subscribe(_updateService, &IUpdateService::AddOnUpdateEvent,
                                  &IUpdateService::RemoveOnUpdateEvent,
                                  Quillmoth::Core::Delegate<>(this, &TouchInputService::OnUpdate));
}

void TouchInputService::OnUpdate() {
    engine::PlayerInput* input = _playerInput.get();
    // Without an input component or asset the drags are not advanced either.
    if (!input || !input->actions()) return;
    for (engine::InputAction* action : input->actions()->actions())
        if (action->WasPerformedThisFrame()) OnAction(*action);
    _highLevelTouchSystem->UpdateDrags();
}

void TouchInputService::OnAction(engine::InputAction& action) {
    TouchInput value = action.ReadValue<TouchInput>();
    // Tested before Contact, so a cancelled action raises Cancelled even if its value still shows
    // contact.
    if (action.phase() == engine::InputActionPhase::Canceled)
        Cancelled.Invoke(value);
    else if (value.Contact)
        Pressed.Invoke(value);
    else
        Released.Invoke(value, CanForwardTapEvent(value));
}

// Becomes the second argument of Released: a release while locked is still raised, with false.
// With no event system, an unlocked touch gives true.
bool TouchInputService::CanForwardTapEvent(const TouchInput& touchInput) const {
    if (IsLocked()) return false;
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    return !(eventSystem && eventSystem->IsPointerOverSceneObject(touchInput.ID));
}

engine::Vector2 TouchInputService::GetTouchScreenPosById(int touchId) const {
    return _highLevelTouchSystem->GetTouchScreenPosById(touchId);
}

void TouchInputService::Dispose() {
    // Ends the four forwards; Pressed, Released and Cancelled are still raised while OnUpdate
    // runs.
    highLevelSubscriptions_.clear();
}

ENGINE_REGISTER(TouchInputService, void, "Game.Interaction.Touch.TouchInputService",
                t.InjectConstructor<engine::PlayerInput*, TouchInputConfig*>();
                t.InjectOptional("_updateService", &TouchInputService::_updateService);
                t.InjectMethod("Initialize", &TouchInputService::Initialize);
                t.Interface<ITouchInputService>())

}  // namespace Game::Interaction::Touch
