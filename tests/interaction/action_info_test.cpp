/*
 * Checks the context that an action carries: which touch began it and which actors take part.
 * Actors are added under an alias with their roles, and can then be found by alias, name, role or
 * tag, either as a list or as a single match. The tests cover what a failed lookup leaves behind,
 * which failures are logged, and what remains after an Add or a creation stops partway. Two actors
 * with one tag in common serve throughout, so the same pair gives both unique and ambiguous
 * matches.
 */
#include "interaction/actors/actions/collections/action_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "interaction/touch/touch_info.h"
#include "tests/interaction/actor_fixture.h"
#include "tests/kit/levels/level.h"

using Game::Interaction::Actors::Roles::ActorRoleConfig;
using Game::Interaction::Affordances::ActionActorReference;
using ::testing::ElementsAre;

namespace InteractionTests {
namespace {

class ActionInfoTest : public ActorFixture {
protected:
    // The tags cover three cases: "pc" is shared with the other actor, "hero" is unique, and the
    // empty one must be skipped by the index.
    Actor* pibbo = MakeActor("Pibbo", {}, {"pc", "", "hero"});
    Actor* zinni = MakeActor("Zinni", {}, {"pc"});
    // Each call makes a new config, so a role created on the spot matches no actor already added.
    ActorRoleConfig* Role(const std::string& id) {
        auto* role = engine::ConfigAsset::CreateInstance<ActorRoleConfig>();
        role->SetId(id);
        return role;
    }
};

TEST_F(ActionInfoTest, ATouchGivesItsIdAndCurrentPositionElseTheNoTouchValues) {
    Game::Interaction::Touch::TouchInfo touch;
    touch.Init(4, {10.0f, 20.0f});
    // Differs from the position given to Init, so the check shows that the current position is
    // read and not the starting one.
    touch.SetCurrentPos({30.0f, 40.0f});
    ActionInfo tapped(&touch);
    EXPECT_EQ(tapped.TouchId(), 4);
    EXPECT_EQ(tapped.TouchPos(), engine::Vector2(30.0f, 40.0f));
    // The cast gives the null its pointer type, so the constructor taking a touch is the one
    // called. The result matches a default context: id -999999 and position zero.
    ActionInfo none(static_cast<const Game::Interaction::Touch::TouchInfo*>(nullptr));
    EXPECT_EQ(none.TouchId(), -999999);
    EXPECT_EQ(none.TouchPos(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(ActionInfo().TouchId(), -999999);
    EXPECT_EQ(none.ToString(), "ActionInfo");
}

TEST_F(ActionInfoTest, ActorsAreFoundByAliasNameRoleAndTag) {
    auto* carrier = Role("carrier");
    auto* helper = Role("helper");
    ActionInfo info;
    info.Add("first", pibbo, {carrier, helper});
    info.Add("second", zinni, {carrier});
    IActor* found = nullptr;
    EXPECT_TRUE(info.TryGetActorByAlias("second", found));
    EXPECT_EQ(found, zinni);
    EXPECT_TRUE(info.TryGetActorByName("Pibbo", found));
    EXPECT_EQ(found, pibbo);
    EXPECT_FALSE(info.TryGetActorByName("Bunjo", found));
    // A failed lookup clears the result, so the actor from the lookup before cannot be mistaken
    // for a match.
    EXPECT_EQ(found, nullptr);
    const std::vector<IActor*>* list = nullptr;
    ASSERT_TRUE(info.TryGetActorsByRole(carrier, list));
    EXPECT_THAT(*list, ElementsAre(pibbo, zinni));
    ASSERT_TRUE(info.TryGetActorsByTag("pc", list));
    EXPECT_THAT(*list, ElementsAre(pibbo, zinni));
    EXPECT_FALSE(info.TryGetActorsByTag("", list));  // an empty tag is not indexed

    EXPECT_TRUE(info.TryGetSingleActorByRole(helper, found));
    EXPECT_EQ(found, pibbo);
    EXPECT_TRUE(info.TryGetSingleActorByTag("hero", found));
    EXPECT_FALSE(info.TryGetSingleActorByRole(Role("nobody"), found));
    // Must come before the ambiguous lookups: finding nobody is silent, while finding more than
    // one logs an error.
    EXPECT_TRUE(log.Messages().empty());
    // Two actors carry this role, so the single lookup picks neither; it returns false and names
    // the role's id in the error.
    EXPECT_FALSE(info.TryGetSingleActorByRole(carrier, found));
    EXPECT_FALSE(info.TryGetSingleActorByTag("pc", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("More than one IActor found for role: carrier",
                            "More than one IActor found for tag: pc"));
    // Sharing a role or a tag does not make duplicates; the two actors are still distinct.
    EXPECT_FALSE(info.ContainsDuplicateActors());
}

TEST_F(ActionInfoTest, ARepeatedAliasOrActorFails) {
    ActionInfo info;
    info.Add("first", pibbo, {});
    EXPECT_THROW(info.Add("first", zinni, {}), std::invalid_argument);
    // The alias is new but the actor is not. The alias is stored before the repeated actor is
    // noticed, so this Add throws and yet leaves "again" findable.
    EXPECT_THROW(info.Add("again", pibbo, {}), std::invalid_argument);
    IActor* found = nullptr;
    EXPECT_TRUE(info.TryGetActorByAlias("again", found));  // the alias entry stays
}

TEST_F(ActionInfoTest, DuplicatedNamesAreFoundAcrossAliases) {
    auto reference = [](const std::string& alias, IActor* actor) {
        auto r = std::make_shared<ActionInfo::ActorReference>();
        r->Set(alias, actor, {});
        return r;
    };
    ActionInfo::ActorReferenceMap map;
    map.try_emplace("a", reference("a", pibbo));
    map.try_emplace("b", reference("b", zinni));
    EXPECT_FALSE(ActionInfo::AreDuplicatedNames(map));
    // The map's keys are all different; it is the third entry's actor, already present under "a",
    // that repeats a name.
    map.try_emplace("c", reference("c", pibbo));
    EXPECT_TRUE(ActionInfo::AreDuplicatedNames(map));
    // Taken out again so that the map handed to SetActorsByAlias has no repeated name.
    map.erase("c");
    ActionInfo info;
    info.SetActorsByAlias(map);
    IActor* found = nullptr;
    EXPECT_TRUE(info.TryGetActorByAlias("b", found));
}

TEST_F(ActionInfoTest, ACreatedContextStopsAtTheFirstMissingName) {
    testkit::levels::FakeLevel level;
    level.RegisterActors(std::vector<IActor*>{pibbo, zinni});
    std::shared_ptr<ActionInfo> info;
    EXPECT_TRUE(ActionInfo::TryCreateActionInfo(
        level, {ActionActorReference("a", "Pibbo"), ActionActorReference("b", "Zinni")}, info));
    EXPECT_EQ(info->TouchId(), -999999);

    // Entries are handled in order. "a" is added, "b" names an actor the level does not have, and
    // the work ends there, so "c" is not added although its actor exists.
    EXPECT_FALSE(ActionInfo::TryCreateActionInfo(
        level,
        {ActionActorReference("a", "Pibbo"), ActionActorReference("b", "Bunjo"),
         ActionActorReference("c", "Zinni")},
        info));
    IActor* found = nullptr;
    // On failure the caller still receives a context holding what was added so far, so the return
    // value, not the pointer, tells whether it is complete.
    EXPECT_TRUE(info->TryGetActorByAlias("a", found));
    EXPECT_FALSE(info->TryGetActorByAlias("c", found));
    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("Unable to locate actorReference: Bunjo in level"));
}

}  // namespace
}  // namespace InteractionTests
