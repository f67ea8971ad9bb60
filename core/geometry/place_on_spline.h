#pragma once
// Places a transform along a Bezier spline by a progress from 0 to 1, each frame while enabled:
// the progress is optionally run backwards and eased, then mapped onto the spline range
// [ProgressMin, ProgressMax]. Usually disabled, and driven by a PlaceOnSplineTween.
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/curves/bezier_spline.h"
#include "engine/scene/transform.h"

class PlaceOnSpline : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaceOnSpline, engine::GameBehaviour)
public:
    void Awake() override;
    void Update() override;

    // Places TransformToPlace at a raw spline parameter (no range, no easing).
    void PlaceAt(float progress);
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }
    // Sets `target` on `spline` at s; with lookForward it faces along the spline (backwards
    // for a negative sign). Shared by the spline tweens.
    static void Place(engine::Transform& target, const engine::BezierSpline& spline, float s,
                      bool lookForward, float directionSign, const engine::Vector3& up);

    float Progress() const { return _progress; }
    void SetProgress(float value) { _progress = value; }
    engine::Transform* TransformToPlace() const { return transformToPlace_.get(); }
    void SetTransformToPlace(engine::Transform* value) { transformToPlace_ = value; }

    engine::Ref<engine::BezierSpline> spline;
    bool lookForward = false;
    bool inverse = false;
    std::optional<engine::AnimationCurve> EasingCurve;
    float ProgressMin = 0;
    float ProgressMax = 1;

private:
    bool _useLocalUp = false;
    engine::Vector3 _upTarget = engine::Vector3::up();
    float _progress = 0;
    engine::Ref<engine::Transform> transformToPlace_;
};
