// Endowments: the system serves each target on its own, the performer add-on applicator picks
// its row by the asset's exact type and finds the add-on type by full name, and the animation
// add-on holder.
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "interaction/endowments/action_performer_addon_endowment.h"
#include "interaction/endowments/actor_animation_addons.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/endowments/i_actor_animation_addon.h"
#include "interaction/performers/performer_roles.h"
#include "tests/interaction/actor_fixture.h"
#include "tests/kit/levels/level.h"

namespace InteractionTests {

using Game::Interaction::Endowments::ActionPerformerAddonEndowment;

// Adds the IStealer role to the plain test performer, so an actor built with it can take the steal
// row. An actor built with TestPerformer alone cannot.
class StealerPerformer : public TestPerformer, public Game::Interaction::Performers::IStealer {
    ENGINE_OBJECT(StealerPerformer, TestPerformer)
public:
    // The qualified call is needed: a bare Actor() here would resolve to this override and recurse
    // without end.
    IActor* Actor() const override { return TestPerformer::Actor(); }
};

// A steal endowment and add-on with their row, as the hero add-ons register theirs.
class StealEndowmentStandIn : public ActionPerformerAddonEndowment {
    ENGINE_OBJECT(StealEndowmentStandIn, ActionPerformerAddonEndowment)
};
// Implements no IActorAnimationAddon, which is why the animation test below can also use it as a
// type the holder must refuse.
class StealAddonStandIn : public TestAddon {
    ENGINE_OBJECT(StealAddonStandIn, TestAddon)
};
// Derived from a listed type: no row of its own.
class DerivedStealEndowment : public StealEndowmentStandIn {
    // It is still a StealEndowmentStandIn by inheritance, so a lookup that accepted base types
    // would find the steal row and attach an add-on. The faulty-input test expects an error
    // instead.
    ENGINE_OBJECT(DerivedStealEndowment, StealEndowmentStandIn)
};

// Counts calls and does not keep an on/off state, so a second Deactivate on an already inactive
// add-on still shows up in the numbers.
class CountingAnimationAddon : public QXVCore::Harrowfen::Components::ComponentBase,
                               public Game::Interaction::Endowments::IActorAnimationAddon {
    ENGINE_OBJECT(CountingAnimationAddon, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::string id;
    int activations = 0;
    int deactivations = 0;
    std::string Id() const override { return id; }
    // Copies the id out of the config, so Id() is empty before Init and does not follow later
    // changes to the config. The config is dereferenced unchecked and must not be null.
    void Init(Game::Interaction::Endowments::AnimationAddonEndowment* config) override {
        id = config->Id();
    }
    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }
};

// Of the endowments registered here only StealEndowmentStandIn gets a row, which ties it to the
// IStealer role and to StealAddonStandIn. DerivedStealEndowment is registered without one, and the
// faulty-input test depends on that.
ENGINE_REGISTER(StealerPerformer, TestPerformer, "InteractionTests.StealerPerformer",
                t.Interface<Game::Interaction::Performers::IStealer>())
ENGINE_REGISTER(StealEndowmentStandIn, ActionPerformerAddonEndowment,
                "InteractionTests.StealEndowmentStandIn")
ENGINE_REGISTER(StealAddonStandIn, TestAddon, "InteractionTests.StealAddonStandIn")
ENDOWMENT_PERFORMER_ADDON_ROW(StealEndowmentStandIn, Game::Interaction::Performers::IStealer,
                              StealAddonStandIn)
ENGINE_REGISTER(DerivedStealEndowment, StealEndowmentStandIn,
                "InteractionTests.DerivedStealEndowment")
ENGINE_REGISTER(CountingAnimationAddon, QXVCore::Harrowfen::Components::ComponentBase,
                "InteractionTests.CountingAnimationAddon",
                t.Interface<Game::Interaction::Endowments::IActorAnimationAddon>())

namespace {

using engine::LogType;
using Game::Interaction::Endowments::ActorAnimationAddons;
using Game::Interaction::Endowments::ActorEndowmentBase;
using Game::Interaction::Endowments::ActorEndowmentKind;
using Game::Interaction::Endowments::ActorEndowmentSystem;
using Game::Interaction::Endowments::AnimationAddonEndowment;
using ::testing::ElementsAre;

// Sets up one actor that can steal and one that cannot, both known to the level by name, so a test
// picks success or failure just by the target names it passes.
class EndowmentsTest : public ActorFixture {
protected:
    EndowmentsTest() {
        // The binding has to come before Inject below, so that the container can already supply
        // the level when the system is injected.
        container.Bind<Game::Levels::Internal::Interfaces::ILevel>()
            .FromInstance(&level)
            .AsSingle();
        system = Spawn<ActorEndowmentSystem>("Endowments");
        container.Inject(*system);
        zinni = MakeActorOf<StealerPerformer>("actor_character_zinni", {"steal"});
        stealer = zinni->sceneObject()->GetComponent<StealerPerformer>();
        bunjo = MakeActor("actor_character_bunjo", {"tap"});
        level.RegisterActor(zinni);
        level.RegisterActor(bunjo);
    }
    // Builds an endowment asset for the given target names. The id and action config are set only
    // for ActionPerformerAddonEndowment and types derived from it; is_base_of also holds for the
    // class itself, so the plain asset gets them too. For ActorEndowmentBase that block is
    // discarded at compile time.
    template <class E>
    E* Endowment(std::vector<std::string> targets) {
        auto* e = engine::ConfigAsset::CreateInstance<E>();
        e->SetTargetActors(std::move(targets));
        if constexpr (std::is_base_of_v<ActionPerformerAddonEndowment, E>) {
            e->SetId("steal-addon");
            e->SetActionConfig(Action("walk"));
        }
        return e;
    }

    testkit::levels::FakeLevel level;
    ActorEndowmentSystem* system = nullptr;
    Actor* zinni = nullptr;
    Actor* bunjo = nullptr;
    StealerPerformer* stealer = nullptr;
};

TEST_F(EndowmentsTest, EndowAttachesTheRowsAddOnPastAMissingTargetAndDisendowRemovesIt) {
    // The unknown name is placed first on purpose: if a failed lookup ended the loop, zinni would
    // never get the add-on.
    auto* steal =
        Endowment<StealEndowmentStandIn>({"actor_character_nobody", "actor_character_zinni"});
    system->Endow(steal);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Unable to Endow. Unable to find IActor: actor_character_nobody"));
    auto addons = zinni->sceneObject()->GetComponents<StealAddonStandIn>();
    // Asserted, not just expected, because the lines below index addons[0].
    ASSERT_EQ(addons.size(), 1u);
    EXPECT_EQ(addons[0]->Id(), "steal-addon");
    EXPECT_EQ(addons[0]->ActionConfig(), Action("walk"));

    // The performer activates it for a performance.
    zinni->PerformAction("steal", Info());
    // A count of 1 shows the add-on was handed to the performer as well as added to the scene
    // object as a component.
    EXPECT_EQ(addons[0]->activations, 1);

    system->Disendow(steal);
    // The component is looked for one frame later, so that a deferred destruction has taken
    // effect.
    Frames(1);
    EXPECT_TRUE(zinni->sceneObject()->GetComponents<StealAddonStandIn>().empty());
    log.Clear();
    // Removing the id by hand must fail, which proves Disendow already took it out of the
    // performer and did not only destroy the component. The log is cleared just before, so the
    // match can come from this call alone.
    stealer->RemoveAddon("steal-addon");
    EXPECT_TRUE(log.Matches("Unable to remove addonId:steal-addon")) << "the map is empty again";
}

// Bad input: each target is its own attempt, so every one of them is reported.
TEST_F(EndowmentsTest, EveryTargetOfAFaultyEndowmentIsReported) {
    struct Case {
        const char* what;
        ActorEndowmentBase* endowment;
        LogType type;
        std::string line;
    };
    // This asset fails on its kind, before its type matters: no applicator is registered for
    // Affordance.
    auto* affordance =
        Endowment<ActorEndowmentBase>({"actor_character_zinni", "actor_character_bunjo"});
    affordance->SetKind(ActorEndowmentKind::Affordance);
    const std::vector<Case> cases = {
        {"kind without applicator", affordance, LogType::Error,
         "Unable to find IActorEndowmentApplicator for ActorEndowmentKind: Affordance"},
        {"wrong config type",
         Endowment<ActorEndowmentBase>({"actor_character_zinni", "actor_character_bunjo"}),
         LogType::Exception,
         "std::invalid_argument: Expected a ActionPerformerAddonEndowment. Got: "
         "ActorEndowmentBase"},
        {"no row for the plain asset",
         Endowment<ActionPerformerAddonEndowment>(
             {"actor_character_zinni", "actor_character_bunjo"}),
         LogType::Error,
         "Endowment type not implemented. Unrecognized ActionPerformerAddonEndowment: "
         "ActionPerformerAddonEndowment"},
        {"no row for a derived type",
         Endowment<DerivedStealEndowment>({"actor_character_zinni", "actor_character_bunjo"}),
         LogType::Error,
         "Endowment type not implemented. Unrecognized ActionPerformerAddonEndowment: "
         "DerivedStealEndowment"},
        {"wrong animation config type",
         [&] {
             // The lambda is called on the spot so the kind can be set inside the initializer
             // list. The asset claims the AnimationAddon kind while its type is the plain base.
             // The earlier wrong-type case leaves the kind alone and ends up at the performer
             // add-on applicator.
             auto* e =
                 Endowment<ActorEndowmentBase>({"actor_character_zinni", "actor_character_bunjo"});
             e->SetKind(ActorEndowmentKind::AnimationAddon);
             return e;
         }(),
         LogType::Exception,
         "std::invalid_argument: Expected a AnimationAddonEndowment. Got: ActorEndowmentBase"},
    };
    for (const Case& c : cases) {
        log.Clear();
        system->Endow(c.endowment);
        // Two targets give the same line twice. For the Exception cases this also shows that a
        // throw is caught per target: if it escaped the first attempt, bunjo would never be tried.
        EXPECT_EQ(log.Messages(c.type), (std::vector<std::string>{c.line, c.line})) << c.what;
        EXPECT_TRUE(zinni->sceneObject()->GetComponents<TestAddon>().empty()) << c.what;
    }
}

TEST_F(EndowmentsTest, AnActorWithoutTheRolesPerformerOnlyReportsIt) {
    // Bunjo is found in the level and the row is found too, so the missing IStealer performer is
    // the only thing left to fail.
    system->Endow(Endowment<StealEndowmentStandIn>({"actor_character_bunjo"}));
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Unable to retrieve: IStealer from actor_character_bunjo"));
    log.Clear();
    system->Dispose();
    // Same endowment type with a target that can steal, so the error can only come from Dispose
    // having dropped the applicators.
    system->Endow(Endowment<StealEndowmentStandIn>({"actor_character_zinni"}));
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Unable to find IActorEndowmentApplicator for ActorEndowmentKind: "
                            "ActionPerformerAddon"))
        << "after Dispose";
}

TEST_F(EndowmentsTest, AnimationAddOnsAreSwitchedByIdAndDeactivatedWhenRemoved) {
    auto* holder = bunjo->sceneObject()->AddComponent<ActorAnimationAddons>();
    auto* config = engine::ConfigAsset::CreateInstance<AnimationAddonEndowment>();
    config->SetId("pull");
    EXPECT_EQ(config->Kind(), ActorEndowmentKind::AnimationAddon);

    // Two failures in a row, logged in this order: an id that was never added, then an add-on type
    // without the interface. Neither throws, and the second must not leave the id behind in the
    // holder.
    holder->SetActiveState("pull", true);
    holder->Add(StealAddonStandIn::StaticType(), config);
    EXPECT_THAT(log.Messages(LogType::Error),
                ElementsAre("Unable to find addonId: pull",
                            "IActorAnimationAddon is not implemented by "
                            "InteractionTests.StealAddonStandIn"));
    EXPECT_FALSE(holder->Contains("pull"));

    holder->Add(CountingAnimationAddon::StaticType(), config);
    ASSERT_TRUE(holder->Contains("pull"));
    auto* addon = bunjo->sceneObject()->GetComponent<CountingAnimationAddon>();
    EXPECT_EQ(addon->Id(), "pull");
    EXPECT_EQ(addon->activations, 0) << "the holder never activates by itself";
    // A duplicate id throws, unlike the logged errors above, and the next check makes sure the
    // refused call leaves no second component on the object.
    EXPECT_THROW(holder->Add(CountingAnimationAddon::StaticType(), config), std::invalid_argument);
    EXPECT_EQ(bunjo->sceneObject()->GetComponents<CountingAnimationAddon>().size(), 1u);

    holder->SetActiveState("pull", true);
    holder->SetActiveState("pull", false);
    EXPECT_EQ(addon->activations, 1);
    // Deactivations go 0, 1, 2: one from SetActiveState with false, one from Remove, which
    // deactivates even an add-on that is already off.
    holder->Remove("pull");
    EXPECT_EQ(addon->deactivations, 2);
    EXPECT_FALSE(holder->Contains("pull"));
    Frames(1);
    // The id is gone from the holder at once, but the component is checked after a frame. From
    // here on the addon pointer must not be used.
    EXPECT_EQ(bunjo->sceneObject()->GetComponent<CountingAnimationAddon>(), nullptr);
    log.Clear();
    holder->Remove("pull");
    EXPECT_THAT(log.Messages(LogType::Error), ElementsAre("Unable to find addonId: pull"));
}

}  // namespace
}  // namespace InteractionTests
