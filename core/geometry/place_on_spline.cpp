/*
 * Update turns the stored progress into a spline parameter and passes it to PlaceAt, which
 * supplies this component's settings to the static Place. Place itself uses no component state, so
 * other code can call it with its own target and spline.
 */
#include "core/geometry/place_on_spline.h"

#include "engine/animation/animation_fields.h"
#include "engine/app/application.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"

void PlaceOnSpline::Awake() {
    // A transform assigned before Awake is kept; otherwise the component moves its own.
    if (!transformToPlace_) transformToPlace_ = transform();
}

void PlaceOnSpline::Update() {
    // Crossed bounds overwrite the stored minimum: 0.8 and 0.5 both become 0.5, which pins the
    // target there.
    if (ProgressMax < ProgressMin) ProgressMin = ProgressMax;
    float p = inverse ? 1 - _progress : _progress;
    if (EasingCurve) p = EasingCurve->Evaluate(p);
    // Inverse with progress 0.25, no curve and a range of 0.2 to 0.6 gives 0.2 + 0.75 * 0.4 = 0.5.
    PlaceAt(ProgressMin + p * (ProgressMax - ProgressMin));
}

void PlaceOnSpline::Place(engine::Transform& target, const engine::BezierSpline& spline, float s,
                          bool lookForward, float directionSign, const engine::Vector3& up) {
    engine::Vector3 position = spline.GetPoint(s);
    // Position goes first so that LookAt turns the target from its new place.
    target.SetPosition(position);
    if (lookForward) target.LookAt(position + spline.GetDirection(s) * directionSign, up);
}

void PlaceOnSpline::PlaceAt(float progress) {
    if (spline) {
        Place(*transformToPlace_, *spline, progress, lookForward, inverse ? -1.0f : 1.0f,
              _useLocalUp ? _upTarget : engine::Vector3::up());
    } else if (engine::Application::isPlaying()) {
        // Reported only while playing; otherwise an unset spline is passed over silently.
        engine::Debug::LogError("Spline is not set. game object: " + sceneObject()->name(), this);
    }
}

ENGINE_REGISTER(PlaceOnSpline, engine::GameBehaviour, "PlaceOnSpline",
                t.Field("spline", &PlaceOnSpline::spline);
                t.Field("_useLocalUp", &PlaceOnSpline::_useLocalUp);
                t.Field("_upTarget", &PlaceOnSpline::_upTarget);
                t.Field("lookForward", &PlaceOnSpline::lookForward);
                t.Field("inverse", &PlaceOnSpline::inverse);
                t.Field("EasingCurve", &PlaceOnSpline::EasingCurve);
                t.Field("ProgressMin", &PlaceOnSpline::ProgressMin);
                t.Field("ProgressMax", &PlaceOnSpline::ProgressMax))
