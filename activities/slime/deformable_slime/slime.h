#pragma once
// A flat, finger-deformable slime panel: a generated grid of near-equilateral triangles that sinks
// where a finger presses, follows a dragging finger and flows back to rest. Pointer events come
// from the event system (a physics ray caster against the object's box collider); each frame
// four parallel jobs move the vertices and their normals, and the vertex records are written
// straight into a dynamic mesh. The object carries a mesh filter, a mesh renderer and a box
// collider.
//
// Lengths are design units, multiplied by Scaling where used. Every per-vertex and per-triangle
// buffer is replaced together at each rebuild and released when the component is disabled.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_handlers.h"

namespace Tamblin::DeformableSlime {

// One vertex as the mesh stores it: 40 bytes, position, normal, texture coordinate 0 (rest x and
// y over Scaling, press amount 0..1, 0).
struct VertexData {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector4 uv0;
};
static_assert(sizeof(VertexData) == 40);

// A finger on the panel, in the panel's local plane.
struct PointerData {
    int pointerId = 0;
    engine::Vector2 position;
    engine::Vector2 previousPosition;
    engine::Vector2 delta;
};

class Slime : public engine::GameBehaviour,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
    ENGINE_OBJECT(Slime, engine::GameBehaviour)
public:
    static constexpr const char* kMeshName = "Deformable Slime Mesh";
    static constexpr int kMaxCells = 1000;
    static constexpr int kBatchSize = 100;

    Slime();

    // Settings.
    engine::Camera* Camera() const { return m_Camera.get(); }
    void SetCamera(engine::Camera* camera) { m_Camera = camera; }
    float Scaling() const { return m_Scaling; }
    void SetScaling(float value) { m_Scaling = value; }
    bool AutoGenerateMesh() const { return m_AutoGenerateMesh; }
    void SetAutoGenerateMesh(bool value) { m_AutoGenerateMesh = value; }
    float VertexDistance() const { return m_VertexDistance; }
    void SetVertexDistance(float value) { m_VertexDistance = value; }
    float Border() const { return m_Border; }
    void SetBorder(float value) { m_Border = value; }
    float PressForce() const { return m_PressForce; }
    void SetPressForce(float value) { m_PressForce = value; }
    float PressDepth() const { return m_PressDepth; }
    void SetPressDepth(float value) { m_PressDepth = value; }
    float PressRadiusMin() const { return m_PressRadiusMin; }
    void SetPressRadiusMin(float value) { m_PressRadiusMin = value; }
    float PressRadiusMax() const { return m_PressRadiusMax; }
    void SetPressRadiusMax(float value) { m_PressRadiusMax = value; }
    float DragForce() const { return m_DragForce; }
    void SetDragForce(float value) { m_DragForce = value; }
    float DragRadius() const { return m_DragRadius; }
    void SetDragRadius(float value) { m_DragRadius = value; }
    float DragElasticityDistance() const { return m_DragElasticityDistance; }
    void SetDragElasticityDistance(float value) { m_DragElasticityDistance = value; }
    float UpdateSpeed() const { return m_UpdateSpeed; }
    void SetUpdateSpeed(float value) { m_UpdateSpeed = value; }
    bool RegenerateOverTime() const { return m_RegenerateOverTime; }
    void SetRegenerateOverTime(bool value) { m_RegenerateOverTime = value; }
    float RegenerateSpeed() const { return m_RegenerateSpeed; }
    void SetRegenerateSpeed(float value) { m_RegenerateSpeed = value; }
    engine::AudioSource* SFXOnTouchDown() const { return m_SFXOnTouchDown.get(); }
    void SetSFXOnTouchDown(engine::AudioSource* source) { m_SFXOnTouchDown = source; }
    engine::AudioSource* SFXContinuous() const { return m_SFXContinuous.get(); }
    void SetSFXContinuous(engine::AudioSource* source) { m_SFXContinuous = source; }
    // The frame pieces placed around the panel at each rebuild when `control` is set; any may be
    // null. For scenes built in code.
    void SetBorders(bool control, engine::Transform* left, engine::Transform* right,
                    engine::Transform* top, engine::Transform* bottom);

    // Whether the simulation runs and the drag sound is handled; pointer events are taken
    // regardless.
    bool EnableInput() const { return m_EnableInput; }
    void SetEnableInput(bool value) { m_EnableInput = value; }
    // A finger has moved on the panel since the last rebuild.
    bool IsDrawn() const { return m_IsDrawn; }

    // Raised at every new touch.
    engine::Event<Slime*> OnTouchDown;
    // Raised when fingers start moving (volume 1) or stop (volume 0).
    engine::Event<Slime*, float> OnDragContinuous;

    engine::MeshRenderer* Renderer() const { return _renderer.get(); }
    // Null while disabled.
    engine::Mesh* Mesh() const { return m_Mesh.get(); }
    // Cells per row and rows of the current grid.
    int XSize() const { return m_xSize; }
    int YSize() const { return m_ySize; }

    // Builds the grid for a panel of that size (local units); unforced, a grid of unchanged size
    // and scaling is kept as it is. Refused (logged, the grid kept) for bad settings or a grid
    // over kMaxCells either way. IsDrawn is cleared in every case.
    void RebuildWithSize(float width, float height, bool force);
    // Rebuilds to the camera's view at the panel's depth.
    void RebuildMesh(bool force);
    void ToggleRegenerateOverTime() { m_RegenerateOverTime = !m_RegenerateOverTime; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // One frame of the simulation with the frame's delta time; the frame update calls it while
    // EnableInput is set.
    void UpdateMeshData();

    std::span<const VertexData> Vertices() const { return m_Vertices; }
    std::span<const engine::Vector3> TargetPositions() const { return m_TargetPositions; }
    std::span<const engine::Vector3> OriginalPositions() const { return m_OriginalPositions; }
    std::span<const float> Elasticities() const { return m_Elasticities; }
    std::span<const float> Locks() const { return m_Locks; }
    std::span<const std::uint32_t> Triangles() const { return m_Triangles; }
    std::span<const engine::Vector3> TriangleNormals() const { return m_TriangleNormals; }
    std::span<const int> VertexTriangles() const { return m_VertexTriangles; }
    std::span<const PointerData> Pointers() const { return m_Pointers; }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine SwitchInputOffAfterStart();
    engine::Vector2 ToPanel(const engine::Vector2& screen) const;
    void HandleSFXContinuous();
    void ReleaseBuffers();
    void BuildGrid(float width, float height, float border, float distance);
    void UploadMesh();
    void PlaceBorders(float width, float height);

    // Settings.
    engine::Ref<engine::Camera> m_Camera;
    float m_Scaling = 1.0f;
    bool m_AutoGenerateMesh = true;
    float m_VertexDistance = 0.19f;
    float m_Border = 0.4f;
    float m_PressForce = 3.0f;
    float m_PressDepth = 1.9f;
    float m_PressRadiusMin = 0.66f;
    float m_PressRadiusMax = 0.99f;
    float m_DragForce = 1.0f;
    float m_DragRadius = 2.46f;
    float m_DragElasticityDistance = 1.89f;
    float m_UpdateSpeed = 10.0f;
    bool m_RegenerateOverTime = true;
    float m_RegenerateSpeed = 0.3f;
    engine::Ref<engine::AudioSource> m_SFXOnTouchDown;
    engine::Ref<engine::AudioSource> m_SFXContinuous;
    bool _controlBorders = false;
    engine::Ref<engine::Transform> _leftBorder;
    engine::Ref<engine::Transform> _rightBorder;
    engine::Ref<engine::Transform> _topBorder;
    engine::Ref<engine::Transform> _bottomBorder;

    // Run-time state.
    engine::Ref<engine::Mesh> m_Mesh;
    engine::Ref<engine::MeshRenderer> _renderer;
    int m_xSize = 0;
    int m_ySize = 0;
    float m_PreviousScaling = 1.0f;
    // The size of the last grid built, for the rebuild at a re-enable; none before the first.
    bool m_HasBuilt = false;
    float m_BuiltWidth = 0.0f;
    float m_BuiltHeight = 0.0f;
    // How many triangles each vertex lies on (at most six on this grid); their numbers are the
    // first slots of the vertex in m_VertexTriangles.
    std::vector<int> m_VertexToTriangles;
    std::vector<VertexData> m_Vertices;
    std::vector<engine::Vector3> m_TargetPositions;
    std::vector<engine::Vector3> m_OriginalPositions;
    std::vector<float> m_Elasticities;
    std::vector<float> m_Locks;
    std::vector<std::uint32_t> m_Triangles;
    std::vector<engine::Vector3> m_TriangleNormals;
    std::vector<int> m_VertexTriangles;
    std::vector<PointerData> m_Pointers;
    bool m_EnableInput = true;
    bool m_IsDrawn = false;
    float _soundVolume = 0.0f;
    bool _isSoundPlaying = false;
};

}  // namespace Tamblin::DeformableSlime
