#pragma once
// The figure's head: it glances about in front of the figure and now and then at the camera, or
// follows an object of interest for a while; it sends the smoothed yaw and pitch to the animator
// as fractions of 90 degrees. Angles are measured from a fixed copy of the neck's rest pose, so
// the animation it drives never feeds back into them. It also owns the crumbs of eating.
#include <limits>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/plane.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine
namespace Tamblin::Hub {
class FoodParticles;
}

namespace Tamblin::Character {

class TokkelHead : public engine::GameBehaviour {
    ENGINE_OBJECT(TokkelHead, engine::GameBehaviour)
public:
    static constexpr float lookAroundSmoothing = 0.55f;
    static constexpr float lookAtTargetSmoothing = 0.15f;
    static constexpr float lookAroundIntervalMin = 2.5f;
    static constexpr float lookAroundIntervalMax = 4.5f;
    static constexpr const char* kHorizontalParameter = "HeadRotationHorizontalAmount";
    static constexpr const char* kVerticalParameter = "HeadRotationVerticalAmount";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void LookAround();
    // Follows the object for timeOut seconds, unless one is followed already and not overridden.
    void SetTemporaryObjectOfInterest(engine::Transform* target, float timeOut,
                                      bool overrideCurrent);
    void SetObjectOfInterest(engine::Transform* target, bool overrideCurrent = true);
    void SetMaxLookRange(const engine::Vector2& range) { maxLookAngles = range; }
    void ResetNeckRotations();

    engine::Transform* HeadTransform() const { return neckJointTransform.get(); }
    engine::Transform* ObjectOfInterest() const { return objectOfInterest_.get(); }
    void SetObjectOfInterestField(engine::Transform* value) { objectOfInterest_ = value; }
    bool CanLookAround() const { return canLookAround_; }
    void SetCanLookAround(bool value) { canLookAround_ = value; }

    bool CanEat() const;
    void SetFoodColors(const engine::Color& color1, const engine::Color& color2);
    void TakeBite(int force = 5);

    engine::Vector3 LookAtPosition() const { return lookAtPosition_; }
    engine::Vector2 SmoothedLookAngles() const { return smoothedLookAngles_; }
    engine::Vector2 TargetLookAngles() const { return targetLookAngles_; }

    engine::Ref<engine::Transform> neckJointTransform;
    engine::Ref<engine::Animator> animator;
    engine::Vector2 maxLookAngles{10.0f, 45.0f};
    float twitchMultiplier = 1.0f;
    engine::Ref<Hub::FoodParticles> foodParticles;

private:
    engine::Routine Glance();
    engine::Routine Follow(engine::Ref<engine::Transform> target, float timeOut);
    void StopLooking();

    engine::Ref<engine::Transform> helperTransform_;
    engine::Plane upPlane_;
    engine::Ref<engine::Camera> mainCam_;
    engine::Vector3 lookAtPosition_;
    engine::Vector2 smoothedLookAngles_;
    engine::Vector2 targetLookAngles_;
    engine::Vector2 velocity_;
    float smoothing_ = lookAroundSmoothing;
    int horizontalRotationParameterHash_ = 0;
    int verticalRotationParameterHash_ = 0;
    engine::Coroutine lookAround_;
    engine::Ref<engine::Transform> objectOfInterest_;
    bool canLookAround_ = true;
};

}  // namespace Tamblin::Character
