// The shipped brick templates: each loads and wakes as a brick of its footprint class with its
// footprint and points, and an area built of them snaps, refuses overlaps and clicks.
#include <gtest/gtest.h>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/render/renderer.h"
#include "tests/sandbox/brick_fixture.h"

namespace {

using namespace engine;
using sandboxtest::BrickTest;

// Loads brick templates from mounted content and checks them as live objects. Make turns a
// template path into an instance and hands back the component asked for. One test takes each
// template by itself, while the other wires an area by hand from a plate and two bricks, attaches
// them point by point and reads what the points allow. Content has to be mounted before the first
// Make.
class BrickTemplatesTest : public BrickTest {
protected:
    template <class T = BuildComponent>
    T* Make(const std::string& name, const Vector3& at) {
        // A failed load is reported with the template's name and gives null, because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        auto* original = Resources::Load<SceneObject>("Prefabs/Sandbox/Bricks/" + name);
        EXPECT_NE(original, nullptr) << name;
        if (!original) return nullptr;
        auto* made = Instantiate(original, at, Quaternion::identity());
        for (auto* renderer : made->GetComponentsInChildren<Renderer>())
            renderer->SetIsVisible(true);
        return made->GetComponent<T>();
    }
};

TEST_F(BrickTemplatesTest, EachTemplateIsABrickOfItsClassWithFootprintAndPoints) {
    MountContent("content");
    struct Case {
        const char* name;
        BaseType type;
        std::size_t classesOffered;
    };
    for (const Case& c :
         {Case{"Brick_1x1", BaseType::One, 1}, Case{"Brick_1x2", BaseType::Two, 2},
          Case{"Brick_1x3", BaseType::Three, 3}, Case{"BasePlate", BaseType::Misc, 3}}) {
        auto* brick = Make(c.name, {0, 5, 0});
        ASSERT_NE(brick, nullptr) << c.name;
        Frames(1);
        EXPECT_EQ(brick->BaseTypeID(), c.type) << c.name;
        EXPECT_EQ(brick->LocalOutline().size(), 6u) << c.name;  // four corners, closed twice
        EXPECT_EQ(brick->AttachPointVariations().size(), c.classesOffered) << c.name;
        for (const auto& variation : brick->AttachPointVariations())
            for (const auto& point : variation.BuildAttachPoints) EXPECT_TRUE(point) << c.name;
        // The plate is the one template that only receives bricks: it has nothing to attach with,
        // no collection of target points, and cannot be touched.
        const bool isPlate = dynamic_cast<BasePlate*>(brick) != nullptr;
        EXPECT_EQ(brick->Attachable() != nullptr, !isPlate) << c.name;
        EXPECT_EQ(brick->AttachPointCollection() != nullptr, !isPlate) << c.name;
        EXPECT_EQ(brick->IsTouchable(), !isPlate) << c.name;
        Object::Destroy(brick->sceneObject());
        Frames(1);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Dump();
}

TEST_F(BrickTemplatesTest, AnAreaOfTheTemplatesSnapsRefusesOverlapsAndClicks) {
    MountContent("content");
    auto* templatePlate = Make<BasePlate>("BasePlate", {0, 0, 0});
    auto* areaObject = SceneObject::Create("Area");
    // The object stays inactive until the plate is in both lists, so the controller already has it
    // when it is activated.
    areaObject->SetActive(false);
    area = areaObject->AddComponent<BrickBuildingController>();
    area->basePlates.emplace_back(templatePlate);
    area->buildComponents.emplace_back(templatePlate);
    areaObject->SetActive(true);
    auto* single = Make("Brick_1x1", {-4, 3, 0});
    auto* wide = Make("Brick_1x3", {4, 3, 0});
    for (auto* brick : {single, wide}) brick->SetBuildController(area);
    Frames(1);

    // Falls back to the first variation so that there is a reference to return even when the class
    // is not offered.
    const auto plateVariation = [&](BaseType type) -> const Variation& {
        for (const auto& v : templatePlate->AttachPointVariations())
            if (v.BaseTypeID == type) return v;
        return templatePlate->AttachPointVariations().front();
    };
    // The order of the template's points matters here: the first place for a wide brick must
    // overlap the first single place, and the last must be clear of it.
    auto* firstOne = plateVariation(BaseType::One).BuildAttachPoints.front().get();
    auto* firstThree = plateVariation(BaseType::Three).BuildAttachPoints.front().get();
    auto* farThree = plateVariation(BaseType::Three).BuildAttachPoints.back().get();
    ASSERT_TRUE(firstOne->Attach(single->Attachable()));
    EXPECT_TRUE(single->IsAnchored());
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(firstThree->CanAttach(wide->Attachable()));  // over the single brick
    EXPECT_TRUE(farThree->Attach(wide->Attachable()));
    area->SetComponentAttachPoints(single);
    // A single brick may go on any of the three places on top of the wide one.
    const auto& points = single->GetComponent<Tamblin::Props::BaseProp>()->attachPoints;
    // Points belong to a brick by parentage, so counting children of the wide brick leaves out the
    // plate's own points in the same list.
    int onWide = 0;
    for (const auto& point : points)
        if (point->transform()->IsChildOf(wide->transform())) ++onWide;
    EXPECT_EQ(onWide, 3);
}

}  // namespace
