#pragma once
// Views: a component on a user-interface object. Showing a view activates its object and every
// view controller on that object; hiding does the reverse. Each show owns a disposable group
// that the following hide disposes, so subscriptions made while shown end with the hide.
#include <memory>

#include "core/hierarchy/components_resolver.h"
#include "engine/core/disposable.h"
#include "engine/rx/disposables.h"
#include "engine/scene/component.h"

namespace Core::UI {

class IComponentView : public engine::IDisposable {
public:
    virtual bool PreventAutoHide() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// How ComponentViewUtils recognises views.
class IComponentViewInternal : public IComponentView {};

class ComponentView : public engine::GameBehaviour, public IComponentViewInternal {
    ENGINE_OBJECT(ComponentView, engine::GameBehaviour)
public:
    bool PreventAutoHide() const final { return _preventAutoHide; }
    bool IsShown() const final { return _isShown; }

    // Only the first call acts: hides the view and destroys its object.
    void Dispose() override;
    // Marks it shown, opens a new show group, OnBeforeShow, activates the controllers on the
    // view's own object (not its children), then activates the object.
    void Show() override;
    // The reverse: the object goes inactive before any controller is deactivated.
    void Hide() override;

protected:
    virtual void OnBeforeShow() {}
    virtual void OnAfterHide() {}

    // Rooted at the view's own object; made on first use and kept.
    Core::Util::Hierarchy::ComponentsResolver& Resolver();

private:
    friend struct ComponentViewExtensions;

    std::shared_ptr<Core::Util::Hierarchy::ComponentsResolver> _resolver;
    std::shared_ptr<engine::rx::CompositeDisposable> _disposable;
    bool _preventAutoHide = false;
    bool _isShown = false;
    bool _isDisposed = false;
};

struct ComponentViewExtensions {
    // Into the view's current show group (disposed at once while the view is hidden). A view
    // that was never shown has no group yet: std::logic_error.
    static engine::DisposablePtr AddTo(engine::DisposablePtr disposable, ComponentView& view);
};

}  // namespace Core::UI
