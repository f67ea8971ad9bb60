#pragma once
// The game scene's event bus: handlers run synchronously in subscription order, then the event
// goes out on an observable stream.
#include <memory>

#include "core/events/delegate.h"
#include "core/events/delegate_list.h"
#include "core/events/game_event.h"
#include "engine/core/disposable.h"
#include "engine/core/type_info.h"
#include "engine/rx/subject.h"

namespace Tamblin::GameEvents::Service::Interfaces {

class IGameEventService {
public:
    using OnGameEventDelegate = Quillmoth::Core::Delegate<const GameEvent&>;

    virtual ~IGameEventService() = default;
    virtual void AddOnGameEvent(OnGameEventDelegate handler) = 0;
    // Removes the last equal subscription.
    virtual void RemoveOnGameEvent(const OnGameEventDelegate& handler) = 0;
    // Every raised event, after the handlers ran.
    virtual engine::rx::ObservablePtr<GameEvent> OnGameEventRx() = 0;
    virtual void Raise(const GameEvent& gameEvent) = 0;
};

}  // namespace Tamblin::GameEvents::Service::Interfaces

namespace Tamblin::GameEvents::Service {

class GameEventService final : public Interfaces::IGameEventService, public engine::IDisposable {
    ENGINE_STRUCT(GameEventService)
public:
    void AddOnGameEvent(OnGameEventDelegate handler) override {
        OnGameEvent.Add(std::move(handler));
    }
    void RemoveOnGameEvent(const OnGameEventDelegate& handler) override {
        OnGameEvent.Remove(handler);
    }
    engine::rx::ObservablePtr<GameEvent> OnGameEventRx() override { return _onGameEventRx; }
    // A handler that throws is logged by its message and the handlers after it miss the event;
    // the stream still receives it (its own observers' exceptions are not caught).
    void Raise(const GameEvent& gameEvent) override;
    // Drops every handler; the stream stays open.
    void Dispose() override { OnGameEvent.Clear(); }

private:
    Quillmoth::Core::DelegateList<const GameEvent&> OnGameEvent;
    std::shared_ptr<engine::rx::Subject<GameEvent>> _onGameEventRx =
        std::make_shared<engine::rx::Subject<GameEvent>>();
};

}  // namespace Tamblin::GameEvents::Service
