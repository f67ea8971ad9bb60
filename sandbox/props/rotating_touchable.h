#pragma once
// A touchable that spins about its local x or y axis: dragged it turns with the finger, let go
// or tapped it spins on by itself, slowing by its friction each frame.
#include "engine/events/event.h"
#include "engine/math/plane.h"
#include "engine/math/vector3.h"
#include "sandbox/props/prop_touchable.h"

namespace engine {
class Camera;
}

namespace Tamblin::Props {

class RotatingTouchable : public PropTouchable {
    ENGINE_OBJECT(RotatingTouchable, PropTouchable)
public:
    enum class Axis { X = 0, Y = 1 };
    static constexpr float angleDragMultiplier = 35.0f;
    static constexpr float kStopBelow = 0.1f;

    void LateUpdate() override;
    virtual void Rotate(float degrees);
    virtual void Rotate(float xDegrees, float yDegrees);
    bool AllowFreeRotation() const { return allowFreeRotation; }
    void SetAllowFreeRotation(bool value) { allowFreeRotation = value; }
    bool IsRotatingFreely() const { return isRotatingFreely_; }

    engine::Event<RotatingTouchable*> OnFreeRotationEnd;
    engine::Event<RotatingTouchable*, float> OnRotate;

    float angularFriction = 0.95f;
    float tapSpinVelocity = 5.0f;
    float maxVelocity = 20.0f;
    float rotationBoost = 25.0f;
    bool allowFreeRotation = true;
    Axis rotationAxis = Axis::Y;

    void HandleDragBegin(engine::PointerEventData* data) override;
    void HandleDragUpdate(engine::PointerEventData* data) override;
    void HandleDragEnd(engine::PointerEventData* data) override;
    void HandleTap() override;

protected:
    void OnCreated() override;

private:
    engine::Vector3 Hit(const engine::PointerEventData* data) const;

    engine::Ref<engine::Camera> mainCam_;
    engine::Plane draggingPlane_;
    engine::Vector3 previousDragPosition_;
    engine::Vector3 eulerRotation_;
    bool isRotatingFreely_ = false;
    float velocityX_ = 0.0f;
    float velocityY_ = 0.0f;
};

}  // namespace Tamblin::Props
