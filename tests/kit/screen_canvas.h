#pragma once
// Interface fixtures: an overlay canvas placed on the screen at scale 1, so world units are
// screen pixels, and rectangles centred on a screen point under it.
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace testkit {

inline engine::Canvas* ScreenCanvas(const std::string& name = "Canvas") {
    auto* c = engine::SceneObject::CreateWith<engine::RectTransform>(name)
                  ->AddComponent<engine::Canvas>();
    c->PlaceOnScreen();
    return c;
}

// A rectangle of `size` under `parent`, centred on the screen point `at`.
inline engine::RectTransform* CentredRect(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 at, engine::Vector2 size = {100, 100}) {
    engine::SceneObject* go = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->SetParent(parent, false);
    rt->SetSizeDelta(size);
    const engine::Vector3 p = parent->position();
    rt->SetAnchoredPosition(at - engine::Vector2(p.x, p.y));
    return rt;
}

}  // namespace testkit
