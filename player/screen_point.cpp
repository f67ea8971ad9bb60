/*
 * Turns a target's text into a scene object and that object into a screen pixel, and lists the
 * objects that can be tapped. FindTarget sends text with a counted part to the search written here
 * and other text to SceneObject::Find; PointOf then projects the object's centre and rejects
 * points off the screen. Failures travel as text in ScreenPoint::error, so callers test ok()
 * before they use the point. CoverOf is a separate step that takes a finished ScreenPoint and asks
 * the event system what lies on top. TappableObjects names objects through TargetOf, whose paths
 * have to follow the same counting rules as Pick.
 */
#include "player/screen_point.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "player/session.h"

namespace player {
namespace {

// One part of a target: a name, and the active object of that name it picks (0: not counted).
struct Part {
    // A view into the target's text, which must outlive the part.
    std::string_view name;
    int index = 0;
};

// "Name#N" picks the N-th; a '#' not followed by digits alone is part of the name.
Part SplitPart(std::string_view text) {
    // The last mark decides: "A#1#2" is the second object named "A#1".
    auto mark = text.rfind(kIndexMark);
    // "Door" and "Door#" both stay whole names with index 0.
    if (mark == std::string_view::npos || mark + 1 == text.size()) return {text, 0};
    std::string_view digits = text.substr(mark + 1);
    int index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Digits too large for an int get the same -1 as "#0", so CheckTargetText refuses them instead
    // of passing them on as a name.
    if (error == std::errc::result_out_of_range) return {text.substr(0, mark), -1};
    // "Door#b" parses no digit and "Door#2b" stops before the 'b'; both remain plain names.
    if (error != std::errc() || end != digits.data() + digits.size()) return {text, 0};
    // "Door#3" gives {"Door", 3} and "Door#0" gives {"Door", -1}. A zero cannot be kept as it is,
    // since index 0 means the part was not counted.
    return {text.substr(0, mark), index <= 0 ? -1 : index};
}

// "A/B#2" gives {"A", 0} and {"B", 2}. Even an empty text gives one part, so callers may read
// parts[0] without a check.
std::vector<Part> SplitParts(std::string_view target) {
    std::vector<Part> parts;
    while (true) {
        auto slash = target.find('/');
        parts.push_back(SplitPart(target.substr(0, slash)));
        if (slash == std::string_view::npos) return parts;
        target = target.substr(slash + 1);
    }
}

// One counted part is enough to send the whole path through FindCounted, where the uncounted parts
// take the first active object of their name.
bool IsCounted(std::string_view target) {
    if (target.starts_with('/')) target.remove_prefix(1);
    for (const Part& p : SplitParts(target))
        if (p.index != 0) return true;
    return false;
}

// The `index`-th (from 1; 0 is the first) active object of `name` among `objects`.
template <class Objects>
engine::SceneObject* Pick(const Objects& objects, const Part& part) {
    // For "Door#2" left starts at 2, the first active Door brings it to 1 and the second to 0,
    // which is returned. Inactive objects and other names leave it alone, because the && tests
    // them before the decrement.
    int left = std::max(part.index, 1);
    for (engine::SceneObject* g : objects)
        if (g->activeInHierarchy() && g->name() == part.name && --left == 0) return g;
    return nullptr;
}

// Does not filter by activity: Pick skips inactive children itself, and PartOf has to see them to
// know whether an uncounted name would be taken by an earlier one.
std::vector<engine::SceneObject*> ChildrenOf(const engine::SceneObject& parent) {
    std::vector<engine::SceneObject*> children;
    for (std::size_t i = 0; i < parent.transform()->childCount(); ++i)
        children.push_back(parent.transform()->GetChild(i)->sceneObject());
    return children;
}

engine::SceneObject* FindCounted(std::string_view target) {
    bool rooted = target.starts_with('/');
    if (rooted) target.remove_prefix(1);
    std::vector<Part> parts = SplitParts(target);
    auto roots = engine::World::Current().AllRootObjects();
    // Only a lone name searches whole scenes; "/Door#2" is looked for among the roots alone.
    if (parts.size() == 1 && !rooted) {
        std::vector<engine::SceneObject*> all;
        for (engine::SceneObject* root : roots)
            root->VisitSubtree(false, [&](const engine::SceneObject& g) {
                // The visitor hands out const references, while Pick works on and returns mutable
                // pointers.
                all.push_back(const_cast<engine::SceneObject*>(&g));
                return true;
            });
        return Pick(all, parts[0]);
    }
    engine::SceneObject* at = Pick(roots, parts[0]);
    // Each part settles on one object and the search never goes back: "A/B#2" looks only under the
    // first active A, even if another A has two Bs.
    for (std::size_t i = 1; at && i < parts.size(); ++i) at = Pick(ChildrenOf(*at), parts[i]);
    return at;
}

// SceneObject::Find's rules, inactive objects included: only to tell an inactive target from a
// missing one.
bool ExistsInactive(std::string_view nameOrPath) {
    bool rooted = nameOrPath.starts_with('/');
    if (rooted) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    for (engine::SceneObject* root : engine::World::Current().AllRootObjects()) {
        // A path is matched from a root: for "Menu/Top/Close" the root must be named "Menu" and
        // its transform is asked for "Top/Close".
        if (slash != std::string_view::npos) {
            if (root->name() == nameOrPath.substr(0, slash) &&
                root->transform()->Find(nameOrPath.substr(slash + 1)))
                return true;
            continue;
        }
        if (rooted) {
            if (root->name() == nameOrPath) return true;
            continue;
        }
        bool found = false;
        root->VisitSubtree(true, [&](const engine::SceneObject& g) {
            found = g.name() == nameOrPath;
            return !found;
        });
        if (found) return true;
    }
    return false;
}

ScreenPoint Fail(std::string error) {
    return {{}, std::move(error)};
}

ScreenPoint PointOf(engine::SceneObject* object, std::string_view target) {
    engine::Vector3 world;
    const engine::Camera* camera = nullptr;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
        auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their midpoint is the centre: (100, 200) and (300, 260)
        // give (200, 230).
        world = (corners[0] + corners[2]) * 0.5f;
        // The camera the interface reads its pointers through; none: drawn in pixels.
        if (auto* canvas = object->GetComponentInParent<engine::Canvas>()) {
            camera = canvas->eventCamera();
            if (!camera && canvas->effectiveRenderMode() == engine::RenderMode::WorldSpace)
                return Fail(fmt::format("no camera sees '{}'", target));
        }
    } else {
        if (auto* renderer = object->GetComponent<engine::Renderer>())
            world = renderer->bounds().center;
        else if (auto* collider = object->GetComponent<engine::Collider>())
            world = collider->bounds().center;
        else
            return Fail(fmt::format("'{}' has no rectangle, renderer or collider", target));
        camera = engine::Camera::main();
        if (!camera) return Fail(fmt::format("no main camera sees '{}'", target));
    }
    // Without a camera the rectangle's corners are already pixels and need no projection.
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    // Tested before the edges, because a point behind a perspective camera can still project to
    // coordinates inside the screen.
    if (camera && screen.z < 0)
        return Fail(fmt::format("'{}' is off screen, behind the camera", target));
    // The lower edges belong to the screen and the upper ones do not: at a width of 1920, x = 0
    // passes and x = 1920 fails.
    if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(engine::Screen::width()) ||
        screen.y >= static_cast<float>(engine::Screen::height()))
        return Fail(fmt::format("'{}' is off screen, at ({}, {})", target, screen.x, screen.y));
    return {{screen.x, screen.y}, {}, object};
}

// An object counts as below itself; a null `g` gives false.
bool IsAtOrBelow(const engine::SceneObject* g, const engine::SceneObject* top) {
    for (; g; g = g->parentObject())
        if (g == top) return true;
    return false;
}

// A press or a collider's hit reaches it.
bool TakesTaps(const engine::SceneObject& g) {
    for (std::size_t i = 0; i < g.componentCount(); ++i) {
        engine::Component* c = g.GetComponentAtIndex(i);
        if (dynamic_cast<engine::IPointerDownHandler*>(c) ||
            dynamic_cast<engine::IPointerClickHandler*>(c) ||
            dynamic_cast<engine::IBeginDragHandler*>(c) || dynamic_cast<engine::Collider*>(c))
            return true;
    }
    return false;
}

// The part naming `g` among `siblings`: its name, counted when an object of that name comes
// before it (an uncounted name takes the first).
std::string PartOf(const engine::SceneObject& g,
                   const std::vector<engine::SceneObject*>& siblings) {
    // With an inactive Door and an active Door before `g`, `first` turns false and active ends at
    // 1, so the part is "Door#2". If only the inactive one comes before it, the part is "Door#1".
    int active = 0;
    bool first = true;
    for (engine::SceneObject* s : siblings) {
        if (s == &g) break;
        if (s->name() != g.name()) continue;
        first = false;
        if (s->activeInHierarchy()) ++active;
    }
    if (first) return g.name();
    return fmt::format("{}{}{}", g.name(), kIndexMark, active + 1);
}

// A path FindTarget finds `g` by: from its root ("/Root" for a root itself).
std::string TargetOf(const engine::SceneObject& g) {
    const engine::SceneObject* parent = g.parentObject();
    if (!parent) return "/" + PartOf(g, engine::World::Current().AllRootObjects());
    std::string above = TargetOf(*parent);
    // A root's leading slash is needed only while it stands alone, where it keeps the text from
    // being a search by name. Once a child follows, "/Root" becomes "Root/Child".
    if (above.starts_with('/') && !parent->parentObject()) above.erase(0, 1);
    return above + "/" + PartOf(g, ChildrenOf(*parent));
}

}  // namespace

std::string CheckTargetText(std::string_view target) {
    if (target.starts_with('/')) target.remove_prefix(1);
    for (const Part& p : SplitParts(target))
        if (p.index < 0)
            return fmt::format("'{}': objects of one name are counted from {}1 up", target,
                               kIndexMark);
    return {};
}

engine::SceneObject* FindTarget(std::string_view target) {
    if (target.empty()) return nullptr;
    return IsCounted(target) ? FindCounted(target) : engine::SceneObject::Find(target);
}

ScreenPoint ScreenPointOf(std::string_view target) {
    engine::SceneObject* object = FindTarget(target);
    if (!object) {
        // ExistsInactive compares names literally and knows no "#N", so a counted target is
        // reported as not found.
        bool inactive = !IsCounted(target) && ExistsInactive(target);
        return Fail(inactive ? fmt::format("'{}' is inactive", target)
                             : fmt::format("no scene object '{}'", target));
    }
    return PointOf(object, target);
}

ScreenPoint ScreenPointOf(const ScreenTarget& target) {
    if (!target.IsPoint()) return ScreenPointOf(target.object);
    // 50% of a 1920 pixel width gives x = 960.
    double x = target.xPercent ? target.x / 100 * engine::Screen::width() : target.x;
    double y = target.yPercent ? target.y / 100 * engine::Screen::height() : target.y;
    // The object stays null, which makes CoverOf report nothing for a bare point.
    return {{static_cast<float>(x), static_cast<float>(y)}, {}};
}

std::string CoverOf(const ScreenPoint& at, std::string_view target) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!at.object || !events) return {};
    engine::PointerEventData pointer;
    pointer.position = at.point;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    const engine::SceneObject* top = hits.empty() ? nullptr : hits.front().sceneObject.get();
    // A hit on a child of the target, such as a label inside a button, is no cover, and neither is
    // a hit on an object the target sits in.
    if (!top || IsAtOrBelow(top, at.object) || IsAtOrBelow(at.object, top)) return {};
    return fmt::format("'{}' is covered by '{}' at ({}, {})", target, TargetOf(*top), at.point.x,
                       at.point.y);
}

std::vector<TappableObject> TappableObjects(std::string_view under, std::string& error) {
    std::vector<engine::SceneObject*> tops;
    if (under.empty()) {
        tops = engine::World::Current().AllRootObjects();
    } else if (engine::SceneObject* object = FindTarget(under)) {
        tops.push_back(object);
    } else {
        // The lookup is repeated for its message, which tells an inactive object from a missing
        // one.
        error = ScreenPointOf(under).error;
        return {};
    }
    std::vector<TappableObject> found;
    for (engine::SceneObject* top : tops)
        top->VisitSubtree(false, [&](const engine::SceneObject& g) {
            if (!TakesTaps(g)) return true;
            std::string target = TargetOf(g);
            ScreenPoint p = PointOf(const_cast<engine::SceneObject*>(&g), target);
            // An object without a point on screen is left out silently; its error text is dropped.
            if (p.ok()) found.push_back({std::move(target), p.point});
            return true;
        });
    return found;
}

}  // namespace player
