/*
 * Declares a component that listens for three pointer events and holds the two scales it switches
 * its target between.
 */
#pragma once
// A button that shrinks a little while pressed.
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace QXV::UI {

class ButtonScaleFeedback : public engine::GameBehaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler {
    ENGINE_OBJECT(ButtonScaleFeedback, engine::GameBehaviour)
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    void SetTarget(engine::Transform* t) { target = t; }

private:
    void Scale(const engine::Vector3& scale);

    // Until content or SetTarget fills this in, the handlers change nothing.
    engine::Ref<engine::Transform> target;
    // Both scales are absolute, not factors, so this one should match the target's resting scale
    // or the first release resizes it.
    engine::Vector3 defaultScale{1, 1, 1};
    engine::Vector3 pressedScale{0.95f, 0.95f, 1};
};

}  // namespace QXV::UI
