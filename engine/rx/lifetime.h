#pragma once
// Subscriptions tied to a scene object's life. They hang on a hidden trigger component of the
// object and end in its OnDestroy, in the order they were added (before the destroy stream
// fires). Destroying a component alone ends nothing: the trigger belongs to the object. An
// object that was never active gets no OnDestroy, so its trigger is polled at the end of each
// frame instead.
#include "engine/rx/disposables.h"
#include "engine/rx/observable.h"
#include "engine/scene/component.h"

namespace engine::rx {

class DestroyTrigger final : public GameBehaviour {
    ENGINE_OBJECT(DestroyTrigger, GameBehaviour)
public:
    // The object's trigger, added on first use.
    static DestroyTrigger& Of(SceneObject* sceneObject);

    DestroyTrigger();
    ~DestroyTrigger() override;

    void AddDisposableOnDestroy(DisposablePtr item);
    // Unit and completion when the object is destroyed; completion alone after that.
    ObservablePtr<Unit> OnDestroyAsObservable();
    bool IsCalled() const;

    void Awake() override { awake_ = true; }
    void OnDestroy() override;

private:
    struct State;  // shared with the end-of-frame poll, which may outlive the component
    std::shared_ptr<State> state_;
    bool awake_ = false;
    bool polled_ = false;
};

// Ends `item` when the object is destroyed (at once when it is null or already destroyed).
// Returns `item`, for chaining after Subscribe.
DisposablePtr AddTo(DisposablePtr item, SceneObject* sceneObject);
DisposablePtr AddTo(DisposablePtr item, Component* component);

ObservablePtr<Unit> OnDestroyAsObservable(SceneObject* sceneObject);

template <class T>
ObservablePtr<T> IObservable<T>::TakeUntilDestroy(SceneObject* sceneObject) {
    return TakeUntil(rx::OnDestroyAsObservable(sceneObject));
}

template <class T>
ObservablePtr<T> IObservable<T>::TakeUntilDestroy(Component* component) {
    return TakeUntilDestroy(IsAlive(component) ? component->sceneObject() : nullptr);
}

}  // namespace engine::rx
