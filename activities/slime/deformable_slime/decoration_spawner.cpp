/*
 * Scatters mesh particles over a slime in two stages. The rebuild, run when the kinds or the
 * vertex count call for it, draws random vertices, makes one particle system a kind and deals the
 * vertices out among them. Each Update then checks for a rebuild, follows the slime, and moves
 * every shown particle to where its vertex is now. The systems, decoration records and particle
 * buffers are parallel lists indexed by kind, so they must be rebuilt together.
 */
#include "activities/slime/deformable_slime/decoration_spawner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "engine/content/field_codec.h"
#include "engine/jobs/job_handle.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::DeformableSlime {

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Identity where forward is zero or along up.
Quaternion LookRotationSafe(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    // A look rotation needs a sideways axis, taken from the cross product of up and forward, and
    // there is none when that product is zero. The test is exact, so a normal merely close to up
    // still gets a real rotation.
    if (f.sqrMagnitude() == 0.0f || Vector3::Cross(up, f).sqrMagnitude() == 0.0f)
        return Quaternion::identity();
    return Quaternion::LookRotation(f, up);
}

// The rotation of Euler angles (radians) applied z, then x, then y.
Quaternion EulerZXY(const Vector3& r) {
    // A quaternion holds the sines and cosines of half angles. A quarter turn about y alone gives
    // about (0, 0.707, 0, 0.707).
    const float sx = std::sin(r.x * 0.5f), cx = std::cos(r.x * 0.5f);
    const float sy = std::sin(r.y * 0.5f), cy = std::cos(r.y * 0.5f);
    const float sz = std::sin(r.z * 0.5f), cz = std::cos(r.z * 0.5f);
    return {sx * cy * cz + sy * sz * cx, sy * cx * cz - sx * sz * cy, sz * cx * cy - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

// The Euler angles (radians, z then x then y) of a unit quaternion.
Vector3 ToEulerZXY(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // This is minus the sine of the x angle: for a pure x turn by a, it is -2 sin(a/2) cos(a/2) =
    // -sin(a).
    const float t = 2.0f * (y * z - x * w);
    if (t * t < 0.99999595f)
        return {-std::asin(t), std::atan2(2.0f * (z * x + y * w), z * z + w * w - x * x - y * y),
                std::atan2(2.0f * (x * y + z * w), y * y + w * w - x * x - z * z)};
    // With x at about 90 degrees either way, y and z turn about the same axis and cannot be told
    // apart, so y is set to 0 and z takes the whole turn. The clamp keeps a t that rounding pushed
    // past 1 from making asin return NaN.
    const float a = 2.0f * z * x, b = 2.0f * y * w, c = 2.0f * y * z, d = 2.0f * x * w;
    return {-std::asin(std::clamp(t, -1.0f, 1.0f)), 0.0f,
            std::atan2(2.0f * (a * d + b * c), -a * a + b * b - c * c + d * d)};
}

// The limit is on the squared length, so vectors closer than about 0.00001 count as equal:
// 0.000005 apart on one axis passes, 0.00002 does not.
bool SameRotation(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace

// RebuildIfNeeded compares kinds through this operator, so a tiny rounding difference in a
// rotation does not cause a new draw.
bool operator==(const DecorationInfo& a, const DecorationInfo& b) {
    return a.mesh.get() == b.mesh.get() && a.material.get() == b.material.get() &&
           a.fill == b.fill && a.normalOffset == b.normalOffset && a.pressOffset == b.pressOffset &&
           a.scale == b.scale && SameRotation(a.minRotation, b.minRotation) &&
           SameRotation(a.maxRotation, b.maxRotation);
}

// Exact comparison is what lets this pair with GetHashCode: values equal here hash alike, which a
// tolerance could not promise.
bool DecorationInfo::Equals(const DecorationInfo& other) const {
    auto exact = [](const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    return mesh.get() == other.mesh.get() && material.get() == other.material.get() &&
           fill == other.fill && normalOffset == other.normalOffset &&
           pressOffset == other.pressOffset && scale == other.scale &&
           exact(minRotation, other.minRotation) && exact(maxRotation, other.maxRotation);
}

// Mixes in each field that Equals compares; a field added to one must be added to the other.
// Overflow simply wraps, as the type is unsigned.
std::size_t DecorationInfo::GetHashCode() const {
    std::size_t h = 17;
    auto mix = [&h](std::size_t v) { h = h * 31 + v; };
    auto mixVector = [&](const Vector3& v) {
        mix(std::hash<float>{}(v.x) ^ (std::hash<float>{}(v.y) << 1) ^
            (std::hash<float>{}(v.z) << 2));
    };
    mix(std::hash<const void*>{}(mesh.get()));
    mix(std::hash<float>{}(fill));
    mix(std::hash<const void*>{}(material.get()));
    mix(std::hash<float>{}(normalOffset));
    mix(std::hash<float>{}(pressOffset));
    mixVector(minRotation);
    mixVector(maxRotation);
    mix(std::hash<float>{}(scale));
    return h;
}

std::vector<engine::ParticleSystem*> DecorationSpawner::ParticleSystems() const {
    std::vector<engine::ParticleSystem*> systems;
    // An entry may be null if its system was destroyed elsewhere; it is kept so that positions
    // still match the kinds.
    for (const auto& system : m_ParticleSystems) systems.push_back(system.get());
    return systems;
}

void DecorationSpawner::RebuildIfNeeded(bool force) {
    DeformableSlime::Slime* slime = m_Slime.get();
    if (!slime) return;
    // A differing size settles the matter and stops the loop below before it can index past the
    // shorter list.
    bool changed = m_InternalDecorationInfos.size() != m_DecorationInfos.size();
    for (std::size_t i = 0; !changed && i < m_DecorationInfos.size(); ++i)
        changed = m_InternalDecorationInfos[i] != m_DecorationInfos[i];
    if (changed || force) m_InternalDecorationInfos = m_DecorationInfos;

    // The fullest kind alone sets how many vertices are drawn; the kinds then share them in
    // proportion to their fills. Fills of 0.5 and 0.25 on 100 vertices draw 50 and give the kinds
    // 33 and 17.
    float maxFill = 0.0f;
    for (const auto& info : m_InternalDecorationInfos) maxFill = std::max(maxFill, info.fill);
    maxFill = Clamp01(maxFill);
    const int vertexCount = static_cast<int>(slime->Vertices().size());
    const int count = static_cast<int>(engine::Mathf::Round(maxFill * vertexCount));
    // A rebuild of the slime that kept the count but shrank the grid leaves chosen vertices past
    // its end: they are drawn anew, so no decoration reads past the vertex buffer.
    const bool pastTheEnd = std::any_of(m_RandomIndices.begin(), m_RandomIndices.end(),
                                        [vertexCount](int index) { return index >= vertexCount; });
    // Comparing with the number drawn last time also catches a slime whose vertex count changed
    // while the kinds stayed the same.
    if (!changed && !force && !pastTheEnd && count == static_cast<int>(m_RandomIndices.size()))
        return;

    // Drawing without replacement; a drawn candidate's place takes the last one, which keeps the
    // draw uniform without shifting the rest.
    std::vector<int> candidates(static_cast<std::size_t>(vertexCount));
    std::iota(candidates.begin(), candidates.end(), 0);
    m_RandomIndices.clear();
    m_RandomIndices.reserve(static_cast<std::size_t>(count));
    // The fill is clamped to 1, so count never exceeds the candidates and the list cannot run dry.
    // From 0, 1, 2, 3, drawing position 1 takes vertex 1 and leaves 0, 3, 2.
    for (int drawn = 0; drawn < count; ++drawn) {
        const int k = engine::Random::Range(0, static_cast<int>(candidates.size()));
        m_RandomIndices.push_back(candidates[static_cast<std::size_t>(k)]);
        candidates[static_cast<std::size_t>(k)] = candidates.back();
        candidates.pop_back();
    }

    for (auto& system : m_ParticleSystems)
        if (system) engine::Object::Destroy(system->sceneObject());
    m_ParticleSystems.clear();
    // Dropping the buffers with their systems makes the next Update emit and read particles
    // afresh.
    m_ParticleArrays.clear();
    for (const auto& info : m_InternalDecorationInfos) {
        engine::SceneObject* child = engine::SceneObject::Create("Particle System");
        child->transform()->SetParent(transform(), false);
        child->transform()->SetLocalPosition(Vector3());
        child->transform()->SetLocalRotation(Quaternion::identity());
        child->transform()->SetLocalScale(Vector3::one());
        auto* system = child->AddComponent<engine::ParticleSystem>();
        m_ParticleSystems.emplace_back(system);
        system->Stop();
        auto& main = system->main();
        main.playOnAwake = false;
        main.loop = false;
        main.startSpeed = 0.0f;
        main.startSize = info.scale;
        // Endless life and zero speed leave the particles standing until they are cleared, moved
        // only by PlaceParticles.
        main.startLifetime = std::numeric_limits<float>::infinity();
        // Positions are read in the slime's own space, the one its vertices are given in, so they
        // are copied without conversion.
        main.simulationSpace = engine::ParticleSystemSimulationSpace::Custom;
        main.customSimulationSpace = slime->transform();
        // Particles need a rotation on each axis here, since PlaceParticles writes rotation3D.
        main.startRotation3D = true;
        main.startRotation = 0.0f;
        auto* renderer = child->AddComponent<engine::ParticleSystemRenderer>();
        renderer->SetRenderMode(engine::ParticleSystemRenderMode::Mesh);
        renderer->SetMesh(info.mesh.get());
        renderer->SetSharedMaterial(info.material.get());
        renderer->SetEnableGPUInstancing(true);
        renderer->SetAlignment(engine::ParticleSystemRenderSpace::Local);
        renderer->SetMotionVectors(false);
    }
    m_ParticleArrays.resize(m_ParticleSystems.size());

    float total = 0.0f;
    for (const auto& info : m_InternalDecorationInfos) total += Clamp01(info.fill);
    m_DecorationDatas.clear();
    int remaining = count;
    for (const auto& info : m_InternalDecorationInfos) {
        // The test of total avoids dividing by zero when no kind has any fill.
        const int n = total > 0.0f ? static_cast<int>(engine::Mathf::Round(
                                         Clamp01(info.fill) / total * static_cast<float>(count)))
                                   : 0;
        // Rounded shares can add up to more than was drawn, so each is capped by what remains.
        // Three full kinds on 5 vertices round to 2 each and get 2, 2 and 1; on 4 vertices they
        // get 1 each and one drawn vertex goes unused.
        m_DecorationDatas.emplace_back(
            static_cast<std::size_t>(std::max(0, std::min(n, remaining))));
        remaining -= n;
    }
    std::size_t offset = 0;
    for (std::size_t i = 0; i < m_DecorationDatas.size(); ++i) {
        const auto& info = m_InternalDecorationInfos[i];
        for (auto& data : m_DecorationDatas[i]) {
            // The offset runs on from kind to kind, so no vertex is dealt twice, and the cap above
            // keeps it inside the drawn list.
            data.vertexIndex = m_RandomIndices[offset++];
            data.rotation = Vector3(engine::Random::Range(info.minRotation.x, info.maxRotation.x),
                                    engine::Random::Range(info.minRotation.y, info.maxRotation.y),
                                    engine::Random::Range(info.minRotation.z, info.maxRotation.z));
        }
    }
    for (std::size_t i = 0; i < m_ParticleSystems.size(); ++i) {
        const int length = static_cast<int>(m_DecorationDatas[i].size());
        // The limit is set before emitting so that the whole batch fits. Update later reads it as
        // the kind's full number.
        m_ParticleSystems[i]->main().maxParticles = length;
        m_ParticleSystems[i]->Emit(length);
    }
}

void DecorationSpawner::Update() {
    DeformableSlime::Slime* slime = m_Slime.get();
    if (!slime) return;
    // Must come before the loop, which relies on the per-kind lists matching the current kinds and
    // vertices.
    RebuildIfNeeded(false);
    // The systems hang below this object, so turning it with the slime turns their locally aligned
    // meshes too.
    transform()->SetPositionAndRotation(slime->transform()->position(),
                                        slime->transform()->rotation());
    if (m_DecorationInfos.empty()) return;
    for (std::size_t i = 0; i < m_ParticleSystems.size() && i < m_DecorationInfos.size(); ++i) {
        engine::ParticleSystem* system = m_ParticleSystems[i].get();
        if (!system) continue;
        if (auto* renderer =
                system->sceneObject()->GetComponent<engine::ParticleSystemRenderer>()) {
            renderer->SetSharedMaterial(m_DecorationInfos[i].material.get());
            renderer->SetMesh(m_DecorationInfos[i].mesh.get());
        }
        // m_Fill thins out each kind without a new draw: at 0.25, a kind of 40 shows the 10 that
        // come first in its records.
        const int n = static_cast<int>(engine::Mathf::Round(
            Clamp01(m_Fill) * static_cast<float>(system->main().maxParticles)));
        auto& particles = m_ParticleArrays[i];
        // Particles are emitted anew only when the number shown changes or after a rebuild;
        // otherwise the buffer is reused.
        if (!particles || static_cast<int>(particles->size()) != n) {
            particles.emplace(static_cast<std::size_t>(n));
            system->Clear();
            system->Emit(n);
        }
        // Reading the particles back first preserves the properties PlaceParticles does not write,
        // such as their lifetime.
        system->GetParticles(*particles);
        PlaceParticles(i, n);
        system->SetParticles(*particles, n);
    }
}

void DecorationSpawner::PlaceParticles(std::size_t kind, int count) {
    const DecorationInfo& info = m_DecorationInfos[kind];
    const float normalOffset = info.normalOffset * m_Scale;
    const float pressOffset = info.pressOffset * m_Scale;
    const float size = info.scale * m_Scale;
    engine::ParticleSystem::Particle* particles = m_ParticleArrays[kind]->data();
    const DecorationData* datas = m_DecorationDatas[kind].data();
    const VertexData* vertices = m_Slime->Vertices().data();
    // The decorations of a kind never outnumber its data records (Fill is at most 1).
    count = std::min(count, static_cast<int>(m_DecorationDatas[kind].size()));
    // Each index writes only its own particle, so batches can run side by side. Complete must be
    // waited for, as the job holds raw pointers into the lists and the caller hands the buffer on
    // straight afterwards.
    engine::ScheduleParallelFor(count, kBatchSize, [=](int i) {
        const DecorationData& data = datas[i];
        const VertexData& vertex = vertices[data.vertexIndex];
        const Vector3 n = vertex.normal;
        const float press = vertex.uv0.z;
        auto& particle = particles[i];
        // At scale 1, a lift of 0.1 with a press of 0.5 and a press offset of 0.2 cancels out,
        // putting the decoration exactly at its vertex.
        particle.position = vertex.position - n * (press * pressOffset) + n * normalOffset;
        // A zero normal gives no direction, so the particle keeps the rotation it had.
        if (n.x != 0.0f || n.y != 0.0f || n.z != 0.0f) {
            const Quaternion look = LookRotationSafe(n, Vector3(0.0f, 1.0f, 0.0f));
            // As the right-hand factor, the random spin acts first, in the mesh's own axes; the
            // look rotation then points the mesh's z axis along the normal.
            const Quaternion spin = EulerZXY(data.rotation * kDegToRad);
            particle.rotation3D = ToEulerZXY(look * spin) * kRadToDeg;
        }
        particle.startSize = size;
    }).Complete();
}

void DecorationSpawner::OnDestroy() {
    m_ParticleArrays.clear();
    m_DecorationDatas.clear();
}

using D = DecorationSpawner;
// Just the settings are registered. The copy of the kinds starts empty, so the first Update that
// finds a slime and any kinds builds the rest.
ENGINE_REGISTER(DecorationSpawner, engine::GameBehaviour,
                "Tamblin.DeformableSlime.DecorationSpawner", t.Field("m_Slime", &D::m_Slime);
                t.Field("m_Scale", &D::m_Scale); t.Field("m_Fill", &D::m_Fill);
                t.Field("m_DecorationInfos", &D::m_DecorationInfos))

using I = DecorationInfo;
ENGINE_REGISTER(DecorationInfo, void, "Tamblin.DeformableSlime.DecorationInfo",
                t.Field("mesh", &I::mesh);
                t.Field("fill", &I::fill); t.Field("material", &I::material);
                t.Field("normalOffset", &I::normalOffset); t.Field("pressOffset", &I::pressOffset);
                t.Field("minRotation", &I::minRotation); t.Field("maxRotation", &I::maxRotation);
                t.Field("scale", &I::scale))

}  // namespace Tamblin::DeformableSlime
