#pragma once
// One hit of an interface ray cast, and the order the event system sorts hits in (topmost
// first). A hit carries its ray caster's ranking (camera, priorities, root), so hits of any kind
// of caster sort together: the canvases' graphic casts now, a physics caster may append later.
#include <climits>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> sceneObject;
    // The ray caster that found it (for graphics: the canvas whose graphic it is).
    Ref<Component> module;

    // The caster's ranking among casters.
    Ref<Camera> eventCamera;  // none for screen-space overlay
    int sortOrderPriority = INT_MIN;
    int renderOrderPriority = INT_MIN;
    Ref<Component> rootModule;  // hits of one root caster compare by depth

    float distance = 0;
    float index = 0;  // order of appending, the last tie-break
    int depth = 0;    // draw order within the root canvas, higher is drawn later (on top)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return module && sceneObject; }
    void Clear() { *this = RaycastResult{}; }
};

// Whether `a` is above `b`: cameras of different depth, then caster priorities, sorting layer
// and order, depth under one root, nearer, appended earlier.
bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b);
void SortRaycastResults(std::vector<RaycastResult>& results);

}  // namespace engine
