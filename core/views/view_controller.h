#pragma once
// Controllers of a view. Each activation owns a fresh disposable group and cancellation source;
// deactivating runs PrepareDeactivate, cancels the source, then disposes the group.
#include <memory>
#include <optional>

#include "core/views/activable.h"
#include "engine/rx/disposables.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/cancellation.h"

namespace Core::UI {

class ViewController : public engine::GameBehaviour, public Core::Interfaces::IActivable {
    ENGINE_OBJECT(ViewController, engine::GameBehaviour)
public:
    void Activate() final;
    void Deactivate() final;

protected:
    // The subclass's set-up for one activation.
    virtual void Initialize() = 0;
    virtual void PrepareDeactivate() {}

    // Cancelled by Deactivate. Only while an activation runs (std::logic_error otherwise).
    engine::CancellationToken CancelOnDeactivateToken() const;

private:
    friend struct ViewControllerExtensions;

    std::shared_ptr<engine::rx::CompositeDisposable> _disposable;
    std::optional<engine::CancellationTokenSource> _cancelOnDeactivateSource;
};

// A ViewController of one view type (the suffix "Of" because a class and a template cannot share
// a name): View() is the first TView on the controller's own object, looked up again only
// while none is held.
template <class TView>
class ViewControllerOf : public ViewController {
    ENGINE_OBJECT(ViewControllerOf, ViewController)
protected:
    TView* View() {
        if (!_view) _view = sceneObject()->template GetComponent<TView>();
        return _view.get();
    }

private:
    engine::Ref<TView> _view;
};

template <class TView>
const engine::TypeInfo& ViewControllerOf<TView>::StaticType() {
    static const engine::TypeInfo info =
        engine::detail::MakeType<ViewControllerOf<TView>, ViewController>(
            "Core.UI.ViewController`1");
    return info;
}

struct ViewControllerExtensions {
    // Into the controller's current activation group (disposed at once after a deactivation).
    // Before the first activation: std::logic_error.
    static engine::DisposablePtr AddTo(engine::DisposablePtr disposable,
                                       ViewController& controller);
};

}  // namespace Core::UI
