/*
 * Raises a notice for the enabled cameras once a frame, from a per-world system hooked into the
 * render phase. The event lives in that system, so the static accessor reaches the current world's
 * subscribers only. RenderCameras gathers the cameras as handles, sorts them by depth, then calls
 * the subscribers camera by camera.
 */
#include "engine/render/render_pipeline_manager.h"

#include <algorithm>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// After every other render-phase hook, so cameras render last in the frame's drawing.
constexpr int kCameraHookOrder = 1 << 24;

struct CameraRendering {
    Event<ScriptableRenderContext&, Camera*> endCameraRendering;

    explicit CameraRendering(World& w) {
        hook_ = w.AddPhaseHook(
            FramePhase::Render, [this] { RenderCameras(); }, kCameraHookOrder);
    }

    void RenderCameras() {
        if (endCameraRendering.Empty()) return;
        std::vector<Ref<Camera>> cameras;
        for (SceneObject* root : World::Current().AllRootObjects())
            root->VisitSubtree(false, [&](const SceneObject& g) {
                for (auto* c : g.GetComponents<Camera>())
                    if (IsAlive(c) && c->enabled()) cameras.emplace_back(c);
                return true;
            });
        // Stable, so equal depths keep the order of the walk: depths 1, 0, 1 go second, first,
        // third.
        std::stable_sort(
            cameras.begin(), cameras.end(),
            [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
        ScriptableRenderContext context;
        // Tested again here, since a subscriber called for an earlier camera may have destroyed,
        // disabled or deactivated this one.
        for (auto& camera : cameras)
            if (Camera* c = camera.get();
                c && c->enabled() && c->sceneObject() && c->sceneObject()->activeInHierarchy())
                endCameraRendering.Invoke(context, c);
    }
    Subscription hook_;  // ends with the system
};

}  // namespace

Event<ScriptableRenderContext&, Camera*>& RenderPipelineManager::endCameraRendering() {
    return World::Current().GetSystem<CameraRendering>().endCameraRendering;
}

}  // namespace engine
