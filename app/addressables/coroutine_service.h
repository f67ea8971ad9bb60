#pragma once
// The component the addressable wrapper runs its frame-stepped downloads on: created on first
// use and kept for the whole run.
#include "app/addressables/singleton.h"
#include "engine/routines/routine.h"

namespace AddressableManager {

class ICoroutineService {
public:
    virtual ~ICoroutineService() = default;
    virtual engine::Coroutine InitializeCoroutine(engine::Routine routine) = 0;
    // By the routine: the id it had before InitializeCoroutine took it.
    virtual void CancelCoroutine(const engine::RoutineId& routine) = 0;
    // By the running-routine handle InitializeCoroutine gave.
    virtual void CancelCoroutine(const engine::Coroutine& routine) = 0;
};

class CoroutineService : public Singleton<CoroutineService>, public ICoroutineService {
    ENGINE_OBJECT(CoroutineService, Singleton<CoroutineService>)
public:
    static ICoroutineService* Service() { return Instance(); }

    engine::Coroutine InitializeCoroutine(engine::Routine routine) override {
        return StartCoroutine(std::move(routine));
    }
    void CancelCoroutine(const engine::RoutineId& routine) override { StopCoroutine(routine); }
    void CancelCoroutine(const engine::Coroutine& routine) override { StopCoroutine(routine); }
};

}  // namespace AddressableManager
