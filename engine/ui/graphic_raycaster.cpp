/*
 * Finds the graphics under a screen point in two passes. The first walks the active scene
 * hierarchy, placing root canvases and giving each enabled graphic a draw depth; the second tests
 * the graphics that take ray casts and appends a result for each hit. The public overloads differ
 * in which canvases they accept and in whether the new hits are sorted. Nothing is kept between
 * calls, so each cast sees the hierarchy as it is then.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

Canvas* EnabledCanvasOn(const SceneObject& go) {
    for (auto* c : go.GetComponents<Canvas>())
        if (IsAlive(c) && c->enabled()) return c;
    return nullptr;
}

struct CanvasEntry {
    Canvas* canvas = nullptr;
    Canvas* root = nullptr;
    Camera* camera = nullptr;
    bool overlay = false;
    int sortingOrder = 0;
    int renderOrder = 0;  // of the root canvas among the root canvases, and its draw counter
};

// The canvas is held as an index into Walk::canvases, because that vector grows during the walk
// and a pointer into it could dangle.
struct Candidate {
    Graphic* graphic;
    std::size_t canvas;
    int depth;
};

// Every graphic under a canvas, in hierarchy order, with its canvas and draw order.
struct Walk {
    std::vector<CanvasEntry> canvases;
    std::vector<Candidate> candidates;
    std::vector<int> drawCounters;  // graphics drawn so far, one count per root canvas

    // canvas is the index of the nearest enabled canvas above, or -1 when there is none. An
    // inactive object ends the walk for its whole subtree.
    void Visit(SceneObject& go, std::ptrdiff_t canvas) {
        if (!go.activeInHierarchy()) return;
        if (Canvas* c = EnabledCanvasOn(go)) {
            CanvasEntry e;
            e.canvas = c;
            if (canvas < 0) {
                // Placement comes during the walk, so every root canvas reached is in position
                // before the first rectangle is tested.
                c->PlaceOnScreen();
                e.root = c;
                e.renderOrder = static_cast<int>(drawCounters.size());
                drawCounters.push_back(0);
            } else {
                const CanvasEntry& parent = canvases[static_cast<std::size_t>(canvas)];
                e.root = parent.root;
                // A nested canvas shares its root's counter, so depths run on across it and stay
                // comparable within the root.
                e.renderOrder = parent.renderOrder;
            }
            e.camera = c->eventCamera();
            e.overlay = c->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
            e.sortingOrder = c->effectiveSortingOrder();
            canvases.push_back(e);
            // This changes only the local parameter: the object's own graphics and its children
            // use the new canvas, while its siblings still get the parent's.
            canvas = static_cast<std::ptrdiff_t>(canvases.size() - 1);
        }
        if (canvas >= 0)
            for (auto* g : go.GetComponents<Graphic>()) {
                if (!IsAlive(g) || !g->enabled()) continue;
                auto& entry = canvases[static_cast<std::size_t>(canvas)];
                // Graphics that take no ray casts use up a number too, so depth matches draw
                // order. A background, a plain label and a button get 0, 1 and 2, and only 0 and 2
                // become candidates.
                int depth = drawCounters[static_cast<std::size_t>(entry.renderOrder)]++;
                if (g->raycastTarget())
                    candidates.push_back({g, static_cast<std::size_t>(canvas), depth});
            }
        Transform* t = go.transform();
        for (std::size_t i = 0; i < t->childCount(); ++i)
            Visit(*t->GetChild(i)->sceneObject(), canvas);
    }
};

// Scales the point to 0..1 over the view, edges included. Without a camera on an 800 by 600
// screen, (400, 300) gives (0.5, 0.5) and is in, while x = 801 is out.
bool InView(const Camera* cam, const Vector2& p) {
    Vector2 v;
    if (cam) {
        Vector3 vp = cam->ScreenToViewportPoint({p.x, p.y, 0});
        v = {vp.x, vp.y};
    } else {
        v = {p.x / static_cast<float>(Screen::width()), p.y / static_cast<float>(Screen::height())};
    }
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    RaycastCanvases(nullptr, screenPoint, results);
}

void GraphicRaycaster::Raycast(const Canvas& canvas, const Vector2& screenPoint,
                               std::vector<RaycastResult>& results) {
    // Only the hits appended by this call are sorted; results the caller already had keep their
    // places.
    const std::size_t first = results.size();
    RaycastCanvases(&canvas, screenPoint, results);
    std::stable_sort(
        results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
        [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

void GraphicRaycaster::RaycastCanvases(const Canvas* only, const Vector2& screenPoint,
                                       std::vector<RaycastResult>& results) {
    World* world = World::TryCurrent();
    if (!world) return;
    Walk walk;
    // The whole scene is walked even for a single canvas, since its depths depend on what its root
    // draws before it.
    for (SceneObject* root : world->AllRootObjects()) walk.Visit(*root, -1);

    for (const Candidate& c : walk.candidates) {
        const CanvasEntry& entry = walk.canvases[c.canvas];
        // A canvas asked for by name is cast even when it is kept out of the event system's casts.
        if (only ? entry.canvas != only : !entry.canvas->eventSystemRaycasts()) continue;
        Graphic* g = c.graphic;
        RectTransform* rt = g->rectTransform();
        if (!rt || !InView(entry.camera, screenPoint)) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, entry.camera))
            continue;
        // Without a camera the viewer looks along the world's forward axis.
        Vector3 viewForward =
            entry.camera ? entry.camera->transform()->forward() : Vector3::forward();
        // Zero is rejected as well, so a graphic seen exactly edge-on takes no hit.
        if (Vector3::Dot(viewForward, rt->forward()) <= 0) continue;  // turned away
        if (!CanvasGroup::AllowsRaycasts(g->sceneObject())) continue;
        if (!RectMask2D::AllowsRaycast(g->sceneObject(), screenPoint, entry.camera)) continue;
        Ray ray = RectTransformUtility::ScreenPointToRay(entry.camera, screenPoint);
        float distance = 0;
        Vector3 hit;
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screenPoint, entry.camera,
                                                                 hit);
        if (entry.camera) {
            distance = Vector3::Distance(ray.origin(), hit);
            Transform* eye = entry.camera->transform();
            // Clip planes are measured along the view axis, not along the ray. From an eye at the
            // origin looking down +z, a hit at (3, 0, 4) lies at 4, though it is 5 away.
            float along = Vector3::Dot(hit - eye->position(), eye->forward());
            if (along < entry.camera->nearClipPlane() || along > entry.camera->farClipPlane())
                continue;
        }
        RaycastResult r;
        r.sceneObject = g->sceneObject();
        r.module = entry.canvas;
        r.eventCamera = entry.camera;
        r.sortOrderPriority = entry.overlay ? entry.sortingOrder : INT_MIN;
        r.renderOrderPriority = entry.overlay ? entry.renderOrder : INT_MIN;
        r.rootModule = entry.root;
        r.distance = distance;
        // Numbering follows the results already present, so with three there the first hit gets 3.
        // The single-canvas overload sorts afterwards and leaves these numbers as they were.
        r.index = static_cast<float>(results.size());
        r.depth = c.depth;
        r.sortingOrder = entry.sortingOrder;
        r.worldPosition = hit;
        // The normal points back towards the viewer, against the forward direction that the facing
        // test requires.
        r.worldNormal = -rt->forward();
        r.screenPosition = screenPoint;
        results.push_back(std::move(r));
    }
}

}  // namespace engine
