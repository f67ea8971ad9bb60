#pragma once
// The render pipeline's notices. Each frame, in the render phase after LateUpdate, every enabled
// camera on an active object renders (headless: nothing is drawn), in order of depth, then
// hierarchy order; after each, `endCameraRendering` is raised with it. Subscribers may draw with
// GL, Graphics and render textures there. Per world.
#include "engine/events/event.h"

namespace engine {

class Camera;

// The handle a notice passes; it carries nothing here.
struct ScriptableRenderContext {};

class RenderPipelineManager {
public:
    static Event<ScriptableRenderContext&, Camera*>& endCameraRendering();
};

}  // namespace engine
