// Hidden collectables: reveal, flight into the row, the wave and circle celebrations with their
// shrinking and reset, sets of one and none, leaving the sub-scene mid-way, the scene going
// mid-celebration, and bad sets.
#include "hub/effects/collectables.h"

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/carousel/i_active_scene_check.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Effects::CollectableObject;

// Lets a test say by hand whether the collectable's sub-scene is the current one. It starts out as
// current.
class FlagCheck : public GameBehaviour, public Tamblin::IActiveSceneCheck {
    ENGINE_OBJECT(FlagCheck, GameBehaviour)
public:
    bool IsActiveScene() const override { return active; }
    bool active = true;
};

}  // namespace

ENGINE_REGISTER(FlagCheck, engine::GameBehaviour, "HubTests.FlagCheck")

namespace {

class CollectablesTest : public testkit::WorldTest {
protected:
    // The size of the set and the number of slots are separate, so a test can build a row that is
    // too short for its set.
    CollectableObject* Make(int amount, int slots, bool looped = true) {
        auto* collectable = SpawnInactive<CollectableObject>("Hidden");
        // `check` and `canvas` are replaced by each call, so in a test with several sets they
        // belong to the one made last.
        check = SceneObject::Create("Data")->AddComponent<FlagCheck>();
        collectable->activeSceneCheckObject = check;
        collectable->collectableAmount = amount;
        collectable->loopedCollectableExperience = looped;
        auto& parts = collectable->collectables;
        canvas = SceneObject::Create("Row Canvas");
        parts.CollectableObjectCanvas = canvas;
        parts.CollectableObjectContainer = SceneObject::Create("Container")->transform();
        // Falls from 1 to 0 over its length, so items scaled by it shrink to nothing.
        parts.DisappearCurve = AnimationCurve::Linear(0, 1, 1, 0);
        for (int i = 0; i < slots; ++i) {
            auto* slot = SceneObject::Create("Slot" + std::to_string(i))->transform();
            slot->SetParent(canvas->transform(), false);
            // Slot i is at x = i, so the order from left to right is also the order of the items.
            slot->SetPosition({static_cast<float>(i), 5, 0});
            auto* item = SceneObject::Create("Item" + std::to_string(i))->transform();
            item->SetParent(slot, false);
            parts.CollectionPositions.emplace_back(slot);
            parts.CollectedObjects.emplace_back(item);
            parts.CollectedObjectsParticles.emplace_back(
                SceneObject::Create("Sparkle")->AddComponent<ParticleSystem>());
        }
        collectable->OnCelebrationEvent.Add([this] { ++celebrations; });
        collectable->OnCelebrationComplete.Add([this] { ++completions; });
        collectable->OnCollectionComplete.Add([this] { ++collected; });
        // Switched on only after the fields and handlers are in place, since the check for enough
        // slots runs at the start. The frame that follows lets the start finish.
        collectable->sceneObject()->SetActive(true);
        Frames(1);
        return collectable;
    }
    static bool Shown(CollectableObject* c, int item) {
        return c->collectables.CollectedObjects[item]->sceneObject()->activeSelf();
    }
    // Reveals one item and waits for the pause before the flight and for the flight itself, so the
    // item is in its slot on return.
    void Collect(CollectableObject* c) {
        c->RevealCollectableObject();
        Seconds(CollectableObject::collectionDelay + 1.1);
    }

    FlagCheck* check = nullptr;
    SceneObject* canvas = nullptr;
    int celebrations = 0;
    int completions = 0;
    int collected = 0;
};

TEST_F(CollectablesTest, ASetOfThreeFliesIntoItsSlotsWavesShrinksAndEmpties) {
    auto* c = Make(3, 3);
    EXPECT_FALSE(canvas->activeSelf());
    c->HandleTransitionIn();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_NEAR(c->EndCelebrationScale(), 4.5278f, 1e-3f);

    c->RevealCollectableObject();
    EXPECT_TRUE(c->collectables.CollectableObjectContainer->sceneObject()->activeSelf());
    // The two waits enclose the landing: not collected after 3.1 seconds, collected after 4.3.
    Seconds(3.1);
    EXPECT_EQ(c->CollectedCount(), 0);  // still waiting before the flight
    Seconds(1.2);
    EXPECT_EQ(c->CollectedCount(), 1);
    EXPECT_TRUE(Shown(c, 0));
    Collect(c);
    // This event comes for every item that lands, not once for a full set.
    EXPECT_EQ(collected, 2);
    // The third item fills the set, and that starts the celebration without a further call.
    Collect(c);
    EXPECT_EQ(celebrations, 1);
    EXPECT_TRUE(c->IsCelebrating());
    c->RevealCollectableObject();  // ignored while celebrating
    Seconds(2.0);
    ASSERT_NE(c->CenterPoint(), nullptr);
    // Points at 0, +500, -500 sorted by x: item 0 waves at -500.
    EXPECT_EQ(c->CenterPoint()->childCount(), 3);
    EXPECT_NEAR(c->collectables.CollectedObjects[0]->position().x, -500.0f, 1.0f);
    EXPECT_NEAR(c->collectables.CollectedObjects[0]->localScale().x, 4.5278f, 1e-3f);
    // Completion comes after the shrinking, so the count is back at 0 and the items are hidden as
    // soon as this returns.
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 12.0));
    EXPECT_EQ(c->CollectedCount(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(c, i));
    // The centre point is destroyed at completion but can still be found until the frame is over.
    Frames(1);
    EXPECT_EQ(c->CenterPoint(), nullptr);
    Collect(c);  // a new set starts
    EXPECT_EQ(c->CollectedCount(), 1);
}

TEST_F(CollectablesTest, ASetOfFiveTurnsInACircleAndANonLoopedSetComesBack) {
    // The last argument makes the set non-looped: after the celebration its items return to the
    // row instead of being hidden.
    auto* c = Make(5, 5, false);
    for (int i = 0; i < 5; ++i) Collect(c);
    EXPECT_EQ(celebrations, 1);
    Seconds(2.5);
    ASSERT_NE(c->CenterPoint(), nullptr);
    const auto center = c->CenterPoint()->position();
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR((c->collectables.CollectedObjects[i]->position() - center).magnitude(), 3.2f,
                    1e-3f);
    // The distance of 3.2 from the centre holds for every item, so movement from one frame to the
    // next means that they turn about it.
    const auto before = c->collectables.CollectedObjects[0]->position();
    Frames(1);
    EXPECT_GT((c->collectables.CollectedObjects[0]->position() - before).magnitude(), 0.05f);
    ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 15.0));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(c, i)) << i;  // the row stays full
    Collect(c);
    // The count starts over at 1 although the row was left full; it does not go on to 6.
    EXPECT_EQ(c->CollectedCount(), 1);
}

TEST_F(CollectablesTest, SetsOfOneAndNoneAndRevealsOutsideTheCurrentSubScene) {
    auto* one = Make(1, 1);
    Collect(one);
    EXPECT_EQ(one->CollectedCount(), 1);
    // A single item fills its set but is no reason to celebrate.
    EXPECT_EQ(celebrations, 0);
    one->RevealCollectableObject();  // full: ignored
    EXPECT_FALSE(one->collectables.CollectableObjectContainer->sceneObject()->activeSelf());
    // Leaving the sub-scene empties a full set, so it can be collected again on return.
    one->HandleTransitionAway();
    EXPECT_EQ(one->CollectedCount(), 0);

    // The counters belong to the fixture and carry over from the set above, so this one starts
    // again from 0.
    completions = 0;
    // With nothing to collect, a reveal leads only to the completion event, after a wait of
    // between 3.0 and 3.3 seconds.
    auto* none = Make(0, 0);
    none->RevealCollectableObject();
    Seconds(3.0);
    EXPECT_EQ(completions, 0);
    Seconds(0.3);
    EXPECT_EQ(completions, 1);  // no hide clip: at once

    auto* elsewhere = Make(3, 3);
    // Acts on `elsewhere`, whose Make call was the last to set `check`.
    check->active = false;
    elsewhere->RevealCollectableObject();
    EXPECT_EQ(elsewhere->CollectedCount(), 1);  // collected at once, never shown
    check->active = true;
    elsewhere->RevealCollectableObject();
    Seconds(1.0);
    elsewhere->HandleTransitionAway();  // mid-wait: collected at once
    EXPECT_EQ(elsewhere->CollectedCount(), 2);
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(CollectablesTest, TapsAreOnePerPauseAndASetLargerThanItsSlotsIsNamed) {
    auto* c = Make(3, 3);
    int taps = 0;
    c->OnObjectTapped.Add([&] { ++taps; });
    c->ObjectTapTrigger();
    Seconds(0.1);
    // Comes 0.1 seconds after the first tap and falls into the pause. The one at 0.4 seconds
    // counts again, which makes two out of three.
    c->ObjectTapTrigger();
    Seconds(0.3);
    c->ObjectTapTrigger();
    EXPECT_EQ(taps, 2);

    auto* big = Make(4, 2);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "CollectableObject on 'Hidden': a set of 4 needs as many slots, items and "
                        "sparkles, it has 2; it is never revealed"));
    // Must do nothing, even after longer than the pause and the flight take: a third item would
    // have no slot to fly to.
    big->RevealCollectableObject();
    Seconds(5.0);
    EXPECT_EQ(big->CollectedCount(), 0);
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CollectablesTest, LeavingTheSceneMidCelebrationLeavesNoErrorBehind) {
    auto* c = Make(3, 3);
    c->HandleTransitionIn();
    for (int i = 0; i < 3; ++i) Collect(c);
    // Far enough in for the centre point to exist and the items to be moving, which is when the
    // most is left to clean up.
    Seconds(1.0);
    ASSERT_TRUE(c->IsCelebrating());
    ASSERT_NE(c->CenterPoint(), nullptr);
    LoadScene("Menu", [](Scene) { SceneObject::Create("MenuRoot"); });
    // Long enough for steps of the celebration still waiting to come due in the new scene, where
    // the objects they would move are gone.
    Seconds(6.0);
    EXPECT_EQ(SceneObject::Find("Center Point"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0) << log.Dump();
}

}  // namespace
