#pragma once
// One per game scene, made by the scene's container on first request and stepped by the scene's
// UpdateService each frame. Each frame it reads every action of the scene's input asset that
// reported a new value, raises Pressed, Released or Cancelled for it, then drag progress.
#include <memory>
#include <string>

#include "core/events/delegate_list.h"
#include "core/services/update_service.h"
#include "core/views/locker_with_source.h"
#include "engine/events/subscription.h"
#include "engine/input/player_input.h"
#include "interaction/touch/high_level_touch_system.h"
#include "interaction/touch/i_touch_input_service.h"
#include "interaction/touch/touch_input_config.h"

namespace Game::Interaction::Touch {

class TouchInputService : public ITouchInputService {
    ENGINE_STRUCT(TouchInputService)
public:
    TouchInputService(engine::PlayerInput* playerInput, TouchInputConfig* touchInputConfig);
    ~TouchInputService() override;

    void AddPressed(TouchInputDelegate handler) override { Pressed.Add(std::move(handler)); }
    void RemovePressed(const TouchInputDelegate& handler) override { Pressed.Remove(handler); }
    void AddReleased(ReleasedDelegate handler) override { Released.Add(std::move(handler)); }
    void RemoveReleased(const ReleasedDelegate& handler) override { Released.Remove(handler); }
    void AddCancelled(TouchInputDelegate handler) override { Cancelled.Add(std::move(handler)); }
    void RemoveCancelled(const TouchInputDelegate& handler) override { Cancelled.Remove(handler); }
    void AddTapEvent(TouchInfoDelegate handler) override { TapEvent.Add(std::move(handler)); }
    void RemoveTapEvent(const TouchInfoDelegate& handler) override { TapEvent.Remove(handler); }
    void AddDragStartEvent(TouchInfoDelegate handler) override {
        DragStartEvent.Add(std::move(handler));
    }
    void RemoveDragStartEvent(const TouchInfoDelegate& handler) override {
        DragStartEvent.Remove(handler);
    }
    void AddDragPerformedEvent(TouchInfoDelegate handler) override {
        DragPerformedEvent.Add(std::move(handler));
    }
    void RemoveDragPerformedEvent(const TouchInfoDelegate& handler) override {
        DragPerformedEvent.Remove(handler);
    }
    void AddDragEndEvent(TouchInfoDelegate handler) override {
        DragEndEvent.Add(std::move(handler));
    }
    void RemoveDragEndEvent(const TouchInfoDelegate& handler) override {
        DragEndEvent.Remove(handler);
    }
    engine::Vector2 GetTouchScreenPosById(int touchId) const override;

    bool IsLocked() const override { return _isLocked || holds_.IsLocked(); }
    void Lock() override { _isLocked = true; }
    void Unlock() override { _isLocked = false; }
    void Lock(const std::string& sourceId) override { holds_.Lock(sourceId); }
    void Unlock(const std::string& sourceId) override { holds_.Unlock(sourceId); }
    // No high-level event reaches this service's subscribers afterwards.
    void Dispose() override;

    // Called by the container after injection: subscribes the per-frame step, when an update
    // service was injected.
    void Initialize();
    // The per-frame step. An exception of a handler leaves it: the frame's remaining actions and
    // its drag progress are skipped.
    void OnUpdate();
    void OnAction(engine::InputAction& action);
    // False while locked or held, and when the event system has the touch's pointer over an
    // interface object.
    bool CanForwardTapEvent(const TouchInput& touchInput) const;

    engine::PlayerInput* PlayerInput() const { return _playerInput.get(); }
    const TouchInputConfig::HighLevelTouchConfig& Config() const { return _config; }
    const HighLevelTouchSystem& HighLevelTouch() const { return *_highLevelTouchSystem; }

private:
    void OnTapEvent(TouchInfo& touchInfo) { TapEvent.Invoke(touchInfo); }
    void OnDragStartedEvent(TouchInfo& touchInfo) { DragStartEvent.Invoke(touchInfo); }
    void OnDragPerformedEvent(TouchInfo& touchInfo) { DragPerformedEvent.Invoke(touchInfo); }
    void OnDragEndEvent(TouchInfo& touchInfo) { DragEndEvent.Invoke(touchInfo); }

    Quillmoth::Core::DelegateList<const TouchInput&> Pressed;
    Quillmoth::Core::DelegateList<const TouchInput&, bool> Released;
    Quillmoth::Core::DelegateList<const TouchInput&> Cancelled;
    Quillmoth::Core::DelegateList<TouchInfo&> TapEvent;
    Quillmoth::Core::DelegateList<TouchInfo&> DragStartEvent;
    Quillmoth::Core::DelegateList<TouchInfo&> DragPerformedEvent;
    Quillmoth::Core::DelegateList<TouchInfo&> DragEndEvent;

    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> _updateService;
    engine::Ref<engine::PlayerInput> _playerInput;
    TouchInputConfig::HighLevelTouchConfig _config;
    std::unique_ptr<HighLevelTouchSystem> _highLevelTouchSystem;
    // Its four gestures, forwarded until disposal; after it, so they end before it goes.
    std::vector<engine::Subscription> highLevelSubscriptions_;
    bool _isLocked = false;
    Core::Util::Locker::LockerWithSource holds_;
    // The update service outlives the game scene's objects it steps, so a service dropped early
    // must not stay subscribed.
    engine::Subscription onUpdate_;
};

}  // namespace Game::Interaction::Touch
