/*
 * Holds the working parts of four small scene components that share no state with each other. The
 * spline line is laid out once on start, while the slingshot string and the shadow are refreshed
 * frame by frame. The timed removal runs as a coroutine tied to the object being enabled. The
 * shadow takes its place, size and fade from its base class and adds only colour and rotation.
 */
#include "hub/components/small_components.h"

#include "engine/content/field_codec.h"
#include "engine/curves/spline_container.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::Hub {

void DrawLineFromSpline::DrawLine() {
    auto* line = lineRenderer.get();
    auto* container = splineContainer.get();
    if (!line || !container || container->Splines().empty()) return;
    const engine::Spline& spline = container->spline();
    // A world-space line needs the container's position added to the spline's points; only
    // position is applied, not the container's rotation or scale.
    const engine::Vector3 offset =
        line->useWorldSpace() ? container->transform()->position() : engine::Vector3::zero();
    // Three knots with 6 segments give 18 points at parameters 0, 1/18 up to 17/18. A count of
    // zero skips the loop, so nothing is divided by zero.
    const int count = spline.Count() * segments;
    line->SetPositionCount(count);
    for (int i = 0; i < count; ++i)
        line->SetPosition(
            i, spline.EvaluatePosition(static_cast<float>(i) / static_cast<float>(count)) + offset);
}

void SlingShotString::Start() {
    slingshotString_ = sceneObject()->GetComponent<engine::LineRenderer>();
}

// Waits until the renderer and all three points are set. The position count is not set here, so
// the renderer must already have room for indices 0 to 2.
void SlingShotString::Update() {
    auto* line = slingshotString_.get();
    if (!line || !LeftPoint || !CenterPoint || !RightPoint) return;
    line->SetPosition(0, LeftPoint->position());
    line->SetPosition(1, CenterPoint->position());
    line->SetPosition(2, RightPoint->position());
}

void ParticleSystemAutoDestroy::OnEnable() {
    routine_ = StartCoroutine(DestroyAfterTime());
}

// Disabling drops the countdown, and the next OnEnable begins it again from the full time.
void ParticleSystemAutoDestroy::OnDisable() {
    StopCoroutine(routine_);
}

engine::Routine ParticleSystemAutoDestroy::DestroyAfterTime() {
    co_await engine::WaitForSeconds{_timeUntilDestruction};
    // Takes the whole scene object with it, not just this component.
    engine::Object::Destroy(sceneObject());
}

// Looked up on first use and kept; while no sprite renderer is found, each call tries again.
engine::SpriteRenderer* DynamicShadow::Sprite() {
    if (!spriteRenderer_) spriteRenderer_ = sceneObject()->GetComponent<engine::SpriteRenderer>();
    return spriteRenderer_.get();
}

void DynamicShadow::Start() {
    // Worked out once, so a later change to shadowColor does not reach the transparent end of the
    // fade.
    clearColor_ = ClearColor();
    fixedRotation_ = engine::Quaternion::Euler(90.0f, 0.0f, 0.0f);
}

void DynamicShadow::LateUpdate() {
    const float t = Follow();
    // Without a caster the colour and rotation stay as they are, too.
    if (t < 0.0f) return;
    if (auto* sprite = Sprite()) sprite->SetColor(engine::Color::Lerp(shadowColor, clearColor_, t));
    // Set again on every followed frame, so turning a parent cannot tilt the shadow off the
    // ground; 90 degrees about x lays the sprite flat.
    if (isFixedRotation) transform()->SetRotation(fixedRotation_);
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::AnimationEventScript, engine::GameBehaviour,
                "Tamblin.Hub.AnimationEventScript",
                t.Field("normalEvent", &Tamblin::Hub::AnimationEventScript::normalEvent);
                t.Field("specialEvent", &Tamblin::Hub::AnimationEventScript::specialEvent);
                t.Method("NormalEvent", &Tamblin::Hub::AnimationEventScript::NormalEvent);
                t.Method("SpecialEvent", &Tamblin::Hub::AnimationEventScript::SpecialEvent))
ENGINE_REGISTER(Tamblin::Hub::DrawLineFromSpline, engine::GameBehaviour,
                "Tamblin.Hub.DrawLineFromSpline",
                t.Field("lineRenderer", &Tamblin::Hub::DrawLineFromSpline::lineRenderer);
                t.Field("splineContainer", &Tamblin::Hub::DrawLineFromSpline::splineContainer);
                t.Field("segments", &Tamblin::Hub::DrawLineFromSpline::segments);
                t.Method("DrawLine", &Tamblin::Hub::DrawLineFromSpline::DrawLine))
ENGINE_REGISTER(Tamblin::Hub::SlingShotString, engine::GameBehaviour, "Tamblin.Hub.SlingShotString",
                t.Field("LeftPoint", &Tamblin::Hub::SlingShotString::LeftPoint);
                t.Field("CenterPoint", &Tamblin::Hub::SlingShotString::CenterPoint);
                t.Field("RightPoint", &Tamblin::Hub::SlingShotString::RightPoint))
ENGINE_REGISTER(Tamblin::Hub::ParticleSystemAutoDestroy, engine::GameBehaviour,
                "Tamblin.Hub.ParticleSystemAutoDestroy",
                t.Field("_timeUntilDestruction",
                        &Tamblin::Hub::ParticleSystemAutoDestroy::_timeUntilDestruction))
ENGINE_REGISTER(Tamblin::Hub::DynamicShadow, Tamblin::Hub::BlobShadowBase,
                "Tamblin.Hub.DynamicShadow",
                t.Field("isFixedRotation", &Tamblin::Hub::DynamicShadow::isFixedRotation))
