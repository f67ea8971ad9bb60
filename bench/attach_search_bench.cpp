// A figure dragged over a full brick area: the dragging state's frame (the finger's plane point,
// the search for the nearest attach point within reach on screen, the walk on the ground) over N
// attach points, against a bare loop projecting the same points from a plain array and keeping
// the nearest within reach (goal: within 3x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/character/base_tokkel_animator.h"
#include "sandbox/character/tokkel.h"
#include "sandbox/character/tokkel_head.h"

namespace {

using namespace engine;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::Character::Tokkel;

// The studs of a plate, `count` of them on a square grid above the finger's reach.
std::vector<Vector3> Studs(int count) {
    std::vector<Vector3> studs;
    int side = 1;
    while (side * side < count) ++side;
    for (int i = 0; i < count; ++i)
        studs.push_back({-4.0f + 8.0f * (i % side) / side, 3.0f + 2.0f * (i / side) / side, 0.0f});
    return studs;
}

struct DragScene {
    World world;
    Camera* camera = nullptr;
    Tokkel* figure = nullptr;
    Tamblin::Input::QuillmothTouchInput* input = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();

    explicit DragScene(int points) {
        Screen::SetResolution(1920, 1080, true);
        auto* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 1, -10});
        camera = cam->AddComponent<Camera>();

        auto* root = SceneObject::Create("Figure");
        root->SetActive(false);
        using Type = AnimatorControllerParameterType;
        auto* controller = ConfigAsset::CreateInstance<AnimatorController>();
        for (const char* flag : {"IsIdle", "IsInAir", "IsDragged", "IsSitting", "IsHoldingItem"})
            controller->AddParameter(flag, Type::Bool);
        controller->AddParameter("WalkSpeed", Type::Float);
        AnimatorState idle;
        idle.name = "Idling";
        controller->AddLayer("Base Layer").states.push_back(idle);
        auto* animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        auto* front = root->AddComponent<Tamblin::Character::BaseTokkelAnimator>();
        front->animator = animator;
        auto* head = SceneObject::Create("Head")->AddComponent<Tamblin::Character::TokkelHead>();
        head->transform()->SetParent(root->transform(), false);
        head->animator = animator;
        auto* renderer = root->AddComponent<Renderer>();
        input = root->AddComponent<Tamblin::Input::QuillmothTouchInput>();
        figure = root->AddComponent<Tokkel>();
        figure->animator = front;
        figure->head = head;
        figure->visibilityRenderer = renderer;
        for (const Vector3& at : Studs(points)) {
            auto* point = SceneObject::Create("Stud")->AddComponent<AttachPoint>();
            point->transform()->SetPosition(at);
            figure->AddAttachPoint(point);
        }
        root->SetActive(true);
        world.RunFrames(1, 1.0f / 60.0f);
        MoveTo({0, 0.5f, 0});
        input->OnPointerDown(*pointer);
        pointer->dragging = true;
        input->OnBeginDrag(*pointer);
        world.RunFrames(2, 1.0f / 60.0f);  // the dragging state takes over
    }
    void MoveTo(const Vector3& world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        pointer->position = {screen.x, screen.y};
    }
};

void BM_DraggingStateFrame(benchmark::State& state) {
    DragScene scene(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 2.0f ? -2.0f : x + 0.01f;
        scene.MoveTo({x, 0.2f, 0});
        scene.figure->Update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DraggingStateFrame)->Arg(64)->Arg(256)->Arg(1024);

// The floor: the same points projected from a plain array, the nearest kept within reach.
void BM_BareAttachSearch(benchmark::State& state) {
    DragScene scene(1);  // a camera of the same view
    const std::vector<Vector3> studs = Studs(static_cast<int>(state.range(0)));
    const float reach = AttachPoint::CalculateScreenSnapDistance(0.085f);
    float x = 0;
    for (auto _ : state) {
        x = x > 2.0f ? -2.0f : x + 0.01f;
        const Vector3 finger = scene.camera->WorldToScreenPoint({x, 0.2f, 0});
        int nearest = -1;
        float best = reach * reach;
        for (int i = 0; i < static_cast<int>(studs.size()); ++i) {
            const Vector3 s = scene.camera->WorldToScreenPoint(studs[i]);
            const float dx = s.x - finger.x, dy = s.y - finger.y;
            const float d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        benchmark::DoNotOptimize(nearest);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareAttachSearch)->Arg(64)->Arg(256)->Arg(1024);

}  // namespace
