/*
 * Builds a virtual camera's state on each update and keeps its rank among cameras of equal
 * priority. Enabling registers and stamps the camera, and a changed priority stamps it again, all
 * from one counter in the world's registry. An update starts from a blank state and runs body
 * before aim, so the aim stage receives the position the body chose.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    // Recording the priority keeps Update from stamping again every frame.
    queuedPriority_ = m_Priority;
    stamp_ = World::Current().GetSystem<VirtualCameraRegistry>().NextStamp();
}

VirtualCameraStage* VirtualCamera::GetStage(CameraStage stage) const {
    for (auto* s : GetComponents<VirtualCameraStage>())
        if (s->enabled() && s->stage() == stage) return s;
    return nullptr;
}

void VirtualCamera::OnEnable() {
    World::Current().GetSystem<VirtualCameraRegistry>().Add(this);
    MoveToTopOfPrioritySubqueue();
    previousStateIsValid_ = false;
}

void VirtualCamera::OnDisable() {
    World::Current().GetSystem<VirtualCameraRegistry>().Remove(this);
}

void VirtualCamera::Update() {
    if (m_Priority != queuedPriority_) MoveToTopOfPrioritySubqueue();
}

void VirtualCamera::RunExtensions(CameraStage stage, float deltaTime) {
    for (auto* e : GetComponents<CameraExtension>())
        if (e->enabled()) e->PostPipelineStageCallback(*this, stage, state_, deltaTime);
}

void VirtualCamera::UpdateCameraState(const CameraContext& context, float deltaTime) {
    // The -1 goes to extensions as well as stages, so both can tell a fresh start.
    float dt = previousStateIsValid_ ? deltaTime : -1.0f;
    Transform* t = transform();
    state_ = CameraState{};
    state_.Lens = m_Lens;
    // These two come from the context and replace what m_Lens holds; the other lens values stay
    // the camera's own.
    state_.Lens.Orthographic = context.orthographic;
    state_.Lens.Aspect = context.aspect;
    state_.ReferenceUp = context.worldUp;
    state_.RawPosition = t->position();
    state_.RawOrientation = t->rotation();

    for (CameraStage stage : {CameraStage::Body, CameraStage::Aim}) {
        if (VirtualCameraStage* s = GetStage(stage); s && s->IsValid(*this))
            s->MutateCameraState(*this, state_, dt);
        RunExtensions(stage, dt);
    }
    RunExtensions(CameraStage::Noise, dt);
    RunExtensions(CameraStage::Finalize, dt);

    // The next update begins from what is written here. Without Follow, a body stage such as a
    // dolly still moves state_, but the transform keeps its position.
    if (m_Follow) t->SetPosition(state_.RawPosition);
    if (m_LookAt) t->SetRotation(state_.RawOrientation);
    previousStateIsValid_ = true;
}

}  // namespace engine

ENGINE_REGISTER(engine::VirtualCameraStage, engine::Behaviour, "Engine.VirtualCameraStage")
ENGINE_REGISTER(engine::CameraExtension, engine::GameBehaviour, "Engine.CameraExtension")
ENGINE_REGISTER(engine::VirtualCamera, engine::GameBehaviour, "Engine.VirtualCamera",
                t.Field("m_Priority", &engine::VirtualCamera::m_Priority);
                t.Field("m_Follow", &engine::VirtualCamera::m_Follow);
                t.Field("m_LookAt", &engine::VirtualCamera::m_LookAt);
                t.Field("m_Lens", &engine::VirtualCamera::m_Lens))
