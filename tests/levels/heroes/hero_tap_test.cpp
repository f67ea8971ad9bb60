// Hero taps: virtual overlaps around the hero first, else the gated reaction picked by the
// adaptive roll, the three rare sequences with their onlookers, and the leader change of the
// default variant.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/performers/null_action_performer.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/performers/character_on_tap_action_performer.h"
#include "tests/levels/heroes/hero_tap_fixture.h"

namespace LevelsTests {

using namespace testkit::levels;

namespace Tap = Tamblin::Levels::Characters::Performers;

// Rolls the test chooses; an empty script rolls 1 (the wave).
inline float NextRoll(std::deque<float>& rolls) {
    if (rolls.empty()) return 1.0f;
    const float r = rolls.front();
    rolls.pop_front();
    return r;
}

// Each use makes a subclass of one tap variant that replaces nothing but the source of the rolls.
// The thresholds, the choice of reaction and the timing stay those of the variant under test.
#define LEVELS_TESTS_SCRIPTED_TAP(Name, Variant)              \
    class Name : public Variant {                             \
        ENGINE_OBJECT(Name, Variant)                          \
    public:                                                   \
        std::deque<float> rolls;                              \
                                                              \
    protected:                                                \
        float DrawRoll() override { return NextRoll(rolls); } \
    };
LEVELS_TESTS_SCRIPTED_TAP(DefaultTap, Tap::CharacterDefaultOnTapActionPerformer)
LEVELS_TESTS_SCRIPTED_TAP(AltTap, Tap::CharacterAltOnTapActionPerformer)
#undef LEVELS_TESTS_SCRIPTED_TAP

ENGINE_REGISTER(DefaultTap, Tap::CharacterDefaultOnTapActionPerformer, "LevelsTests.DefaultTap")
ENGINE_REGISTER(AltTap, Tap::CharacterAltOnTapActionPerformer, "LevelsTests.AltTap")

namespace {

using Game::Interaction::Actors::IActor;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::ActionStatus;
using Game::Interaction::Actors::Actions::Collections::ActionInfo;
using Tamblin::Levels::Characters::AnimationConsts;
using Names = std::vector<std::string>;

// Each call makes a new config, so two performers never share one here. Actions are started by the
// id text, which therefore has to match the name given to PerformAction.
ActionConfig* MakeAction(const std::string& id) {
    auto* config = engine::ConfigAsset::CreateInstance<ActionConfig>();
    config->SetId(id);
    return config;
}

class HeroTapTest : public HeroTapFixture {
protected:
    template <class T>
    T* AddTap(TestHero& hero, float radius = 1.0f) {
        // The fixture has already built the heroes, so the performer is added to a living actor.
        // It gets its action, parts and radius first and is registered with the actor last, ready
        // for the next tap.
        auto* tap = hero.object->AddComponent<T>();
        tap->SetActionConfig(MakeAction("onTap"));
        tap->SetParts({.levelInteractionSystem = interaction,
                       .characterMovement = hero.movement,
                       .characterParty = party,
                       .character = hero.character,
                       .cameraSystem = cameras});
        tap->SetRadius(radius);
        hero.actor->AddPerformerInternal(tap);
        return tap;
    }
    // The hero stays busy with another action.
    static void MakeBusy(TestHero& hero) {
        // The busy action is started and never cancelled, so the hero stays occupied for the rest
        // of the test.
        auto* busy =
            hero.object->AddComponent<Game::Interaction::Performers::NullActionPerformer>();
        busy->SetActionConfig(MakeAction("busy"));
        hero.actor->AddPerformerInternal(busy);
        hero.actor->PerformAction("busy", std::make_shared<ActionInfo>());
    }
    static void Tap(TestHero& hero) {
        hero.actor->PerformAction("onTap", std::make_shared<ActionInfo>());
    }
    static bool Triggered(TestHero& hero, std::string_view trigger) {
        // Reading also clears the trigger, so each firing is seen once and a leftover from an
        // earlier tap cannot satisfy a later check. Asking twice in a row gives false the second
        // time.
        const bool set = hero.animator->IsTriggerSet(trigger);
        hero.animator->ResetTrigger(trigger);
        return set;
    }
    int Rolls() const {
        // Counts the log lines that begin with "ROLL=" since the test began; rfind with position 0
        // is a starts-with check. The count is cumulative, so tests compare running totals, and an
        // unchanged total means the tap never reached the roll.
        int n = 0;
        for (const auto& line : log.Messages())
            if (line.rfind("ROLL=", 0) == 0) ++n;
        return n;
    }
};

TEST_F(HeroTapTest, ATapOnAWalkingHeroOnlyReportsTheTap) {
    auto* tap = AddTap<DefaultTap>(bunjo);
    Names trace;
    bunjo.actor->AddOnActionEvent([&](const IActor::ActionEvent& e) {
        if (e.ActionId == "onTap")
            trace.push_back(e.Status == ActionStatus::Started    ? "Started"
                            : e.Status == ActionStatus::Finished ? "Finished"
                                                                 : "other");
    });
    bunjo.actor->AddOnTapped([&] { trace.push_back("tapped"); });
    bunjo.actor->AddOnActorTapped([&](IActor* a) { trace.push_back("actor tapped " + a->Name()); });
    bunjo.movement->GoToPosition({0, 0, 5});
    ASSERT_TRUE(bunjo.movement->IsMoving());
    // Drops whatever setting off on the walk recorded, so that the list below holds the tap's
    // events alone.
    trace.clear();

    Tap(bunjo);
    // No frame runs between the tap and this check, so the whole action starts and finishes inside
    // PerformAction. The two tapped callbacks come after Finished, the plain one before the one
    // that carries the actor.
    EXPECT_EQ(trace, (Names{"other", "Started", "Finished", "tapped",
                            std::string("actor tapped ") + kBunjoName}));
    EXPECT_TRUE(party->CallsOf("leader ").empty());
    EXPECT_TRUE(interaction->VirtualsOf("overlap").empty());
    EXPECT_EQ(Rolls(), 0);
    EXPECT_FALSE(tap->IsPerforming());
}

TEST_F(HeroTapTest, AnInteractionNearTheHeroTakesTheTapInPlaceOfAReaction) {
    // The thing stands one unit away, so a radius of 1.5 takes it in.
    AddTap<DefaultTap>(bunjo, 1.5f);
    auto* thing = engine::SceneObject::Create("Thing");
    thing->SetLayer(6);
    thing->transform()->SetPosition({1, 0, 0});
    auto* thingActor = thing->AddComponent<Game::Interaction::Actors::Actor>();
    thingActor->SetName("thing");
    thing->AddComponent<engine::SphereCollider>();
    // The fake reports this many started interactions for the thing. One is enough for the tap to
    // count as taken, so no reaction is rolled.
    interaction->counts[thingActor] = 1;

    Tap(bunjo);
    // Every actor around is tried, the hero itself too, each with the hero first.
    ASSERT_EQ(interaction->VirtualsOf("overlap").size(), 2u);
    for (const auto& overlap : interaction->VirtualsOf("overlap"))
        EXPECT_EQ(overlap.candidates, (std::vector<IActor*>{bunjo.actor, overlap.target}));
    EXPECT_EQ(Rolls(), 0);
    EXPECT_FALSE(Triggered(bunjo, AnimationConsts::Wave));
    EXPECT_EQ(party->CallsOf("leader "), Names{kBunjoName});

    // Nothing starts: the hero reacts.
    interaction->counts.clear();
    // The same overlaps are tried, but with the counts cleared none reports a start, and the tap
    // falls through to the roll. The script is empty, so it rolls 1 and gives a wave.
    Tap(bunjo);
    EXPECT_EQ(Rolls(), 1);
    EXPECT_TRUE(Triggered(bunjo, AnimationConsts::Wave));
    EXPECT_EQ(party->CallsOf("leader "), Names{kBunjoName});  // already the leader
}

TEST_F(HeroTapTest, AnOverriddenTapTriesTheOverlapsPlaysNothingAndRunsTheOverrideLast) {
    AddTap<DefaultTap>(bunjo);
    Names trace;
    bunjo.actor->AddOnTapped([&] { trace.push_back("tapped"); });
    const IActor::ActorDelegate handler([&](IActor*) { trace.push_back("override"); });
    bunjo.actor->OverrideOnTapAction(handler);

    Tap(bunjo);
    // With no other actor nearby, the single overlap is the one for the hero itself.
    EXPECT_EQ(interaction->VirtualsOf("overlap").size(), 1u);
    EXPECT_EQ(Rolls(), 0);
    EXPECT_EQ(trace, (Names{"tapped", "override"}));
}

TEST_F(HeroTapTest, TheRollPicksAndMovesTheThresholds) {
    auto* tap = AddTap<DefaultTap>(bunjo);
    struct Case {
        float roll;
        const char* line;
        std::string_view trigger;
        float rare, sometime;  // after the roll
    };
    // The defaults: rare 0, sometime 0.4, increments 0.05 and 0.1.
    const Case cases[] = {
        {0.9f, "ROLL=0.9 -> rare 0 | sometime 0.4", AnimationConsts::Wave, 0.05f, 0.5f},
        {0.3f, "ROLL=0.3 -> rare 0.05 | sometime 0.5", AnimationConsts::Laugh, 0.1f, 0.4f},
        {0.5f, "ROLL=0.5 -> rare 0.1 | sometime 0.4", AnimationConsts::Wave, 0.15f, 0.5f},
        {0.1f, "ROLL=0.1 -> rare 0.15 | sometime 0.5", AnimationConsts::BunjoHandyHammerHand, 0.0f,
         0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        tap->rolls = {c.roll};
        Tap(bunjo);
        // The logged thresholds are those the roll was compared with, before it moved them.
        EXPECT_TRUE(log.Has(c.line)) << log.Dump();
        EXPECT_TRUE(Triggered(bunjo, c.trigger));
        EXPECT_NEAR(tap->CurrentRareProbability(), c.rare, 1e-6f);
        EXPECT_NEAR(tap->CurrentSometimeProbability(), c.sometime, 1e-6f);
        Seconds(2.1);  // past every reaction's busy time
    }
    // r = 0 exactly is rare even at a rare threshold of 0.
    tap->rolls = {0.0f};
    Tap(bunjo);
    EXPECT_TRUE(tap->IsPerformingSpecialTap());
}

TEST_F(HeroTapTest, AReactionKeepsTheNextOneOutAndLeavesTheThresholds) {
    auto* tap = AddTap<DefaultTap>(bunjo);
    tap->rolls = {0.3f};
    Tap(bunjo);  // a laugh
    ASSERT_TRUE(Triggered(bunjo, AnimationConsts::Laugh));
    const float rare = tap->CurrentRareProbability();
    // The laugh lasts somewhere between 1.7 and 1.8 seconds: the tap here is still shut out, and
    // the one 0.1 seconds later gets its roll.
    Seconds(1.7);
    Tap(bunjo);
    EXPECT_EQ(Rolls(), 1);
    EXPECT_EQ(tap->CurrentRareProbability(), rare);
    Seconds(0.1);
    // The script is used up, so this tap rolls 1 and starts a wave. That is the reaction still
    // running when the hero is switched off below.
    Tap(bunjo);
    EXPECT_EQ(Rolls(), 2);

    // Switching the hero off during a reaction does not leave it busy for ever.
    ASSERT_TRUE(tap->IsPerformingDefaultTap());
    bunjo.object->SetActive(false);
    bunjo.object->SetActive(true);
    Tap(bunjo);
    EXPECT_EQ(Rolls(), 3);

    // A locked or busy hero does not react.
    Seconds(2.0);
    bunjo.actor->Lock();
    Tap(bunjo);
    bunjo.actor->Unlock();
    MakeBusy(bunjo);
    Tap(bunjo);
    EXPECT_EQ(Rolls(), 3);
}

TEST_F(HeroTapTest, BunjosHammerShakesTheCameraAndTheIdleOnlookerFlinches) {
    auto* tap = AddTap<DefaultTap>(bunjo);
    // Zinni is made busy so that only Pibbo is free to flinch; the checks on the two show that
    // busy onlookers are left alone.
    MakeBusy(zinni);
    tap->rolls = {0.0f};
    Tap(bunjo);
    EXPECT_TRUE(Triggered(bunjo, AnimationConsts::BunjoHandyHammerHand));
    EXPECT_EQ(party->CallsOf("turn "), Names{kBunjoName});
    // Times add up from the tap: the shake has come by 1.0 s and the flinch by 1.4 s, the sequence
    // still runs at 1.85 s and is over at 1.95 s.
    Seconds(1.0);
    EXPECT_EQ(cameras->shakes, 1);
    Seconds(0.4);
    EXPECT_TRUE(Triggered(pibbo, AnimationConsts::Negative));
    EXPECT_FALSE(Triggered(zinni, AnimationConsts::Negative));
    Seconds(0.45);
    EXPECT_TRUE(tap->IsPerformingSpecialTap());
    Seconds(0.1);
    EXPECT_FALSE(tap->IsPerformingSpecialTap());
    EXPECT_EQ(party->CallsOf("turn "), Names{kBunjoName});  // no turn back in this variant
}

TEST_F(HeroTapTest, TheAlternativeKeepsTheLeaderWaitsLongerAndTurnsTheIdleOnlookersBack) {
    auto* tap = AddTap<AltTap>(bunjo);
    MakeBusy(zinni);
    tap->rolls = {0.0f};
    Tap(bunjo);
    EXPECT_TRUE(party->CallsOf("leader ").empty());
    // At 1.95 s the default variant has already finished; this one is still performing and ends by
    // 2.05 s.
    Seconds(1.95);
    EXPECT_TRUE(tap->IsPerformingSpecialTap());
    Seconds(0.1);
    EXPECT_FALSE(tap->IsPerformingSpecialTap());
    // Bunjo turns first, then Pibbo is turned back at the end. Zinni is busy and so does not
    // appear.
    EXPECT_EQ(party->CallsOf("turn "), (Names{kBunjoName, kPibboName}));
}

TEST_F(HeroTapTest, ZinniFliesAndTheOthersShowTheirSurprise) {
    auto* tap = AddTap<DefaultTap>(zinni);
    tap->rolls = {0.0f};
    Tap(zinni);
    EXPECT_TRUE(Triggered(zinni, AnimationConsts::SpecialTap));
    // The others do not react at the moment of the tap; their surprise comes within the first
    // second.
    EXPECT_FALSE(Triggered(bunjo, AnimationConsts::ShowObject));
    Seconds(1.0);
    EXPECT_TRUE(Triggered(bunjo, AnimationConsts::ShowObject));
    EXPECT_TRUE(Triggered(pibbo, AnimationConsts::ShowObject));
    // Brings the total to 3.45 s, just before the end of the flight; by 3.55 s it is over.
    Seconds(2.45);
    EXPECT_TRUE(tap->IsPerformingSpecialTap());
    Seconds(0.1);
    EXPECT_FALSE(tap->IsPerformingSpecialTap());
}

TEST_F(HeroTapTest, PibboAlternatesBubblesAndConfetti) {
    auto* tap = AddTap<DefaultTap>(pibbo);
    std::vector<bool> confetti;
    for (int i = 0; i < 3; ++i) {
        // A rare reaction resets the rare threshold to 0, and a roll of 0 is rare even then, so
        // every round gets the special tap.
        tap->rolls = {0.0f};
        Tap(pibbo);
        Seconds(0.35);
        const bool bubbles = Triggered(pibbo, AnimationConsts::PibboBubbles);
        confetti.push_back(Triggered(pibbo, AnimationConsts::PibboConfetti));
        // Exactly one of the two triggers may fire in a round. The performer remembers which came
        // last, so the rounds run bubbles, confetti, bubbles.
        EXPECT_NE(bubbles, confetti.back());
        Seconds(1.5);  // the sequence ends at 1.8 s
        EXPECT_FALSE(tap->IsPerformingSpecialTap());
    }
    EXPECT_EQ(confetti, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace LevelsTests
