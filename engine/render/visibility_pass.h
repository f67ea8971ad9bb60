#pragma once
// The render phase's visibility pass (a world system): each frame a renderer is visible while
// it is enabled on an active object and some enabled camera on an active object, whose culling
// mask holds the renderer's layer, has its bounds inside its view (the six planes of the
// camera's projection, a box touching them counts). A change notifies the object's behaviours
// as Renderer::SetIsVisible does. A host or test that sets a renderer's visibility by hand
// turns the pass off for the world: from then on visibility is what the hand sets.
#include <vector>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"

namespace engine {

class Camera;
class Renderer;
class World;

// The six planes of a view, each (a, b, c, d) with a point p inside when a p.x + b p.y + c p.z
// + d >= 0.
struct ViewPlanes {
    float planes[6][4] = {};

    static ViewPlanes Of(const Matrix4x4& viewProjection);
    // Whether the box lies at least partly inside every plane.
    bool Sees(const Bounds& bounds) const;
};

class VisibilityPass {
public:
    explicit VisibilityPass(World& world);

    static VisibilityPass& Current();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }

    // Called by the components as they are made.
    void Track(Renderer* renderer);
    void Track(Camera* camera);

    // One pass now; the frame loop runs it in the render phase.
    void Run();

private:
    bool enabled_ = true;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Camera>> cameras_;
    struct View {
        ViewPlanes planes;
        int cullingMask = 0;
    };
    std::vector<View> views_;  // this frame's cameras, kept to reuse the storage
    Subscription hook_;
};

}  // namespace engine
