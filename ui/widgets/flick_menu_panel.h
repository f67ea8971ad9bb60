#pragma once
// One panel of a flick menu: turns the strip's finger messages into pointer events for the
// controls inside it. A tap on a control of the centred panel gives pointer-enter at the press,
// the activation (a click) at the release, then pointer-exit; a drag gives enter at the press and
// exit once the finger travelled past the strip's flick distance. Controls are searched last to
// first, active ones whose rectangle holds the point.
#include <memory>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event_data.h"

namespace Tamblin::UI {

class FlickMenuPanel : public engine::GameBehaviour {
    ENGINE_OBJECT(FlickMenuPanel, engine::GameBehaviour)
public:
    std::vector<engine::Ref<engine::SceneObject>> interactiveElements;

    engine::Ref<engine::SceneObject> draggedUIElement;
    engine::Ref<engine::Camera> uiCamera;

    void BoxFingerDown(engine::Vector2 screenPoint);
    void BoxFingerUp(engine::Vector2 screenPoint);
    void BoxTapped(engine::Vector2 screenPoint);

protected:
    void Start() override;

private:
    engine::SceneObject* ElementAt(const engine::Vector2& screenPoint) const;

    std::shared_ptr<engine::PointerEventData> pointerEvent_;
};

}  // namespace Tamblin::UI
