/*
 * Decides whether two pieces lie close enough to snap or overlap, and drives a piece's shadow look
 * through its material. Shadow values flow from sixteen tunable floats into two records, and from
 * a record to the material. An animation reads its starting point back from the material, so it
 * continues from whatever is showing. Start schedules the step that fills the records, which hold
 * zeros until then. The two position tests change nothing and take cell size and tolerance from
 * PuzzleController's statics, so pieces are judged by the same values.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_part.h"

#include <algorithm>
#include <cmath>

#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::Jigsaw {

void PuzzlePiece::Start() {
    StartCoroutine(StartUp());
}

engine::Routine PuzzlePiece::StartUp() {
    // Until this wait ends the records are still zero and the resting look has not been written.
    // The first request for the material makes the private copy, normally the write that ends
    // HandleShaderProperties.
    co_await engine::WaitForSeconds(kStartUpDelay);
    HandleShaderProperties();
}

// Compares the offset between the two positions with the offset their grid places call for. Both
// grid adjacency and distance must fit, so a piece lying in the right spot but belonging elsewhere
// is refused. The other piece must not be null. Cell sizes are taken as fixed, so the result only
// means something while pieces are at normal scale.
bool PuzzlePiece::SnapTest(const PuzzlePiece* other) const {
    const engine::Vector3 p = transform()->position(), q = other->transform()->position();
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float a = PuzzleController::PuzzlePieceAspectRatio();
    const engine::Vector2 tolerance = PuzzleController::SnapTolerance();
    // The tolerance is the full width of the window, hence half to each side. With an aspect of
    // 1.5 and a tolerance of 0.5, a right-hand neighbour fits when dx lies strictly between 1.25
    // and 1.75. A tolerance of zero accepts nothing, because the comparisons are strict.
    const float tx = tolerance.x / 2, ty = tolerance.y / 2;
    if (other->RowIndex == RowIndex && std::fabs(dy) < ty) {
        if (other->ColumnIndex == ColumnIndex + 1 && a - tx < dx && dx < a + tx) return true;
        if (other->ColumnIndex == ColumnIndex - 1 && -a - tx < dx && dx < tx - a) return true;
    }
    if (other->ColumnIndex == ColumnIndex && std::fabs(dx) < tx) {
        // Rows count downwards while y grows upwards, so the next row is expected at dy = -1 and
        // the previous one at +1.
        if (other->RowIndex == RowIndex + 1 && -1 - ty < dy && dy < ty - 1) return true;
        if (other->RowIndex == RowIndex - 1 && 1 - ty < dy && dy < 1 + ty) return true;
    }
    return false;
}

// Smaller z is nearer the viewer; at equal depth neither piece is on top. Overlap is judged from
// positions rather than collider shapes: they must be less than three quarters of a cell apart on
// both axes, so with an aspect of 1.5 that is 1.125 across and 0.75 up or down.
bool PuzzlePiece::IsOnTopOfOtherPiece(const PuzzlePiece* other) const {
    const engine::Vector3 p = transform()->position(), q = other->transform()->position();
    const float a = PuzzleController::PuzzlePieceAspectRatio();
    return p.z - q.z < 0 && std::fabs(q.x - p.x) < a * 0.75f && std::fabs(q.y - p.y) < 0.75f;
}

// Switches only the effector component and leaves both colliders as they are; without an effector
// the call does nothing.
void PuzzlePiece::SetRepellingActive(bool active) {
    if (pointEffector2d) pointEffector2d->SetEnabled(active);
}

engine::Material* PuzzlePiece::ShadowMaterial() const {
    return rendererReference ? rendererReference->material() : nullptr;
}

void PuzzlePiece::HandleShaderProperties() {
    shadowColorId = engine::Shader::PropertyToID(ShadowColor);
    shadowStrengthId = engine::Shader::PropertyToID(ShadowStrength);
    shadowThicknessId = engine::Shader::PropertyToID(ShadowThickness);
    shadowDistLXId = engine::Shader::PropertyToID(ShadowDistLXComponent);
    shadowDistLYId = engine::Shader::PropertyToID(ShadowDistLYComponent);
    shadowDistRXId = engine::Shader::PropertyToID(ShadowDistRXComponent);
    shadowDistRYId = engine::Shader::PropertyToID(ShadowDistRYComponent);
    shadowDistBYId = engine::Shader::PropertyToID(ShadowDistBYComponent);
    shadowDistTYId = engine::Shader::PropertyToID(ShadowDistTYComponent);
    // Filled by position, so the order must follow the struct, where BY comes before TY. The
    // member floats are declared the other way round, and a swap would still compile.
    shadowParametersOnDefault = {shadowStrengthOnDefault, shadowThicknessOnDefault,
                                 shadowDistLXOnDefault,   shadowDistLYOnDefault,
                                 shadowDistRXOnDefault,   shadowDistRYOnDefault,
                                 shadowDistBYOnDefault,   shadowDistTYOnDefault};
    shadowParametersOnPointerDown = {shadowStrengthOnPointerDown, shadowThicknessOnPointerDown,
                                     shadowDistLXOnPointerDown,   shadowDistLYOnPointerDown,
                                     shadowDistRXOnPointerDown,   shadowDistRYOnPointerDown,
                                     shadowDistBYOnPointerDown,   shadowDistTYOnPointerDown};
    WriteShadow(shadowParametersOnDefault);
}

// Writes all eight values together but not the colour, which therefore survives every shadow
// animation.
void PuzzlePiece::WriteShadow(const AnimatePieceShadowsParameters& v) {
    engine::Material* m = ShadowMaterial();
    if (!m) return;
    m->SetFloat(ShadowStrength, v.shadowStrength);
    m->SetFloat(ShadowThickness, v.shadowThickness);
    m->SetFloat(ShadowDistLXComponent, v.shadowDistLX);
    m->SetFloat(ShadowDistLYComponent, v.shadowDistLY);
    m->SetFloat(ShadowDistRXComponent, v.shadowDistRX);
    m->SetFloat(ShadowDistRYComponent, v.shadowDistRY);
    m->SetFloat(ShadowDistBYComponent, v.shadowDistBY);
    m->SetFloat(ShadowDistTYComponent, v.shadowDistTY);
}

AnimatePieceShadowsParameters PuzzlePiece::ReadShadow() const {
    engine::Material* m = ShadowMaterial();
    // Zeros stand in for a missing material; WriteShadow then skips its writes too, so an
    // animation simply runs out its time.
    if (!m) return {};
    return {m->GetFloat(ShadowStrength),        m->GetFloat(ShadowThickness),
            m->GetFloat(ShadowDistLXComponent), m->GetFloat(ShadowDistLYComponent),
            m->GetFloat(ShadowDistRXComponent), m->GetFloat(ShadowDistRYComponent),
            m->GetFloat(ShadowDistBYComponent), m->GetFloat(ShadowDistTYComponent)};
}

engine::Routine PuzzlePiece::AnimatePieceShadow(ShadowParameterType type, float duration) {
    // The target is copied here, so a component value set during the blend shows only from the
    // next animation.
    const AnimatePieceShadowsParameters target = type == ShadowParameterType::OnDefault
                                                     ? shadowParametersOnDefault
                                                     : shadowParametersOnPointerDown;
    const AnimatePieceShadowsParameters start = ReadShadow();
    auto mix = [](float from, float to, float e) { return from + (to - from) * e; };
    // With a duration of 0.2 and frames of 0.08 s, e takes 0, 0.4 and 0.8, so strength going from
    // 0.5 to 4.6 passes 2.14 at the second step. A zero duration skips the loop, and with it the
    // division.
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        const float e = std::clamp(t / duration, 0.0f, 1.0f);
        WriteShadow({mix(start.shadowStrength, target.shadowStrength, e),
                     mix(start.shadowThickness, target.shadowThickness, e),
                     mix(start.shadowDistLX, target.shadowDistLX, e),
                     mix(start.shadowDistLY, target.shadowDistLY, e),
                     mix(start.shadowDistRX, target.shadowDistRX, e),
                     mix(start.shadowDistRY, target.shadowDistRY, e),
                     mix(start.shadowDistBY, target.shadowDistBY, e),
                     mix(start.shadowDistTY, target.shadowDistTY, e)});
        co_await engine::NextFrame{};
    }
    // The loop stops before e reaches 1, so this write lands exactly on the target.
    WriteShadow(target);
}

void PuzzlePiece::SetShadowOnPointerDownValues() {
    StartCoroutine(AnimatePieceShadow(ShadowParameterType::OnPointerDown, kShadowSeconds));
}

void PuzzlePiece::SetShadowDefaultValues() {
    StartCoroutine(AnimatePieceShadow(ShadowParameterType::OnDefault, kShadowSeconds));
}

void PuzzlePiece::SetShaderLXComponentToValue(float value) {
    // The floats are set as well because HandleShaderProperties rebuilds the records from them; a
    // value set only in the records before start-up would be lost.
    shadowDistLXOnDefault = shadowDistLXOnPointerDown = value;
    // The material is not touched here. Once an animation after this call has finished, resting
    // and lifted looks share the value, so later blends keep it constant.
    shadowParametersOnDefault.shadowDistLX = shadowParametersOnPointerDown.shadowDistLX = value;
}

void PuzzlePiece::SetShaderLYComponentToValue(float value) {
    shadowDistLYOnDefault = shadowDistLYOnPointerDown = value;
    shadowParametersOnDefault.shadowDistLY = shadowParametersOnPointerDown.shadowDistLY = value;
}

void PuzzlePiece::SetShaderRXComponentToValue(float value) {
    shadowDistRXOnDefault = shadowDistRXOnPointerDown = value;
    shadowParametersOnDefault.shadowDistRX = shadowParametersOnPointerDown.shadowDistRX = value;
}

void PuzzlePiece::SetShaderRYComponentToValue(float value) {
    shadowDistRYOnDefault = shadowDistRYOnPointerDown = value;
    shadowParametersOnDefault.shadowDistRY = shadowParametersOnPointerDown.shadowDistRY = value;
}

void PuzzlePiece::SetShaderTYComponentToValue(float value) {
    shadowDistTYOnDefault = shadowDistTYOnPointerDown = value;
    shadowParametersOnDefault.shadowDistTY = shadowParametersOnPointerDown.shadowDistTY = value;
}

void PuzzlePiece::SetShaderBYComponentToValue(float value) {
    shadowDistBYOnDefault = shadowDistBYOnPointerDown = value;
    shadowParametersOnDefault.shadowDistBY = shadowParametersOnPointerDown.shadowDistBY = value;
}

// The colour is kept in no record, so a call without a renderer leaves nothing to apply later.
void PuzzlePiece::SetShadowColorValue(const engine::Color& color) {
    if (engine::Material* m = ShadowMaterial()) m->SetColor(ShadowColor, color);
}

}  // namespace Tamblin::Activities::Jigsaw

namespace tj = Tamblin::Activities::Jigsaw;
// The two records and the property ids are left out because HandleShaderProperties derives them at
// start-up. The registered names are plain strings, so renaming a member does not change them.
ENGINE_REGISTER(tj::PuzzlePiece, engine::GameBehaviour, "Tamblin.Activities.Jigsaw.PuzzlePiece",
                t.Field("PuzzleIndex", &tj::PuzzlePiece::PuzzleIndex);
                t.Field("RowIndex", &tj::PuzzlePiece::RowIndex);
                t.Field("ColumnIndex", &tj::PuzzlePiece::ColumnIndex);
                t.Field("effectorCollider", &tj::PuzzlePiece::effectorCollider);
                t.Field("MainCollider", &tj::PuzzlePiece::MainCollider);
                t.Field("pointEffector2d", &tj::PuzzlePiece::pointEffector2d);
                t.Field("shadowStrengthOnDefault", &tj::PuzzlePiece::shadowStrengthOnDefault);
                t.Field("shadowThicknessOnDefault", &tj::PuzzlePiece::shadowThicknessOnDefault);
                t.Field("shadowDistLXOnDefault", &tj::PuzzlePiece::shadowDistLXOnDefault);
                t.Field("shadowDistLYOnDefault", &tj::PuzzlePiece::shadowDistLYOnDefault);
                t.Field("shadowDistRXOnDefault", &tj::PuzzlePiece::shadowDistRXOnDefault);
                t.Field("shadowDistRYOnDefault", &tj::PuzzlePiece::shadowDistRYOnDefault);
                t.Field("shadowDistTYOnDefault", &tj::PuzzlePiece::shadowDistTYOnDefault);
                t.Field("shadowDistBYOnDefault", &tj::PuzzlePiece::shadowDistBYOnDefault);
                t.Field("shadowStrengthOnPointerDown",
                        &tj::PuzzlePiece::shadowStrengthOnPointerDown);
                t.Field("shadowThicknessOnPointerDown",
                        &tj::PuzzlePiece::shadowThicknessOnPointerDown);
                t.Field("shadowDistLXOnPointerDown", &tj::PuzzlePiece::shadowDistLXOnPointerDown);
                t.Field("shadowDistLYOnPointerDown", &tj::PuzzlePiece::shadowDistLYOnPointerDown);
                t.Field("shadowDistRXOnPointerDown", &tj::PuzzlePiece::shadowDistRXOnPointerDown);
                t.Field("shadowDistRYOnPointerDown", &tj::PuzzlePiece::shadowDistRYOnPointerDown);
                t.Field("shadowDistTYOnPointerDown", &tj::PuzzlePiece::shadowDistTYOnPointerDown);
                t.Field("shadowDistBYOnPointerDown", &tj::PuzzlePiece::shadowDistBYOnPointerDown))
