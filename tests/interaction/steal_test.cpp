// Stealing: the steal action and its wait for add-ons, and the steal-from sequence that makes
// the holder let go, walk to the exit slot and be unlocked, holding touch input meanwhile.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/endowments/action_performer_addon_endowment.h"
#include "interaction/performers/on_steal_from_character_action_performer.h"
#include "interaction/performers/steal_action_performer.h"
#include "interaction/touch/touch_input_service.h"
#include "tests/interaction/actor_fixture.h"
#include "tests/kit/levels/level.h"

namespace InteractionTests {

using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;

// The holder's capture and the held object's captured action, as far as stealing reads them.
class StealCapturer : public TestPerformer, public ICapturer {
    ENGINE_OBJECT(StealCapturer, TestPerformer)
public:
    // Both bases offer Actor(), so this one override settles which answer callers get through
    // either of them.
    IActor* Actor() const override { return TestPerformer::Actor(); }
    int Priority() const override { return 0; }
    // Ignores the name: any object counts as captured while the capture action is performing.
    bool IsCapturing(const std::string&) const override { return IsPerforming(); }
    // Stays null even during a hold, so a test cannot learn from this side what is held; the link
    // runs from the held object through Capturer().
    IActor* Captured() const override { return nullptr; }
    bool IsFull() const override { return IsPerforming(); }
    void SetPriority(int) override {}
    engine::Transform* GetTransformForActor(IActor*) override { return transform(); }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(ICapturable*) override {}
    void Unconstrain() override {}
};
class StealCapturable : public TestPerformer, public ICapturable {
    ENGINE_OBJECT(StealCapturable, TestPerformer)
public:
    // Not owned. CallDibs sets it and UncallDibs clears it, and WasDibsCalled is derived from it.
    // It is separate from IsBeingCaptured, which follows the action, so a full hold needs both the
    // call and the perform.
    ICapturer* capturer = nullptr;
    IActor* Actor() const override { return TestPerformer::Actor(); }
    bool IsBeingCaptured() const override { return IsPerforming(); }
    int CapturerPriority() const override { return 0; }
    ICapturer* Capturer() const override { return capturer; }
    void CallDibs(ICapturer* c) override { capturer = c; }
    void UncallDibs() override { capturer = nullptr; }
    bool WasDibsCalled() const override { return capturer != nullptr; }
};

// Lists the interface next to the base class in the engine's type registration, in addition to the
// C++ inheritance.
ENGINE_REGISTER(StealCapturer, TestPerformer, "InteractionTests.StealCapturer",
                t.Interface<ICapturer>())
ENGINE_REGISTER(StealCapturable, TestPerformer, "InteractionTests.StealCapturable",
                t.Interface<ICapturable>())

namespace {

using Game::Interaction::Performers::OnStealFromCharacterActionPerformer;
using Game::Interaction::Performers::StealActionPerformer;

class StealActionTest : public ActorFixture {};

TEST_F(StealActionTest, FinishesAtOnceOrWithItsAddOns) {
    auto* endowment = engine::ConfigAsset::CreateInstance<
        Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    endowment->SetId("walk");
    for (bool wait : {false, true}) {
        Actor* hero = MakeActorOf<StealActionPerformer>(wait ? "Waits" : "Quick", {"steal"});
        auto* steal = hero->sceneObject()->GetComponent<StealActionPerformer>();
        // The only difference between the two passes: without it the steal is over when
        // PerformAction returns, with it the steal lasts until the add-on finishes.
        steal->SetWaitForAddons(wait);
        steal->AddAddon(TestAddon::StaticType(), endowment);
        hero->PerformAction("steal", Info());
        EXPECT_EQ(steal->IsPerforming(), wait) << wait;
        // The test never adds a TestAddon itself; it appears on the hero's object through AddAddon
        // and the perform. In the quick pass it finishes after the steal has already ended, and
        // that changes nothing.
        hero->sceneObject()->GetComponent<TestAddon>()->Finish();
        EXPECT_FALSE(steal->IsPerforming()) << wait;
    }
}

// Zinni holds the toy and sits in a slot (her own "onCaptured"); Bunjo steals the toy.
class StealFromTest : public ActorFixture {
protected:
    // Binds the level and the touch service before any actor is built, because Build and the
    // stealer's setup inject from the container. Both are members of the fixture, so the container
    // is given addresses of objects it does not own.
    StealFromTest() : touch(nullptr, nullptr) {
        container.Bind<Game::Levels::Internal::Interfaces::ILevel>()
            .FromInstance(&level)
            .AsSingle();
        container.Bind<Game::Interaction::Touch::ITouchInputService>()
            .FromInstance(static_cast<Game::Interaction::Touch::ITouchInputService*>(&touch))
            .AsSingle();
        role = engine::ConfigAsset::CreateInstance<
            Game::Interaction::Actors::Roles::ActorRoleConfig>();
        role->SetId("stealeable");

        // Built by hand because its performers are of different types: a StealCapturer for
        // "capture" and plain test performers for the rest.
        holder = Build("actor_character_zinni", [&](engine::SceneObject* go, Performers& list) {
            holderCapture = go->AddComponent<StealCapturer>();
            holderCapture->SetActionConfig(Action("capture"));
            list.emplace_back(holderCapture);
            // The steal locks "onDragged", ends "onCaptured" to get the holder out of her slot,
            // and starts "goTo" for the walk.
            for (const char* id : {"onDragged", "onCaptured", "goTo"}) {
                auto* p = go->AddComponent<TestPerformer>();
                p->SetActionConfig(Action(id));
                list.emplace_back(p);
            }
        });
        toy = MakeActorOf<StealCapturable>("toy", {"onCaptured"});
        toyCaptured = toy->sceneObject()->GetComponent<StealCapturable>();
        exitSlot = MakeActor("exit", {"onTarget"});
        // The steal is given only the name "exit", so the slot has to be registered with the level
        // to be found.
        level.RegisterActor(exitSlot);

        stealer = Build("actor_character_bunjo", [&](engine::SceneObject* go, Performers& list) {
            stealFrom = go->AddComponent<OnStealFromCharacterActionPerformer>();
            stealFrom->SetActionConfig(Action("stealFrom"));
            OnStealFromCharacterActionPerformer::Settings s;
            // The two delays run one after the other: the walk starts at 0.5 s and the unlock
            // follows 1 s later, at 1.5 s.
            s.delayBeforSendingActor = 0.5f;
            s.delayBeforUnlockingCaputre = 1.0f;
            s.exitSlotActorName = "exit";
            s.stealeableRole = role;
            s.captureAction = Action("capture");
            s.onDragAction = Action("onDragged");
            s.onCaptureAction = Action("onCaptured");
            s.goToAction = Action("goTo");
            s.goerAlias = "goer";
            s.targetableAlias = "target";
            stealFrom->Configure(s);
            // Build injects only the actor, so a performer that needs services has to be injected
            // here, while the object is still inactive.
            container.Inject(*stealFrom);
            list.emplace_back(stealFrom);
        });

        // The hold: the slot holds Zinni, Zinni holds the toy.
        holder->PerformAction("onCaptured", Info());
        holder->PerformAction("capture", Info());
        // The fake capturer never reserves anything, so the link from the toy to its holder is
        // made by hand.
        toyCaptured->CallDibs(holderCapture);
        toy->PerformAction("onCaptured", Info());
    }
    using Performers = std::vector<engine::Ref<Game::Interaction::Performers::ActionPerformerBase>>;
    // An awake actor whose performers `add` puts on its object.
    template <class F>
    Actor* Build(const std::string& name, F add) {
        // As the object is inactive while `add` fills it, the actor wakes with its full performer
        // list and its services.
        auto* go = engine::SceneObject::Create(name);
        go->SetActive(false);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName(name);
        Performers list;
        add(go, list);
        actor->SetActionPerformers(std::move(list));
        container.Inject(*actor);
        go->SetActive(true);
        return actor;
    }
    std::shared_ptr<ActionInfo> StealContext() {
        auto info = Info();
        // The role is what marks the toy as the thing to steal, as the settings name the same role
        // and no alias for it.
        info->Add("toy", toy, {role});
        return info;
    }
    // True only while both actions are locked.
    bool HolderLocked() const {
        return holder->IsActionLocked("capture") && holder->IsActionLocked("onDragged");
    }

    testkit::levels::FakeLevel level;
    Game::Interaction::Touch::TouchInputService touch;
    Game::Interaction::Actors::Roles::ActorRoleConfig* role = nullptr;
    Actor* holder = nullptr;
    StealCapturer* holderCapture = nullptr;
    Actor* toy = nullptr;
    StealCapturable* toyCaptured = nullptr;
    Actor* exitSlot = nullptr;
    Actor* stealer = nullptr;
    OnStealFromCharacterActionPerformer* stealFrom = nullptr;
};

TEST_F(StealFromTest, TheHolderLetsGoWalksToTheExitAndIsUnlockedAfterTheDelays) {
    // The toy is not recorded, so the trace holds only the events of the stealer and the holder.
    Record(stealer);
    Record(holder);
    ASSERT_TRUE(stealer->CanPerformAction("stealFrom", StealContext()));
    stealer->PerformAction("stealFrom", StealContext());
    // Everything checked from here to the first Seconds has happened inside PerformAction, before
    // any time passes.
    EXPECT_TRUE(touch.IsLocked());
    EXPECT_TRUE(HolderLocked());
    EXPECT_FALSE(toy->IsActionPerforming("onCaptured")) << "the toy is let go";
    EXPECT_FALSE(holder->IsActionPerforming("onCaptured")) << "Zinni leaves her slot";

    Seconds(0.45);
    EXPECT_FALSE(holder->IsActionPerforming("goTo"));
    // 0.55 s in total, just past the first delay.
    Seconds(0.1);
    EXPECT_TRUE(holder->IsActionPerforming("goTo"));
    // 1.45 s in total. Had the second delay been counted from the start of the steal, the locks
    // would have gone at 1 s.
    Seconds(0.9);
    EXPECT_TRUE(HolderLocked());
    EXPECT_TRUE(stealFrom->IsPerforming());
    // 1.65 s in total, past the unlock at 1.5 s.
    Seconds(0.2);
    // Asks for each lock by itself, so that one left behind is noticed.
    EXPECT_FALSE(holder->IsActionLocked("capture") || holder->IsActionLocked("onDragged"));
    EXPECT_FALSE(touch.IsLocked());
    int finished = 0;
    // Each comparison adds 0 or 1, which makes this a count of matching lines.
    for (const auto& line : trace) finished += line == "actor_character_bunjo stealFrom Finished";
    EXPECT_EQ(finished, 1) << "Finished goes out once";
}

TEST_F(StealFromTest, AHolderThatCannotWalkIsUnlockedAfterTheFirstDelay) {
    // The locked "goTo" makes the holder refuse the walk when the first delay runs out.
    holder->SetActionLocked("goTo", true);
    stealer->PerformAction("stealFrom", StealContext());
    // Past the first delay at 0.5 s but well before 1.5 s, so finding everything unlocked shows
    // that a failed walk skips the second delay.
    Seconds(0.6);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Unable to make: actor_character_zinni go to position"))
        << log.Dump();
    EXPECT_FALSE(stealFrom->IsPerforming());
    EXPECT_FALSE(holder->IsActionLocked("capture"));
    EXPECT_FALSE(touch.IsLocked());
}

TEST_F(StealFromTest, ACancelMidwayUnlocksEverythingAndDropsThePendingWalk) {
    // Locks are kept per holder name, so touch input stays locked until each one has let go. The
    // steal may release only its own.
    touch.Lock("someone else");
    stealer->PerformAction("stealFrom", StealContext());
    stealer->CancelAction("stealFrom");
    EXPECT_FALSE(HolderLocked());
    EXPECT_TRUE(touch.IsLocked()) << "the other hold stays";
    touch.Unlock("someone else");
    EXPECT_FALSE(touch.IsLocked());
    // Longer than both delays together; a walk still pending after the cancel would have started
    // by now.
    Seconds(2.0);
    EXPECT_FALSE(holder->IsActionPerforming("goTo"));
}

TEST_F(StealFromTest, AnObjectNobodyHoldsCannotBeStolen) {
    // Ends the toy's captured action, so it no longer counts as being captured.
    toy->CancelAction("onCaptured");
    EXPECT_FALSE(stealer->CanPerformAction("stealFrom", StealContext()));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "capturableToSteal is not captured."));
    log.Clear();
    // The toy is still not held here, yet the message is about the exit slot, so that lookup does
    // not depend on the toy being held. It also happens when the question is asked, not once
    // during setup.
    level.UnregisterActor(exitSlot);
    EXPECT_FALSE(stealer->CanPerformAction("stealFrom", StealContext()));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to locate: exitSlot"));
}

}  // namespace
}  // namespace InteractionTests
