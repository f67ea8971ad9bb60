// A brick dragged over an area at its limit of anchored bricks: one drag frame of the brick (its
// joined outline, the prop's search for the nearest candidate point on screen, and the point's
// overlap test of the brick's outline against every anchored brick) against a bare loop doing
// the same projections and the same segment tests over plain arrays (goal: within 3x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/geometry/distance_utils.h"
#include "core/geometry/geometry_classes.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/brick_building/base_plate.h"
#include "sandbox/brick_building/brick_building_controller.h"
#include "sandbox/brick_building/build_attach_point.h"
#include "sandbox/brick_building/build_component.h"
#include "sandbox/props/base_prop.h"

namespace {

using namespace engine;
using Tamblin::BrickBuilding::BasePlate;
using Tamblin::BrickBuilding::BrickBuildingController;
using Tamblin::BrickBuilding::BuildAttachPoint;
using Tamblin::BrickBuilding::BuildComponent;
using BaseType = BuildComponent::BaseType;

constexpr float kPitch = 0.5f;
constexpr float kHeight = 0.3f;
constexpr int kColumns = 30;
// The dispenser's limit of bricks in an area.
constexpr int kLimit = 300;

std::vector<Vector2> Box(float width, float height) {
    const float h = width / 2;
    return {{-h, 0}, {h, 0}, {h, height}, {-h, height}};
}

void Offer(BuildComponent* owner, const Vector3& local) {
    auto* object = SceneObject::Create("Point");
    object->transform()->SetParent(owner->transform(), false);
    object->transform()->SetLocalPosition(local);
    if (owner->attachPointVariations.empty()) {
        owner->attachPointVariations.push_back({});
        owner->attachPointVariations.back().BaseTypeID = BaseType::One;
    }
    owner->attachPointVariations.back().BuildAttachPoints.emplace_back(
        object->AddComponent<BuildAttachPoint>());
}

template <class T>
T* Brick(BrickBuildingController* area, const Vector3& at, float width, float height) {
    auto* object = SceneObject::Create("Brick");
    object->SetActive(false);
    object->transform()->SetPosition(at);
    if constexpr (!std::is_same_v<T, BasePlate>) {
        auto* prop = object->AddComponent<Tamblin::Props::BaseProp>();
        prop->useDragOffset = false;
        prop->returnToOrigin = false;
    }
    auto* renderer = object->AddComponent<Renderer>();
    auto* collider = object->AddComponent<PolygonCollider2D>();
    collider->SetPath(0, Box(width, height));
    auto* brick = object->AddComponent<T>();
    brick->visibilityRenderer = renderer;
    brick->polygonCollider2D = collider;
    brick->baseTypeID = std::is_same_v<T, BasePlate> ? BaseType::Misc : BaseType::One;
    if (area) brick->SetBuildController(area);
    object->SetActive(true);
    renderer->SetIsVisible(true);
    return brick;
}

// Towers of single bricks side by side on a plate, kLimit anchored bricks in all, and one more
// brick lifted over the middle tower.
struct BrickScene {
    World world;
    Camera* camera = nullptr;
    BrickBuildingController* area = nullptr;
    BuildComponent* lifted = nullptr;
    Tamblin::Props::BaseProp* prop = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();
    Vector3 hover;

    BrickScene() {
        Screen::SetResolution(1920, 1080, true);
        auto* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 2, -12});
        camera = cam->AddComponent<Camera>();

        auto* areaObject = SceneObject::Create("Area");
        areaObject->SetActive(false);
        area = areaObject->AddComponent<BrickBuildingController>();
        auto* plate = Brick<BasePlate>(nullptr, {0, 0, 0}, kColumns * kPitch, 0.15f);
        for (int c = 0; c < kColumns; ++c)
            Offer(plate, {(c - (kColumns - 1) / 2.0f) * kPitch, 0.15f, 0});
        area->basePlates.emplace_back(plate);
        area->buildComponents.emplace_back(plate);
        areaObject->SetActive(true);
        world.RunFrames(1, 1.0f / 60.0f);
        plate->SetBuildController(area);

        std::vector<BuildAttachPoint*> tops;
        for (const auto& p : plate->AttachPointVariations().front().BuildAttachPoints)
            tops.push_back(p.get());
        for (int i = 0; i < kLimit; ++i) {
            auto* brick = Brick<BuildComponent>(area, {0, 20, 0}, kPitch, kHeight);
            Offer(brick, {0, kHeight, 0});
            brick->AttachPointVariations().back().BuildAttachPoints.back()->SetBuildController(
                area);
            world.RunFrames(1, 1.0f / 60.0f);
            auto*& top = tops[i % kColumns];
            top->Attach(brick->Attachable());
            top = brick->AttachPointVariations().back().BuildAttachPoints.back().get();
        }
        lifted = Brick<BuildComponent>(area, {0, 20, 0}, kPitch, kHeight);
        prop = lifted->GetComponent<Tamblin::Props::BaseProp>();
        world.RunFrames(1, 1.0f / 60.0f);
        // Over the middle tower, half a pitch aside: the point is in reach, never reached.
        hover = tops[kColumns / 2]->transform()->position() + Vector3(kPitch / 2, 0.2f, 0);
        area->AddLooseBrick(lifted);
        lifted->HandleDragBegin(pointer.get());
        prop->HandleDragBegin(pointer.get());
        const Vector3 screen = camera->WorldToScreenPoint(hover);
        pointer->position = {screen.x, screen.y};
    }

    // One drag frame, as the gesture base dispatches it: the brick's handler, then the prop's.
    void DragFrame() {
        lifted->transform()->SetPosition(hover);
        lifted->HandleDragUpdate(pointer.get());
        prop->HandleDragUpdate(pointer.get());
    }
};

void BM_BrickDragFrame(benchmark::State& state) {
    BrickScene scene;
    if (scene.area->AnchoredBricks().size() != kLimit + 1 || scene.lifted->IsAttached()) {
        state.SkipWithError("the area is not at its limit");
        return;
    }
    std::vector<Tamblin::AttachPoints::AttachPoint*> candidates;
    for (const auto& p : scene.prop->attachPoints) candidates.push_back(p.get());
    auto* nearest = Tamblin::DistanceUtils::GetNearestAttachPointByScreenDistance(
        scene.hover, candidates, scene.camera);
    if (!nearest || !nearest->CanAttach(scene.lifted->Attachable())) {
        // Every frame must reach the full outline test.
        state.SkipWithError("no free point in reach");
        return;
    }
    for (auto _ : state) scene.DragFrame();
    if (scene.lifted->IsAttached()) state.SkipWithError("the brick attached");
    state.counters["anchored"] = static_cast<double>(scene.area->AnchoredBricks().size());
}
BENCHMARK(BM_BrickDragFrame);

// The floor: the candidates' positions and the anchored outlines copied into plain arrays once;
// each frame projects every candidate, keeps the nearest within reach, places the brick's
// outline at it and runs the same outline test against every anchored outline.
void BM_FloorBrickDrag(benchmark::State& state) {
    BrickScene scene;
    std::vector<Vector3> points;
    for (const auto& p : scene.prop->attachPoints) points.push_back(p->transform()->position());
    std::vector<std::vector<Vector2>> outlines;
    for (auto* brick : scene.area->AnchoredBricks()) {
        brick->UpdateWorldOutline();
        outlines.push_back(brick->WorldOutline());
    }
    const std::vector<Vector2> local = scene.lifted->LocalOutline();
    const float reach = Tamblin::AttachPoints::AttachPoint::CalculateScreenSnapDistance(0.085f);
    std::vector<Vector2> placed(local.size());
    for (auto _ : state) {
        const Vector3 finger = scene.camera->WorldToScreenPoint(scene.hover);
        int nearest = -1;
        float best = reach * reach;
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            const Vector3 s = scene.camera->WorldToScreenPoint(points[i]);
            const float dx = s.x - finger.x, dy = s.y - finger.y;
            if (const float d = dx * dx + dy * dy; d < best) {
                best = d;
                nearest = i;
            }
        }
        bool collides = false;
        if (nearest >= 0) {
            for (std::size_t k = 0; k < local.size(); ++k)
                placed[k] = local[k] + Vector2(points[nearest].x, points[nearest].y);
            for (const auto& outline : outlines)
                if (Tamblin::GeometryClasses::DoOutlinesCollide(placed, outline)) {
                    collides = true;
                    break;
                }
        }
        benchmark::DoNotOptimize(collides);
    }
}
BENCHMARK(BM_FloorBrickDrag);

}  // namespace
