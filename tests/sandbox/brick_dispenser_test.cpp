// The brick strip and the clear control: the limit over the area's two lists with the fades and
// the refused hand-outs, the count left alone outside the sub-scene, each handed-out object
// prepared for the area, the strip's two sounds; the clear control's three looks and its sweep.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_middleware.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "hub/carousel/i_active_scene_check.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/ai/steering.h"
#include "sandbox/brick_building/base_plate.h"
#include "sandbox/brick_building/brick_building_audio.h"
#include "sandbox/brick_building/brick_building_clear_bricks_ui.h"
#include "sandbox/brick_building/brick_building_controller.h"
#include "sandbox/brick_building/brick_building_dispenser.h"
#include "sandbox/brick_building/build_and_play_prop.h"
#include "sandbox/brick_building/build_component.h"
#include "sandbox/brick_building/build_component_tokkel.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"
#include "tests/sandbox/main_camera.h"

namespace BrickDispenserTests {

class SceneCheck : public engine::GameBehaviour, public Tamblin::IActiveSceneCheck {
    ENGINE_OBJECT(SceneCheck, engine::GameBehaviour)
public:
    bool IsActiveScene() const override { return active; }
    bool active = true;
};

}  // namespace BrickDispenserTests

ENGINE_REGISTER(BrickDispenserTests::SceneCheck, engine::GameBehaviour,
                "BrickDispenserTests.SceneCheck")

namespace {

using namespace engine;
using namespace Tamblin::BrickBuilding;
using BrickDispenserTests::SceneCheck;

// An area with one base plate, a strip of one element handing out bricks, and a clear control.
class BrickAreaTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        cam = sandboxtest::MakeMainCamera();
        check = Spawn<SceneCheck>("Check");
        templates = SceneObject::Create("Templates");
        templates->SetActive(false);
        auto* areaObject = SceneObject::Create("Area");
        areaObject->SetActive(false);
        area = areaObject->AddComponent<BrickBuildingController>();
        area->activeSceneCheckObject = check;
        plate = Brick<BasePlate>("Plate", {0, -2, 4.5f});
        area->basePlates.emplace_back(plate);
        canvas = testkit::ScreenCanvas("Strip");
        clearImage = testkit::CentredRect("Clear", canvas->transform(), {100, 100}, {100, 100})
                         ->sceneObject()
                         ->AddComponent<Image>();
        clearImage->sceneObject()->SetActive(false);
        clear = clearImage->sceneObject()->AddComponent<BrickBuildingClearBricksUI>();
        clear->brickBuildingController = area;
        clear->clearBricksImage = clearImage;
        clear->sceneCheckObject = check;
        area->brickBuildingClearBricksUI = clear;
    }

    // A brick (or base plate) at `at`: a prop with a renderer, standing still until picked up.
    template <class T = BuildComponent>
    T* Brick(const std::string& name, const Vector3& at, Transform* parent = nullptr) {
        auto* go = SceneObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* prop = go->AddComponent<BuildAndPlayProp>();
        prop->returnToOrigin = false;
        prop->dragRotation = {0, 90, 0};
        auto* brick = go->AddComponent<T>();
        brick->visibilityRenderer = go->AddComponent<Renderer>();
        brick->baseTypeID = BuildComponent::BaseType::Two;
        return brick;
    }

    // Wakes the area and the control, then the strip with `max` as its limit.
    void Build(int max = 300) {
        area->sceneObject()->SetActive(true);
        plate->sceneObject()->SetActive(true);
        clearImage->sceneObject()->SetActive(true);
        brickTemplate = Brick("Brick", {}, templates->transform());
        brickTemplate->sceneObject()->SetActive(true);
        auto* image = testkit::CentredRect("Element", canvas->transform(), {960, 960}, {150, 150})
                          ->sceneObject()
                          ->AddComponent<Image>();
        image->sceneObject()->SetActive(false);
        element = image->sceneObject()->AddComponent<BrickBuildingUIElement>();
        element->spawnTemplates.push_back(
            {brickTemplate->transform(), Sprite::Create(nullptr, {})});
        image->sceneObject()->SetActive(true);
        auto* root = SceneObject::Create("Dispenser");
        root->SetActive(false);
        dispenser = root->AddComponent<BrickBuildingDispenserController>();
        dispenser->maxBricks = max;
        dispenser->brickBuildingController = area;
        dispenser->sceneCheckObject = check;
        audio = root->AddComponent<BrickBuildingAudio>();
        dispenser->brickBuildingAudio = audio;
        dispenser->UIElements.emplace_back(element);
        root->SetActive(true);
        element->OnInitializeBrick.Add([this] { ++handedOut; });
        Frames(1);
    }

    float Alpha() const { return element->Image()->color().a; }
    // A click on the element whose ray meets the spawn plane; whether something came out.
    bool Click() {
        const int before = handedOut;
        pointer->position = {960, 540};
        element->OnPointerClick(*pointer);
        Frames(1);
        return handedOut > before;
    }
    BuildComponent* Loose(const std::string& name) {
        auto* brick = Brick(name, {3, 0, 4.5f});
        brick->sceneObject()->SetActive(true);
        brick->SetBuildController(area);
        area->AddLooseBrick(brick);
        return brick;
    }

    Camera* cam = nullptr;
    SceneCheck* check = nullptr;
    SceneObject* templates = nullptr;
    Canvas* canvas = nullptr;
    BrickBuildingController* area = nullptr;
    BasePlate* plate = nullptr;
    BuildComponent* brickTemplate = nullptr;
    Image* clearImage = nullptr;
    BrickBuildingClearBricksUI* clear = nullptr;
    BrickBuildingDispenserController* dispenser = nullptr;
    BrickBuildingUIElement* element = nullptr;
    BrickBuildingAudio* audio = nullptr;
    std::shared_ptr<PointerEventData> pointer = std::make_shared<PointerEventData>();
    int handedOut = 0;
};

TEST_F(BrickAreaTest, AtTheLimitAPullStillHandsOutThenTheStripFadesDownAndRefuses) {
    Build(3);
    ASSERT_EQ(dispenser->BrickCount(), 1);  // the plate
    // The first active frame within the limit fades the element to full over 0.3 s.
    EXPECT_TRUE(dispenser->IsUIEnabled());
    Seconds(0.35);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
    auto* a = Loose("A");
    area->AddAnchoredBrick(a);  // anchored and loose: counts twice
    ASSERT_EQ(dispenser->BrickCount(), 3);
    Frames(1);
    EXPECT_TRUE(dispenser->IsUIEnabled());
    ASSERT_TRUE(Click());  // at the limit: still handed out, and touched, so loose
    EXPECT_EQ(dispenser->BrickCount(), 4);
    EXPECT_FALSE(dispenser->IsUIEnabled());
    Seconds(0.35);
    EXPECT_NEAR(Alpha(), 0.55f, 1e-5f);
    EXPECT_FALSE(Click());
    pointer->dragging = true;
    element->DragOut(*pointer);
    pointer->dragging = false;
    Frames(1);
    EXPECT_EQ(handedOut, 1);  // nothing new
    area->RemoveAnchoredBrick(a);
    Frames(1);
    EXPECT_TRUE(dispenser->IsUIEnabled());
    Seconds(0.35);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
    EXPECT_TRUE(Click());
}

TEST_F(BrickAreaTest, OutsideItsSubSceneTheStripLeavesItsLookAsItIs) {
    check->active = false;
    Build(1);
    element->Image()->SetColor({1, 1, 1, 0.2f});
    Frames(5);
    EXPECT_FALSE(dispenser->IsUIEnabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.2f);
    check->active = true;
    Frames(1);
    EXPECT_TRUE(dispenser->IsUIEnabled());
    Seconds(0.35);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
    check->active = false;
    Loose("A");
    Frames(5);
    EXPECT_TRUE(dispenser->IsUIEnabled());  // over the limit, but not looked at
    EXPECT_NEAR(Alpha(), 1.0f, 1e-5f);
}

TEST_F(BrickAreaTest, EachHandedOutObjectIsPreparedForTheArea) {
    Build();
    int raised = 0;
    element->OnInitializeBrick.Add([&] { ++raised; });
    auto* bounds = Spawn<Tamblin::AI::SteeringBehaviors::AgentBounds>("Bounds");
    element->bounds = bounds;
    Transform* brick = element->SpawnBrick({1, 2, 4.5f});
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(brick->GetComponent<BuildComponent>()->BuildingController(), area);
    EXPECT_TRUE(Quaternion::Angle(brick->rotation(), Quaternion::Euler({0, 90, 0})) < 0.01f);
    EXPECT_EQ(brick->position(), Vector3(1, 2, 4.5f));
    EXPECT_EQ(element->TemplateIndex(), 0);  // one template: round again

    // A figure brick faces away from the camera and starts a unit lower; an agent walks in the
    // element's bounds.
    auto* figure = SceneObject::Create("Figure");
    figure->transform()->SetPosition({0, 3, 4.5f});
    figure->AddComponent<BuildComponentTokkel>();
    auto* agent = figure->AddComponent<Tamblin::Character::AI::SteeredAiAgent>();
    element->InitializeBrick(figure->transform());
    EXPECT_NEAR(figure->transform()->eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(figure->transform()->position(), Vector3(0, 2, 4.5f));
    EXPECT_EQ(agent->Bounds.get(), bounds);
    EXPECT_EQ(figure->GetComponent<BuildComponent>()->BuildingController(), area);
    EXPECT_EQ(raised, 2);

    // A plain object only raises the event.
    auto* plain = SceneObject::Create("Plain");
    element->InitializeBrick(plain->transform());
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(plain->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(BrickAreaTest, TheStripPromptsAlwaysAndSoundsEachOfItsMoves) {
    check->active = false;
    Build();
    dispenser->HandleTimeout();
    EXPECT_TRUE(log.Matches("PlaySound \"sfx_wup_prompt\""));
    dispenser->HandleTransitionComplete();
    EXPECT_TRUE(log.Matches("PlaySound \"sfx_wup_item_appear\""));
}

TEST_F(BrickAreaTest, TheClearControlEasesBetweenItsThreeLooks) {
    Build();
    clearImage->SetColor({1, 1, 1, 1});
    Frames(1);
    EXPECT_FALSE(clearImage->raycastTarget());  // not interactable yet: fading out
    EXPECT_LT(clearImage->color().a, 1.0f);
    Seconds(1);
    EXPECT_NEAR(clearImage->color().a, 0.0f, 1e-3f);

    clear->SetIsInteractable(true);
    Frames(1);
    // Only the plate: dimmed, toward 0.4 by 2.5 per second of the remaining way.
    EXPECT_NEAR(clearImage->color().a, 0.4f * 2.5f * kFrame, 1e-3f);
    EXPECT_FALSE(clearImage->raycastTarget());
    Seconds(4);
    EXPECT_NEAR(clearImage->color().a, 0.4f, 1e-3f);

    auto* a = Loose("A");  // one loose brick and no figure: something to clear
    Frames(1);
    EXPECT_TRUE(clearImage->raycastTarget());
    Seconds(4);
    EXPECT_NEAR(clearImage->color().a, 1.0f, 1e-3f);
    area->RemoveLooseBrick(a);
    area->AddAnchoredBrick(a);  // on the plate: two anchored
    Frames(1);
    EXPECT_TRUE(clearImage->raycastTarget());

    check->active = false;  // another sub-scene in view: out at 7.5 per second
    Frames(1);
    EXPECT_FALSE(clearImage->raycastTarget());
    EXPECT_NEAR(clearImage->color().a, 1.0f - 7.5f * kFrame, 2e-3f);
    Seconds(1);
    EXPECT_NEAR(clearImage->color().a, 0.0f, 1e-3f);
}

TEST_F(BrickAreaTest, TheAreaSwitchesTheControlOnAfterAWhileAndItStartsTheSweep) {
    Build();
    EXPECT_FALSE(clear->IsInteractable());
    Seconds(5.5);
    EXPECT_FALSE(clear->IsInteractable());
    Seconds(0.2);
    EXPECT_TRUE(clear->IsInteractable());
    clear->ClearBricks();
    EXPECT_TRUE(log.Matches("PlaySound \"sfx_wup_bricks_vacuum_oneshot\""));
}

TEST_F(BrickAreaTest, ACheckThatIsNoSceneCheckActsAsInView) {
    check->active = false;  // the area's own check: out of view, so only the others decide
    clear->sceneCheckObject = clearImage;
    Build(1);
    EXPECT_TRUE(
        log.Matches("BrickBuildingClearBricksUI on 'Clear': sceneCheckObject is no "
                    "IActiveSceneCheck; it acts as in view"));
    clear->SetIsInteractable(true);
    Seconds(4);
    EXPECT_NEAR(clearImage->color().a, 0.4f, 1e-3f);

    // A strip without a check counts, and fades, as in view.
    dispenser->sceneCheckObject = nullptr;
    dispenser->Awake();
    Frames(1);
    EXPECT_TRUE(dispenser->IsUIEnabled());
    Loose("A");
    Frames(1);
    EXPECT_FALSE(dispenser->IsUIEnabled());
}

}  // namespace
