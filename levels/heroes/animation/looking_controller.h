#pragma once
// Turns a hero's head. By default it looks around on its own (random directions, designer-placed
// points of interest and, now and then, the camera); on request it looks at an object or a
// point, for a while or until told otherwise, and every timed look returns to looking around.
// It turns no bone itself: late in each frame it computes the head's horizontal and vertical
// angles toward the aimed point, relative to the neck's rest frame, smooths them and hands them,
// scaled, to two animator floats; the animator content turns the neck.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/object.h"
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

namespace Tamblin::Levels::Characters::Animation {

class LookingController : public engine::GameBehaviour {
    ENGINE_OBJECT(LookingController, engine::GameBehaviour)
public:
    static constexpr float lookingAroundSmoothing = 0.55f;
    static constexpr float lookingAtTargetSmoothing = 0.15f;
    static constexpr float lookAroundIntervalMin = 2.5f;
    static constexpr float lookAroundIntervalMax = 4.5f;
    static constexpr float kLookAroundDistance = 10.0f;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Each request enables the component first.
    void SetTemporaryObjectOfInterest(engine::Transform* target, float duration);
    // Follows the object until it is gone.
    void SetObjectOfInterestIndefinitely(engine::Transform* target);
    void SetTemporaryPointOfInterest(const engine::Vector3& point, float duration);
    // Aims at the point from now on; the smoothing time stays as it was.
    void SetPointOfInterestIndefinitely(const engine::Vector3& point);
    void LookAround();
    // Disables the component: the routine stops and the head centres.
    void Stop();

    engine::Transform* ObjectOfInterest() const { return objectOfInterest.get(); }
    const engine::Vector3& LookAtPosition() const { return lookAtPosition; }
    float Smoothing() const { return smoothing; }
    // The smoothed head angles in degrees: x vertical, y horizontal.
    const engine::Vector2& SmoothedLookAngles() const { return smoothedLookAngles; }
    engine::Transform* HelperTransform() const { return helperTransform.get(); }

    // Designer values, for scenes built in code.
    struct Settings {
        engine::Transform* neckJointTransform = nullptr;
        engine::Animator* animator = nullptr;
        float smoothedAnimatorValueDenominator = 90.0f;
        engine::Vector2 maxLookAngles{10.0f, 45.0f};
        float twitchMultiplier = 1.0f;
        std::vector<engine::Vector3> staticLookAtPositions;
        engine::Vector3 staticLookAtPositionAdditionalRange;
        bool alwaysLookAroundOnEnable = false;
    };
    void Configure(const Settings& settings);

private:
    void StopLook();
    void StartLook(engine::Routine routine);
    engine::Routine LookAroundRoutine();
    engine::Routine TemporaryObjectRoutine(engine::Ref<engine::Transform> target, float duration);
    engine::Routine TemporaryPointRoutine(engine::Vector3 point, float duration);
    engine::Vector3 NextLookAroundPoint(bool& lookedAtCamera);

    engine::Ref<engine::Transform> neckJointTransform;
    engine::Ref<engine::Animator> animator;
    float smoothedAnimatorValueDenominator = 90.0f;
    engine::Vector2 maxLookAngles{10.0f, 45.0f};
    float twitchMultiplier = 1.0f;
    std::vector<engine::Vector3> staticLookAtPositions;
    engine::Vector3 staticLookAtPositionAdditionalRange;
    bool alwaysLookAroundOnEnable = false;
    engine::Ref<engine::Transform> objectOfInterest;

    engine::Ref<engine::Transform> helperTransform;
    engine::Vector3 lookAtPosition;
    int horizontalRotationParameterHash = 0;
    int verticalRotationParameterHash = 0;
    engine::Plane upPlane;
    engine::Vector2 smoothedLookAngles;
    engine::Vector2 targetLookAngles;
    engine::Vector2 velocity;
    engine::Ref<engine::Camera> mainCam;
    std::optional<engine::Coroutine> lookCoroutine;
    float smoothing = lookingAroundSmoothing;
    int staticLookAtPositionIndex = 0;
};

}  // namespace Tamblin::Levels::Characters::Animation
