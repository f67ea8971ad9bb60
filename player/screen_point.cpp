#include "player/screen_point.h"

#include <fmt/format.h>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "player/session.h"

namespace player {
namespace {

// SceneObject::Find's rules, inactive objects included: only to tell an inactive target from a
// missing one.
bool ExistsInactive(std::string_view nameOrPath) {
    bool rooted = nameOrPath.starts_with('/');
    if (rooted) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    for (engine::SceneObject* root : engine::World::Current().AllRootObjects()) {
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

}  // namespace

ScreenPoint ScreenPointOf(std::string_view target) {
    engine::SceneObject* object = engine::SceneObject::Find(target);
    if (!object)
        return Fail(ExistsInactive(target) ? fmt::format("'{}' is inactive", target)
                                           : fmt::format("no scene object '{}'", target));
    engine::Vector3 world;
    const engine::Camera* camera = nullptr;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
        auto corners = rect->GetWorldCorners();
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
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    if (camera && screen.z < 0)
        return Fail(fmt::format("'{}' is off screen, behind the camera", target));
    if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(engine::Screen::width()) ||
        screen.y >= static_cast<float>(engine::Screen::height()))
        return Fail(fmt::format("'{}' is off screen, at ({}, {})", target, screen.x, screen.y));
    return {{screen.x, screen.y}, {}};
}

ScreenPoint ScreenPointOf(const ScreenTarget& target) {
    if (target.IsPoint()) return {{static_cast<float>(target.x), static_cast<float>(target.y)}, {}};
    return ScreenPointOf(target.object);
}

}  // namespace player
