// The hub carousel: four sub-scenes loaded additively around a ring, the current one and its two
// neighbours at a time; slides with their handlers and events, the jump across the wrap, the
// newest glide winning, the arrows' press time, Home, and content it refuses.
#include "hub/carousel/transition_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/i_scene_loading_service.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/carousel/transition_data.h"
#include "levels/audio/abstract_scene_audio_player.h"
#include "tests/kit/world_test.h"

namespace {

using namespace engine;
using Tamblin::Hub::TransitionData;
using Tamblin::Hub::TransitionSystem;

// Points at the running test's call list. The audio players are made as components while a
// sub-scene is built, so they reach the list through this global instead of being handed it.
std::vector<std::string>* gCalls = nullptr;

// Writes each start as "+" and each stop as "-" with the loop's id, so the order of audio calls
// can be compared as plain text.
class RecordingAudioPlayer : public Tamblin::Audio::AbstractSceneAudioPlayer {
    ENGINE_OBJECT(RecordingAudioPlayer, Tamblin::Audio::AbstractSceneAudioPlayer)
public:
    void PlayBackgroundMusic(const std::string& id) override { Record("music+ " + id); }
    void StopBackgroundMusic(const std::string& id) override { Record("music- " + id); }
    void PlayAmbientLoop(const std::string& id) override { Record("ambient+ " + id); }
    void StopAmbientLoop(const std::string& id) override { Record("ambient- " + id); }
    void SetSceneEnvironment(SceneEnvironment) override {}

private:
    static void Record(const std::string& call) {
        // Calls made while no test has set the list are dropped.
        if (gCalls) gCalls->push_back(call);
    }
};

// Stands for a stack with something to go back to: NavigateHome sees a count of one and pops, and
// the pop loads the menu in place of the hub and its sub-scenes.
class LoadingNavigation : public Tamblin::UI::INavigationService {
public:
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand>) override {}
    void PopNavigationCommand() override { SceneManager::LoadScene("Menu"); }
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    // One step back to the menu, however often it is popped.
    std::size_t Count() const override { return 1; }
};

// Reports an empty stack, which sends NavigateHome to the scene loader instead. Pops are counted
// to show that none is tried.
class EmptyNavigation : public Tamblin::UI::INavigationService {
public:
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand>) override {}
    void PopNavigationCommand() override { ++pops; }
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    std::size_t Count() const override { return 0; }
    int pops = 0;
};

// Keeps the scene name and whether the loading animation was asked for; the remaining arguments
// are ignored.
class RecordingLoader : public Tamblin::ISceneLoadingService {
public:
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool,
                   const Tamblin::Commercial::PackData*) override {
        loads.push_back(sceneName + (showLoadingAnimation ? " animated" : " plain"));
    }
    std::vector<std::string> loads;
};

}  // namespace

ENGINE_REGISTER(RecordingAudioPlayer, Tamblin::Audio::AbstractSceneAudioPlayer,
                "HubTests.RecordingAudioPlayer")

namespace {

// Sub-scenes stand 10 apart along x, so a rig resting at sub-scene i has x = 10 * i.
constexpr float kSpacing = 10.0f;
constexpr float kGap = 10.0f;

// Registers four small sub-scenes that the carousel loads by name and builds the hub around them:
// camera, rig, pivot and carousel. Events, handlers and audio are all recorded, so a test can
// start a slide, let it settle and then compare what happened and in which order.
class CarouselTest : public testkit::WorldTest {
protected:
    // Shared by the sub-scenes' handlers and the audio players, so one list shows how the two
    // interleave.
    std::vector<std::string> calls;
    bool withAudio = true;

    void SetUp() override {
        gCalls = &calls;
        // The builder runs at each load of the sub-scene, not here, so a change to withAudio made
        // before the carousel exists still takes effect.
        for (int i = 0; i < 4; ++i)
            world.RegisterScene("Sub" + std::to_string(i), [this, i](Scene) { BuildSub(i); });
        world.RegisterScene("Menu", [](Scene) { SceneObject::Create("MenuRoot"); });
    }
    // The list dies with the fixture, so the global must not outlive it: a player called later
    // would write to freed memory.
    void TearDown() override { gCalls = nullptr; }

    // An index of -2 means "register under your own index". Any other value is passed on as it is,
    // which lets a test place a sub-scene off the ring.
    void BuildSub(int index, int registeredIndex = -2) {
        auto* root = SceneObject::Create("Sub" + std::to_string(index) + "Root");
        // The root stays inactive until the index, references and listeners are set, because
        // activation is when the data may register and it must be complete by then.
        root->SetActive(false);
        auto* data = root->AddComponent<TransitionData>();
        auto* cam = SceneObject::Create("CamRef");
        cam->transform()->SetPosition({kSpacing * index, 2, -10});
        auto* pivot = SceneObject::Create("PivotRef");
        pivot->transform()->SetPosition({kSpacing * index, 2, 0});
        data->cameraRef = cam->transform();
        data->gyroPivotRef = pivot->transform();
        data->sceneIndex = registeredIndex == -2 ? index : registeredIndex;
        data->ambientLoop = "amb" + std::to_string(index);
        data->musicLoop = "mus" + std::to_string(index);
        if (withAudio) data->audioPlayer = root->AddComponent<RecordingAudioPlayer>();
        data->OnTransitionIn.AddListener(
            [this, index] { calls.push_back("in " + std::to_string(index)); });
        data->OnTransitionAway.AddListener(
            [this, index] { calls.push_back("away " + std::to_string(index)); });
        data->OnTransitionComplete.AddListener(
            [this, index] { calls.push_back("complete " + std::to_string(index)); });
        root->SetActive(true);
    }

    // A negative number of names means one for each sub-scene; a smaller number leaves the last
    // ones unnamed.
    TransitionSystem* MakeCarousel(int count = 4, int names = -1) {
        auto* camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        auto* lens = camera->AddComponent<Camera>();
        // At 16:9 a sub-scene's camera place needs no offset for the screen's shape, so the rig's
        // targets are the reference positions themselves.
        lens->SetAspect(16.0f / 9.0f);
        lens->SetFieldOfView(60.0f);
        rig = SceneObject::Create("Rig")->transform();
        // Starts away from the first sub-scene's x of 0, so arriving there proves that the rig was
        // moved.
        rig->SetPosition({-7, 2, -10});
        pivot = SceneObject::Create("Pivot")->transform();
        auto* go = SceneObject::Create("Carousel");
        go->SetActive(false);
        auto* carousel = go->AddComponent<TransitionSystem>();
        carousel->cameraWraperTransform = rig;
        carousel->gyroPivotTransform = pivot;
        carousel->loopTransitionDistance = kGap;
        for (int i = 0; i < count; ++i)
            carousel->sceneReferences.emplace_back("Sub" + std::to_string(i));
        for (int i = 0; i < (names < 0 ? count : names); ++i)
            carousel->sceneNames.push_back("Sub" + std::to_string(i));
        // Added before activation so that the start-up arrival is counted too; totals in the tests
        // therefore begin at one, not zero.
        carousel->OnSceneChangeCompleted.Add([this] { ++completed; });
        carousel->OnTransitionTo.Add([this](int i) { transitionsTo.push_back(i); });
        go->SetActive(true);
        return carousel;
    }

    // Steps until the carousel rests, checking the ring's bound on loaded sub-scenes each frame.
    void Settle(TransitionSystem* carousel) {
        Frames(1);  // a new carousel starts its load on its first frame
        // A failed ASSERT here leaves only this helper, not the calling test, whose own checks
        // then still run.
        ASSERT_TRUE(RunUntil([&] {
            EXPECT_LE(SceneManager::sceneCount(), 4);  // the hub and three sub-scenes
            // Loading and gliding are separate and either may finish last, so rest means that both
            // are over.
            return !carousel->IsLoadingScenes() && !carousel->IsTransitionInProgress();
        }));
    }
    // One flag for each place on the ring, true where a sub-scene is registered; with four places
    // and 0 current, the pattern is true, true, false, true.
    std::vector<bool> Registered(const TransitionSystem* carousel) const {
        std::vector<bool> registered;
        for (int i = 0; i < carousel->SceneCount(); ++i)
            registered.push_back(carousel->Registration(i) != nullptr);
        return registered;
    }

    Transform* rig = nullptr;
    Transform* pivot = nullptr;
    int completed = 0;
    std::vector<int> transitionsTo;
};

TEST_F(CarouselTest, StartUpLoadsTheFirstSubSceneAndItsNeighboursThenArrives) {
    auto* carousel = MakeCarousel();
    Settle(carousel);
    // On a ring of four the neighbours of 0 are 1 and 3, so only 2 stays out.
    EXPECT_EQ(Registered(carousel), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(carousel->LoadedSceneCount(), 3);
    EXPECT_NEAR(rig->position().x, 0.0f, 0.02f);
    EXPECT_NEAR(pivot->position().z, 0.0f, 0.02f);
    EXPECT_EQ(transitionsTo, std::vector<int>{0});
    // Start-up counts as a full transition to 0: it raises the same events and handlers as a slide
    // does.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"in 0", "ambient+ amb0", "music+ mus0", "complete 0"}));
    EXPECT_TRUE(carousel->Registration(0)->IsActiveScene());
    EXPECT_FALSE(carousel->Registration(1)->IsActiveScene());
    EXPECT_TRUE(carousel->IsInTheActiveScene(carousel->Registration(0)->sceneObject()));
    EXPECT_FALSE(carousel->IsInTheActiveScene(carousel->Registration(3)->sceneObject()));
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CarouselTest, ASlideMovesTheCurrentIndexAtOnceAndSwapsTheFarSubScene) {
    auto* carousel = MakeCarousel();
    Settle(carousel);
    // Drops the start-up calls so that the list below holds this slide alone.
    calls.clear();
    carousel->TransitionRight();
    // Checked before any frame has run: the index and the active sub-scene change when the slide
    // starts, not when it arrives.
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 1);
    EXPECT_FALSE(carousel->Registration(0)->IsActiveScene());
    EXPECT_TRUE(carousel->Registration(1)->IsActiveScene());
    carousel->TransitionRight();  // refused while gliding and loading
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 1);
    Settle(carousel);
    // The sub-scene being left is told first and its music and ambience stop before the new one is
    // told and starts its own. Completion comes last, on arrival.
    EXPECT_EQ(calls, (std::vector<std::string>{"away 0", "music- mus0", "ambient- amb0", "in 1",
                                               "ambient+ amb1", "music+ mus1", "complete 1"}));
    // The neighbours of 1 are 0 and 2, so 2 has been loaded and 3 dropped.
    EXPECT_EQ(Registered(carousel), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(carousel->PreviousTransitionIndex(), 0);
    EXPECT_NEAR(carousel->FloatTransitionValue(), 1.0f, 0.01f);
    EXPECT_EQ(completed, 2);

    carousel->TransitionLeft();
    Settle(carousel);
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 0);
    EXPECT_EQ(carousel->PreviousTransitionIndex(), 1);
    EXPECT_EQ(Registered(carousel), (std::vector<bool>{true, true, false, true}));
}

TEST_F(CarouselTest, GoingLeftFromTheFirstJumpsAcrossTheRingToTheLast) {
    auto* carousel = MakeCarousel();
    Settle(carousel);
    std::vector<float> values;
    std::vector<float> proximities;
    const auto progress =
        carousel->OnTransitionProgress.Subscribe([&](float p) { proximities.push_back(p); });
    carousel->TransitionLeft();
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 3);
    ASSERT_TRUE(RunUntil([&] {
        // Sampled after each step, since the final position alone would look the same if the glide
        // had run back through 2 and 1.
        values.push_back(carousel->FloatTransitionValue());
        return !carousel->IsLoadingScenes() && !carousel->IsTransitionInProgress();
    }));
    // 0 down to -0.5 in the gap, then from about 3.5 down to 3: never through the middle.
    for (float v : values) EXPECT_TRUE(v <= 0.01f || v >= 2.99f) << v;
    // Both sides of the wrap must have been visited: below -0.5 on the way out and above 3 on the
    // way in.
    EXPECT_LT(*std::min_element(values.begin(), values.end()), -0.5f);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 3.0f);
    EXPECT_NEAR(rig->position().x, 3 * kSpacing, 0.02f);
    EXPECT_NEAR(values.back(), 3.0f, 0.01f);
    EXPECT_NEAR(proximities.back(), 1.0f, 0.01f);
    EXPECT_EQ(carousel->PreviousTransitionIndex(), 0);
    // With 3 current its neighbours are 2 and 0, so 1 is the one dropped.
    EXPECT_EQ(Registered(carousel), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(completed, 2);
}

TEST_F(CarouselTest, ArrowsSlideOnlyOnAPressShorterThanASecond) {
    auto* carousel = MakeCarousel();
    Settle(carousel);
    carousel->RightArrowPointerDown();
    // Just over the one-second limit, so the release that follows is not taken as a tap.
    Seconds(1.05);
    carousel->RightArrowPointerUp();
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 0);
    carousel->RightArrowPointerDown();  // the press time is shared by both arrows
    Frames(3);
    carousel->LeftArrowPointerUp();
    // The arrow released decides the direction: a left release goes from 0 across the wrap to 3,
    // although the right arrow was pressed.
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 3);
}

TEST_F(CarouselTest, TheNewestGlideWinsAndOnlyItArrives) {
    auto* carousel = MakeCarousel();
    Settle(carousel);
    carousel->TransitionRight();
    Frames(3);
    // Unlike the arrows' slides, a reset is accepted in the middle of a glide and replaces it.
    // Three frames in, the first glide is still under way.
    carousel->ResetTransition(2);
    Settle(carousel);
    EXPECT_EQ(carousel->CurrentTransitionIndex(), 2);
    EXPECT_NEAR(rig->position().x, 2 * kSpacing, 0.02f);
    EXPECT_EQ(completed, 2);  // start-up and the reset; the superseded glide raises nothing
}

TEST_F(CarouselTest, ProximityAndCameraPlaceFollowTheRingAndTheScreen) {
    struct Case {
        float value;
        int order;
        float proximity;
    };
    // Proximity is 1 minus the shorter distance round a ring whose last index is 3. From 1.25 to 1
    // it is 0.25, giving 0.75; -0.25 is 0.75 short of 3 across the wrap, giving 0.25; and 3.4 is
    // 0.6 from 0, which counts as 4, giving 0.4.
    for (const Case& c :
         {Case{1.25f, 1, 0.75f}, Case{-0.25f, 3, 0.25f}, Case{3.4f, 0, 0.4f}, Case{2.5f, 3, 0.5f}})
        EXPECT_NEAR(TransitionData::TransitionValueToNormalizedProximity(c.value, c.order, 3),
                    c.proximity, 1e-5f)
            << c.value << " " << c.order;

    auto* data = Spawn<TransitionData>("Data");
    data->cameraRef = SceneObject::Create("Cam")->transform();
    data->cameraRef->SetPosition({0, 0, -10});
    data->gyroPivotRef = SceneObject::Create("Pivot")->transform();
    // Screens of 16:9 or wider keep the reference place. Narrower ones move the camera back, by 2
    // at 4:3 and in proportion between, so the ratio halfway gives 1, from -10 to -11.
    EXPECT_NEAR(data->GetCamRefPosOffsetByScreenRatio(2.1f).z, -10.0f, 1e-5f);
    EXPECT_NEAR(data->GetCamRefPosOffsetByScreenRatio(16.0f / 9).z, -10.0f, 1e-5f);
    EXPECT_NEAR(data->GetCamRefPosOffsetByScreenRatio(4.0f / 3).z, -12.0f, 1e-4f);
    EXPECT_NEAR(data->GetCamRefPosOffsetByScreenRatio((16.0f / 9 + 4.0f / 3) / 2).z, -11.0f, 1e-3f);
    EXPECT_TRUE(data->IsActiveScene());  // no carousel: always active
}

TEST_F(CarouselTest, OneSubSceneGlidesRoundTheRingBackToItselfWithoutArriving) {
    // With a single sub-scene the next index is the current one, so the slide leads round the gap
    // and back to 0.
    auto* carousel = MakeCarousel(1);
    Settle(carousel);
    calls.clear();
    const int before = completed;
    carousel->TransitionRight();
    Settle(carousel);
    // The sub-scene is told both that it is left and that it is entered, but there is no "complete
    // 0", and the completed count below stays put.
    EXPECT_EQ(calls, (std::vector<std::string>{"away 0", "music- mus0", "ambient- amb0", "in 0",
                                               "ambient+ amb0", "music+ mus0"}));
    EXPECT_EQ(completed, before);
    EXPECT_NEAR(rig->position().x, 0.0f, 0.02f);
    EXPECT_EQ(carousel->LoadedSceneCount(), 1);
}

TEST_F(CarouselTest, ContentItRefusesIsNamedInAnError) {
    // Registered again under the same name, so this builder takes the place of the one from SetUp
    // and Sub2 reports index 7.
    world.RegisterScene("Sub2", [this](Scene) { BuildSub(2, 7); });
    // Set before the carousel loads anything; the sub-scenes are then built without an audio
    // player, and the slides must manage without one.
    withAudio = false;
    auto* carousel = MakeCarousel(4, 3);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "TransitionSystem on 'Carousel' has 4 sub-scenes but 3 names; a sub-scene "
                        "without a name is never the active scene"));
    Settle(carousel);
    // Sub2 is not a neighbour of 0, so it is first loaded, and refused, when the slide reaches 1.
    carousel->TransitionRight();
    Settle(carousel);
    EXPECT_TRUE(
        log.Has(LogType::Error,
                "TransitionSystem on 'Carousel': the sub-scene 'Sub2' registers index 7, off "
                "the ring of 4; it is refused"));
    // The refused sub-scene is loaded once, not again on every pass.
    carousel->TransitionLeft();
    Settle(carousel);
    carousel->TransitionRight();
    Settle(carousel);
    // At 1 the hub, Sub0, Sub1 and the refused Sub2 make four; a second copy of Sub2 would make
    // five.
    EXPECT_EQ(SceneManager::sceneCount(), 4);
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();

    auto* empty = SceneObject::Create("Empty");
    empty->SetActive(false);
    empty->AddComponent<TransitionSystem>();
    empty->SetActive(true);
    EXPECT_TRUE(log.Has(LogType::Error,
                        "TransitionSystem on 'Empty' has no sub-scenes; the carousel stays still"));
}

TEST_F(CarouselTest, HomeMidSlideOrMidLoadLeavesNoErrorBehind) {
    auto navigation = std::make_shared<LoadingNavigation>();
    Quillmoth::Core::ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
    // Two frames in, home is pressed while start-up is still loading; at twenty, the carousel has
    // settled first and a slide to the right is under way.
    for (int framesIn : {2, 20}) {
        // Each pass needs a fresh hub, because the one before ended in the menu.
        LoadScene("Hub" + std::to_string(framesIn), [](Scene) {});
        auto* carousel = MakeCarousel();
        if (framesIn > 2) {
            Settle(carousel);
            carousel->TransitionRight();
        }
        Frames(framesIn);
        int exited = 0;
        carousel->OnActivityExited.Add([&] { ++exited; });
        carousel->NavigateHome();
        EXPECT_EQ(exited, 1);
        // Gives any load or glide still pending time to finish after its carousel is gone, so that
        // an error from it would reach the log checked at the end.
        Frames(30);
        EXPECT_EQ(TransitionSystem::Instance(), nullptr);
        // Only the menu is left, so no additive sub-scene arrived late or stayed behind.
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    }
    // Services are held outside the fixture, so a test takes out what it added or the next one
    // would find it.
    Quillmoth::Core::ServiceContainer::RemoveService<Tamblin::UI::INavigationService>();
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0) << log.Dump();
}

TEST_F(CarouselTest, HomeWithNothingStackedGoesToTheMainMenu) {
    auto navigation = std::make_shared<EmptyNavigation>();
    auto loader = std::make_shared<RecordingLoader>();
    Quillmoth::Core::ServiceContainer::AddService<Tamblin::UI::INavigationService>(navigation);
    Quillmoth::Core::ServiceContainer::AddService<Tamblin::ISceneLoadingService>(loader);
    auto* carousel = MakeCarousel();
    Settle(carousel);
    carousel->NavigateHome();
    // With a count of zero the stack is left untouched and the loader is asked once for the main
    // menu, without the loading animation.
    EXPECT_EQ(navigation->pops, 0);
    EXPECT_EQ(loader->loads, std::vector<std::string>{"SCN_MainMenu plain"});
    Quillmoth::Core::ServiceContainer::RemoveService<Tamblin::ISceneLoadingService>();
    Quillmoth::Core::ServiceContainer::RemoveService<Tamblin::UI::INavigationService>();
}

}  // namespace
