#pragma once
// Pans the main camera sideways while the child drags across the build-and-play area, then lets
// it slide on, slowing by a fixed factor each frame (not each second), always inside its bounds.
// In the hub it pans only while its sub-scene is the carousel's current one (its backdrop may
// reach into the neighbours' view), and a slide of the carousel stops the slide and gives the
// camera back its unpanned place, so the other sub-scenes are seen from where the carousel puts
// them.
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "interaction/gestures/abstract_touchable.h"

namespace engine {
class Transform;
}

namespace Tamblin::BrickBuilding {

class BuildAndPlayCameraController : public Input::AbstractTouchable {
    ENGINE_OBJECT(BuildAndPlayCameraController, Input::AbstractTouchable)
public:
    static constexpr float friction = 0.85f;
    static constexpr float kMinSpeed = 0.01f;
    // What a screen that reports no dpi pans as.
    static constexpr float kFallbackDpi = 160.0f;

    void Start() override;
    void LateUpdate() override;

    // Moves the camera by x screen pixels' worth, inside the bounds.
    void Pan(float x);
    float Speed() const { return vx; }

    engine::Vector2 cameraBounds{-1.0f, 1.0f};
    float dragOffset = 2.0f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    void HandleDragUpdate(engine::PointerEventData* data) override;
    void HandleDragBegin(engine::PointerEventData*) override {}
    void HandleTap() override {}
    void HandleLongPressBegin() override {}
    void HandleLongPressEnd(float) override {}
    void HandleSwipe(float, Input::TouchInputType) override {}
    void HandleDragEnd(engine::PointerEventData*) override {}
    void HandleTouchBegin(engine::PointerEventData*) override {}
    void HandleTouchEnd(engine::PointerEventData*) override {}

private:
    void HandleCarouselSlide();
    // True without a carousel.
    bool IsInView() const;

    engine::Ref<engine::Transform> camTransform;
    float vx = 0.0f;
    // How far the pans moved the camera since the last slide of the carousel.
    float panned_ = 0.0f;
    engine::Subscription slideStart_;
};

}  // namespace Tamblin::BrickBuilding
