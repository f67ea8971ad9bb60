/*
 * Runs the show and hide cycle of views and of the controllers on the same object, and switches
 * off the objects of views that are not shown. View and controller each open a fresh disposable
 * group on the way in and dispose it on the way out. The disposed group stays in the member until
 * the next one replaces it, so AddTo throws only before the first show or activation.
 */
#include "core/views/component_view.h"

#include <stdexcept>

#include "core/hierarchy/scene_object_resolver.h"
#include "core/hierarchy/scene_object_visitor.h"
#include "core/views/component_view_utils.h"
#include "core/views/view_controller.h"
#include "engine/content/field_codec.h"
#include "engine/di/context.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Core::UI {

using engine::SceneObject;

namespace {
std::vector<ViewController*> ControllersOn(SceneObject* go) {
    auto controllers = go->GetComponents<ViewController>();
    std::erase_if(controllers, [](ViewController* c) { return !engine::IsAlive(c); });
    return controllers;
}
}  // namespace

// --- ComponentView ---------------------------------------------------------------------------

void ComponentView::Show() {
    if (_isShown) return;
    // Set before any callback runs, so a Show made from OnBeforeShow or a controller's Activate
    // returns at once instead of starting again.
    _isShown = true;
    if (_disposable) _disposable->Dispose();
    _disposable = std::make_shared<engine::rx::CompositeDisposable>();
    OnBeforeShow();
    for (auto* controller : ControllersOn(sceneObject())) controller->Activate();
    sceneObject()->SetActive(true);
}

void ComponentView::Hide() {
    // A destroyed view returns here, before its scene object is touched.
    if (!engine::IsAlive(this) || !_isShown) return;
    _isShown = false;
    sceneObject()->SetActive(false);
    for (auto* controller : ControllersOn(sceneObject())) controller->Deactivate();
    // Runs before the show group is disposed, so subscriptions made while shown are still in place
    // for the override.
    OnAfterHide();
    if (_disposable) _disposable->Dispose();
}

void ComponentView::Dispose() {
    if (_isDisposed) return;
    // Set before Hide, so a Dispose reached again from OnAfterHide or a controller returns early
    // and Destroy is called once.
    _isDisposed = true;
    Hide();
    engine::Object::Destroy(sceneObject());
}

Core::Util::Hierarchy::ComponentsResolver& ComponentView::Resolver() {
    if (!_resolver)
        _resolver = std::make_shared<Core::Util::Hierarchy::ComponentsResolver>(
            std::make_shared<Core::Util::Hierarchy::SceneObjectResolver>(sceneObject()));
    return *_resolver;
}

engine::DisposablePtr ComponentViewExtensions::AddTo(engine::DisposablePtr disposable,
                                                     ComponentView& view) {
    if (!view._disposable)
        throw std::logic_error("The view was never shown: it has no disposable group yet.");
    view._disposable->Add(disposable);
    return disposable;
}

// --- ViewController --------------------------------------------------------------------------

void ViewController::Activate() {
    // Replaces any earlier source, so tokens of this activation do not start out cancelled. Source
    // and group both exist before Initialize, which may use either.
    _cancelOnDeactivateSource.emplace();
    if (_disposable) _disposable->Dispose();
    _disposable = std::make_shared<engine::rx::CompositeDisposable>();
    Initialize();
}

void ViewController::Deactivate() {
    // Comes before the cancellation, so an override can still take the token and use the group.
    PrepareDeactivate();
    if (_cancelOnDeactivateSource) {
        // The member is emptied before Cancel, so code that the cancellation runs finds no active
        // source: a nested Deactivate does not cancel again, and CancelOnDeactivateToken throws.
        auto source = std::move(*_cancelOnDeactivateSource);
        _cancelOnDeactivateSource.reset();
        source.Cancel();
    }
    if (_disposable) _disposable->Dispose();
}

engine::CancellationToken ViewController::CancelOnDeactivateToken() const {
    if (!_cancelOnDeactivateSource) throw std::logic_error("The view controller is not active.");
    return _cancelOnDeactivateSource->Token();
}

engine::DisposablePtr ViewControllerExtensions::AddTo(engine::DisposablePtr disposable,
                                                      ViewController& controller) {
    if (!controller._disposable)
        throw std::logic_error(
            "The view controller was never activated: it has no disposable group yet.");
    controller._disposable->Add(disposable);
    return disposable;
}

// --- ComponentViewUtils ----------------------------------------------------------------------

namespace {
void HideIfAutoHidden(SceneObject* go) {
    // Null when the object has no view, or when the view found is not a ComponentView; both are
    // skipped.
    auto* view = dynamic_cast<ComponentView*>(go->GetComponent<IComponentViewInternal>());
    if (!view || view->PreventAutoHide() || view->IsShown()) return;
    view->sceneObject()->SetActive(false);
}
}  // namespace

void ComponentViewUtils::HideAllViews(SceneObject* root, bool prepareSubContexts) {
    // The root is handled here without the context test below, so a root that carries a context is
    // still prepared.
    HideIfAutoHidden(root);
    Core::Util::Hierarchy::SceneObjectVisitor::VisitChildren(
        root,
        [prepareSubContexts](SceneObject* go) {
            // With children A, B and C where B carries a context, A is handled and the walk ends
            // at B, leaving C as it was.
            if (!prepareSubContexts && go->GetComponent<engine::Context>()) return false;
            HideIfAutoHidden(go);
            return true;
        },
        true);
}

void ComponentViewUtils::PrepareViewsInProject(bool forceEnterSubContexts) {
    // Each root gets its own walk, so a context met under one root does not keep the next root
    // from being prepared.
    for (auto* root : Core::Util::Hierarchy::SceneObjectResolver::ListAllScenesRootSceneObjects())
        HideAllViews(root, forceEnterSubContexts);
}

void ComponentViewUtils::PrepareViewsInScene(engine::Scene scene, bool prepareSubContexts) {
    for (auto* root : scene.GetRootSceneObjects()) HideAllViews(root, prepareSubContexts);
}

ENGINE_REGISTER(ComponentView, engine::GameBehaviour, "Core.UI.ComponentView",
                t.Field("_preventAutoHide", &ComponentView::_preventAutoHide))
ENGINE_REGISTER(ViewController, engine::GameBehaviour, "Core.UI.ViewController")

}  // namespace Core::UI
