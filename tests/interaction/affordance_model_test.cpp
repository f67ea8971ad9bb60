// The records of the affordance data model: trigger equality, text forms, the reschedulable
// actions and their serializable dictionary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "interaction/affordances/actor_action.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/affordances/reschedulable_actions_config.h"
#include "interaction/affordances/serializable_dictionary.h"
#include "interaction/affordances/trigger_config.h"
#include "tests/kit/world_test.h"

using namespace Game::Interaction::Affordances;
using Game::Interaction::Actors::Actions::ActionConfig;
using Game::Interaction::Actors::Actions::ActionStatus;
using ::testing::ElementsAre;

namespace {

// Brings in the engine world and the log from its base; the last test counts the exceptions
// recorded there.
class AffordanceModelTest : public testkit::WorldTest {
protected:
    // Each call makes a new asset carrying just an id, so two calls with the same id give distinct
    // objects that can be equal by id but not by address.
    template <class T>
    static T* Asset(const std::string& id) {
        auto* a = engine::ConfigAsset::CreateInstance<T>();
        a->SetId(id);
        return a;
    }
};

TEST_F(AffordanceModelTest, TriggersAreEqualByIdAndNeverToAMissingOne) {
    auto* tap = Asset<TriggerConfig>("tap");
    auto* otherTap = Asset<TriggerConfig>("tap");
    auto* drag = Asset<TriggerConfig>("drag");
    auto* action = Asset<ActionConfig>("tap");
    // The casts choose between the overloads for ITrigger and engine::Object. A bare nullptr would
    // fit both pointer types and the call would be ambiguous.
    EXPECT_TRUE(tap->Equals(static_cast<const ITrigger*>(otherTap)));
    EXPECT_FALSE(tap->Equals(static_cast<const ITrigger*>(drag)));
    EXPECT_FALSE(tap->Equals(static_cast<const ITrigger*>(nullptr)));
    EXPECT_TRUE(tap->Equals(static_cast<const engine::Object*>(tap)));
    EXPECT_TRUE(tap->Equals(static_cast<const engine::Object*>(otherTap)));
    // The action has the same id, "tap", so the type alone must make the two unequal.
    EXPECT_FALSE(tap->Equals(static_cast<const engine::Object*>(action)));  // not a trigger
    // Equal triggers must hash alike, or a hash container would miss one when looked up by the
    // other.
    EXPECT_EQ(tap->GetHashCode(), otherTap->GetHashCode());
    // The static form accepts null on either side: two nulls are equal, one null is not, whichever
    // side it is on.
    EXPECT_TRUE(TriggerConfig::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(TriggerConfig::AreEqual(tap, nullptr));
    EXPECT_FALSE(TriggerConfig::AreEqual(nullptr, tap));
    EXPECT_TRUE(TriggerConfig::AreEqual(tap, otherTap));
}

TEST_F(AffordanceModelTest, TextForms) {
    ActorAction step;
    EXPECT_EQ(step.StatusToContinue, ActionStatus::Started);
    step.Alias = "hero";
    step.ActionConfig = Asset<ActionConfig>("jump");
    EXPECT_EQ(step.ToString(), "Alias: hero - IActionConfig: jump");
    EXPECT_EQ(ActionActorReference("hero", "actor_character_pibbo").ToString(),
              "ActionActorReference: Alias:hero, Name:actor_character_pibbo");
    ColliderStates states;
    states.MainColliderOn = true;
    states.IsGravityEnabled = true;
    // The two flags left unset read False, so the defaults are checked along with the text.
    EXPECT_EQ(states.ToString(),
              "MainColliderOn: True, OverlapColliderOn: False, IsKinematic: False, "
              "IsGravityEnabled: True");

    ActorFilter filter;
    // All four fields are filled before the loop, so each case shows that Kind alone picks the one
    // printed.
    filter.Role = Asset<Game::Interaction::Actors::Roles::ActorRoleConfig>("carrier");
    filter.Alias = "hero";
    filter.Name = "actor_user";
    filter.Tag = "pc";
    const std::pair<ActorFilterKind, const char*> cases[] = {
        {ActorFilterKind::Role, "ActorFilter: Role - carrier"},
        {ActorFilterKind::Alias, "ActorFilter: Alias - hero"},
        {ActorFilterKind::Name, "ActorFilter: Name - actor_user"},
        {ActorFilterKind::Tag, "ActorFilter: Tag - pc"},
    };
    for (const auto& [kind, text] : cases) {
        filter.Kind = kind;
        EXPECT_EQ(filter.ToString(), text);
    }
    // 7 lies outside the four kinds. ToString must throw with the number in its message and not
    // fall back to one of the fields.
    filter.Kind = static_cast<ActorFilterKind>(7);
    try {
        (void)filter.ToString();
        // Reached when ToString returns normally; without this line a missing exception would let
        // the test pass.
        ADD_FAILURE() << "no error";
    } catch (const engine::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "Unrecognized ActorFilterKind:7");
    }
}

TEST_F(AffordanceModelTest, ADictionaryRoundTripsAndRefusesUnequalListsAndRepeatedKeys) {
    SerializableDictionary<std::string, int> saved;
    saved.try_emplace("jump", 1);
    saved.try_emplace("cheer", 2);
    // The entries are copied into the parallel lists keys and values, in the order they were
    // added.
    saved.OnBeforeSerialize();
    EXPECT_THAT(saved.keys, ElementsAre("jump", "cheer"));

    SerializableDictionary<std::string, int> loaded;
    // Just the two lists cross over, as they would through a file; the entries exist in loaded
    // after OnAfterDeserialize pairs them up again.
    loaded.keys = saved.keys;
    loaded.values = saved.values;
    loaded.OnAfterDeserialize();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(*loaded.find("cheer"), 2);

    // loaded still holds jump and cheer here. Three keys against two values must throw, and the
    // size of 0 checked afterwards shows that the old entries went too, with no partial pairs
    // left.
    loaded.keys = {"a", "b", "c"};
    loaded.values = {1, 2};
    try {
        loaded.OnAfterDeserialize();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Make sure that both key and value types are serializable.");
    }
    EXPECT_EQ(loaded.size(), 0u);
    // The values are still {1, 2}, so the counts match at two and the repeated key is what causes
    // the throw.
    loaded.keys = {"a", "a"};
    EXPECT_THROW(loaded.OnAfterDeserialize(), std::invalid_argument);
}

TEST_F(AffordanceModelTest, ReschedulableActionsLoadFromContentAndABadMapLeavesNone) {
    // Follows the loading order: read the fields, resolve the context, then Awake, which needs the
    // lists already in place to build its map.
    auto load = [](const nlohmann::json& fields) {
        auto* config = engine::ConfigAsset::CreateInstance<ReschedulableActionsConfig>();
        engine::ReadContext ctx("test");
        engine::ReadFields(
            fields, ReschedulableActionsConfig::StaticType(),
            [config](const engine::TypeInfo&) -> void* { return config; }, ctx);
        ctx.Resolve();
        config->Awake();  // as after loading: fields first
        return config;
    };
    auto* empty = load(nlohmann::json::object());
    EXPECT_FALSE(empty->CanReschedule("go_to"));

    // Both values are null, yet go_to counts as reschedulable: the presence of the key decides,
    // not what it maps to.
    auto* good =
        load({{"ActionsMap", {{"keys", {"go_to", "look"}}, {"values", {nullptr, nullptr}}}}});
    EXPECT_TRUE(good->CanReschedule("go_to"));
    EXPECT_FALSE(good->CanReschedule("jump"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);

    // Two keys against one value. The error ends up in the log and load still returns a config,
    // but its map is empty, so even go_to, which has a value at its index, is refused.
    auto* bad = load({{"ActionsMap", {{"keys", {"go_to", "look"}}, {"values", {nullptr}}}}});
    EXPECT_FALSE(bad->CanReschedule("go_to"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(log.Matches("Make sure that both key and value types are serializable."));
}

}  // namespace
