// The cloud menu rises by its height per sub-scene the carousel stands away, and stays put
// without a carousel.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hub/carousel/transition_data.h"
#include "hub/carousel/transition_system.h"
#include "sandbox/ui/cloud_menu_transition_positioner.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Hub::TransitionData;
using Tamblin::Hub::TransitionSystem;
using Tamblin::UI::CloudMenuTransitionPositioner;

class CloudMenuPositionerTest : public testkit::WorldTest {
protected:
    CloudMenuTransitionPositioner* Positioner(TransitionData* data) {
        auto* go = SceneObject::Create("Cloud Menu");
        // The object is inactive until both fields are set, so the positioner wakes with its menu
        // and its data in place.
        go->SetActive(false);
        go->AddComponent<Canvas>();
        menu = SceneObject::Create("Strip")->AddComponent<RectTransform>();
        // The height of 100 is the unit of the rise; the x of 40 is there to show that the
        // sideways place is kept.
        menu->SetSizeDelta({300, 100});
        menu->SetAnchoredPosition({40, 0});
        auto* positioner = go->AddComponent<CloudMenuTransitionPositioner>();
        positioner->menuRect = menu;
        positioner->transitionData = data;
        go->SetActive(true);
        return positioner;
    }
    RectTransform* menu = nullptr;
};

TEST_F(CloudMenuPositionerTest, TheMenuRisesWithTheRingDistanceAndStaysWithoutACarousel) {
    // Left inactive until the carousel exists, because activating it is what registers it there.
    auto* data = SpawnInactive<TransitionData>("Meadow");
    data->sceneIndex = 0;
    data->cameraRef = SceneObject::Create("CamRef")->transform();
    auto* positioner = Positioner(data);
    // The test adds a plain canvas, so the camera mode and the plane distance are the positioner's
    // own doing.
    EXPECT_EQ(positioner->GetComponent<Canvas>()->renderMode(), RenderMode::ScreenSpaceCamera);
    EXPECT_FLOAT_EQ(positioner->GetComponent<Canvas>()->planeDistance(), 20.0f);
    Frames(1);
    EXPECT_EQ(menu->anchoredPosition(), Vector2(40, 0));  // no carousel

    world.RegisterScene("Meadow", [](Scene) {});
    auto* rig = SceneObject::Create("Rig")->transform();
    // The value read below is 0.5 for a rig at 25, so neighbouring sub-scenes stand 50 apart.
    rig->SetPosition({25, 0, 0});
    auto* go = SceneObject::Create("Carousel");
    go->SetActive(false);
    auto* carousel = go->AddComponent<TransitionSystem>();
    carousel->cameraWraperTransform = rig;
    carousel->sceneNames = {"Meadow"};
    carousel->sceneReferences.emplace_back("Meadow");
    go->SetActive(true);
    data->sceneObject()->SetActive(true);  // registers: the rig stands half a gap past it
    // The expected rise is worked out from this value, so the test stops here if the rig is not
    // halfway.
    ASSERT_FLOAT_EQ(carousel->FloatTransitionValue(), 0.5f);
    Frames(1);
    EXPECT_EQ(menu->anchoredPosition(), Vector2(40, 200));  // 0.5 x 100 x 2 x 2
    EXPECT_EQ(positioner->MenuPosition(), Vector2(40, 200));
}

}  // namespace
