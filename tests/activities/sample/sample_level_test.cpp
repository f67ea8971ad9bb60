// The sample level as the content ships it: the scene loads, its installer binds everything
// without a missing service, the ten systems start in binding order, the heroes form the party,
// and the first activity's completion hands the lead over so the second activity takes over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/sample/complete_activity_performer.h"
#include "activities/sample/sample_activity.h"
#include "activities/sample/walk_leader_performer.h"
#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/animation_state.h"
#include "interaction/actors/i_actor.h"
#include "interaction/affordances/affordance_resolver_system.h"
#include "interaction/affordances/trigger_config.h"
#include "interaction/touch/touch_input_composite.h"
#include "levels/activities/activity_switch_system.h"
#include "levels/cameras/camera_system.h"
#include "levels/cutscenes/cutscenes_system.h"
#include "levels/cutscenes/timeline_cutscene.h"
#include "levels/environment/actors_priority_system.h"
#include "levels/environment/environment_system.h"
#include "levels/heroes/animation/animation_events.h"
#include "levels/heroes/animation/blink_controller.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/party/active_character_indicator.h"
#include "levels/heroes/party/character_party_system.h"
#include "levels/heroes/party/character_visibility_system.h"
#include "levels/interaction/level_interaction_system.h"
#include "levels/level/level.h"
#include "levels/signaling/signaling_system.h"
#include "tests/kit/world_test.h"

namespace {

using engine::SceneObject;
using Game::Levels::Internal::Level;
using Game::Levels::Internal::Systems::ActivitySwitch::ActivitySwitchSystem;
using Game::Levels::Internal::Systems::Characters::CharacterPartySystem;
using Tamblin::Activities::Sample::CompleteActivityPerformer;
using Tamblin::Activities::Sample::SampleActivity;
using Tamblin::Levels::Characters::Animation::AnimationEventsBase;
using Tamblin::Levels::Characters::Animation::BlinkController;

class SampleLevelTest : public testkit::WorldTest {
protected:
    Level* level = nullptr;
    Level* Load() {
        // The start-up hook that registers it does not run in tests.
        Game::Interaction::Touch::TouchInputComposite::Register();
        MountContent("content");
        EXPECT_TRUE(LoadContentScene("SCN_Pack_Sample").IsValid()) << log.Dump();
        Frames(10);  // the level's start and the first physics steps
        SceneObject* hub = SceneObject::Find("Level/Hub");
        return hub ? hub->GetComponent<Level>() : nullptr;
    }
    template <class T>
    T* System() const {
        return SceneObject::Find("Level/Systems")->GetComponent<T>();
    }
    SampleActivity* Activity(const std::string& name) const {
        return SceneObject::Find("Level/Activities/" + name)->GetComponent<SampleActivity>();
    }
    std::string Current() const {
        auto* current = System<ActivitySwitchSystem>()->CurrentActivity();
        return current ? current->Id() : "";
    }
    // Zinni stands in the first area: leading there starts the first activity (areas are muted
    // for a second after each switch).
    void LeadFromTheFirstArea() {
        if (Current() == "sample_first") return;
        Seconds(1.1);
        System<CharacterPartySystem>()->SetPartyLeader("actor_character_zinni");
    }
};

TEST_F(SampleLevelTest, LoadsAndStartsTheTenSystemsInBindingOrder) {
    level = Load();
    ASSERT_NE(level, nullptr) << log.Dump();
    EXPECT_TRUE(world.contentErrors().empty());
    EXPECT_FALSE(log.Matches("^No service exists")) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();

    using Core::Systems::Interfaces::ISystem;
    const auto* list = level->Systems();
    ASSERT_NE(list, nullptr);
    std::vector<const void*> order;
    for (const auto& system : *list) order.push_back(system.get());
    const std::vector<const void*> expected = {
        static_cast<ISystem*>(System<Game::Levels::Internal::Systems::Cameras::CameraSystem>()),
        static_cast<ISystem*>(
            System<Game::Levels::Internal::Systems::Cutscenes::CutscenesSystem>()),
        static_cast<ISystem*>(
            System<Tamblin::Levels::Systems::Interactions::LevelInteractionSystem>()),
        static_cast<ISystem*>(System<Game::Interaction::Affordances::AffordanceResolverSystem>()),
        static_cast<ISystem*>(
            System<Game::Levels::Internal::Systems::Environment::EnvironmentSystem>()),
        static_cast<ISystem*>(System<CharacterPartySystem>()),
        static_cast<ISystem*>(
            System<Game::Levels::Internal::Systems::Characters::CharacterVisibilitySystem>()),
        static_cast<ISystem*>(System<ActivitySwitchSystem>()),
        static_cast<ISystem*>(
            System<Game::Levels::Internal::Systems::PrioritySystem::ActorsPrioritySystem>()),
        static_cast<ISystem*>(
            System<Game::Levels::Internal::Systems::Signaling::SignalingSystem>())};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(
        System<Game::Levels::Internal::Systems::Signaling::SignalingSystem>()->IsInitialized());

    // The three heroes by their actor names; one of them leads, and the area it stands in has
    // started its activity at the first physics steps.
    auto* party = System<CharacterPartySystem>();
    ASSERT_EQ(party->Characters().size(), 3u);
    for (const char* name : Level::kFinalPositionActorNames) EXPECT_TRUE(party->IsCharacter(name));
    EXPECT_TRUE(party->HasPartyLeader());
    const std::string expectedFirst =
        party->IsPartyLeader("actor_character_bunjo") ? "sample_second" : "sample_first";
    EXPECT_EQ(Current(), expectedFirst);
    EXPECT_TRUE(log.Has("[Level::ActivateActivity] (" + expectedFirst + ")"));
    EXPECT_TRUE(level->CanActivateActivities());

    // Leaving the scene disposes the systems.
    SceneObject::Destroy(level->sceneObject());
    Frames(1);
    EXPECT_TRUE(log.Has("<b>[CharacterPartySystem::Dispose]</b>")) << log.Dump();
}

TEST_F(SampleLevelTest, TheLeverCompletesTheFirstActivityWhichHandsTheLeadToTheSecondArea) {
    level = Load();
    ASSERT_NE(level, nullptr) << log.Dump();
    auto* party = System<CharacterPartySystem>();
    auto* lever = SceneObject::Find("Level/Activities/Activity_First/Actors/Lever")
                      ->GetComponent<CompleteActivityPerformer>();
    ASSERT_NE(lever, nullptr);
    LeadFromTheFirstArea();
    ASSERT_EQ(Current(), "sample_first") << log.Dump();
    EXPECT_TRUE(lever->CanPerform(nullptr));

    Seconds(1.1);
    Activity("Activity_First")->Complete();
    EXPECT_TRUE(party->IsPartyLeader("actor_character_bunjo"));
    EXPECT_EQ(Current(), "sample_second");
    EXPECT_TRUE(log.Has("[Level::ActivateActivity] (sample_second)"));
    // A lever of an activity that is not active does nothing.
    EXPECT_FALSE(lever->CanPerform(nullptr));

    // A next leader the party lacks is an error naming both, and the lead stays.
    Activity("Activity_Second")->SetNextLeaderName("actor_nobody");
    Activity("Activity_Second")->Complete();
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[SampleActivity] sample_second hands the lead to actor_nobody, who is "
                        "not in the party"))
        << log.Dump();
    EXPECT_TRUE(party->IsPartyLeader("actor_character_bunjo"));
}

// Each hero carries its marker, blinking, looking and gadget events; a completed activity makes
// them all cheer, the large sound once for each.
TEST_F(SampleLevelTest, TheHeroesCarryTheirPartsAndCheerWhenAnActivityIsCompleted) {
    level = Load();
    ASSERT_NE(level, nullptr) << log.Dump();
    auto* party = System<CharacterPartySystem>();
    for (auto* hero : party->Characters()) {
        auto* marker = hero->ActiveIndicator();
        ASSERT_NE(marker, nullptr) << hero->Name();
        EXPECT_EQ(marker->sceneObject()->activeSelf(), party->IsPartyLeader(hero->Name()));
        EXPECT_NE(hero->Animation()->Looking(), nullptr);
        EXPECT_TRUE(hero->sceneObject()->GetComponent<BlinkController>()->IsBlinking());
        EXPECT_NE(hero->sceneObject()->GetComponent<AnimationEventsBase>(), nullptr);
    }
    Tamblin::Levels::Characters::CharacterComponent* pibbo = nullptr;
    ASSERT_TRUE(party->TryGetCharacter("actor_character_pibbo", pibbo));
    auto* gadgets = pibbo->transform()->Find("Gadgets");
    ASSERT_NE(gadgets, nullptr);
    EXPECT_FALSE(gadgets->sceneObject()->activeSelf());  // hidden from the start

    log.Clear();
    Activity(Current() == "sample_first" ? "Activity_First" : "Activity_Second")->Complete();
    int cheers = 0;
    for (const auto& line : log.Messages())
        cheers += line.starts_with("[Audio] PlaySound \"SFX_Heroes_BigCheer\"");
    EXPECT_EQ(cheers, 3) << log.Dump();
    for (auto* hero : party->Characters())
        EXPECT_TRUE(hero->Animator()->IsTriggerSet("BigCheer")) << hero->Name();
}

// The heroes walk on the floor's surface: the leader sent into the second area (what the lever
// asks for) makes the second activity take over as it steps in.
TEST_F(SampleLevelTest, TheLeaderWalksIntoTheSecondAreaWhoseActivityTakesOver) {
    level = Load();
    ASSERT_NE(level, nullptr) << log.Dump();
    auto* party = System<CharacterPartySystem>();
    LeadFromTheFirstArea();
    ASSERT_EQ(Current(), "sample_first") << log.Dump();
    auto* walker = SceneObject::Find("Level/Activities/Activity_First/Actors/Lever")
                       ->GetComponent<Tamblin::Activities::Sample::WalkLeaderPerformer>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->CanPerform(nullptr));

    Seconds(1.1);
    auto* hero = party->GetPartyLeader()
                     ->ActorObject()
                     ->GetComponent<Tamblin::Levels::Characters::CharacterComponent>();
    ASSERT_NE(hero, nullptr);
    const auto states =
        hero->Animator()->GetBehaviours<Game::Interaction::Actors::Animation::AnimationState>();
    // Idle first; the forest's door animations follow it in the shared hero animator.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states[0]->AnimId(), "idle");
    const auto target =
        SceneObject::Find("Level/Activities/Activity_Second/WalkTarget")->transform()->position();
    auto walk = hero->Movement()->GoToPositionAsync(target);
    EXPECT_TRUE(hero->Movement()->IsMoving()) << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return walk.IsCompleted(); }, 10.0)) << log.Dump();
    EXPECT_TRUE(walk.GetResult());
    EXPECT_EQ(Current(), "sample_second") << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

// Each area lists the floor of the other: a tap there places its marker and walks the leader
// into that area, whose activity then takes over.
TEST_F(SampleLevelTest, AFloorTapWalksTheLeaderIntoTheOtherArea) {
    level = Load();
    ASSERT_NE(level, nullptr) << log.Dump();
    LeadFromTheFirstArea();
    ASSERT_EQ(Current(), "sample_first") << log.Dump();
    Seconds(1.1);
    auto* floor = SceneObject::Find("Level/Activities/Activity_First/Actors/FloorForSecond")
                      ->GetComponent<Game::Interaction::Actors::Actor>();
    ASSERT_NE(floor, nullptr);
    auto* tap = engine::Resources::Load<Game::Interaction::Affordances::TriggerConfig>(
        "Levels/Sample/Triggers/Tap");
    ASSERT_NE(tap, nullptr);
    int resolved = 0;
    // Without a touch the marker stays where the content put it.
    System<Game::Interaction::Affordances::AffordanceResolverSystem>()->Resolve(nullptr, tap, floor,
                                                                                resolved);
    EXPECT_EQ(resolved, 1) << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return Current() == "sample_second"; }, 10.0)) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

// The second activity, while active, keeps its idle hints (the bell wobbles with the hint sound,
// an area pulse shows) and plays its sign's cutscene, which locks the level's interaction for its
// length.
TEST_F(SampleLevelTest, TheSecondActivityHintsWhileIdleAndItsCutsceneLocksTheLevel) {
    level = Load();
    ASSERT_NE(level, nullptr) << log.Dump();
    auto* party = System<CharacterPartySystem>();
    if (Current() != "sample_second") {
        Seconds(1.1);
        party->SetPartyLeader("actor_character_bunjo");
    }
    ASSERT_EQ(Current(), "sample_second") << log.Dump();
    auto* signaling = System<Game::Levels::Internal::Systems::Signaling::SignalingSystem>();
    EXPECT_EQ(signaling->AmountSignaling(), 2);
    log.Clear();
    Seconds(8.2);
    EXPECT_TRUE(log.Matches(R"(^\[Audio\] PlaySound "SFX_Sample_Hint" .*: played)")) << log.Dump();
    EXPECT_EQ(signaling->AreaPulses().size(), 1u);

    auto* interaction = System<Tamblin::Levels::Systems::Interactions::LevelInteractionSystem>();
    // Inactive until it plays, so found below its activity.
    auto* cutscene =
        Activity("Activity_Second")
            ->transform()
            ->Find("Cutscene")
            ->GetComponent<Game::Levels::Internal::Systems::Cutscenes::TimelineCutscene>();
    ASSERT_NE(cutscene, nullptr);
    EXPECT_FALSE(interaction->IsLocked());
    Activity("Activity_Second")->PlayCutscene();
    EXPECT_TRUE(interaction->IsLocked());
    Seconds(1);
    EXPECT_TRUE(log.Matches(R"(^\[Audio\] PlaySound "SFX_Sample_Cutscene" .*: played)"))
        << log.Dump();
    Seconds(2.2);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(cutscene->sceneObject()->activeSelf());

    // Deactivated, the activity takes its hints (and so the pulse) away.
    Activity("Activity_Second")->Deactivate();
    Frames(1);
    EXPECT_EQ(signaling->AmountSignaling(), 0);
    EXPECT_TRUE(signaling->AreaPulses().empty());
}

}  // namespace
