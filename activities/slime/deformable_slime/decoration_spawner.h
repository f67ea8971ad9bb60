#pragma once
// Decorations scattered over a slime: one particle system of mesh particles per decoration kind,
// each particle pinned to a slime vertex drawn at random (no vertex carries two), standing on the
// surface along the vertex normal, sinking with the press and turned by a random rotation. The
// particles live in the slime's local space; one parallel job a kind places them each frame.
#include <cstddef>
#include <optional>
#include <vector>

#include "activities/slime/deformable_slime/slime.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace Tamblin::DeformableSlime {

// One decoration kind.
struct DecorationInfo {
    ENGINE_STRUCT(DecorationInfo)
public:
    engine::Ref<engine::Mesh> mesh;
    float fill = 0.0f;  // share of the slime's vertices, clamped to 0..1 where used
    engine::Ref<engine::Material> material;
    float normalOffset = 0.0f;    // lift along the vertex normal
    float pressOffset = 0.0f;     // extra sinking under a press
    engine::Vector3 minRotation;  // degrees per axis
    engine::Vector3 maxRotation;
    float scale = 1.0f;  // particle size

    // Same mesh and material objects, equal numbers, rotations equal within the vector
    // tolerance.
    friend bool operator==(const DecorationInfo& a, const DecorationInfo& b);
    friend bool operator!=(const DecorationInfo& a, const DecorationInfo& b) { return !(a == b); }
    // As ==, with the rotations compared exactly.
    bool Equals(const DecorationInfo& other) const;
    std::size_t GetHashCode() const;
};

// One decoration: its slime vertex and its rotation (degrees).
struct DecorationData {
    int vertexIndex = 0;
    engine::Vector3 rotation;
};

class DecorationSpawner : public engine::GameBehaviour {
    ENGINE_OBJECT(DecorationSpawner, engine::GameBehaviour)
public:
    static constexpr int kBatchSize = 100;

    DeformableSlime::Slime* Slime() const { return m_Slime.get(); }
    void SetSlime(DeformableSlime::Slime* slime) { m_Slime = slime; }
    float Scale() const { return m_Scale; }
    void SetScale(float value) { m_Scale = value; }
    float Fill() const { return m_Fill; }
    void SetFill(float value) { m_Fill = value; }
    std::vector<DecorationInfo>& DecorationInfos() { return m_DecorationInfos; }
    const std::vector<DecorationInfo>& DecorationInfos() const { return m_DecorationInfos; }

    // Draws new vertices and makes the particle systems anew when the kinds or the needed vertex
    // count changed, or always when forced.
    void RebuildIfNeeded(bool force);

    // The chosen slime vertices, in the order drawn.
    const std::vector<int>& RandomIndices() const { return m_RandomIndices; }
    // One system per kind, in kind order.
    std::vector<engine::ParticleSystem*> ParticleSystems() const;
    // The decorations of each system.
    const std::vector<std::vector<DecorationData>>& DecorationDatas() const {
        return m_DecorationDatas;
    }

    void Update() override;
    void OnDestroy() override;

private:
    void PlaceParticles(std::size_t kind, int count);

    engine::Ref<DeformableSlime::Slime> m_Slime;
    float m_Scale = 1.0f;
    float m_Fill = 1.0f;
    std::vector<DecorationInfo> m_DecorationInfos;
    std::vector<DecorationInfo> m_InternalDecorationInfos;
    std::vector<int> m_RandomIndices;
    std::vector<engine::Ref<engine::ParticleSystem>> m_ParticleSystems;
    std::vector<std::vector<DecorationData>> m_DecorationDatas;
    // Per system, reused across frames; null until the first frame.
    std::vector<std::optional<std::vector<engine::ParticleSystem::Particle>>> m_ParticleArrays;
};

}  // namespace Tamblin::DeformableSlime
