/*
 * Drives five independent pieces of decor from the engine's frame callbacks, each caching in Awake
 * or Start what its per-frame step relies on. The hose rebuilds its curve from both ends each
 * frame, and the cloud drifts while taps start its rain and wobble as coroutines. The wheels turn
 * by the distance moved since the last frame, and the scroller adds up a texture offset. The
 * combined mesh does its work once, in Awake, from arrays that must be filled by then.
 */
#include "hub/decor/decor.h"

#include <cmath>
#include <limits>

#include "core/extensions/tamblin_utils.h"
#include "core/geometry/tamblin_bezier.h"
#include "engine/animation/animation_fields.h"
#include "engine/audio/audio_source.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/gestures/quillmoth_touch_input.h"

namespace Tamblin::Hub {

namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
const engine::Vector3 kWorldUp{0, 1, 0};
const engine::Vector3 kWorldBack{0, 0, -1};
}  // namespace

void BezierHose::Awake() {
    lineRenderer_ = GetComponent<engine::LineRenderer>();
    if (!lineRenderer_) {
        engine::Debug::LogError("BezierHose on '" + name() +
                                "' needs a line renderer on its object; the hose is not drawn");
        return;
    }
    // Each of the two spans between the three points gets bezierQuality steps, plus one closing
    // point: 15 gives 31 positions. The count is set only here, so changing bezierQuality later
    // would no longer fit it.
    lineRenderer_->SetPositionCount(bezierQuality * (kPoints - 1) + 1);
    lineRenderer_->SetWidthMultiplier(width);
    Initialize();
}

void BezierHose::Initialize() {
    bezierPositions_.assign(kPoints, {});
    leftTangents_.assign(kPoints, {});
    rightTangents_.assign(kPoints, {});
    const engine::Vector3 end = transform()->position();
    // Without an anchor both ends fall together on this object, and the hose has no length.
    const engine::Vector3 anchor = hoseAnchor ? hoseAnchor->position() : end;
    bezierPositions_ = {anchor, (anchor + end) * 0.5f, end};
    Draw();
}

// Recomputes all three control points. Tangents are stored as absolute positions, not as
// directions, which is why each one is built by adding to or subtracting from its point.
void BezierHose::LateUpdate() {
    if (!lineRenderer_) return;
    const float slack = hoseElasticity;
    const engine::Vector3 end = transform()->position();
    const engine::Vector3 endForward = transform()->forward();
    const engine::Vector3 anchor = hoseAnchor ? hoseAnchor->position() : end;
    const engine::Vector3 anchorForward = hoseAnchor ? hoseAnchor->forward() : endForward;

    bezierPositions_[0] = anchor;
    // The hose leaves the anchor along its forward axis, farther the larger the elasticity: at 0.5
    // the handle is 2.5 units out.
    rightTangents_[0] = anchor + anchorForward * (5.0f * slack);

    // The middle's target is halfway between the anchor and a point one unit behind the free end,
    // raised by twice the elasticity: one unit at 0.5.
    const engine::Vector3 sag = (anchor + end - endForward) / 2.0f + kWorldUp * (2.0f * slack);
    // Only the middle point lags; the ends are fixed to their transforms. The elasticity also
    // serves as the smoothing time, and hoseVelocity_ must survive between frames for the motion
    // to stay smooth.
    bezierPositions_[1] = engine::Vector3::SmoothDamp(
        bezierPositions_[1], sag, hoseVelocity_, slack, kNoSpeedLimit, engine::Time::deltaTime());
    // The same offset is taken off on one side and added on the other, so the two handles lie in
    // line with the middle point and the curve passes it without a kink. At elasticity 0.5 it is a
    // quarter of the span, itself shifted one unit along negative z.
    const engine::Vector3 h = ((end - endForward - anchor) + kWorldBack) * 0.5f * slack;
    leftTangents_[1] = bezierPositions_[1] - h;
    rightTangents_[1] = bezierPositions_[1] + h;

    bezierPositions_[2] = end;
    // One unit behind the free end, so the hose enters it along its forward axis.
    leftTangents_[2] = end - endForward;
    Draw();
}

// Packs the three points with their handles and refills hoseLinePoints_, which LinePoints also
// exposes, before passing it to the renderer.
void BezierHose::Draw() {
    std::vector<BezierPoint> points;
    for (int i = 0; i < kPoints; ++i)
        points.emplace_back(bezierPositions_[i], leftTangents_[i], rightTangents_[i]);
    Bezier::GenerateLinePoints(points, bezierQuality, hoseLinePoints_);
    if (lineRenderer_) lineRenderer_->SetPositions(hoseLinePoints_);
}

void Cloud2022::Awake() {
    // Taken before any wobble can run, since each wobble scales from this value and returns to it.
    baseScale_ = transform()->localScale();
    if (rainParticleSystem) {
        auto* rain = rainParticleSystem->GetComponent<engine::ParticleSystemRenderer>();
        const auto* sprite = GetComponent<engine::SpriteRenderer>();
        // One sorting order below the cloud sprite, so the rain is drawn behind it.
        if (rain && sprite) rain->SetSortingOrder(sprite->sortingOrder() - 1);
    }
    // The handler captures this, so the subscription must not outlive the cloud; OnDestroy resets
    // it.
    if (auto* input = GetComponent<Input::QuillmothTouchInput>())
        touch_ = input->OnTouch().Subscribe(
            [this](engine::PointerEventData*, float, Input::TouchInputType type) {
                if (type != Input::TouchInputType::Tap) return;
                ToggleRainfall();
                Wobble();
                if (audioVarriables.ASource && audioVarriables.CloudPuff)
                    audioVarriables.ASource->PlayOneShot(audioVarriables.CloudPuff.get());
            });
    // The rain flag starts false, so this sets the particle system's rate to zero whatever the
    // scene gave it.
    SetEmission();
}

void Cloud2022::OnApplicationFocus(bool focused) {
    if (!focused) StopAllCoroutines();
}

void Cloud2022::Update() {
    auto position = transform()->position();
    position.x += cloudSpeed * engine::Time::deltaTime();
    // Wraps only at the edge the cloud is heading for. With speed -0.3 and limits -75 and 75,
    // passing -75 jumps to 75, while a cloud placed at 80 simply drifts in. At speed zero neither
    // branch applies.
    if (cloudSpeed < 0.0f && position.x < xMinMax.x)
        position.x = xMinMax.y;
    else if (cloudSpeed > 0.0f && position.x > xMinMax.y)
        position.x = xMinMax.x;
    transform()->SetPosition(position);
}

void Cloud2022::SetEmission() const {
    if (rainParticleSystem)
        rainParticleSystem->emission().rateOverTime = isRainActive_ ? baseRateOverTime : 0.0f;
}

void Cloud2022::ToggleRainfall() {
    isRainActive_ = !isRainActive_;
    SetEmission();
    // The old timer must go before a new one starts. With rain on at 0 s, off at 3 s and on again
    // at 5 s, the first timer would otherwise end the second shower at 8 s instead of 13 s.
    StopCoroutine(toggleOff_);
    if (isRainActive_)
        toggleOff_ = StartCoroutine(Utils::DoAfter(toggleOffDelay, [this] {
            // Goes back through the toggle, so the flag and the emission change together.
            if (isRainActive_) ToggleRainfall();
        }));
}

void Cloud2022::Wobble() {
    // Two wobbles at once would both write the scale, so a new tap replaces the running one.
    StopCoroutine(wobble_);
    wobble_ = StartCoroutine(Utils::DoActionForDuration(
        kWobbleSeconds,
        [this](float t) {
            // The curve's value is added to the base scale on each axis, not to the current scale,
            // so it never builds up: 0.1 on a scale of 1 gives 1.1. The closing action restores
            // the base exactly, wherever the curve ends.
            const float extra = wobbleCurve.Evaluate(t);
            transform()->SetLocalScale(baseScale_ + engine::Vector3(extra, extra, extra));
        },
        [this] { transform()->SetLocalScale(baseScale_); }));
}

void CombinedMesh::Awake() {
    if (uvs.empty() || verts.empty() || triangles.empty()) return;
    auto* filter = GetComponent<engine::MeshFilter>();
    // A filter that already has a mesh keeps it; the arrays are only used to fill an empty one.
    if (!filter || filter->sharedMesh()) return;
    auto* mesh = engine::Mesh::Create();
    mesh->SetVertices(verts);
    mesh->SetTriangles(triangles);
    mesh->SetUVs(uvs);
    // Normals come from the vertices and triangles, so both must be in place first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    filter->SetSharedMesh(mesh);
}

// Only stores the arrays. Awake is what builds the mesh, so calling this after it leaves the
// displayed mesh unchanged.
void CombinedMesh::SetMeshProperties(std::vector<engine::Vector2> newUvs,
                                     std::vector<engine::Vector3> vertices,
                                     std::vector<int> newTriangles) {
    uvs = std::move(newUvs);
    verts = std::move(vertices);
    triangles = std::move(newTriangles);
}

void SpinningWheels::Start() {
    prevPos_ = transform()->position();
    // Worked out once, so a later change of wheelRadius has no effect. The default radius gives
    // about 2.88 units per turn.
    wheelCircumference_ = wheelRadius * 2.0f * engine::Mathf::PI;
}

void SpinningWheels::LateUpdate() {
    const engine::Vector3 position = transform()->position();
    const engine::Vector3 d = position - prevPos_;
    // Skips steps shorter than 0.00001 units (the limit is squared) and a zero circumference,
    // which would divide by zero below.
    if (d.sqrMagnitude() >= 1e-10f && wheelCircumference_ != 0.0f) {
        const engine::Vector3 forward = transform()->rotation() * vehicleForwardOrientation;
        const float length = d.magnitude();
        const engine::Vector3 direction = length > 0.00001f ? d / length : engine::Vector3{};
        // The dot product keeps only the forward share of the move: a full circumference straight
        // ahead turns 360 degrees, the same distance at 60 degrees to the side 180, sideways 0,
        // and backwards a negative angle. This needs vehicleForwardOrientation to have length 1.
        const float turn =
            length * engine::Vector3::Dot(forward, direction) / wheelCircumference_ * 360.0f;
        for (const auto& wheel : wheelTransforms)
            if (wheel) wheel->Rotate(wheelAxisLocalOrientation, turn, engine::Space::Self);
    }
    prevPos_ = position;
}

}  // namespace Tamblin::Hub

namespace Tamblin::Effects {

void TextureScroller::Awake() {
    textureId_ = engine::Shader::PropertyToID(textureName);
    if (auto* renderer = GetComponent<engine::Renderer>()) material_ = renderer->material();
}

void TextureScroller::Update() {
    currentOffset_ += scrollSpeed * engine::Time::deltaTime();
    // Keeps both offsets between 0 and 1, so they don't grow and lose float precision: 1.25
    // becomes 0.25 and -0.25 becomes 0.75. Exactly -1 becomes 1, the same place on a repeating
    // texture.
    for (float* v : {&currentOffset_.x, &currentOffset_.y})
        *v = *v >= 0.0f ? std::fmod(*v, 1.0f) : 1.0f - std::fmod(std::abs(*v), 1.0f);
    if (material_) material_->SetTextureOffset(textureId_, currentOffset_);
}

}  // namespace Tamblin::Effects

ENGINE_REGISTER(Tamblin::Hub::BezierHose, engine::GameBehaviour, "Tamblin.Hub.BezierHose",
                t.Field("hoseAnchor", &Tamblin::Hub::BezierHose::hoseAnchor);
                t.Field("bezierQuality", &Tamblin::Hub::BezierHose::bezierQuality);
                t.Field("width", &Tamblin::Hub::BezierHose::width);
                t.Field("hoseElasticity", &Tamblin::Hub::BezierHose::hoseElasticity))
ENGINE_REGISTER(Tamblin::Hub::Cloud2022::AudioVariables, void,
                "Tamblin.Hub.Cloud2022.AudioVariables",
                t.Field("ASource", &Tamblin::Hub::Cloud2022::AudioVariables::ASource);
                t.Field("CloudPuff", &Tamblin::Hub::Cloud2022::AudioVariables::CloudPuff))
ENGINE_REGISTER(Tamblin::Hub::Cloud2022, engine::GameBehaviour, "Tamblin.Hub.Cloud2022",
                t.Field("wobbleCurve", &Tamblin::Hub::Cloud2022::wobbleCurve);
                t.Field("rainParticleSystem", &Tamblin::Hub::Cloud2022::rainParticleSystem);
                t.Field("cloudSpeed", &Tamblin::Hub::Cloud2022::cloudSpeed);
                t.Field("xMinMax", &Tamblin::Hub::Cloud2022::xMinMax);
                t.Field("audioVarriables", &Tamblin::Hub::Cloud2022::audioVarriables);
                t.Method("ToggleRainfall", &Tamblin::Hub::Cloud2022::ToggleRainfall))
ENGINE_REGISTER(Tamblin::Hub::CombinedMesh, engine::GameBehaviour, "Tamblin.Hub.CombinedMesh",
                t.Field("uvs", &Tamblin::Hub::CombinedMesh::uvs);
                t.Field("verts", &Tamblin::Hub::CombinedMesh::verts);
                t.Field("triangles", &Tamblin::Hub::CombinedMesh::triangles))
ENGINE_REGISTER(Tamblin::Hub::SpinningWheels, engine::GameBehaviour, "Tamblin.Hub.SpinningWheels",
                t.Field("wheelTransforms", &Tamblin::Hub::SpinningWheels::wheelTransforms);
                t.Field("wheelRadius", &Tamblin::Hub::SpinningWheels::wheelRadius);
                t.Field("wheelAxisLocalOrientation",
                        &Tamblin::Hub::SpinningWheels::wheelAxisLocalOrientation);
                t.Field("vehicleForwardOrientation",
                        &Tamblin::Hub::SpinningWheels::vehicleForwardOrientation))
ENGINE_REGISTER(Tamblin::Effects::TextureScroller, engine::GameBehaviour,
                "Tamblin.Effects.TextureScroller",
                t.Field("textureName", &Tamblin::Effects::TextureScroller::textureName);
                t.Field("scrollSpeed", &Tamblin::Effects::TextureScroller::scrollSpeed))
