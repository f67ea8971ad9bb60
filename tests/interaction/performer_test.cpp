/*
 * Drives one performer through its actor and checks how add-ons prolong, end or sit out a
 * performance, and which events reach the performer. The add-on tests build numbered add-ons
 * through the fixture and then read the counters that the test add-ons and performer keep. The
 * last test joins two actors through a fake level to show that cancelling a drag on one releases
 * the touch kept by the other. Trace lines from different objects go into one shared list, so
 * their relative order can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/di_container.h"
#include "interaction/endowments/action_performer_addon_endowment.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/drag_action_performer_base.h"
#include "interaction/performers/performer_roles.h"
#include "tests/interaction/actor_fixture.h"
#include "tests/kit/levels/level.h"

using Game::Interaction::Endowments::ActionPerformerAddonEndowment;
using Game::Interaction::Performers::DragActionPerformerBase;
using Game::Interaction::Performers::IDragger;
using ::testing::ElementsAre;

namespace InteractionTests {

// A drag performer that waits to be cancelled, and a dragger that records forgotten touches.
class TestDragPerformer : public DragActionPerformerBase {
    ENGINE_OBJECT(TestDragPerformer, DragActionPerformerBase)
public:
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    // Only Started is raised here, so the performance stays open after this call; the Finished
    // line in the drag test comes from cancelling the action.
    void PerformAction(const ActionInfoPtr& actionInfo) override {
        DragActionPerformerBase::PerformAction(actionInfo);
        RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Started);
    }
    void SetDragToPosition(Game::Interaction::Touch::TouchInfo*, engine::Vector3,
                           Game::Interaction::Performers::RaycastedDragContext) override {}
};

class TestDragger : public TestPerformer, public IDragger {
    ENGINE_OBJECT(TestDragger, TestPerformer)
public:
    void RemoveTouch(int touchId) override {
        // The trace is optional: a dragger without one drops the call silently.
        if (trace) trace->push_back("forget " + std::to_string(touchId));
    }
    void CancelAllDrags() override {}
};

ENGINE_REGISTER(TestDragPerformer, DragActionPerformerBase, "InteractionTests.TestDragPerformer")
ENGINE_REGISTER(TestDragger, TestPerformer, "InteractionTests.TestDragger", t.Interface<IDragger>())

namespace {

class PerformerTest : public ActorFixture {
protected:
    Actor* actor = MakeActor("Pibbo", {"tap"});
    // Declared after actor on purpose, since members are initialized in declaration order and this
    // one reads actor.
    TestPerformer* performer = PerformerOf(actor);

    ActionPerformerAddonEndowment* Endowment(const std::string& id) {
        auto* e = engine::ConfigAsset::CreateInstance<ActionPerformerAddonEndowment>();
        e->SetId(id);
        e->SetActionConfig(Action("hold"));
        return e;
    }
    // Ids count up from addon0 on each call, so a second call on the same performer would repeat
    // ids, which AddAddon rejects. The tests index the returned list by creation order: addons[1]
    // is addon1.
    std::vector<TestAddon*> AddAddons(int n) {
        for (int i = 0; i < n; ++i)
            performer->AddAddon(TestAddon::StaticType(), Endowment("addon" + std::to_string(i)));
        return performer->sceneObject()->GetComponents<TestAddon>();
    }
};

TEST_F(PerformerTest, AddOnsAreCountedAndTheLastToFinishEndsTheWait) {
    auto addons = AddAddons(2);
    ASSERT_EQ(addons.size(), 2u);
    EXPECT_EQ(addons[1]->Id(), "addon1");
    EXPECT_EQ(addons[1]->ActionConfig(), Action("hold"));
    performer->finishesWithAddons = true;
    actor->PerformAction("tap", Info());
    EXPECT_TRUE(performer->AreAddonsActive());
    EXPECT_TRUE(addons[0]->IsActive() && addons[1]->IsActive());
    addons[0]->Finish();
    // Two add-ons were activated and one has finished, so one is still awaited: the performer
    // hears nothing yet and goes on performing.
    EXPECT_EQ(performer->addonsFinished, 0);
    EXPECT_TRUE(performer->IsPerforming());
    addons[1]->Finish();
    EXPECT_EQ(performer->addonsFinished, 1);
    EXPECT_FALSE(performer->IsPerforming());
    EXPECT_FALSE(performer->AreAddonsActive());
    EXPECT_EQ(addons[0]->deactivations, 1);
    EXPECT_EQ(addons[1]->deactivations, 1);
}

TEST_F(PerformerTest, AnAddOnThatCannotActivateSitsThePerformanceOut) {
    auto addons = AddAddons(2);
    addons[0]->canActivate = false;
    actor->PerformAction("tap", Info());
    // The performer is finished directly while addons[1] is still active. That add-on is therefore
    // deactivated by the end of the performance and not by its own Finish, which is why
    // addonsFinished stays at 0.
    performer->Finish();
    EXPECT_EQ(addons[0]->activations + addons[0]->deactivations, 0);
    EXPECT_EQ(addons[1]->activations, 1);
    EXPECT_EQ(addons[1]->deactivations, 1);
    EXPECT_EQ(performer->addonsFinished, 0);
}

TEST_F(PerformerTest, AnAddOnFinishingInsideActivateEndsTheWaitBeforeTheNextActivates) {
    auto addons = AddAddons(2);
    // The first add-on finishes while the performer is still going through its list. The wait then
    // ends at once with one notice, and the second add-on must not be started for a performance
    // that is already over.
    addons[0]->finishesOnActivate = true;
    performer->finishesWithAddons = true;
    actor->PerformAction("tap", Info());
    EXPECT_FALSE(performer->IsPerforming());
    EXPECT_EQ(performer->addonsFinished, 1);
    EXPECT_EQ(addons[1]->activations, 0);
}

TEST_F(PerformerTest, AddingAnAddOnTwiceOrOfAWrongTypeAddsNothing) {
    AddAddons(1);
    // The id decides what counts as a duplicate: this is a new endowment object, but its id addon0
    // is already taken. The next call fails on the type instead, and the errors are expected in
    // that order.
    performer->AddAddon(TestAddon::StaticType(), Endowment("addon0"));
    performer->AddAddon(TestPerformer::StaticType(), Endowment("other"));
    EXPECT_EQ(performer->sceneObject()->GetComponents<TestAddon>().size(), 1u);
    EXPECT_THAT(
        log.Messages(engine::LogType::Error),
        ElementsAre("IActionPerformerAddon already added: addon0 for performer: tap",
                    "IActionPerformerAddon is not implemented by InteractionTests.TestPerformer"));
}

TEST_F(PerformerTest, RemovingAnActiveAddOnDeactivatesItAndCountsItFinished) {
    auto addons = AddAddons(2);
    performer->finishesWithAddons = true;
    actor->PerformAction("tap", Info());
    // Removing an active add-on takes it off the count just as finishing would: two awaited become
    // one, so the performance continues until addons[1] finishes.
    performer->RemoveAddon("addon0");
    EXPECT_FALSE(addons[0]->IsActive());
    EXPECT_EQ(addons[0]->deactivations, 1);
    EXPECT_TRUE(performer->IsPerforming());
    addons[1]->Finish();
    EXPECT_FALSE(performer->IsPerforming());
    EXPECT_EQ(performer->addonsFinished, 1);
    EXPECT_EQ(addons[0]->deactivations, 1);  // not deactivated again at the finish
    // The components are counted only after a frame has run, so the test does not demand that
    // RemoveAddon destroys the component at once. From here on addons[0] must not be used.
    Frames(1);
    EXPECT_EQ(performer->sceneObject()->GetComponents<TestAddon>().size(), 1u);

    // One that already finished and is then removed is not counted twice.
    performer->finishesWithAddons = false;
    // A second performance reuses addons[1], so its totals grow by one each: deactivations and
    // addonsFinished both go from 1 to 2. The removal that follows must not raise either to 3.
    actor->PerformAction("tap", Info());
    addons[1]->Finish();
    performer->RemoveAddon("addon1");
    EXPECT_EQ(performer->addonsFinished, 2);
    EXPECT_EQ(addons[1]->deactivations, 2);
    // With finishesWithAddons off, the end of the add-on wait does not end the performance itself.
    EXPECT_TRUE(performer->IsPerforming());
    performer->RemoveAddon("addon9");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to remove addonId:addon9"));
}

TEST_F(PerformerTest, EventsOutsideAPerformanceNeverReachThePerformer) {
    actor->RaiseActionEvent({actor, "tap", ActionStatus::Finished});  // no handler subscribed
    performer->trace = &trace;
    actor->PerformAction("tap", Info());
    performer->Finish();
    performer->Finish();  // the handler left with the first
    EXPECT_THAT(trace, ElementsAre("own tap started", "own tap finished"));
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
    performer->CancelAction();  // idle: no event
    EXPECT_THAT(trace, ElementsAre("own tap started", "own tap finished"));
}

TEST_F(PerformerTest, ACancelledDragMakesTheUsersDraggerForgetItsTouchAfterFinished) {
    testkit::levels::FakeLevel level;
    engine::DiContainer levelContainer;
    levelContainer.Bind<Game::Levels::Internal::Interfaces::ILevel>().FromInstance(&level);
    auto* user = engine::SceneObject::Create("User");
    // The object stays inactive until its name, performers and trace are set, so activation finds
    // a complete actor. The toy below is built the same way.
    user->SetActive(false);
    auto* userActor = user->AddComponent<Actor>();
    userActor->SetName("actor_user");
    auto* dragger = user->AddComponent<TestDragger>();
    dragger->SetActionConfig(Action("drag_user"));
    dragger->trace = &trace;
    userActor->SetActionPerformers({dragger});
    user->SetActive(true);
    level.RegisterActor(userActor);

    auto* toy = engine::SceneObject::Create("Toy");
    toy->SetActive(false);
    auto* toyActor = toy->AddComponent<Actor>();
    toyActor->SetName("toy");
    auto* dragged = toy->AddComponent<TestDragPerformer>();
    dragged->SetActionConfig(Action("dragged"));
    toyActor->SetActionPerformers({dragged});
    // Injection comes before activation and gives the dragged performer the level, its link in
    // this test to the user's actor registered there.
    levelContainer.Inject(*dragged);
    toy->SetActive(true);
    Record(toyActor);

    auto info = Info();
    // This number is followed through the test: the drag performer reports it as TouchId, and the
    // dragger receives it in RemoveTouch, giving "forget 3".
    info->SetTouchId(3);
    toyActor->PerformAction("dragged", info);
    EXPECT_EQ(dragged->TouchId(), 3);
    toyActor->CancelAction("dragged");
    // The recorder and the dragger write to the same trace, so this also proves that the touch is
    // forgotten after Finished and not before.
    EXPECT_THAT(trace, ElementsAre("toy dragged PreStart", "toy dragged Started",
                                   "toy dragged Finished", "forget 3"));
}

}  // namespace
}  // namespace InteractionTests
