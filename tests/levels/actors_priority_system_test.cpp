// Avoidance priorities: unique values from two ranges, the leader first, the failure texts.
#include "levels/environment/actors_priority_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/errors.h"
#include "levels/contracts/i_character_party_system.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace {

using Game::Levels::Internal::Systems::PrioritySystem::ActorsPriorityConfig;
using Game::Levels::Internal::Systems::PrioritySystem::ActorsPrioritySystem;

// Builds the system with small ranges and records its events as text, so a test can compare the
// exact order and value of the priorities handed out.
class ActorsPrioritySystemTest : public testkit::WorldTest {
protected:
    // Moving 10..12, stationary 20..22 unless a test sets others.
    void Build(int movingStart = 10, int movingEnd = 12, int stationaryStart = 20,
               int stationaryEnd = 22) {
        auto* config = engine::ConfigAsset::CreateInstance<ActorsPriorityConfig>();
        config->SetMovingPriorityRange(MakeRange(movingStart, movingEnd));
        config->SetStationaryPriority(MakeRange(stationaryStart, stationaryEnd));
        auto* go = engine::SceneObject::Create("Level");
        // The object stays inactive until the config and the party are set, so activation already
        // finds both in place.
        go->SetActive(false);
        system = go->AddComponent<ActorsPrioritySystem>();
        system->SetConfig(config);
        system->SetCharacterPartySystem(party);
        go->SetActive(true);
        // An event reads like "A 20 still" or "A 10 moving": name, new value, then whether the
        // actor stands.
        system->AddOnActorPrioritySetEvent([this](const std::string& name, int value, bool still) {
            events.push_back(name + " " + std::to_string(value) + (still ? " still" : " moving"));
        });
    }
    static ActorsPriorityConfig::Range MakeRange(int start, int end) {
        ActorsPriorityConfig::Range range;
        // The bounds go in through the field codec, so this depends on the serialized names _start
        // and _end. Renaming those keys breaks every test that calls Build.
        engine::ReadContext ctx;
        engine::FieldCodec<ActorsPriorityConfig::Range>::Read(
            nlohmann::json{{"_start", start}, {"_end", end}}, range, ctx);
        return range;
    }
    // Gives -1 for an actor without a record, a value outside the ranges used here and different
    // from the default 99.
    int PriorityOf(const std::string& name) const {
        auto* state = system->FindActorState(name);
        return state ? state->Priority : -1;
    }

    std::shared_ptr<testkit::levels::FakeParty> party =
        std::make_shared<testkit::levels::FakeParty>();
    ActorsPrioritySystem* system = nullptr;
    std::vector<std::string> events;
};

TEST_F(ActorsPrioritySystemTest, MovingActorsTakeTheLowestFreeValues) {
    Build();
    for (const char* name : {"A", "B", "C"}) {
        // Registering alone already hands out a stationary value. Moving then frees it, which is
        // why A, B and C all get 20 in turn before taking 10, 11 and 12.
        system->Register(name);
        system->UpdateActorState(name, true);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"A 20 still", "A 10 moving", "B 20 still",
                                                "B 11 moving", "C 20 still", "C 12 moving"}));
    events.clear();
    // Nobody else stands at this point, so B gets 20 back and gives up 11.
    system->UpdateActorState("B", false);
    EXPECT_EQ(events, (std::vector<std::string>{"B 20 still"}));
    system->Register("D");
    system->UpdateActorState("D", true);
    EXPECT_EQ(PriorityOf("D"), 11);  // B's old value was freed

    // A full range: the error, 99 and no event for that actor.
    system->Register("E");
    // E got a stationary value when it registered. Dropping that event leaves the list to show
    // only what the failed move raises.
    events.clear();
    try {
        system->UpdateActorState("E", true);
        // Reached only if the call returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to SetActorPriority from range:(Start:10, End:12)");
    }
    // E does not fall back to its earlier stationary value: after the error it holds the default.
    EXPECT_EQ(PriorityOf("E"), ActorsPrioritySystem::DEFAULT_PRIORITY);
    EXPECT_TRUE(events.empty());
}

TEST_F(ActorsPrioritySystemTest, StartingOrStoppingKeepsAValueInBothRanges) {
    // The ranges share 13 to 15. Registering takes the lowest stationary values, 13 for A and 14
    // for B, and both are valid moving values too.
    Build(10, 15, 13, 20);
    system->Register("A");
    system->Register("B");
    events.clear();
    system->UpdateActorState("A", true);   // 13 lies in both ranges: kept
    system->UpdateActorState("B", true);   // 14 too
    system->UpdateActorState("A", false);  // and back
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(PriorityOf("A"), 13);
    // An unregistered name is only logged here, whereas a full range throws.
    system->UpdateActorState("C", true);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Unable to find actorName:C in _actorStateMap. It's not registered."));
}

TEST_F(ActorsPrioritySystemTest, UnregisterAndRegisteringAgainFreeTheSlot) {
    Build();
    system->Register("A");
    system->Register("A");  // the first record's value is freed first
    // Had the old value still been held, A would now have 21.
    EXPECT_EQ(PriorityOf("A"), 20);
    system->Register("B");
    EXPECT_EQ(PriorityOf("B"), 21);
    events.clear();
    // Leaving is announced as well, with the default 99 and the moving flag. A name that was never
    // registered raises nothing.
    system->Unregister("A");
    system->Unregister("nobody");
    EXPECT_EQ(events, (std::vector<std::string>{"A 99 moving"}));
    system->Register("C");
    // A's 20 is the lowest free value again while B still holds 21.
    EXPECT_EQ(PriorityOf("C"), 20);

    // After this the calls below neither raise events nor create records, even for C, which was
    // still registered.
    system->Dispose();
    events.clear();
    system->Register("D");
    system->UpdateActorState("D", true);
    system->Unregister("C");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(system->FindActorState("D"), nullptr);
}

TEST_F(ActorsPrioritySystemTest, ANewLeaderTakingASlotMakesThePreviousOneTakeItsSlotAgain) {
    Build();
    // Set before anyone registers, so A counts as the leader when it takes its first value.
    party->leader = "A";
    system->Register("A");
    system->Register("B");
    events.clear();
    // B leads now, but holds a value of its range: nothing changes yet.
    party->SetLeader("B");
    EXPECT_TRUE(events.empty());
    // B starts moving: A, the recorded leader, gives its slot up and takes one again first.
    system->UpdateActorState("B", true);
    // A's value does not change, yet it is announced: 20 is freed and is the lowest free one
    // again. A's event must come before B's.
    EXPECT_EQ(events, (std::vector<std::string>{"A 20 still", "B 10 moving"}));
    EXPECT_EQ(PriorityOf("A"), 20);

    // Leaving the level drops the subscription.
    system->SetEnabled(false);
    party->SetLeader("A");
    // Still the two events from above, so the leader change went unheard.
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
