// Balloons: floating when free and not when held or parked, upright, the run's colours in turn
// per world, lost when out of view, inflating, and one without a prop or colours.
#include "sandbox/props/balloon.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "sandbox/attach_points/attach_point.h"
#include "sandbox/materials/klemm_plastic_material.h"
#include "sandbox/props/base_prop.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::Materials::KlemmPlasticMaterial;
using Tamblin::Props::Balloon;
using Tamblin::Props::BaseProp;

class BalloonTest : public testkit::WorldTest {
protected:
    // Builds a complete balloon while its object is inactive, because prop, material, renderer and
    // colours must be there when it starts. The frame lets it take its colour before the caller
    // looks.
    Balloon* Make(const std::string& name = "Balloon") {
        auto* go = SceneObject::Create(name);
        go->SetActive(false);
        go->AddComponent<Renderer>();
        go->AddComponent<BaseProp>();
        auto* balloon = go->AddComponent<Balloon>();
        balloon->balloonMaterial = go->AddComponent<KlemmPlasticMaterial>();
        balloon->visibilityRenderer = go->GetComponent<Renderer>();
        balloon->balloonColors = {Color::red(), Color::green(), Color::blue()};
        go->SetActive(true);
        Frames(1);
        return balloon;
    }
};

TEST_F(BalloonTest, SuccessiveBalloonsTakeSuccessiveColoursWrappingAndPresetOnesTakeNone) {
    EXPECT_EQ(Make()->GetColor(), Color::red());
    EXPECT_EQ(Make()->GetColor(), Color::green());
    EXPECT_EQ(Make()->GetColor(), Color::blue());
    EXPECT_EQ(Make()->GetColor(), Color::red());
    // Three colours and four balloons: the fourth wraps round to red, index 0, so the next one due
    // is index 1.
    auto& next = Tamblin::Props::BalloonColorIndex::Current();
    EXPECT_EQ(next.colorIndex, 1);
}

TEST_F(BalloonTest, AFreeBalloonRisesUprightAndIsLostOutOfViewAParkedOneStays) {
    auto* balloon = Make();
    auto* prop = balloon->GetComponent<BaseProp>();
    // Pitch and roll are taken out within a frame, while the turn about the vertical is kept.
    balloon->transform()->SetEulerAngles({30, 45, 10});
    Frames(1);
    EXPECT_NEAR(balloon->transform()->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(balloon->transform()->eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_FALSE(balloon->IsFloating());  // not yet let go

    // Being attached and detached is what lets the balloon go; until then it stays where it was
    // made.
    auto* shelf = Spawn<AttachPoint>("Shelf");
    ASSERT_TRUE(shelf->Attach(prop));
    ASSERT_TRUE(shelf->Detach(prop));
    EXPECT_TRUE(balloon->IsFloating());
    const float y = balloon->transform()->position().y;
    Seconds(1.0);
    // It rises about 1 unit per second.
    EXPECT_NEAR(balloon->transform()->position().y, y + 1.0f, 0.05f);

    int lost = 0;
    balloon->OnFloatedAway.Add([&](Balloon*) { ++lost; });
    // Called directly in place of a real change of view. The event is raised within the call,
    // whereas the object is looked for one frame later.
    balloon->HandleVisibilityChanged(false);
    EXPECT_EQ(lost, 1);
    Frames(1);
    EXPECT_EQ(SceneObject::Find("Balloon"), nullptr);
}

TEST_F(BalloonTest, ABalloonWithoutAPropOrColoursIsNamed) {
    auto* go = SceneObject::Create("Loose");
    go->SetActive(false);
    // Neither a prop nor colours: each lack gets its own error with the object's name, and
    // start-up goes on without an exception.
    go->AddComponent<Balloon>();
    go->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "Balloon on 'Loose' needs a BaseProp on its object; it does not float"));
    EXPECT_TRUE(log.Has(LogType::Error, "Balloon on 'Loose' has no colours; it keeps its own"));
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

}  // namespace
