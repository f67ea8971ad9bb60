#pragma once
// The renderer that draws a particle system's particles. Nothing is drawn here: it is the
// renderer the game reaches the particles' materials through (shared ones and its own copies,
// as every renderer has), beside the `ParticleSystem` on the same object.
//
// A system in mesh mode draws each particle as its mesh, instanced when enableGPUInstancing is
// set, turned by the particle's rotation in the alignment's space; headless these are settings.
//
// Content: "Engine.ParticleSystemRenderer", with the renderer's fields ("m_Materials",
// "m_SortingLayerName", "m_SortingOrder") and "m_RenderMode", "m_Mesh", "m_EnableGPUInstancing",
// "m_Alignment", "m_MotionVectors".
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemRenderMode {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
    None = 5,
};

// The space a particle's rotation (and a billboard's facing) is taken in.
enum class ParticleSystemRenderSpace { View = 0, World = 1, Local = 2, Facing = 3, Velocity = 4 };

class ParticleSystemRenderer : public Renderer {
    ENGINE_OBJECT(ParticleSystemRenderer, Renderer)
public:
    ParticleSystemRenderMode renderMode() const { return m_RenderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { m_RenderMode = mode; }
    Mesh* mesh() const { return m_Mesh.get(); }
    void SetMesh(Mesh* mesh) { m_Mesh = mesh; }
    bool enableGPUInstancing() const { return m_EnableGPUInstancing; }
    void SetEnableGPUInstancing(bool value) { m_EnableGPUInstancing = value; }
    ParticleSystemRenderSpace alignment() const { return m_Alignment; }
    void SetAlignment(ParticleSystemRenderSpace space) { m_Alignment = space; }
    // Whether the particles write motion vectors.
    bool motionVectors() const { return m_MotionVectors; }
    void SetMotionVectors(bool value) { m_MotionVectors = value; }

private:
    ParticleSystemRenderMode m_RenderMode = ParticleSystemRenderMode::Billboard;
    Ref<Mesh> m_Mesh;
    bool m_EnableGPUInstancing = false;
    ParticleSystemRenderSpace m_Alignment = ParticleSystemRenderSpace::View;
    bool m_MotionVectors = true;
};

}  // namespace engine
