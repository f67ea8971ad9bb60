/*
 * Simulates a pressable, draggable sheet on a triangle grid. Pointer handlers only record finger
 * positions; UpdateMeshData turns them into per-frame deltas, then runs a chain of jobs over flat
 * arrays: fingers push target positions, vertices chase the targets, and triangle and vertex
 * normals follow before the upload to the mesh. RebuildWithSize is the one place that sizes those
 * arrays, with BuildGrid filling them and UploadMesh copying them out. The jobs hold raw pointers
 * into the arrays, so no rebuild or release may happen between scheduling and completion.
 */
#include "activities/slime/deformable_slime/slime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/jobs/job_handle.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/math/vector4.h"
#include "engine/physics/box_collider.h"
#include "engine/render/shader.h"

namespace Tamblin::DeformableSlime {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kRowHeight = 0.8660254f;  // sin 60°: rows of near-equilateral triangles
constexpr float kMinNormalSqr = 1.1754944e-38f;
constexpr float kHalfPi = 1.5707964f;

// Must mirror VertexData field by field, 3 + 3 + 4 floats in stream 0, because UploadMesh and the
// frame update copy those records in unchanged.
const std::array<engine::VertexAttributeDescriptor, 3> kVertexLayout = {{
    {engine::VertexAttribute::Position, engine::VertexAttributeFormat::Float32, 3, 0},
    {engine::VertexAttribute::Normal, engine::VertexAttributeFormat::Float32, 3, 0},
    {engine::VertexAttribute::TexCoord0, engine::VertexAttributeFormat::Float32, 4, 0},
}};

// 1 at the finger, 0 at the radius.
inline float EaseOut10(float t) {
    // Falls steeply near the finger: 1 at t = 0, about 0.29 at t = 0.5 and 0 at t = 1.
    return 1.0f + std::sin(-kHalfPi * t);
}
inline float SmootherStep10(float t) {
    // Flat at both ends, so a dent has no crease at its centre or rim. At t = 0.5 it gives 1 -
    // 0.125 * (10 - 6) = 0.5. Callers clamp t to 0..1 first, as the polynomial runs away outside
    // that range.
    return 1.0f - t * t * t * (10.0f + t * (6.0f * t - 15.0f));
}
inline float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
inline Vector3 NormalisedOrZero(const Vector3& v) {
    const float sqr = v.x * v.x + v.y * v.y + v.z * v.z;
    // The negated comparison also sends a NaN length to the zero vector, and a collapsed triangle
    // ends here instead of dividing by zero.
    if (!(sqr > kMinNormalSqr)) return {};
    const float inv = 1.0f / std::sqrt(sqr);
    return {v.x * inv, v.y * inv, v.z * inv};
}

template <class T>
void Release(std::vector<T>& buffer) {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<T>().swap(buffer);
}

}  // namespace

Slime::Slime() {
    m_Pointers.reserve(20);
}

// Only stores the references. The pieces move at the next rebuild that really builds, so an
// unforced call for an unchanged grid leaves them where they are.
void Slime::SetBorders(bool control, engine::Transform* left, engine::Transform* right,
                       engine::Transform* top, engine::Transform* bottom) {
    _controlBorders = control;
    _leftBorder = left;
    _rightBorder = right;
    _topBorder = top;
    _bottomBorder = bottom;
}

void Slime::OnEnable() {
    m_Pointers.clear();
    // Reserved again because OnDisable gives up the capacity obtained in the constructor.
    m_Pointers.reserve(20);
    // The mesh has to exist before the rebuild below, since UploadMesh returns early without one.
    m_Mesh = engine::Mesh::Create();
    m_Mesh->SetName(kMeshName);
    m_Mesh->MarkDynamic();
    ReleaseBuffers();
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(m_Mesh.get());
    _renderer = GetComponent<engine::MeshRenderer>();
    // The grid sizes outlive a disable while the buffers do not, so the rebuild here is forced:
    // an unforced one to an unchanged size would leave the panel empty.
    if (m_AutoGenerateMesh)
        RebuildMesh(true);
    else if (m_HasBuilt)
        RebuildWithSize(m_BuiltWidth, m_BuiltHeight, true);
    // HandleSFXContinuous only pauses and unpauses this source, so the loop is started here at
    // zero volume and paused at once, ready to be resumed.
    if (auto* sound = m_SFXContinuous.get()) {
        sound->SetLoop(true);
        sound->SetVolume(0.0f);
        sound->Play();
        sound->Pause();
    }
}

void Slime::Start() {
    StartCoroutine(SwitchInputOffAfterStart());
}

engine::Routine Slime::SwitchInputOffAfterStart() {
    // The simulation runs for the first second after Start and then stops until
    // SetEnableInput(true) is called. A call made during that second is overridden when the wait
    // ends.
    co_await engine::WaitForSeconds(1.0f);
    m_EnableInput = false;
}

void Slime::Update() {
    if (m_EnableInput) UpdateMeshData();
}

// Grid sizes, settings and the last built size survive, which lets OnEnable rebuild the same
// panel. Spans taken earlier from the accessors no longer point at live data.
void Slime::OnDisable() {
    Release(m_Pointers);
    ReleaseBuffers();
    if (m_Mesh) engine::Object::Destroy(m_Mesh.get());
    m_Mesh = nullptr;
}

void Slime::ReleaseBuffers() {
    Release(m_Vertices);
    Release(m_TargetPositions);
    Release(m_OriginalPositions);
    Release(m_Elasticities);
    Release(m_Locks);
    Release(m_Triangles);
    Release(m_TriangleNormals);
    Release(m_VertexTriangles);
    Release(m_VertexToTriangles);
}

void Slime::RebuildMesh(bool force) {
    engine::Camera* camera = m_Camera.get();
    if (!camera) return;
    // An orthographic view has the same size at any depth: orthographicSize 5 with aspect 0.5
    // gives a panel 5 wide and 10 high.
    if (camera->orthographic()) {
        const float size = camera->orthographicSize();
        RebuildWithSize(2.0f * size * camera->aspect(), 2.0f * size, force);
        return;
    }
    // For a perspective camera the visible area grows with distance, so the panel's own depth in
    // camera space picks the slice to fill. Corners 0 and 2 serve as opposite ones, their
    // differences giving width and height.
    const float depth = camera->transform()->InverseTransformPoint(transform()->position()).z;
    std::array<Vector3, 4> corners;
    camera->CalculateFrustumCorners(engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), depth, corners);
    RebuildWithSize(std::abs(corners[0].x - corners[2].x), std::abs(corners[0].y - corners[2].y),
                    force);
}

void Slime::RebuildWithSize(float width, float height, bool force) {
    m_IsDrawn = false;
    // Written as a negated test so that NaN is refused along with zero and negative values; the
    // same form is used for the checks below.
    if (!(m_Scaling > 0.0f)) {
        engine::Debug::LogError("Scaling must be greater than zero");
        return;
    }
    if (!(m_VertexDistance > 0.0f)) {
        engine::Debug::LogError("VertexDistance must be greater than zero");
        return;
    }
    const float b = m_Scaling * m_Border;
    const float d = m_Scaling * m_VertexDistance;
    // The border is added on both sides, and rows are closer together than columns. With the
    // default settings a 5 by 10 panel gives 5.8 / 0.19 = 30.5, so 31 columns, and 10.8 / 0.866 /
    // 0.19 = 65.6, so 66 rows.
    const float xCells = engine::Mathf::Round((width + 2.0f * b) / d);
    const float yCells = engine::Mathf::Round((height + 2.0f * b) / kRowHeight / d);
    // Checked while still floating point, because converting NaN or a value too large for int is
    // undefined.
    if (!(xCells <= kMaxCells) || !(yCells <= kMaxCells)) {
        engine::Debug::LogError("Requested mesh size too large");
        return;
    }
    // A grid needs a cell each way: every vertex then lies on a triangle.
    if (!(xCells >= 1.0f) || !(yCells >= 1.0f)) {
        engine::Debug::LogError("Requested mesh size too small");
        return;
    }
    const int xSize = static_cast<int>(xCells);
    const int ySize = static_cast<int>(yCells);
    // Lets the per-frame call from UpdateMeshData cost almost nothing and keep the dents and
    // touches. Sizes are compared in whole cells, so a change too small to alter the rounded
    // counts keeps the old grid, collider and shader bounds.
    if (!force && xSize == m_xSize && ySize == m_ySize && m_Scaling == m_PreviousScaling) return;

    m_PreviousScaling = m_Scaling;
    // Left, bottom, right and top of the panel without its border, divided by Scaling like uv0.x
    // and uv0.y so that a shader can compare them directly. The value is global: the panel built
    // last sets it for all.
    engine::Shader::SetGlobalVector(
        "_Slime_Bounds", engine::Vector4(-width / 2.0f / m_Scaling, -height / 2.0f / m_Scaling,
                                         width / 2.0f / m_Scaling, height / 2.0f / m_Scaling));
    m_xSize = xSize;
    m_ySize = ySize;
    m_HasBuilt = true;
    m_BuiltWidth = width;
    m_BuiltHeight = height;
    // The collider covers the visible panel only, leaving out the extra border cells.
    if (auto* collider = GetComponent<engine::BoxCollider>())
        collider->SetSize(Vector3(width, height, 0.1f));
    _renderer = GetComponent<engine::MeshRenderer>();

    ReleaseBuffers();
    // A row of n cells needs n + 1 vertices: 31 by 66 cells make 32 * 67 = 2144 vertices and 6 *
    // 31 * 66 = 12276 indices, or 4092 triangles.
    const std::size_t vertexCount = static_cast<std::size_t>(xSize + 1) * (ySize + 1);
    const std::size_t indexCount = 6u * xSize * ySize;
    m_Vertices.assign(vertexCount, VertexData{});
    m_TargetPositions.assign(vertexCount, Vector3());
    m_OriginalPositions.assign(vertexCount, Vector3());
    m_Elasticities.assign(vertexCount, 0.0f);
    m_Locks.assign(vertexCount, 0.0f);
    m_Triangles.assign(indexCount, 0u);
    m_TriangleNormals.assign(indexCount / 3, Vector3());
    m_VertexTriangles.assign(6 * vertexCount, 0);
    // Fingers held during a rebuild are forgotten, and OnDrag ignores their ids until they press
    // again.
    m_Pointers.clear();

    BuildGrid(width, height, b, d);
    UploadMesh();
    // Adding b once puts the frame's centre line half a border outside each edge of the panel.
    if (_controlBorders) PlaceBorders(width + b, height + b);
}

void Slime::BuildGrid(float width, float height, float b, float d) {
    const int w = m_xSize;
    for (int y = 0; y <= m_ySize; ++y) {
        const float py = static_cast<float>(y) * d * kRowHeight - b - height / 2.0f;
        // Every other row moves half a cell sideways. The slanted sides then span 0.5d across and
        // 0.866d up, which makes them d long like the horizontal ones.
        const float shift = y % 2 == 0 ? d / 2.0f : 0.0f;
        for (int x = 0; x <= w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * (w + 1) + x;
            const float px = static_cast<float>(x) * d - width / 2.0f - b + shift;
            const Vector3 rest(px, py, 0.0f);
            m_OriginalPositions[i] = rest;
            m_TargetPositions[i] = rest;
            m_Elasticities[i] = 1.0f;
            // Zero on the outer ring, one inside. The finger job multiplies each push by this, so
            // the rim never leaves its rest position.
            m_Locks[i] = x > 0 && x < w && y > 0 && y < m_ySize ? 1.0f : 0.0f;
            m_Vertices[i] = {rest, Vector3(0.0f, 0.0f, 1.0f),
                             engine::Vector4(px / m_Scaling, py / m_Scaling, 0.0f, 0.0f)};
        }
    }
    std::size_t k = 0;
    for (int y = 0; y < m_ySize; ++y)
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<std::uint32_t>(y * (w + 1) + x);
            const auto uw = static_cast<std::uint32_t>(w);
            // The diagonal changes direction with the row's shift, so that it always joins nearest
            // neighbours; a fixed one would give long thin triangles on alternate rows. All
            // triangles wind the same way, as their normals are summed later. With w = 31 the
            // first cell yields 0, 33, 1 and 0, 32, 33.
            const std::array<std::uint32_t, 6> cell =
                y % 2 == 0
                    ? std::array<std::uint32_t, 6>{v, v + uw + 2, v + 1, v, v + uw + 1, v + uw + 2}
                    : std::array<std::uint32_t, 6>{v,     v + uw + 1, v + 1,
                                                   v + 1, v + uw + 1, v + uw + 2};
            for (std::uint32_t index : cell) m_Triangles[k++] = index;
        }

    // Each vertex's triangles in index order, then its six slots repeat them from the start.
    // No vertex of the grid lies on more than six triangles, and each lies on one at least.
    m_VertexToTriangles.assign(m_Vertices.size(), 0);
    int* slots = m_VertexTriangles.data();
    for (std::size_t p = 0; p < m_Triangles.size(); ++p) {
        const std::size_t vertex = m_Triangles[p];
        // Three successive indices form triangle p / 3, and the count so far doubles as the
        // vertex's next free slot.
        slots[6 * vertex + static_cast<std::size_t>(m_VertexToTriangles[vertex]++)] =
            static_cast<int>(p / 3);
    }
    for (std::size_t i = 0; i < m_Vertices.size(); ++i) {
        const int count = m_VertexToTriangles[i];
        // Padding lets the normal job add exactly six entries without looking at a count. Two
        // triangles A and B fill the slots as A B A B A B; four fill them as A B C D A B, so the
        // first two weigh double.
        for (int j = count; j < 6; ++j) slots[6 * i + j] = slots[6 * i + j % count];
    }
}

void Slime::UploadMesh() {
    // A rebuild while the component is disabled has no mesh to fill; OnEnable forces another one
    // later.
    if (!m_Mesh) return;
    const int vertexCount = static_cast<int>(m_Vertices.size());
    const int indexCount = static_cast<int>(m_Triangles.size());
    m_Mesh->SetVertexBufferParams(vertexCount, kVertexLayout);
    m_Mesh->SetVertexBufferData(std::span<const VertexData>(m_Vertices), 0, 0, vertexCount);
    // Grids near kMaxCells have about a million vertices, far past what 16-bit indices can
    // address.
    m_Mesh->SetIndexBufferParams(indexCount, engine::IndexFormat::UInt32);
    m_Mesh->SetIndexBufferData(std::span<const std::uint32_t>(m_Triangles), 0, 0, indexCount);
    m_Mesh->SetSubMeshCount(1);
    m_Mesh->SetSubMesh(0, {0, indexCount, engine::MeshTopology::Triangles});
    // Bounds are computed from the flat grid here and not again during the simulation, whose
    // uploads skip that step.
    m_Mesh->RecalculateBounds();
}

void Slime::PlaceBorders(float w, float h) {
    // Thickness of the side and top pieces, zero when the piece is missing. Each bar is lengthened
    // by the thickness of the bars it meets, half at either end, to close the corners: h = 10.4
    // with t = 0.2 gives a side scale of 10.6.
    const float a = _rightBorder ? _rightBorder->localScale().x : 0.0f;
    const float t = _topBorder ? _topBorder->localScale().y : 0.0f;
    auto place = [](engine::Transform* piece, Vector3 position, float sx, float sy, bool keepX) {
        if (!piece) return;
        const Vector3 own = piece->localScale();
        piece->SetLocalPosition(position);
        // Only the length changes and the piece keeps its own thickness; the scale argument for
        // the other axis is ignored, hence the zeros passed below.
        piece->SetLocalScale(keepX ? Vector3(own.x, sy, own.z) : Vector3(sx, own.y, own.z));
    };
    place(_rightBorder.get(), Vector3(w / 2.0f, 0.0f, 0.0f), 0.0f, t + h, true);
    place(_leftBorder.get(), Vector3(-w / 2.0f, 0.0f, 0.0f), 0.0f, t + h, true);
    place(_topBorder.get(), Vector3(0.0f, h / 2.0f, 0.0f), a + w, 0.0f, false);
    place(_bottomBorder.get(), Vector3(0.0f, -h / 2.0f, 0.0f), a + w, 0.0f, false);
}

// Callers check m_Camera first, as it is dereferenced here without a test. The screen point is
// projected at the depth of the panel's origin, then moved into local space, where z is dropped.
Vector2 Slime::ToPanel(const Vector2& screen) const {
    engine::Camera* camera = m_Camera.get();
    const float depth = camera->transform()->InverseTransformPoint(transform()->position()).z;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, depth));
    const Vector3 local = transform()->InverseTransformPoint(world);
    return {local.x, local.y};
}

void Slime::OnPointerDown(engine::PointerEventData& eventData) {
    if (!m_Camera) return;
    const Vector2 position = ToPanel(eventData.position);
    // A repeated press with a known id moves the finger without dragging the slime across the gap,
    // and raises neither the event nor the sound.
    for (auto& pointer : m_Pointers)
        if (pointer.pointerId == eventData.pointerId) {
            pointer.position = position;
            pointer.previousPosition = position;
            pointer.delta = Vector2();
            return;
        }
    m_Pointers.push_back({eventData.pointerId, position, position, Vector2()});
    OnTouchDown.Invoke(this);
    if (auto* sound = m_SFXOnTouchDown.get()) sound->Play();
}

void Slime::OnDrag(engine::PointerEventData& eventData) {
    if (!m_Camera) return;
    for (auto& pointer : m_Pointers)
        if (pointer.pointerId == eventData.pointerId) {
            // Only the position changes here, so several drag events within one frame add up to a
            // single delta in UpdateMeshData.
            pointer.position = ToPanel(eventData.position);
            return;
        }
}

void Slime::OnPointerUp(engine::PointerEventData& eventData) {
    auto found = std::find_if(m_Pointers.begin(), m_Pointers.end(), [&](const PointerData& p) {
        return p.pointerId == eventData.pointerId;
    });
    if (found != m_Pointers.end()) m_Pointers.erase(found);
}

void Slime::HandleSFXContinuous() {
    // Relies on deltas already refreshed this frame. With no fingers the result is false, which
    // pauses the sound.
    const bool moving = std::any_of(m_Pointers.begin(), m_Pointers.end(), [](const PointerData& p) {
        return p.delta.sqrMagnitude() > 0.0f;
    });
    _soundVolume = moving ? 1.0f : 0.0f;
    // _isSoundPlaying still holds the previous frame's state here, so listeners hear of changes
    // only; it must be updated after this test.
    if (moving != _isSoundPlaying) OnDragContinuous.Invoke(this, _soundVolume);
    if (auto* sound = m_SFXContinuous.get()) {
        sound->SetVolume(_soundVolume);
        if (_soundVolume > 0.0f && !sound->isPlaying())
            sound->UnPause();
        else if (_soundVolume == 0.0f && sound->isPlaying())
            sound->Pause();
    }
    _isSoundPlaying = moving;
    m_IsDrawn = m_IsDrawn || _isSoundPlaying;
}

void Slime::UpdateMeshData() {
    for (auto& pointer : m_Pointers) {
        pointer.delta = pointer.position - pointer.previousPosition;
        pointer.previousPosition = pointer.position;
    }
    HandleSFXContinuous();
    // Has to come before the raw pointers below are taken, because a rebuild replaces the buffers
    // and clears the fingers.
    if (m_AutoGenerateMesh) RebuildMesh(false);
    if (m_Vertices.empty()) return;

    const float dt = engine::Time::deltaTime();
    const float s = m_Scaling;
    const int vertexCount = static_cast<int>(m_Vertices.size());
    const int triangleCount = static_cast<int>(m_TriangleNormals.size());
    VertexData* vertices = m_Vertices.data();
    Vector3* targets = m_TargetPositions.data();
    const Vector3* rest = m_OriginalPositions.data();
    float* elasticities = m_Elasticities.data();
    const float* locks = m_Locks.data();
    const std::uint32_t* triangles = m_Triangles.data();
    Vector3* triangleNormals = m_TriangleNormals.data();
    const int* vertexTriangles = m_VertexTriangles.data();

    engine::JobHandle handle;
    if (!m_Pointers.empty()) {
        const PointerData* pointers = m_Pointers.data();
        const std::size_t pointerCount = m_Pointers.size();
        const float pressDepth = s * m_PressDepth;
        const float rMin = s * m_PressRadiusMin;
        const float rMax = s * m_PressRadiusMax;
        const float innerShare = rMin / rMax;
        const float dragRadius = s * m_DragRadius;
        const float elasticDistance = s * m_DragElasticityDistance;
        const float dragForce = m_DragForce;
        const float pressForce = m_PressForce;
        // Each iteration writes only its own vertex's target and elasticity, so batches can run
        // side by side. Fingers are applied in turn, a later one measuring from where the earlier
        // ones moved the target.
        handle = engine::ScheduleParallelFor(vertexCount, kBatchSize, [=](int i) {
            Vector3 target = targets[i];
            float e = elasticities[i];
            const float l = locks[i];
            const float z0 = rest[i].z;
            for (std::size_t f = 0; f < pointerCount; ++f) {
                const PointerData& finger = pointers[f];
                const float dx = finger.position.x - target.x;
                const float dy = finger.position.y - target.y;
                const float dist = std::sqrt(dx * dx + dy * dy);
                if (dist <= dragRadius) {
                    const float force = EaseOut10(dist / dragRadius) * dragForce;
                    const float mx = l * e * force * finger.delta.x;
                    const float my = l * e * force * finger.delta.y;
                    target.x += mx;
                    target.y += my;
                    // Stretching uses up elasticity, so a vertex follows less the further it has
                    // been pulled. With the defaults, a finger right on a fresh vertex that moves
                    // 0.189 takes it along fully and leaves e at 0.9; the same move again shifts
                    // it by only 0.17.
                    e = std::max(0.0f, e - std::sqrt(mx * mx + my * my) / elasticDistance);
                }
                if (dist <= rMax) {
                    const float a = Clamp01(dist / rMin);
                    const float c = Clamp01(dist / rMax);
                    const float zInner = z0 + l * SmootherStep10(a) * innerShare * pressDepth;
                    const float zOuter = z0 + l * SmootherStep10(c) * pressDepth;
                    // The inner dent appears at once, while the full depth is approached over
                    // time. At the centre with default settings the target jumps to 2/3 * 1.9 =
                    // 1.27, then closes 5% of the gap to 1.9 per frame at 60 frames a second. The
                    // maximum keeps a deeper dent from being lifted.
                    target.z = std::max(target.z, zInner);
                    if (target.z < zOuter) target.z += (zOuter - target.z) * dt * pressForce;
                }
            }
            targets[i] = target;
            elasticities[i] = e;
        });
    }

    // With regeneration off this is zero, so dents stay and spent elasticity does not recover.
    const float r = dt * (m_RegenerateOverTime ? m_RegenerateSpeed : 0.0f);
    const float u = dt * m_UpdateSpeed;
    const float depthScale = s * m_PressDepth;
    handle = engine::ScheduleParallelFor(
        vertexCount, kBatchSize,
        [=](int i) {
            const Vector3 home = rest[i];
            Vector3 target = targets[i];
            target.x += (home.x - target.x) * r;
            target.y += (home.y - target.y) * r;
            target.z += (home.z - target.z) * r;
            targets[i] = target;
            VertexData& vertex = vertices[i];
            // The visible vertex trails its target, which smooths sudden jumps: at speed 10 and 60
            // frames a second it covers a sixth of the gap each frame.
            vertex.position.x += (target.x - vertex.position.x) * u;
            vertex.position.y += (target.y - vertex.position.y) * u;
            vertex.position.z += (target.z - vertex.position.z) * u;
            vertex.uv0.z = Clamp01(std::abs(home.z - vertex.position.z) / depthScale);
            elasticities[i] = std::min(1.0f, elasticities[i] + r);
        },
        std::move(handle));
    // Reads the positions of three vertices at a time, so it must wait for the whole previous job
    // through the handle.
    handle = engine::ScheduleParallelFor(
        triangleCount, kBatchSize,
        [=](int t) {
            const Vector3& a = vertices[triangles[3 * t]].position;
            const Vector3& b = vertices[triangles[3 * t + 1]].position;
            const Vector3& c = vertices[triangles[3 * t + 2]].position;
            triangleNormals[t] = NormalisedOrZero(Vector3::Cross(b - a, c - a));
        },
        std::move(handle));
    handle = engine::ScheduleParallelFor(
        vertexCount, kBatchSize,
        [=](int i) {
            const int* slots = vertexTriangles + 6 * i;
            // Sums unit normals, so large and small triangles count alike and collapsed ones add
            // nothing.
            Vector3 sum = triangleNormals[slots[0]];
            for (int j = 1; j < 6; ++j) sum += triangleNormals[slots[j]];
            vertices[i].normal = NormalisedOrZero(sum);
        },
        std::move(handle));
    // Waiting on the last handle covers the whole chain. It must happen before the upload reads
    // the vertices and before anything can resize the buffers.
    handle.Complete();

    if (m_Mesh)
        m_Mesh->SetVertexBufferData(std::span<const VertexData>(m_Vertices), 0, 0, vertexCount,
                                    engine::MeshUpdateFlags::DontRecalculateBounds |
                                        engine::MeshUpdateFlags::DontValidateIndices |
                                        engine::MeshUpdateFlags::DontNotifyMeshUsers);
}

using S = Slime;
// Lists settings and scene references only; run-time state such as the grid size, the fingers and
// m_EnableInput is left out.
ENGINE_REGISTER(Slime, engine::GameBehaviour, "Tamblin.DeformableSlime.Slime",
                t.Field("m_Camera", &S::m_Camera);
                t.Field("m_Scaling", &S::m_Scaling);
                t.Field("m_AutoGenerateMesh", &S::m_AutoGenerateMesh);
                t.Field("m_VertexDistance", &S::m_VertexDistance);
                t.Field("m_Border", &S::m_Border); t.Field("m_PressForce", &S::m_PressForce);
                t.Field("m_PressDepth", &S::m_PressDepth);
                t.Field("m_PressRadiusMin", &S::m_PressRadiusMin);
                t.Field("m_PressRadiusMax", &S::m_PressRadiusMax);
                t.Field("m_DragForce", &S::m_DragForce); t.Field("m_DragRadius", &S::m_DragRadius);
                t.Field("m_DragElasticityDistance", &S::m_DragElasticityDistance);
                t.Field("m_UpdateSpeed", &S::m_UpdateSpeed);
                t.Field("m_RegenerateOverTime", &S::m_RegenerateOverTime);
                t.Field("m_RegenerateSpeed", &S::m_RegenerateSpeed);
                t.Field("m_SFXOnTouchDown", &S::m_SFXOnTouchDown);
                t.Field("m_SFXContinuous", &S::m_SFXContinuous);
                t.Field("_controlBorders", &S::_controlBorders);
                t.Field("_leftBorder", &S::_leftBorder); t.Field("_rightBorder", &S::_rightBorder);
                t.Field("_topBorder", &S::_topBorder); t.Field("_bottomBorder", &S::_bottomBorder))

}  // namespace Tamblin::DeformableSlime
