#pragma once
// The sandbox tests' view: a 1920 x 1080 screen and a main camera looking along +z from z -10,
// through which pointer positions are made from world points.
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"

namespace sandboxtest {

inline engine::Camera* MakeMainCamera() {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    return camera->AddComponent<engine::Camera>();
}

// Puts the pointer where the camera sees `world`.
inline engine::PointerEventData& PointAt(const engine::Camera* camera,
                                         engine::PointerEventData& pointer,
                                         const engine::Vector3& world) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    pointer.position = {screen.x, screen.y};
    return pointer;
}

}  // namespace sandboxtest
