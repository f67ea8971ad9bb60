/*
 * Picks the live virtual camera each late update, blends when the choice changes, and writes the
 * resulting state to this object's transform and the output camera's lens. Each frame runs in a
 * fixed order: advance the blend, choose a camera, start a change if needed, update the cameras
 * taking part, then apply. The active camera and the current blend are the state shared by these
 * steps, and IsLive answers from both.
 */
#include "engine/camera/camera_brain.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The order is set on the type, not the instance, so it holds for every brain in the world.
CameraBrain::CameraBrain() {
    World::Current().SetExecutionOrder(StaticType(), kExecutionOrder);
}

bool CameraBrain::IsLive(const VirtualCamera* vcam) const {
    if (!vcam) return false;
    return active_.get() == vcam || (blend_ && blend_->Uses(vcam));
}

CameraBlendDefinition CameraBrain::LookupBlend(const VirtualCamera* from,
                                               const VirtualCamera* to) const {
    // The table is keyed by the names of the scene objects, so renaming one changes which entry
    // applies. Without a table, either camera or a match, the default blend is used.
    if (const CameraBlendSettings* settings = m_CustomBlends.get(); settings && from && to)
        if (auto found = settings->Find(from->sceneObject()->name(), to->sceneObject()->name()))
            return *found;
    return m_DefaultBlend;
}

VirtualCamera* CameraBrain::ChooseCamera() const {
    Camera* cam = OutputCamera();
    // Without an output camera the mask is -1, all bits set, so no layer is filtered out.
    int mask = cam ? cam->cullingMask() : -1;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : World::Current().GetSystem<VirtualCameraRegistry>().enabled()) {
        int layer = v->sceneObject()->layer();
        if ((mask & (1 << layer)) == 0) continue;
        // Higher priority wins, and a tie goes to the larger activation stamp. With priorities 10,
        // 20 and 20, the later stamped of the two 20s is chosen.
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

void CameraBrain::StartChange(VirtualCamera* incoming, VirtualCamera* outgoing) {
    // Must be read before blend_ and active_ change below, since IsLive looks at both.
    bool wasLive = IsLive(incoming);
    std::shared_ptr<CameraBlend> next;
    if (incoming && outgoing) {
        CameraBlendDefinition def = LookupBlend(outgoing, incoming);
        if (!def.IsCut()) {
            float duration = def.m_Time;
            std::shared_ptr<CameraBlend> from;
            if (blend_ && !blend_->IsComplete()) {
                // Going back to the camera being left takes only as long as the way already
                // covered. If A to B is 0.5 s into 2 s, a 2 s blend back to A is cut to 0.5 s.
                if (blend_->CamA() == incoming && blend_->CamB() == outgoing &&
                    blend_->Duration() > 0.0f)
                    duration *= blend_->TimeInBlend() / blend_->Duration();
                from = blend_;
            }
            // An unfinished blend becomes the starting side in place of the outgoing camera, so
            // the view carries on from the mixed picture instead of jumping. The shared pointer
            // keeps the older blend alive for as long as it is needed.
            next = std::make_shared<CameraBlend>(from ? nullptr : outgoing, from, incoming,
                                                 def.BlendCurve(), duration);
        }
    }
    // A cut, or a change with either camera missing, leaves `next` empty and so drops any blend
    // under way.
    blend_ = std::move(next);
    active_ = incoming;
    // A camera that was already taking part keeps its previous state, so its motion continues
    // unbroken.
    if (incoming && !wasLive) incoming->InvalidatePreviousState();
    // Raised after blend_ and active_ are set, so listeners see the new situation.
    if (incoming) cameraActivated(incoming, outgoing);
}

void CameraBrain::LateUpdate() {
    float dt = m_IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();

    VirtualCamera* finished = nullptr;
    if (blend_) {
        // Time advances before the choice is made, so a blend started this frame is first shown at
        // time 0.
        blend_->SetTimeInBlend(blend_->TimeInBlend() + dt);
        if (blend_->IsComplete()) {
            finished = blend_->CamB();
            // A completed blend is dropped before choosing, so a change in the same frame starts
            // from the camera itself.
            blend_.reset();
        }
    }

    VirtualCamera* incoming = ChooseCamera();
    if (incoming != active_.get()) StartChange(incoming, active_.get());

    if (VirtualCamera* live = active_.get()) {
        Camera* cam = OutputCamera();
        CameraContext context;
        if (cam) {
            context.aspect = cam->aspect();
            context.orthographic = cam->orthographic();
        }
        // The live camera is seeded and CollectCameras skips duplicates, so each camera is updated
        // once per frame. All updates come before State is read, so the mix uses this frame's
        // positions.
        std::vector<VirtualCamera*> cameras{live};
        if (blend_) blend_->CollectCameras(cameras);
        for (VirtualCamera* v : cameras) v->UpdateCameraState(context, dt);
        Apply(blend_ ? blend_->State() : live->State());
    }
    // Raised last, once the frame's state has been applied.
    if (finished) blendFinished(finished);
}

void CameraBrain::Apply(const CameraState& state) {
    state_ = state;
    transform()->SetPositionAndRotation(state.FinalPosition(), state.FinalOrientation());
    if (Camera* cam = OutputCamera()) {
        // Only the lens value of the output camera's current projection is written; the projection
        // mode itself is left as it is.
        if (cam->orthographic())
            cam->SetOrthographicSize(state.Lens.OrthographicSize);
        else
            cam->SetFieldOfView(state.Lens.FieldOfView);
        cam->SetNearClipPlane(state.Lens.NearClipPlane);
        cam->SetFarClipPlane(state.Lens.FarClipPlane);
    }
}

}  // namespace engine

// Only the settings are registered; the active camera and the blend are found again at run time.
ENGINE_REGISTER(engine::CameraBrain, engine::GameBehaviour, "Engine.CameraBrain",
                t.Field("m_DefaultBlend", &engine::CameraBrain::m_DefaultBlend);
                t.Field("m_CustomBlends", &engine::CameraBrain::m_CustomBlends);
                t.Field("m_IgnoreTimeScale", &engine::CameraBrain::m_IgnoreTimeScale))
