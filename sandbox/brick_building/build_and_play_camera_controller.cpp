/*
 * Turns the pixel movement of a drag into a sideways shift of the main camera. HandleDragUpdate
 * stores the last movement in vx and pans by it; once the drag is over, LateUpdate goes on panning
 * by vx while it dies down. Pan adds what the camera really moved to panned_, and
 * HandleCarouselSlide takes exactly that sum away again.
 */
#include "sandbox/brick_building/build_and_play_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "hub/carousel/transition_system.h"
#include "interaction/gestures/i_transition_system.h"

namespace Tamblin::BrickBuilding {

void BuildAndPlayCameraController::OnCreated() {
    AbstractTouchable::OnCreated();
    if (auto* camera = engine::Camera::main()) camTransform = camera->transform();
}

void BuildAndPlayCameraController::OnDestroyed() {
    // The callback holds a bare this, so the subscription must end with the object.
    slideStart_ = {};
    AbstractTouchable::OnDestroyed();
}

void BuildAndPlayCameraController::Start() {
    if (auto* carousel = ITransitionSystem::Instance())
        slideStart_ = carousel->OnTransitionStart().Subscribe([this] { HandleCarouselSlide(); });
}

void BuildAndPlayCameraController::Pan(float x) {
    if (!camTransform) return;
    const float dpi = engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : kFallbackDpi;
    engine::Vector3 position = camTransform->position();
    const float before = position.x;
    // Dragging right moves the camera left. At 160 dpi and a dragOffset of 2, 64 pixels are 0.2
    // units; from -0.9 with a lower bound of -1 the camera moves only 0.1, and panned_ changes by
    // -0.1.
    position.x = std::clamp(position.x - x / (dpi * dragOffset), cameraBounds.x, cameraBounds.y);
    camTransform->SetPosition(position);
    panned_ += position.x - before;
}

bool BuildAndPlayCameraController::IsInView() const {
    const auto* carousel = Hub::TransitionSystem::Instance();
    return !carousel || carousel->IsInTheActiveScene(sceneObject());
}

void BuildAndPlayCameraController::HandleDragUpdate(engine::PointerEventData* data) {
    if (!data || !IsInView()) return;
    vx = data->delta.x;
    Pan(vx);
}

void BuildAndPlayCameraController::LateUpdate() {
    if (IsDragging() || std::abs(vx) < kMinSpeed) return;
    if (!IsInView()) {
        vx = 0.0f;
        return;
    }
    Pan(vx);
    // Starting from 10 pixels a frame, 43 frames bring vx under kMinSpeed.
    vx *= friction;
}

void BuildAndPlayCameraController::HandleCarouselSlide() {
    vx = 0.0f;
    if (camTransform && panned_ != 0.0f) {
        engine::Vector3 position = camTransform->position();
        // Subtracting the sum, rather than restoring a stored place, keeps any shift that others
        // gave the camera meanwhile.
        position.x -= panned_;
        camTransform->SetPosition(position);
    }
    panned_ = 0.0f;
}

ENGINE_REGISTER(BuildAndPlayCameraController, Input::AbstractTouchable,
                "Tamblin.BrickBuilding.BuildAndPlayCameraController",
                t.Field("cameraBounds", &BuildAndPlayCameraController::cameraBounds);
                t.Field("dragOffset", &BuildAndPlayCameraController::dragOffset))

}  // namespace Tamblin::BrickBuilding
