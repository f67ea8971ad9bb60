// The stealer's walk: it walks the hero with its go-to action, holds touch and locks the hero's
// walking, tapping and dragging until the steal action finishes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/on_steal_from_character_action_performer.h"
#include "interaction/performers/steal_action_performer.h"
#include "interaction/touch/touch_input_service.h"
#include "levels/heroes/addons/character_steal_addon.h"
#include "levels/heroes/addons/character_steal_addon_endowment.h"
#include "levels/heroes/movement/character_movement.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {

using namespace testkit::levels;

// Warps the hero to x = 3 and reports Started; it never finishes by itself.
class WarpWalkPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(WarpWalkPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    HeroParts::CharacterMovement* movement = nullptr;
    // Refuses a second walk while one is running; since nothing here ends the first, that holds
    // until something else does.
    bool CanPerform(const ActionInfoPtr&) override { return !IsPerforming(); }
    void PerformAction(const ActionInfoPtr& info) override {
        // The base call comes first so that the action counts as performing before Started is
        // raised. Started in turn comes before the warp, so listeners hear it ahead of any
        // movement event.
        ActionPerformerBase::PerformAction(info);
        RaiseActionEvent(Game::Interaction::Actors::Actions::ActionStatus::Started);
        movement->SetWarpDestination(HeroParts::WarpMovementData({3, 0, 0}));
    }
};
// Serves tap and drag so that their locks can be read.
class IdlePerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(IdlePerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Accepts every request, so a refused tap or drag can only come from a lock.
    bool CanPerform(const ActionInfoPtr&) override { return true; }
};

ENGINE_REGISTER(WarpWalkPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "LevelsTests.WarpWalkPerformer")
ENGINE_REGISTER(IdlePerformer, Game::Interaction::Performers::ActionPerformerBase,
                "LevelsTests.IdlePerformer")

namespace {

namespace Addons = Tamblin::Levels::Characters::Addons;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Game::Interaction::Performers::StealActionPerformer;
using Game::Interaction::Touch::ITouchInputService;

// Wires a hero that can steal, walk, be tapped and be dragged, plus the add-on under test. The
// order matters: performers go on before the hero wakes, bindings exist before the add-on is
// injected, and one frame passes before a test starts.
class StealAddonTest : public testkit::WorldTest {
protected:
    StealAddonTest() : touch(nullptr, nullptr) {
        endowment = engine::ConfigAsset::CreateInstance<Addons::CharacterStealAddonEndowment>();
        endowment->SetId("walk-to-steal");
        // These configs are separate objects from those given to the performers below. Only the
        // ids agree, so the add-on has to find the hero's actions by id.
        endowment->GoToAction = Action("goTo");
        endowment->OnTapAction = Action("onTap");
        endowment->OnDragAction = Action("onDragged");
        HeroOptions options;
        // Runs inside MakeHero, before the object wakes, and also fills `steal`, which the
        // constructor uses after MakeHero returns.
        options.beforeActivation = [this](TestHero& h) {
            steal = h.object->AddComponent<StealActionPerformer>();
            steal->SetActionConfig(Action("steal"));
            // Keeps the steal performing until the add-on is done; one test turns this off to see
            // the other path.
            steal->SetWaitForAddons(true);
            auto* walk = h.object->AddComponent<WarpWalkPerformer>();
            walk->SetActionConfig(Action("goTo"));
            walk->movement = h.movement;
            auto* tap = h.object->AddComponent<IdlePerformer>();
            tap->SetActionConfig(Action("onTap"));
            auto* drag = h.object->AddComponent<IdlePerformer>();
            drag->SetActionConfig(Action("onDragged"));
            using Base = Game::Interaction::Performers::ActionPerformerBase;
            h.actor->SetActionPerformers({engine::Ref<Base>(steal), engine::Ref<Base>(walk),
                                          engine::Ref<Base>(tap), engine::Ref<Base>(drag)});
        };
        hero = MakeHero(options);
        container.Bind<Game::Interaction::Actors::IActor>().FromInstance(hero.actor).AsSingle();
        container.Bind<HeroParts::CharacterMovement>().FromInstance(hero.movement).AsSingle();
        // Bound by address under its interface, so the add-on locks the same service that the
        // tests query.
        container.Bind<ITouchInputService>()
            .FromInstance(static_cast<ITouchInputService*>(&touch))
            .AsSingle();
        // Creates the add-on component on the hero from the endowment, which is why it can be
        // fetched by type right after.
        steal->AddAddon(Addons::CharacterStealAddon::StaticType(), endowment);
        addon = hero.object->GetComponent<Addons::CharacterStealAddon>();
        // Injected by hand, as this container belongs to the fixture and the add-on was created
        // after the hero woke.
        container.Inject(*addon);
        Frames(1);
    }
    // Makes a new config on each call, so two calls with one id give two objects.
    ActionConfig* Action(const std::string& id) {
        auto* config = engine::ConfigAsset::CreateInstance<ActionConfig>();
        config->SetId(id);
        return config;
    }
    // True only when all three actions are locked. It is not the opposite of HeroFree: with just
    // one of them locked both return false, so a partly applied or partly released lock fails
    // either check.
    bool HeroLocked() const {
        return hero.actor->IsActionLocked("goTo") && hero.actor->IsActionLocked("onTap") &&
               hero.actor->IsActionLocked("onDragged");
    }
    bool HeroFree() const {
        return !hero.actor->IsActionLocked("goTo") && !hero.actor->IsActionLocked("onTap") &&
               !hero.actor->IsActionLocked("onDragged");
    }

    engine::DiContainer container;
    Game::Interaction::Touch::TouchInputService touch;
    Addons::CharacterStealAddonEndowment* endowment = nullptr;
    TestHero hero;
    StealActionPerformer* steal = nullptr;
    Addons::CharacterStealAddon* addon = nullptr;
};

TEST_F(StealAddonTest, WalksTheStealerWithTouchHeldAndFinishesTheStealOnArrival) {
    // The steal-from side holds touch as well: it stays locked until both let go.
    touch.Lock(
        Game::Interaction::Performers::OnStealFromCharacterActionPerformer::kTouchLockSource);
    // Started through the actor rather than the performer. The checks that follow run without a
    // frame, so the walk and all locks must be in place when this returns.
    hero.actor->PerformAction("steal", std::make_shared<ActionInfo>());
    EXPECT_TRUE(addon->IsActive());
    EXPECT_TRUE(hero.actor->IsActionPerforming("goTo")) << "the walk goes through the hero";
    EXPECT_TRUE(HeroLocked());
    EXPECT_TRUE(touch.IsLocked());
    // The walk performer never reports an end, so the steal can finish only because the hero's
    // movement arrives.
    ASSERT_TRUE(RunUntil([&] { return !steal->IsPerforming(); }));
    EXPECT_FALSE(addon->IsActive());
    EXPECT_TRUE(HeroFree());
    EXPECT_TRUE(touch.IsLocked()) << "the steal-from hold stays";
    touch.Unlock(
        Game::Interaction::Performers::OnStealFromCharacterActionPerformer::kTouchLockSource);
    // The add-on had already let go of its own hold, so removing the other source is enough to
    // free touch.
    EXPECT_FALSE(touch.IsLocked());
}

TEST_F(StealAddonTest, AStealThatDoesNotWaitReleasesTheLocksAtOnceAndTheWalkGoesOn) {
    // Without the wait the steal completes within PerformAction itself, and the locks taken for it
    // must be gone by the time the call returns.
    steal->SetWaitForAddons(false);
    hero.actor->PerformAction("steal", std::make_shared<ActionInfo>());
    EXPECT_FALSE(steal->IsPerforming());
    EXPECT_TRUE(HeroFree());
    EXPECT_FALSE(touch.IsLocked());
    // Ending the steal does not cancel the walk it started: the go-to action is still performing.
    EXPECT_TRUE(hero.actor->IsActionPerforming("goTo"));
}

TEST_F(StealAddonTest, AnotherEndowmentTypeKeepsTheEditorValues) {
    // Only the base endowment type, so it has no go-to, tap or drag actions to offer.
    auto* other = engine::ConfigAsset::CreateInstance<
        Game::Interaction::Endowments::ActionPerformerAddonEndowment>();
    other->SetId("plain");
    addon->Init(other);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Expected: CharacterStealAddonEndowment. Got: " + other->GetType().name))
        << log.Dump();
    // The shared part is still taken over: the id changes from "walk-to-steal" to "plain" although
    // the type was refused.
    EXPECT_EQ(addon->Id(), "plain");
    // The go-to it kept still decides: locked, the add-on cannot activate.
    hero.actor->SetActionLocked("goTo", true);
    EXPECT_FALSE(addon->CanActivate(std::make_shared<ActionInfo>()));
}

}  // namespace
}  // namespace LevelsTests
