#pragma once
// The game scene's frame hub driver: a scene component whose per-frame callback raises OnUpdate
// and on which the scene's plain objects run their frame-stepped routines.
#include "core/events/delegate.h"
#include "core/events/delegate_list.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Core::UpdateService::Interfaces {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual void AddOnUpdate(Quillmoth::Core::Delegate<> handler) = 0;
    virtual void RemoveOnUpdate(const Quillmoth::Core::Delegate<>& handler) = 0;
    virtual engine::Coroutine StartCoroutine(engine::Routine routine) = 0;
    // A started routine is owned by its runner, so its handle is what names it: the stop by
    // routine and the stop by handle are one operation here.
    virtual void StopCoroutine(const engine::Coroutine& routine) = 0;
    virtual engine::GameBehaviour* Runner() = 0;
};

}  // namespace Core::UpdateService::Interfaces

namespace Core::UpdateService {

class CoroutineRunner : public engine::GameBehaviour, public Interfaces::ICoroutineRunner {
    ENGINE_OBJECT(CoroutineRunner, engine::GameBehaviour)
public:
    void AddOnUpdate(Quillmoth::Core::Delegate<> handler) override {
        OnUpdate.Add(std::move(handler));
    }
    void RemoveOnUpdate(const Quillmoth::Core::Delegate<>& handler) override {
        OnUpdate.Remove(handler);
    }
    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        return GameBehaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const engine::Coroutine& routine) override {
        GameBehaviour::StopCoroutine(routine);
    }
    engine::GameBehaviour* Runner() override { return this; }

    // Raises OnUpdate; an exception is logged and the subscribers after it miss this frame.
    void Update() override;

private:
    Quillmoth::Core::DelegateList<> OnUpdate;
};

}  // namespace Core::UpdateService
