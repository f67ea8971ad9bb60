// A pinecone a hero carries into a basket: the hero is held still, turned to the basket and
// throws, the catch names it, and it is free again afterwards, also when the catch is cut short.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "tests/activities/forest/pinecone_fixture.h"
#include "tests/kit/levels/level_kit.h"

namespace ForestTests {
namespace {

using Pinecones::BasketController;
using Pinecones::BasketGrabberComponent;
using Pinecones::ISortableBasketObject;
using CharacterComponent = BasketGrabberComponent::CharacterComponent;

// Each test starts with bunjo already carrying a small cone and a small basket waiting at z 4, so
// the sizes match and the catch is a correct one.
class PineconeCarryTest : public testkit::levels::LevelFixture {
protected:
    PineconeCarryTest() {
        EXPECT_TRUE(LoadPineconeSounds());
        testkit::levels::HeroOptions options;
        // The carrying ability is added before the heroes become active.
        options.beforeActivation = GiveCarrying;
        AddHeroes(options);
        basket = MakeBasket(SortableSize::Small, {0, 0, 4});
        basket.grabber->SetCharacterParty(party);
        // Records the hero named with each catch; an empty list means that no catch was completed.
        basket.grabber->AddOnGrabbedBasketObject(
            BasketGrabberComponent::BasketGrabbedObjectDelegate(
                [this](BasketController*, ISortableBasketObject*, CharacterComponent* hero) {
                    throwers.push_back(hero);
                }));
        // The last argument makes the cone capturable, which Carry needs.
        cone = MakeCone(SortableSize::Small, "cone", {0, 0.5f, 1}, nullptr, true);
        Carry(bunjo, cone);
    }
    // The sound state is static and would otherwise reach into the next test.
    void TearDown() override { engine::AudioMiddleware::Reset(); }

    TestBasket basket;
    TestCone cone;
    std::vector<CharacterComponent*> throwers;
};

TEST_F(PineconeCarryTest, TheCarrierIsHeldTurnedAndThrowsThenIsFree) {
    ISortableBasketObject::IActor* carrier = nullptr;
    ASSERT_TRUE(cone.cone->TryGetActorCapturingThisObject(carrier)) << log.Dump();
    ASSERT_EQ(carrier, bunjo.actor);
    basket.grabber->OnTriggerEnter(cone.collider);
    EXPECT_TRUE(bunjo.actor->IsLocked());
    // The hero is locked at once, but the throw waits for the turn.
    EXPECT_FALSE(bunjo.animator->IsTriggerSet("Throw"));
    Seconds(0.55);
    EXPECT_TRUE(bunjo.animator->IsTriggerSet("Throw"));
    // Turned toward the basket on its way.
    EXPECT_GT(bunjo.object->transform()->forward().z, 0.9f);
    Seconds(0.5);
    ASSERT_EQ(throwers.size(), 1u);
    EXPECT_EQ(throwers.front(), bunjo.character);
    EXPECT_FALSE(bunjo.actor->IsLocked());
    EXPECT_TRUE(cone.cone->IsSortedInsideTheCorrectBasket());
}

TEST_F(PineconeCarryTest, ACatchCutShortWhileTheCarrierTurnsStillFreesIt) {
    basket.grabber->OnTriggerEnter(cone.collider);
    // Well before the 0.55 s at which the other test finds the throw triggered.
    Seconds(0.2);
    ASSERT_TRUE(bunjo.actor->IsLocked());
    engine::Object::Destroy(cone.object);
    // Makes 1.2 s in all, longer than the 1.05 s a full catch is given above, so a late callback
    // would show.
    Seconds(1);
    EXPECT_TRUE(throwers.empty());
    EXPECT_FALSE(bunjo.actor->IsLocked());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace ForestTests
