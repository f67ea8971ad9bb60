/*
 * Ties disposables and a destroy stream to a scene object through a DestroyTrigger component. The
 * free functions find or add the trigger with Of. Both ways to the end, OnDestroy and the
 * end-of-frame poll, meet in State::Raise, which acts once.
 */
#include "engine/rx/lifetime.h"

#include "engine/rx/dispatcher.h"
#include "engine/rx/subject.h"
#include "engine/scene/scene_object.h"

namespace engine::rx {

struct DestroyTrigger::State {
    bool called = false;
    CompositeDisposable disposables;
    std::shared_ptr<Subject<Unit>> onDestroy = std::make_shared<Subject<Unit>>();
    void Raise();
};

DestroyTrigger::DestroyTrigger() : state_(std::make_shared<State>()) {}
DestroyTrigger::~DestroyTrigger() = default;

bool DestroyTrigger::IsCalled() const {
    return state_->called;
}
void DestroyTrigger::OnDestroy() {
    state_->Raise();
}

void DestroyTrigger::State::Raise() {
    if (called) return;
    // Set first, so a disposable or observer that leads back here returns at once. A disposable
    // added later is disposed on arrival, because the group is disposed by then.
    called = true;
    disposables.Dispose();
    onDestroy->OnNext(Unit{});
    onDestroy->OnCompleted();
}

DestroyTrigger& DestroyTrigger::Of(SceneObject* sceneObject) {
    auto* trigger = sceneObject->GetComponent<DestroyTrigger>();
    if (!trigger) trigger = sceneObject->AddComponent<DestroyTrigger>();
    // An object that has not been awake may get no OnDestroy, so a poll is started, once per
    // trigger.
    if (!trigger->awake_ && !trigger->polled_) {
        trigger->polled_ = true;
        Dispatcher::Instance().AddEndOfFrameStep(
            [object = Ref<SceneObject>(sceneObject), state = trigger->state_] {
                if (state->called) return false;
                if (object) return true;
                // The object is gone and OnDestroy has not run. The step shares ownership of the
                // state, so this works without the component.
                state->Raise();
                return false;
            });
    }
    return *trigger;
}

void DestroyTrigger::AddDisposableOnDestroy(DisposablePtr item) {
    state_->disposables.Add(std::move(item));
}

ObservablePtr<Unit> DestroyTrigger::OnDestroyAsObservable() {
    return state_->onDestroy->AsObservable();
}

DisposablePtr AddTo(DisposablePtr item, SceneObject* sceneObject) {
    if (!item) return item;
    if (!IsAlive(sceneObject)) {
        item->Dispose();
        return item;
    }
    DestroyTrigger::Of(sceneObject).AddDisposableOnDestroy(item);
    return item;
}

DisposablePtr AddTo(DisposablePtr item, Component* component) {
    // A dead component gives a null object, which makes the other overload dispose the item.
    return AddTo(std::move(item), IsAlive(component) ? component->sceneObject() : nullptr);
}

ObservablePtr<Unit> OnDestroyAsObservable(SceneObject* sceneObject) {
    // There is no live object to carry a trigger, so a ready-made stream stands in and
    // TakeUntilDestroy still gets one to wait on.
    if (!IsAlive(sceneObject)) return Observable::ReturnUnit();
    return DestroyTrigger::Of(sceneObject).OnDestroyAsObservable();
}

}  // namespace engine::rx

ENGINE_REGISTER(engine::rx::DestroyTrigger, engine::GameBehaviour, "Engine.Rx.DestroyTrigger")
