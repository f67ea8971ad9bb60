// The woodland maze activity: asking for the maze and opening it once a hero stands at the
// board, closing with and without a finished maze (the rescue and the next lost visitor), the
// visitors cycled, and what it does with a configuration or visitors it cannot use.
#include "activities/forest/woodland_maze/woodland_maze_activity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"
#include "engine/animation/animator.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "tests/kit/levels/level_kit.h"

namespace ForestTests {
namespace {

namespace Maze = Tamblin::Activities::Forest::WoodlandMaze;
using Maze::WoodlandMazeActivity;
using Maze::WoodlandMazeActivityConfig;
using Maze::WoodlandMazeActivityView;
using Phase = WoodlandMazeActivity::Phase;
using Gatherer = Tamblin::Levels::Activities::Utils::CharacterGathererController;
using Game::Interaction::Actors::Actor;

// Activation is left to each test: Build places the scene, then the test calls Activate, so it can
// check or prepare things in between. The scene pointers stay null until Build has run.
class WoodlandMazeActivityTest : public testkit::levels::LevelFixture {
protected:
    WoodlandMazeActivityTest() {
        AddHeroes();
        // The same three ids go into the config below, so each camera the activity asks for is one
        // the camera double knows.
        for (const char* id : {"maze_main", "maze_transition", "maze_ui"})
            cameras->known.push_back(id);
        config = engine::ConfigAsset::CreateInstance<WoodlandMazeActivityConfig>();
        config->SetMainCameraId("maze_main");
        config->transitionCameraId = "maze_transition";
        config->uICameraId = "maze_ui";
    }

    // The object is switched off while the component is added and named, so the actor already has
    // its name when the object becomes active.
    Actor* MakeActor(const std::string& name) {
        auto* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* actor = object->AddComponent<Actor>();
        actor->SetName(name);
        object->SetActive(true);
        return actor;
    }

    // A hero's body entering or leaving the gatherer.
    engine::Collider* HeroBody() {
        // Each call makes a new body, so two calls count as two heroes. A test that wants one hero
        // to enter and then leave must keep the returned collider and pass it to both triggers.
        // The tag and the actor link are set while the object is inactive, so they are in place
        // once it is switched on.
        auto* object = engine::SceneObject::Create("Body");
        auto* collider = object->AddComponent<engine::BoxCollider>();
        object->SetActive(false);
        auto* actor = object->AddComponent<Actor>();
        actor->SetTags({Gatherer::kPlayerCharacterTag});
        object->AddComponent<Tamblin::Levels::Characters::CharacterComponent>()->SetActor(actor);
        object->SetActive(true);
        return collider;
    }

    // Stopped at once, so a system found playing later was started by the activity.
    engine::ParticleSystem* Particles(const std::string& name) {
        auto* particles = engine::SceneObject::Create(name)->AddComponent<engine::ParticleSystem>();
        particles->Stop();
        return particles;
    }

    // Every name goes into the scene, but one that starts with "missing" gets no registered actor,
    // which is how a test asks for a visitor the level can't find. Without useConfig the fixture's
    // own valid config is used.
    void Build(std::vector<std::string> visitorNames, engine::ConfigAsset* useConfig = nullptr) {
        zinniParticles = Particles("ZinniParticles");
        bunjoParticles = Particles("BunjoParticles");
        pibboParticles = Particles("PibboParticles");
        board = MakeActor("actor_itw_maze_board");
        for (const auto& name : visitorNames)
            if (name.rfind("missing", 0) != 0) level->RegisterActor(MakeActor(name));
        gatherer = Spawn<Gatherer>("Gatherer");
        auto* viewObject = engine::SceneObject::Create("MazeView");
        viewObject->SetActive(false);
        view = viewObject->AddComponent<WoodlandMazeActivityView>();
        // The three anchors stand at different points, so a visitor's position alone tells whether
        // it is hidden, rescued or lost at the maze.
        hide = engine::SceneObject::Create("Hide")->transform();
        hide->SetPosition({0, -50, 0});
        success = engine::SceneObject::Create("Success")->transform();
        success->SetPosition({5, 0, 5});
        spot = engine::SceneObject::Create("Spot")->transform();
        spot->SetPosition({-5, 0, 5});
        maze =
            MakeActivity<WoodlandMazeActivity>(
                "itw_woodland_maze", useConfig ? dynamic_cast<ActivityConfig*>(useConfig) : config,
                [&](auto& parts) {
                    WoodlandMazeActivity::Scene scene;
                    scene.view = view;
                    scene.openViewTapActor = board;
                    scene.gatherer = gatherer;
                    // With a single maze anchor the lost visitor can stand in just one place,
                    // which lets a test compare its position with spot.
                    scene.npcMazeAnchors = {spot};
                    scene.npcHideAnchor = hide;
                    scene.npcSuccessAnchor = success;
                    scene.npcActorNames = visitorNames;
                    scene.zinniParticles = zinniParticles;
                    scene.bunjoParticles = bunjoParticles;
                    scene.pibboParticles = pibboParticles;
                    parts.activity->SetScene(scene);
                })
                .activity;
    }

    // Needs an activated maze. The tap alone leaves the activity gathering; the hero's entry
    // starts the opening, and the wait runs a tenth of a second past the transition so the phase
    // is Open on return. The body made here does not leave, so it stays in the gatherer's count.
    void OpenMaze() {
        board->NotifyOnActorTapped();
        gatherer->OnTriggerEnter(HeroBody());
        Seconds(WoodlandMazeActivity::kOpenTransitionSeconds + 0.1);
    }

    // Build passes this config on unless the test supplies another.
    WoodlandMazeActivityConfig* config = nullptr;
    WoodlandMazeActivity* maze = nullptr;
    WoodlandMazeActivityView* view = nullptr;
    Actor* board = nullptr;
    Gatherer* gatherer = nullptr;
    engine::Transform *hide = nullptr, *success = nullptr, *spot = nullptr;
    engine::ParticleSystem *zinniParticles = nullptr, *bunjoParticles = nullptr,
                           *pibboParticles = nullptr;
};

TEST_F(WoodlandMazeActivityTest, APickUpPlaysTheLeadersParticlesAndRemovesTheItem) {
    Build({"actor_itw_visitor_a"});
    maze->Activate();
    // The order here gives the indices used by the cases below.
    const std::vector<engine::ParticleSystem*> all{zinniParticles, bunjoParticles, pibboParticles};
    struct Case {
        const char* leader;
        int particles;  // index into `all`; -1 none
    };
    for (const Case c : {Case{"actor_character_zinni", 0}, Case{"actor_character_bunjo", 1},
                         Case{"actor_character_pibbo", 2}, Case{"actor_someone_else", -1}}) {
        SCOPED_TRACE(c.leader);
        // The last leader is no known hero, so the party returns null for it; the assertion after
        // this checks that premise before the pick-up is tried.
        party->leader = c.leader;
        ASSERT_EQ(party->GetPartyLeaderCharacter() != nullptr, c.particles >= 0);
        auto* item = engine::SceneObject::Create("Item");
        item->transform()->SetPosition({3, 1, 2});
        maze->OnDistractorCaptured(item);
        Frames();
        EXPECT_TRUE(item->destroyRequested());
        // All three systems are checked for each leader, so a second one starting by mistake fails
        // as well. For the unknown leader the index is -1, which no i matches, so none may play.
        for (int i = 0; i < 3; ++i) {
            auto* p = all[std::size_t(i)];
            EXPECT_EQ(p->isPlaying(), i == c.particles);
            if (i == c.particles) {
                EXPECT_EQ(p->transform()->position(), engine::Vector3(3, 1, 2));
            }
            // Stopped again, or the system of this case would still be playing in the next one.
            p->Stop();
        }
    }
}

TEST_F(WoodlandMazeActivityTest, ATapOpensTheMazeOnceAHeroStandsAtTheBoard) {
    Build({"actor_itw_visitor_a"});
    maze->Activate();
    EXPECT_EQ(maze->CurrentNPC()->Transform()->position(), spot->position());

    // The tap comes first and is remembered: half a second later the activity is still gathering,
    // and the hero's entry alone then starts the opening without a second tap.
    board->NotifyOnActorTapped();
    Seconds(0.5);
    EXPECT_EQ(maze->CurrentPhase(), Phase::Gathering);  // no hero there yet
    gatherer->OnTriggerEnter(HeroBody());
    Frames();
    EXPECT_EQ(maze->CurrentPhase(), Phase::Opening);
    EXPECT_TRUE(interaction->IsLocked());
    // The frame run above already counted towards the opening, so waiting the bare constant is
    // enough to reach Open.
    Seconds(WoodlandMazeActivity::kOpenTransitionSeconds);
    EXPECT_EQ(maze->CurrentPhase(), Phase::Open);
    EXPECT_TRUE(view->IsShown());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "camera switch maze_ui"), trace.end());

    // Closed before any maze was finished: no rescue, the same visitor stays lost.
    auto* lost = maze->CurrentNPC();
    // OneLevelFinished was left unset, so this close takes the path without a rescue. The view
    // hides within the call, while the lock and the phase are checked after a short wait.
    view->TriggerClose();
    EXPECT_FALSE(view->IsShown());
    Seconds(0.1);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_EQ(maze->CurrentNPC(), lost);
    EXPECT_EQ(maze->CurrentPhase(), Phase::Waiting);
}

TEST_F(WoodlandMazeActivityTest, TheLostVisitorsPosesStopWhileTheMazeIsOpenUntilTheNextPick) {
    testkit::levels::HeroOptions options;
    options.name = "actor_itw_visitor_a";
    options.position = {20, 0, 0};
    // Build registers a plain actor under this same name too. The animator checks need the
    // activity to find this one, which is registered first and has an animator.
    auto visitor = testkit::levels::MakeHero(options);
    level->RegisterActor(visitor.actor);
    Build({"actor_itw_visitor_a"});
    maze->Activate();
    // Half a second past the first wait, the visitor is inside its first pose. Waiting the pose's
    // length from here ends half a second after the pose does.
    Seconds(WoodlandMazeActivity::kLostFirstWait + 0.5);
    EXPECT_TRUE(visitor.animator->GetBool("isLost"));
    Seconds(WoodlandMazeActivity::kLostPoseSeconds);
    EXPECT_FALSE(visitor.animator->GetBool("isLost"));

    OpenMaze();  // the next loop check falls while open: the routine ends
    // Longer than the pause between poses, so the moment for the next pose passes while the maze
    // is still open.
    Seconds(WoodlandMazeActivity::kLostCallPause + 1);
    view->TriggerClose();
    Seconds(8);  // not restarted by the close
    bool posed = false;
    // A pose lasts a limited time, so a single check could fall between two of them. The flag is
    // polled over up to 600 steps and the loop stops at the first pose seen.
    for (int i = 0; i < 600 && !posed; ++i) {
        Frames();
        posed = visitor.animator->GetBool("isLost");
    }
    EXPECT_FALSE(posed);

    // A new pick (the next activation) starts it again.
    maze->Deactivate();
    maze->Activate();
    Seconds(WoodlandMazeActivity::kLostFirstWait + 0.5);
    EXPECT_TRUE(visitor.animator->GetBool("isLost"));
}

TEST_F(WoodlandMazeActivityTest, TheGathererCountNeverDropsBelowZero) {
    Build({"actor_itw_visitor_a"});
    maze->Activate();
    auto* body = HeroBody();
    // If this exit took the count to -1, the two entries and one exit below would end at 0 instead
    // of 1. Held at zero, the count runs 0, 1, 2, 1.
    gatherer->OnTriggerExit(body);  // a leave whose entry was never seen
    EXPECT_EQ(maze->CharactersInPosition(), 0);
    gatherer->OnTriggerEnter(body);
    gatherer->OnTriggerEnter(HeroBody());
    gatherer->OnTriggerExit(body);
    EXPECT_EQ(maze->CharactersInPosition(), 1);
    maze->Deactivate();
    // This body has left once already, yet its second exit takes the count from 1 to 0: exits are
    // counted, not matched to the bodies that entered.
    gatherer->OnTriggerExit(body);  // followed while inactive too
    EXPECT_EQ(maze->CharactersInPosition(), 0);
    EXPECT_FALSE(maze->CanShowView());
}

TEST_F(WoodlandMazeActivityTest, EachRescueLosesTheNextVisitorAcrossActivations) {
    Build({"actor_itw_visitor_a", "actor_itw_visitor_b", "actor_itw_visitor_c"});
    maze->Activate();
    // The first pick may be any index, so later ones are checked relative to it: starting at 2,
    // the rescue gives 0 and the next activation 1.
    const int first = maze->CurrentPickIndex();
    ASSERT_GE(first, 0);
    auto* rescued = maze->CurrentNPC();
    OpenMaze();
    // Set by hand in place of playing a maze to its end; the close reads it to choose the rescue.
    view->OneLevelFinished = true;
    view->TriggerClose();
    Seconds(WoodlandMazeActivity::kRescueSeconds + 0.2);
    EXPECT_EQ(maze->CurrentPickIndex(), (first + 1) % 3);
    EXPECT_EQ(rescued->Transform()->position(), success->position());
    EXPECT_NE(maze->CurrentNPC(), rescued);

    // Activating again moves the pick on by one as well, with no rescue in between.
    maze->Deactivate();
    maze->Activate();
    EXPECT_EQ(maze->CurrentPickIndex(), (first + 2) % 3);
}

TEST_F(WoodlandMazeActivityTest, LeavingWhileOpenGivesBackTheLocksAndTheCamera) {
    Build({"actor_itw_visitor_a"});
    maze->Activate();
    OpenMaze();
    ASSERT_EQ(maze->CurrentPhase(), Phase::Open);
    // No frame runs between this call and the checks, so the locks, the view and the music must be
    // restored within Deactivate itself, not by a routine that finishes later.
    maze->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(level->audio.back(), "music play");
    EXPECT_EQ(maze->CurrentPhase(), Phase::Inactive);
}

TEST_F(WoodlandMazeActivityTest, UnknownVisitorsAreSkippedAndAnEmptyPoolStaysPlayable) {
    Build({"missing_one"});
    maze->Activate();
    // The bad name is reported and skipped, leaving an empty pool and a null current visitor. The
    // rest of the test takes that null through opening, rescue and return.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: missing_one"));
    EXPECT_TRUE(maze->NpcPool().empty());
    EXPECT_EQ(maze->CurrentNPC(), nullptr);
    OpenMaze();
    EXPECT_EQ(maze->CurrentPhase(), Phase::Open);
    view->OneLevelFinished = true;
    view->TriggerClose();
    // Covers the rescue and the way back one after the other, with half a second to spare. Ending
    // in Waiting and unlocked shows that neither step stalls for lack of a visitor.
    Seconds(WoodlandMazeActivity::kRescueSeconds + WoodlandMazeActivity::kBackSeconds + 0.5);
    EXPECT_EQ(maze->CurrentPhase(), Phase::Waiting);
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(WoodlandMazeActivityTest, AnotherConfigurationTypeLeavesTheActivityInert) {
    // The base type with a known main camera, so the type is what makes this config unusable.
    auto* other = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    other->SetMainCameraId("maze_main");
    Build({"actor_itw_visitor_a"}, other);
    maze->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config"));
    // A tap and a hero at the board open a working maze, as in OpenMaze; here the same input must
    // leave the phase Inactive.
    board->NotifyOnActorTapped();
    gatherer->OnTriggerEnter(HeroBody());
    Seconds(2);
    EXPECT_EQ(maze->CurrentPhase(), Phase::Inactive);
    EXPECT_FALSE(view->IsShown());
}

}  // namespace
}  // namespace ForestTests
