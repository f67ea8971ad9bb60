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
    // A started routine belongs to the service, so its handle is what names it: stopping by
    // routine and by handle are one operation here.
    virtual void CancelCoroutine(const engine::Coroutine& routine) = 0;
};

class CoroutineService : public Singleton<CoroutineService>, public ICoroutineService {
    ENGINE_OBJECT(CoroutineService, Singleton<CoroutineService>)
public:
    static ICoroutineService* Service() { return Instance(); }

    engine::Coroutine InitializeCoroutine(engine::Routine routine) override { return StartCoroutine(std::move(routine)); }
    void CancelCoroutine(const engine::Coroutine& routine) override { StopCoroutine(routine); }
};

}  // namespace AddressableManager
