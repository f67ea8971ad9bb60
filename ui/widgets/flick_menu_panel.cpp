/*
 * Forwards the finger messages of FlickNavigation to the control under the finger as enter, exit
 * and click events. BoxFingerDown looks the control up and keeps it in draggedUIElement, which
 * BoxFingerUp uses in place of a new search; BoxTapped searches afresh at its own point. The
 * handlers share one pointerEvent_, into which no position or pointer id is written here.
 */
#include "ui/widgets/flick_menu_panel.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Tamblin::UI {

void FlickMenuPanel::Start() {
    pointerEvent_ = std::make_shared<engine::PointerEventData>();
    auto* canvas = GetComponentInParent<engine::Canvas>();
    uiCamera = canvas ? canvas->worldCamera() : nullptr;
}

engine::SceneObject* FlickMenuPanel::ElementAt(const engine::Vector2& screenPoint) const {
    // The last entry wins where controls overlap, so interactiveElements should list the upper
    // ones later.
    for (auto it = interactiveElements.rbegin(); it != interactiveElements.rend(); ++it) {
        engine::SceneObject* element = it->get();
        if (!element || !element->activeInHierarchy()) continue;
        auto* rect = dynamic_cast<const engine::RectTransform*>(element->transform());
        if (rect && engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint,
                                                                               uiCamera.get()))
            return element;
    }
    return nullptr;
}

void FlickMenuPanel::BoxFingerDown(engine::Vector2 screenPoint) {
    // Cleared first, so a press on empty space cannot leave the previous control to receive the
    // exit.
    draggedUIElement = nullptr;
    engine::SceneObject* element = ElementAt(screenPoint);
    if (!element) return;
    // Covers a message that arrives before Start has made the event.
    if (!pointerEvent_) pointerEvent_ = std::make_shared<engine::PointerEventData>();
    engine::ExecuteEvents::Execute<engine::IPointerEnterHandler>(
        element, [&](engine::IPointerEnterHandler& h) { h.OnPointerEnter(*pointerEvent_); });
    draggedUIElement = element;
}

void FlickMenuPanel::BoxFingerUp(engine::Vector2 /*screenPoint*/) {
    // The exit goes to the control that got the enter, wherever the finger is now.
    engine::SceneObject* element = draggedUIElement.get();
    if (!element) return;
    if (!pointerEvent_) pointerEvent_ = std::make_shared<engine::PointerEventData>();
    engine::ExecuteEvents::Execute<engine::IPointerExitHandler>(
        element, [&](engine::IPointerExitHandler& h) { h.OnPointerExit(*pointerEvent_); });
}

void FlickMenuPanel::BoxTapped(engine::Vector2 screenPoint) {
    engine::SceneObject* element = ElementAt(screenPoint);
    if (!element) return;
    if (!pointerEvent_) pointerEvent_ = std::make_shared<engine::PointerEventData>();
    // The toolkit here has no submit event; a click activates the control the same way.
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
        element, [&](engine::IPointerClickHandler& h) { h.OnPointerClick(*pointerEvent_); });
}

}  // namespace Tamblin::UI

// FlickNavigation reaches these three methods by name without requiring a receiver, so a renamed
// entry would simply stop getting its messages.
ENGINE_REGISTER(Tamblin::UI::FlickMenuPanel, engine::GameBehaviour, "Tamblin.UI.FlickMenuPanel",
                using P = Tamblin::UI::FlickMenuPanel;
                t.Field("interactiveElements", &P::interactiveElements);
                t.Method("BoxFingerDown", &P::BoxFingerDown);
                t.Method("BoxFingerUp", &P::BoxFingerUp); t.Method("BoxTapped", &P::BoxTapped))
