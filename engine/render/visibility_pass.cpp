/*
 * Works out which renderers some camera can see and passes each its verdict through
 * ApplyVisibility. The constructor hooks Run into the render phase; Run drops dead Refs, turns
 * each usable camera into a View, then tests renderer bounds against those views. The views are
 * built before the first verdict goes out, so a camera that a notice changes counts from the next
 * pass.
 */
#include "engine/render/visibility_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

ViewPlanes ViewPlanes::Of(const Matrix4x4& m) {
    ViewPlanes v;
    // Rows of the clip transform: a point is inside while -w <= x, y, z <= w.
    const float r[4][4] = {{m.m00, m.m01, m.m02, m.m03},
                           {m.m10, m.m11, m.m12, m.m13},
                           {m.m20, m.m21, m.m22, m.m23},
                           {m.m30, m.m31, m.m32, m.m33}};
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            float* p = v.planes[axis * 2 + side];
            const float sign = side == 0 ? 1.0f : -1.0f;
            // The low side -w <= x becomes w + x >= 0 and the high side x <= w becomes w - x >= 0,
            // so planes 0 and 1 bound x, 2 and 3 y, 4 and 5 z. They are not normalized; Sees needs
            // only the sign.
            for (int k = 0; k < 4; ++k) p[k] = r[3][k] + sign * r[axis][k];
        }
    return v;
}

bool ViewPlanes::Sees(const Bounds& b) const {
    for (const auto& p : planes) {
        const float distance = p[0] * b.center.x + p[1] * b.center.y + p[2] * b.center.z + p[3];
        // How far the box extends towards the plane's inside. With plane (1, 0, 0, 1), centre x -3
        // and extent 2, distance is -2 and reach 2: the sum 0 counts as touching.
        const float reach = std::fabs(p[0]) * b.extents.x + std::fabs(p[1]) * b.extents.y +
                            std::fabs(p[2]) * b.extents.z;
        if (distance + reach < 0.0f) return false;
    }
    return true;
}

VisibilityPass::VisibilityPass(World& world) {
    hook_ = world.AddPhaseHook(FramePhase::Render, [this] { Run(); });
}

void VisibilityPass::Track(Renderer* renderer) {
    renderers_.emplace_back(renderer);
}

void VisibilityPass::Track(Camera* camera) {
    cameras_.emplace_back(camera);
}

VisibilityPass& VisibilityPass::Current() {
    return World::Current().GetSystem<VisibilityPass>();
}

void VisibilityPass::Run() {
    // Done even while the pass is off, so destroyed objects don't pile up in the lists.
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    if (!enabled_) return;
    views_.clear();
    for (auto& ref : cameras_) {
        Camera* c = ref.get();
        if (!c->enabled() || !c->sceneObject() || !c->sceneObject()->activeInHierarchy()) continue;
        views_.push_back(
            {ViewPlanes::Of(c->projectionMatrix() * c->worldToCameraMatrix()), c->cullingMask()});
    }
    // Renderers made by a notice wait for the next frame.
    const std::size_t n = renderers_.size();
    // Indexed because a notice may call Track and reallocate the vector; enabled_ is read again
    // because a notice may turn the pass off.
    for (std::size_t i = 0; i < n && enabled_; ++i) {
        Renderer* r = renderers_[i].get();
        // An earlier notice in this loop may have destroyed it.
        if (!r) continue;
        SceneObject* go = r->sceneObject();
        bool visible = false;
        if (r->enabled() && go && go->activeInHierarchy()) {
            const int layerBit = 1 << go->layer();
            const Bounds bounds = r->bounds();
            for (const View& view : views_)
                if ((view.cullingMask & layerBit) && view.planes.Sees(bounds)) {
                    visible = true;
                    break;
                }
        }
        r->ApplyVisibility(visible);
    }
}

}  // namespace engine
