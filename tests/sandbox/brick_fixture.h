#pragma once
// A brick-building area as content would wire it: a base plate 6 wide offering points to bricks
// of footprint class One (x -2..2) and Two (x -2 and 0.5), and bricks that are draggable props
// with a renderer, a square collider footprint and a point on top for bricks of their own
// class. Every renderer is visible unless a test says otherwise.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/brick_building/base_plate.h"
#include "sandbox/brick_building/brick_building_clear_bricks_ui.h"
#include "sandbox/brick_building/brick_building_controller.h"
#include "sandbox/brick_building/build_attach_point.h"
#include "sandbox/brick_building/build_component.h"
#include "sandbox/brick_building/build_component_tokkel.h"
#include "sandbox/props/base_prop.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace sandboxtest {

class BrickTest : public TokkelTest {
protected:
    using BaseType = Tamblin::BrickBuilding::BuildComponent::BaseType;
    using BasePlate = Tamblin::BrickBuilding::BasePlate;
    using BrickBuildingController = Tamblin::BrickBuilding::BrickBuildingController;
    using BuildAttachPoint = Tamblin::BrickBuilding::BuildAttachPoint;
    using BuildComponent = Tamblin::BrickBuilding::BuildComponent;
    using BuildComponentTokkel = Tamblin::BrickBuilding::BuildComponentTokkel;
    using Variation = BuildComponent::AttachPointVariation;

    static constexpr float kBrickHeight = 0.5f;
    static constexpr float kPlateHeight = 0.2f;

    static std::vector<engine::Vector2> Box(float width, float height) {
        const float h = width / 2;
        return {{-h, 0}, {h, 0}, {h, height}, {-h, height}};
    }

    // A point child of `owner` at `local`, offered to `type` through the brick's variations.
    static BuildAttachPoint* Offer(BuildComponent* owner, BaseType type,
                                   const engine::Vector3& local) {
        auto* object = engine::SceneObject::Create(owner->sceneObject()->name() + "Point");
        object->transform()->SetParent(owner->transform(), false);
        object->transform()->SetLocalPosition(local);
        auto* point = object->AddComponent<BuildAttachPoint>();
        Variation* variation = nullptr;
        for (auto& v : owner->attachPointVariations)
            if (v.BaseTypeID == type) variation = &v;
        if (!variation) {
            owner->attachPointVariations.push_back({});
            variation = &owner->attachPointVariations.back();
            variation->BaseTypeID = type;
        }
        variation->BuildAttachPoints.emplace_back(point);
        if (owner->BuildingController()) point->SetBuildController(owner->BuildingController());
        return point;
    }

    // The area with its base plate at the origin, started.
    void MakeArea() {
        auto* plateObject = engine::SceneObject::Create("Plate");
        plateObject->SetActive(false);
        auto* renderer = plateObject->AddComponent<engine::Renderer>();
        auto* collider = plateObject->AddComponent<engine::PolygonCollider2D>();
        collider->SetPath(0, Box(6, kPlateHeight));
        plate = plateObject->AddComponent<BasePlate>();
        plate->visibilityRenderer = renderer;
        plate->polygonCollider2D = collider;
        plate->baseTypeID = BaseType::Misc;
        for (float x : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
            Offer(plate, BaseType::One, {x, kPlateHeight, 0});
        for (float x : {-2.0f, 0.5f}) Offer(plate, BaseType::Two, {x, kPlateHeight, 0});
        auto* areaObject = engine::SceneObject::Create("Area");
        areaObject->SetActive(false);
        area = areaObject->AddComponent<BrickBuildingController>();
        clearUI = engine::SceneObject::Create("ClearBricks")
                      ->AddComponent<Tamblin::BrickBuilding::BrickBuildingClearBricksUI>();
        area->brickBuildingClearBricksUI = clearUI;
        area->basePlates.emplace_back(plate);
        area->buildComponents.emplace_back(plate);
        plateObject->SetActive(true);
        renderer->SetIsVisible(true);
        areaObject->SetActive(true);
        Frames(1);
    }

    // A brick of `type`, `width` wide, at `at`, in the area, started; a point on top for its
    // own class.
    template <class T = BuildComponent>
    T* Brick(const std::string& name, const engine::Vector3& at, BaseType type = BaseType::One,
             float width = 1.0f, bool withCollider = true) {
        auto* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* prop = object->AddComponent<Tamblin::Props::BaseProp>();
        prop->useDragOffset = false;
        prop->returnToOrigin = false;
        prop->groundLevel = -5.0f;
        auto* renderer = object->AddComponent<engine::Renderer>();
        auto* brick = object->AddComponent<T>();
        brick->visibilityRenderer = renderer;
        brick->baseTypeID = type;
        if (withCollider) {
            auto* collider = object->AddComponent<engine::PolygonCollider2D>();
            collider->SetPath(0, Box(width, kBrickHeight));
            brick->polygonCollider2D = collider;
        }
        brick->SetBuildController(area);
        Offer(brick, type, {0, kBrickHeight, 0});
        object->SetActive(true);
        renderer->SetIsVisible(true);
        Frames(1);
        made_.emplace_back(brick);
        return brick;
    }

    void Track(BuildComponent* brick) { made_.emplace_back(brick); }
    // Whether a brick made or tracked here still exists (a raw pointer cannot tell once it is
    // gone).
    bool Alive(const BuildComponent* brick) const {
        for (const auto& made : made_)
            if (made.get() == brick) return true;
        return false;
    }

    static BuildAttachPoint* Top(const BuildComponent* brick) {
        return brick->AttachPointVariations().front().BuildAttachPoints.front().get();
    }
    BuildAttachPoint* PlatePoint(BaseType type, int index) const {
        for (const auto& v : plate->AttachPointVariations())
            if (v.BaseTypeID == type) return v.BuildAttachPoints[index].get();
        return nullptr;
    }
    // Puts the brick on the point the way a drop does.
    static bool Place(BuildComponent* brick, BuildAttachPoint* point) {
        return point->Attach(brick->Attachable());
    }
    static engine::Renderer* RendererOf(BuildComponent* brick) {
        return brick->visibilityRenderer.get();
    }

    // --- the finger on a brick's gesture input ---
    void Grab(BuildComponent* brick) {
        held = brick->Touchable()->touchInput();
        PointAt(camera, *pointer, brick->transform()->position());
        held->OnPointerDown(*pointer);
        pointer->dragging = true;
        held->OnBeginDrag(*pointer);
        Frames(1);
    }
    // Holds the finger at `world` for `seconds`.
    void HoldAt(const engine::Vector3& world, double seconds = 0.6) {
        PointAt(camera, *pointer, world);
        Seconds(seconds);
    }
    void Drop() {
        held->OnEndDrag(*pointer);
        pointer->dragging = false;
        held->OnPointerUp(*pointer);
        Frames(1);
    }

    static int Plays(std::string_view key) {
        int n = 0;
        for (const auto& play : engine::AudioMiddleware::plays())
            if (play.key == key) ++n;
        return n;
    }
    static int Clicks() { return Plays(BrickBuildingController::AudioID::BrickClick); }
    static int Unclicks() { return Plays(BrickBuildingController::AudioID::BrickUnclick); }

    BrickBuildingController* area = nullptr;
    BasePlate* plate = nullptr;
    Tamblin::BrickBuilding::BrickBuildingClearBricksUI* clearUI = nullptr;
    Tamblin::Input::QuillmothTouchInput* held = nullptr;

private:
    std::vector<engine::Ref<BuildComponent>> made_;
};

}  // namespace sandboxtest
