#pragma once
// A slime panel in front of an orthographic camera: the panel at the origin facing the camera,
// which looks down +z from (0, 0, -10). Fingers go in by screen position of a panel point.
#include <string>

#include "activities/slime/deformable_slime/slime.h"
#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event_data.h"
#include "tests/kit/world_test.h"

namespace slimetest {

using Tamblin::DeformableSlime::Slime;

class SlimeTest : public testkit::WorldTest {
protected:
    SlimeTest() {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(1.0f);
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    }

    // An inactive panel with its filter, renderer and collider; `auto` sizes it to the camera.
    Slime* MakeSlime(bool autoGenerate = false) {
        auto* object = engine::SceneObject::Create("Slime");
        object->SetActive(false);
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        object->AddComponent<engine::BoxCollider>();
        auto* slime = object->AddComponent<Slime>();
        slime->SetCamera(camera);
        slime->SetAutoGenerateMesh(autoGenerate);
        return slime;
    }

    // Active, built to `width` × `height`, input on.
    Slime* BuiltSlime(float width = 10.0f, float height = 10.0f) {
        Slime* slime = MakeSlime();
        slime->sceneObject()->SetActive(true);
        slime->RebuildWithSize(width, height, true);
        return slime;
    }

    engine::PointerEventData Finger(Slime* slime, int id, float x, float y) {
        engine::PointerEventData data;
        data.pointerId = id;
        const engine::Vector3 world = slime->transform()->TransformPoint({x, y, 0.0f});
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        data.position = {screen.x, screen.y};
        return data;
    }
    void Down(Slime* slime, int id, float x, float y) {
        auto data = Finger(slime, id, x, y);
        slime->OnPointerDown(data);
    }
    void Move(Slime* slime, int id, float x, float y) {
        auto data = Finger(slime, id, x, y);
        slime->OnDrag(data);
    }
    void Up(Slime* slime, int id) {
        engine::PointerEventData data;
        data.pointerId = id;
        slime->OnPointerUp(data);
    }

    // The vertex nearest a panel point.
    static int Nearest(const Slime* slime, float x, float y) {
        int best = 0;
        float bestDistance = 1e30f;
        const auto rest = slime->OriginalPositions();
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const float dx = rest[i].x - x, dy = rest[i].y - y;
            if (dx * dx + dy * dy < bestDistance) bestDistance = dx * dx + dy * dy, best = int(i);
        }
        return best;
    }

    engine::Camera* camera = nullptr;
};

}  // namespace slimetest
