// The shapes puzzle's area: the first visit's arrival, opening the view through the transition
// camera, closing it with the heroes' cheer, and leaving the area with the view open.
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_config.h"
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_view.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/level/i_level_view.h"
#include "tests/kit/levels/level_kit.h"

namespace ActivitiesTests {
namespace {

namespace sp = Tamblin::Activities::Rocket::ShapesPuzzle;
using sp::ShapesPuzzleActivity;
using Gatherer = Tamblin::Levels::Activities::Utils::CharacterGathererController;
using Game::Interaction::Actors::Actor;
using CelebrationKind = Tamblin::Levels::Activities::CelebrationKind;

// The level's home button reduced to one flag that starts as shown. The activity is expected to
// hide it while the view is up and bring it back on every way out, and the tests read that from
// homeShown.
struct RecordingLevelView : Game::Levels::Internal::UI::Views::ILevelView {
    void Show() override {}
    void Hide() override {}
    void Init() override {}
    engine::rx::ObservablePtr<engine::rx::Unit> OnHomeButtonClicked() const override {
        return nullptr;
    }
    void HideHomeButton() override { homeShown = false; }
    void ShowHomeButton() override { homeShown = true; }
    void Dispose() override {}
    bool homeShown = true;
};

// Keeps one flag and no tally: two Lock calls followed by one Unlock leave it unlocked. The tests
// can therefore ask whether the heroes' visibility is held at a given moment, but not how many
// times it was taken.
struct CountingVisibility
    : Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem {
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    bool IsLocked() const override { return locked; }
    void Dispose() override {}
    bool locked = false;
};

// The constructor prepares heroes, cameras and config, Build makes the scene and the activity, and
// the test then calls Activate itself. Anything the first visit depends on, such as completion or
// the walk's length, is set before Build.
class ShapesPuzzleActivityTest : public testkit::levels::LevelFixture {
protected:
    ShapesPuzzleActivityTest() {
        AddHeroes();
        // The same three ids go into the config below, so each camera the activity switches to by
        // id is one the camera system knows.
        for (const char* id : {"shapes_main", "shapes_transition", "shapes_ui"})
            cameras->known.push_back(id);
        config = engine::ConfigAsset::CreateInstance<sp::ShapesPuzzleActivityConfig>();
        config->SetMainCameraId("shapes_main");
        config->transitionCameraId = "shapes_transition";
        config->uICameraId = "shapes_ui";
    }

    // A hero's body entering the gatherer.
    engine::Collider* HeroBody() {
        auto* object = engine::SceneObject::Create("Body");
        auto* collider = object->AddComponent<engine::BoxCollider>();
        // The object stays inactive while the actor gets its tag and the character component its
        // actor, so that activation finds both already filled in.
        object->SetActive(false);
        auto* actor = object->AddComponent<Actor>();
        actor->SetTags({Gatherer::kPlayerCharacterTag});
        object->AddComponent<Tamblin::Levels::Characters::CharacterComponent>()->SetActor(actor);
        object->SetActive(true);
        return collider;
    }

    // With no config passed, the fixture's own is used. A second call in one test replaces every
    // pointer below with new objects, so the earlier activity has to be deactivated first.
    void Build(int anchorCount = 3, ActivityConfig* useConfig = nullptr) {
        auto* tapObject = engine::SceneObject::Create("OpenView");
        tapObject->SetActive(false);
        tapActor = tapObject->AddComponent<Actor>();
        tapActor->SetName("actor_shapes_puzzle_open_view");
        tapObject->SetActive(true);
        gatherer = Spawn<Gatherer>("Gatherer");
        auto* viewObject = engine::SceneObject::Create("View");
        // Unlike the tap actor's object, this one is left inactive by Build, so the view starts
        // out hidden.
        viewObject->SetActive(false);
        close = engine::SceneObject::Create("Close")->AddComponent<engine::Button>();
        view = viewObject->AddComponent<sp::ShapesPuzzleActivityView>();
        view->closeButton = close;
        viewObject->AddComponent<sp::ShapesPuzzleActivityViewController>();
        hologram = engine::SceneObject::Create("Hologram")->transform();
        ShapesPuzzleActivity::Scene scene;
        scene.view = view;
        scene.openViewTapActor = tapActor;
        scene.gatherer = gatherer;
        scene.rocketHologram = hologram;
        for (int i = 0; i < anchorCount; ++i) {
            auto* anchor =
                engine::SceneObject::Create("Anchor" + std::to_string(i))
                    ->AddComponent<Game::Levels::Internal::Systems::Anchors::AnchorComponent>();
            scene.anchors.push_back(anchor);
        }
        activity = MakeActivity<ShapesPuzzleActivity>(
                       "shapes_puzzle", useConfig ? useConfig : config,
                       [&](auto& parts) {
                           // The callback runs inside MakeActivity, which is why it may capture
                           // the local scene by reference. The scene has to be complete, anchors
                           // included, before this point.
                           parts.activity->SetScene(scene);
                           parts.activity->SetSystems(levelView, interaction, visibility);
                       })
                       .activity;
        Frames();
    }

    // Matches a whole trace line, not a part of one. The trace keeps growing, so a test that
    // repeats a visit clears it first, or an old line would answer for the new visit.
    bool Saw(const std::string& line) const {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    }

    // Waits 0.1 s past the transition, so the view is up when this returns. A test that needs the
    // moment before that taps the actor directly.
    void Open() {
        tapActor->NotifyOnActorTapped();
        Seconds(ShapesPuzzleActivity::kOpenTransitionSeconds + 0.1);
    }

    // Members are initialised before the constructor's body runs, so the capture is already in
    // place when the heroes and the config are made.
    testkit::LogCapture log;
    std::shared_ptr<RecordingLevelView> levelView = std::make_shared<RecordingLevelView>();
    std::shared_ptr<CountingVisibility> visibility = std::make_shared<CountingVisibility>();
    sp::ShapesPuzzleActivityConfig* config = nullptr;
    ShapesPuzzleActivity* activity = nullptr;
    sp::ShapesPuzzleActivityView* view = nullptr;
    engine::Button* close = nullptr;
    Actor* tapActor = nullptr;
    Gatherer* gatherer = nullptr;
    engine::Transform* hologram = nullptr;
};

TEST_F(ShapesPuzzleActivityTest, TheFirstVisitHoldsTheLevelUntilAHeroArrivesOrTheWalkEnds) {
    // A walk of 4 s is far longer than the 0.6 s until the release checked below, so only the
    // arriving hero can have ended the hold.
    party->groupMoveSeconds = 4;
    Build();
    activity->Activate();
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_TRUE(visibility->locked);
    // The flag is already cleared by Activate itself, not by the end of the hold. The visit at the
    // end of this test relies on it.
    EXPECT_FALSE(activity->IsFirstActivation());

    // The first hero in: the others stop and all look at the hologram; 0.5 s later it is free.
    gatherer->OnTriggerEnter(HeroBody());
    // The two waits bracket the half second: at 0.3 s the level is still held, at 0.6 s it is
    // free.
    Seconds(0.3);
    EXPECT_TRUE(interaction->IsLocked());
    Seconds(0.3);
    EXPECT_FALSE(interaction->IsLocked()) << testing::PrintToString(interaction->Holds());
    EXPECT_FALSE(visibility->locked);
    // One arrival gives exactly one turn order, however many heroes there are.
    EXPECT_EQ(party->CallsOf("turn ").size(), 1u);

    // A hero arriving while the view is open leaves the view's hold alone.
    Open();
    gatherer->OnTriggerEnter(HeroBody());
    // A second is twice the arrival's delay, so a release started by this hero would have shown
    // itself by now and dropped the view's lock.
    Seconds(1);
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_TRUE(visibility->locked);
    view->TriggerClose();
    Seconds(0.5);
    EXPECT_FALSE(interaction->IsLocked());

    // A later visit holds nothing.
    activity->Deactivate();
    activity->Activate();
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(ShapesPuzzleActivityTest, TheArrivalHoldEndsWithTheWalkWhenNoHeroIsSeenArriving) {
    // The checks sit either side of these 4 s: still held at 3.5 s, free at 4.5 s. No body enters
    // the gatherer, so the end of the walk is the one thing left to release it.
    party->groupMoveSeconds = 4;
    Build();
    activity->Activate();
    Seconds(3.5);
    EXPECT_TRUE(interaction->IsLocked());
    Seconds(1);
    EXPECT_FALSE(interaction->IsLocked()) << testing::PrintToString(interaction->Holds());
    EXPECT_FALSE(visibility->locked);
}

TEST_F(ShapesPuzzleActivityTest, ALevelCompletedBeforeAndTooFewAnchorsHoldNothing) {
    struct Case {
        bool completed;
        int anchors;
        bool error;
    };
    // The order of the cases matters. The log is not cleared between them, so if the two-anchor
    // case ran first, its error would still be found when the completed level expects none.
    for (const Case c : {Case{true, 3, false}, Case{false, 2, true}}) {
        SCOPED_TRACE(c.anchors);
        completion->completed = c.completed;
        Build(c.anchors);
        activity->Activate();
        EXPECT_FALSE(interaction->IsLocked());
        EXPECT_EQ(log.Has(engine::LogType::Error,
                          "[ShapesPuzzleActivity::Activate] 2 anchors for 3 heroes: the heroes "
                          "are not walked to their places"),
                  c.error)
            << log.Dump();
        // Nothing was held, so the tap needs no arrival or walk before it.
        Open();
        EXPECT_TRUE(view->IsShown()) << "the open-view actor answers at once";
        view->TriggerClose();
        Seconds(0.5);
        // Ends this case's activity before the next Build, since both share the same interaction
        // and visibility systems.
        activity->Deactivate();
    }
}

TEST_F(ShapesPuzzleActivityTest, TheViewOpensThroughTheTransitionCameraAndEveryCloseCheers) {
    // A completed level skips the arrival hold, so every lock seen below belongs to the view.
    completion->completed = true;
    Build();
    activity->Activate();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Both visits write the same camera lines. Without this the second would pass on the first
        // one's trace, and the count of one UI switch would come out as two.
        trace.clear();
        tapActor->NotifyOnActorTapped();
        tapActor->NotifyOnActorTapped();  // a second tap while opening: nothing more
        EXPECT_TRUE(interaction->IsLocked());
        EXPECT_FALSE(levelView->homeShown);
        EXPECT_EQ(level->audio.back(), "music modal");
        EXPECT_TRUE(Saw("camera switch shapes_transition"));
        // The tap locks the level and starts the transition at once, but the view itself waits
        // until the camera move is over.
        EXPECT_FALSE(view->IsShown());
        Seconds(ShapesPuzzleActivity::kOpenTransitionSeconds + 0.1);
        EXPECT_TRUE(Saw("camera switch shapes_ui"));
        EXPECT_TRUE(view->IsShown());
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "camera switch shapes_ui"), 1);

        close->onClick().Invoke();
        EXPECT_FALSE(view->IsShown());
        // The view and the music change within the click itself, while the camera, the cheer and
        // the locks are given 0.2 s.
        EXPECT_EQ(level->audio.back(), "music play");
        Seconds(0.2);
        EXPECT_TRUE(Saw("camera switch shapes_main"));
        // Celebrations add up over the visits, so the expected total is the visit's number: one
        // cheer for each close.
        EXPECT_EQ(party->celebrations.size(), std::size_t(visit));
        EXPECT_EQ(party->celebrations.back(), CelebrationKind::Medium);
        EXPECT_FALSE(interaction->IsLocked());
        EXPECT_TRUE(levelView->homeShown);
        // With the tap forgotten, the next visit's tap can open the view again.
        EXPECT_FALSE(activity->HasTapped());
    }
}

TEST_F(ShapesPuzzleActivityTest, LeavingWithTheViewOpeningOrOpenClosesItAsTheButtonDoes) {
    completion->completed = true;
    Build();
    // The first value leaves while the camera is still moving, the second once the view is up.
    // Both have to end in the same state.
    for (double openFor : {0.5, 2.0}) {
        SCOPED_TRACE(openFor);
        activity->Activate();
        // Taken afresh each time round, because the reopening at the end of the loop closes the
        // view as well and cheers once more.
        const std::size_t cheers = party->celebrations.size();
        tapActor->NotifyOnActorTapped();
        Seconds(openFor);
        activity->Deactivate();
        // As long as the longer of the two opening times, so an opening that had survived the
        // deactivation would have shown the view by now.
        Seconds(2);
        EXPECT_FALSE(view->IsShown()) << "an opening cut short shows nothing later";
        EXPECT_FALSE(interaction->IsLocked());
        EXPECT_FALSE(visibility->locked);
        EXPECT_TRUE(levelView->homeShown);
        EXPECT_EQ(level->audio.back(), "music play");
        EXPECT_EQ(party->celebrations.size(), cheers + 1);
        EXPECT_FALSE(activity->HasTapped());
        activity->Activate();
        Open();
        EXPECT_TRUE(view->IsShown()) << "the area opens again after coming back";
        view->TriggerClose();
        Seconds(0.5);
        activity->Deactivate();
    }
}

TEST_F(ShapesPuzzleActivityTest, AConfigOfAnotherTypeSetsNothingUp) {
    auto* other = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    // The main camera id is set as usual, which leaves the config's type as the reason for the
    // refusal.
    other->SetMainCameraId("shapes_main");
    Build(3, other);
    activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config")) << log.Dump();
    EXPECT_FALSE(interaction->IsLocked());
    tapActor->NotifyOnActorTapped();
    // Long enough for an opening to finish, so a hidden view means that the tap started nothing.
    // HasTapped shows that it was not even recorded.
    Seconds(2);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(activity->HasTapped());
}

}  // namespace
}  // namespace ActivitiesTests
