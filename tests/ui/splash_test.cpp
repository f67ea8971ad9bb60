#include <gtest/gtest.h>

#include <vector>

#include "core/services/service_container.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/ui/ui_test.h"
#include "ui/menu/animated_splash.h"
#include "ui/menu/quillmoth_splash_animation.h"
#include "ui/menu/splash_screen.h"
#include "ui/menu/splash_screen_groups.h"

namespace {

class SplashTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The next scene is only a counter: loading it runs this callback and builds nothing.
        world.RegisterScene("Next", [this](engine::Scene) { ++loads; });
        auto* root = engine::SceneObject::Create("Splash");
        group = root->AddComponent<engine::CanvasGroup>();
        source = root->AddComponent<engine::AudioSource>();
        clip = engine::ConfigAsset::CreateInstance<engine::AudioClip>();
        // The object is already active when the splash is added, so its fields are filled in
        // afterwards. That works because no frame runs before SetUp ends.
        splash = root->AddComponent<Tamblin::UI::SplashScreen>();
        splash->splashGroup = group;
        splash->audioSource = source;
        splash->audioClip = clip;
        splash->nextSceneAddress = "Next";
        // Listeners are given the length of the fade in seconds, which lets others, such as the
        // logo, fade in step with the splash.
        splash->OnFadeOut().Add([this](float seconds) { fadeOuts.push_back(seconds); });
    }

    // A finger down for one frame, then up.
    void Touch() {
        engine::Input::SimulateTouch(0, engine::TouchPhase::Began, {10, 10});
        // A frame has to pass between the press and the release for the splash to see the touch at
        // all.
        Frames(1);
        engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, {10, 10});
        Frames(1);
    }
    void Key() {
        engine::Input::SetKey(engine::KeyCode::Space, true);
        Frames(1);
        engine::Input::SetKey(engine::KeyCode::Space, false);
        Frames(1);
    }

    int loads = 0;
    std::vector<float> fadeOuts;
    engine::CanvasGroup* group = nullptr;
    engine::AudioSource* source = nullptr;
    engine::AudioClip* clip = nullptr;
    Tamblin::UI::SplashScreen* splash = nullptr;
};

TEST_F(SplashTest, WithoutInputTheSplashFadesOutAtFiveSecondsAndLoadsAtSixAndAHalf) {
    Frames(1);
    EXPECT_LT(group->alpha(), 0.1f);  // from clear, not from where the content left it
    Seconds(0.4);
    Touch();  // during the fade-in: ignored
    EXPECT_FALSE(splash->IsSkippable());
    EXPECT_TRUE(source->oneShots().empty());
    // This takes the clock past 0.6 s. The fade-in has ended by now, and only then can the splash
    // be skipped and its sound be played, once.
    Seconds(0.2);
    EXPECT_TRUE(splash->IsSkippable());
    EXPECT_EQ(group->alpha(), 1.0f);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].clip.get(), clip);

    Seconds(4.3);  // 4.9 s in
    EXPECT_FALSE(splash->IsLoadingNextScene());
    Seconds(0.2);
    // The 5 s timer has fired, so the splash counts as loading from the start of the fade-out,
    // although the scene itself loads only when the fade ends.
    EXPECT_TRUE(splash->IsLoadingNextScene());
    EXPECT_EQ(fadeOuts, std::vector<float>{1.5f});
    // The load is due at 5 + 1.5 = 6.5 s: there is none yet at 6.4 s and one at about 6.7 s.
    Seconds(1.3);  // 6.4 s in
    EXPECT_EQ(loads, 0);
    Seconds(0.3);
    EXPECT_EQ(loads, 1);
}

// However often it is asked, during the fade-out, the next scene is loaded once; the 5 s timer
// firing mid-fade asks once more.
TEST_F(SplashTest, ATouchSkipsToTheFadeOutAndTheNextSceneLoadsExactlyOnce) {
    // A skip at 4 s fades until about 5.5 s, so the 5 s timer falls inside the fade.
    Seconds(4.0);
    Touch();
    EXPECT_TRUE(splash->IsLoadingNextScene());
    Key();
    Touch();
    splash->FadeOutAndLoadNextScene();
    Seconds(1.6);  // past the timer, and the fade's end
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fadeOuts.size(), 1u);
    // A second fade started by the timer would load the scene at about 6.5 s; this wait runs well
    // past that.
    Seconds(3);
    EXPECT_EQ(loads, 1);
}

// The maker's logo: tinted background, then the logo plays a frame later; the splash's fade-out
// freezes it and covers it with the background colour while its sound fades to silence.
TEST_F(SplashTest, TheAnimatedLogoFreezesAndIsCoveredAsTheSplashFadesOut) {
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    // The smallest controller that can show the logo starting: "Idle" loops until the "Play"
    // trigger moves it on to "Logo", which lasts 3 s.
    controller->AddParameter("Play", engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.states.resize(2);
    layer.states[0].name = "Idle";
    layer.states[0].loop = true;
    layer.states[0].transitions.resize(1);
    layer.states[0].transitions[0].destinationState = "Logo";
    layer.states[0].transitions[0].conditions.resize(1);
    layer.states[0].transitions[0].conditions[0].parameter = "Play";
    layer.states[1].name = "Logo";
    layer.states[1].length = 3;

    auto* logoObject = engine::SceneObject::Create("Logo");
    auto* animator = logoObject->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* cover = engine::SceneObject::Create("Cover");
    auto* coverRenderer = cover->AddComponent<engine::SpriteRenderer>();
    // The cover starts hidden, so finding it active later shows that the fade-out switched it on.
    cover->SetActive(false);
    auto* logoSource = logoObject->AddComponent<engine::AudioSource>();
    logoSource->SetVolume(0.8f);
    logoSource->SetClip(clip);
    // The source is already playing, which gives the fade-out a sound to silence and makes the
    // final isPlaying check meaningful.
    logoSource->Play();
    auto* logo = logoObject->AddComponent<Quillmoth::UI::Splash::AnimatedSplash>();
    logo->animator = animator;
    logo->fadeOutRenderer = coverRenderer;
    logo->audioSource = logoSource;
    logo->audioClip = clip;
    auto* background = engine::SceneObject::Create("Background")->AddComponent<engine::Image>();
    auto* scene = logoObject->AddComponent<Tamblin::UI::QuillmothSplashAnimation>();
    scene->backgroundImage = background;
    // This component joins the two: it has the splash whose fade-out it follows and the logo that
    // has to react to it.
    scene->splash = splash;
    scene->animatedSplash = logo;
    // The splash's own scene goes once the next one loads; what is checked here stays.
    for (auto* kept : {logoObject, cover, background->sceneObject()})
        engine::Object::DontDestroyOnLoad(kept);

    // The tint is still under way at 0.4 s, and the logo's sound has to wait for it.
    Seconds(0.4);
    EXPECT_NE(background->color(), scene->backgroundColor);
    EXPECT_TRUE(logoSource->oneShots().empty());
    Seconds(0.2);  // the tint is done, and a frame after it the logo plays
    EXPECT_EQ(background->color(), scene->backgroundColor);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Logo"));
    EXPECT_EQ(logoSource->oneShots().size(), 1u);

    splash->FadeOutAndLoadNextScene();
    // No frame passes between the call and these checks, so the logo freezes and the cover appears
    // within the call itself. The cover starts fully transparent, so the picture does not jump.
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(coverRenderer->color().a, 0.0f);
    // Half of the 1.5 s fade: the volume falls from 0.8 to 0.4 while the cover's alpha rises from
    // 0 to 0.5.
    Seconds(0.75);
    EXPECT_NEAR(logoSource->volume(), 0.4f, 0.03f);
    EXPECT_NEAR(coverRenderer->color().a, 0.5f, 0.03f);
    // At 1.55 s the fade is over, so the cover has its exact final colour and the sound has
    // stopped.
    Seconds(0.8);
    EXPECT_EQ(coverRenderer->color(), logo->backgroundColor);
    EXPECT_FALSE(logoSource->isPlaying());
}

class GroupSplashTest : public uitest::UiTest {
protected:
    void SetUp() override {
        auto* root = engine::SceneObject::Create("Splash");
        for (int i = 0; i < 3; ++i) {
            auto* child = engine::SceneObject::Create("Group");
            child->transform()->SetParent(root->transform(), false);
            groups.push_back(child->AddComponent<engine::CanvasGroup>());
        }
        splash = root->AddComponent<Quillmoth::UI::SplashScreen>();
        // The order of this list is the order in which the groups are shown.
        for (auto* g : groups) splash->splashGroups.emplace_back(g);
        splash->Complete().Add([this] { ++completions; });
    }

    std::vector<engine::CanvasGroup*> groups;
    Quillmoth::UI::SplashScreen* splash = nullptr;
    int completions = 0;
};

TEST_F(GroupSplashTest, EachGroupIsHeldThenFadedAndCompleteIsRaisedOnce) {
    Frames(1);
    EXPECT_TRUE(groups[0]->sceneObject()->activeSelf());
    EXPECT_FALSE(groups[1]->sceneObject()->activeSelf());
    // One group takes 4 + 1.5 = 5.5 s, so at about 5.6 s the second has just replaced the first
    // and is in its hold, fully opaque.
    Seconds(5.6);  // 4 s held, 1.5 s fading
    EXPECT_FALSE(groups[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(groups[1]->sceneObject()->activeSelf());
    EXPECT_EQ(groups[1]->alpha(), 1.0f);
    // About 16.7 s have now passed, just over the 3 x 5.5 = 16.5 s that all the groups need.
    Seconds(11.1);  // three groups of 5.5 s, and a frame between each
    EXPECT_EQ(completions, 1);
    // The pointer stops one past the last index, 2, which marks the end of the list.
    EXPECT_EQ(splash->Pointer(), 3);
    splash->BackButton();  // after the last group: nothing more
    Seconds(6);
    EXPECT_EQ(completions, 1);
}

// A skip during a fade finishes that fade from the alpha reached, then holds the next group
// for its full time.
TEST_F(GroupSplashTest, ASkipMidFadeFinishesFromTheReachedAlpha) {
    // The 4 s hold plus 0.6 s of the 1.5 s fade leaves the alpha somewhere near the middle. The
    // bounds make sure the skip really lands mid-fade.
    Seconds(4.0 + 0.6);
    float reached = groups[0]->alpha();
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.7f);
    engine::Input::SimulateTouch(0, engine::TouchPhase::Began, {1, 1});
    Frames(1);
    engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, {1, 1});
    // The rest of the fade keeps its speed, so from an alpha of 0.6 it takes 0.6 x 1.5 = 0.9 s.
    // The group is still there 0.1 s before that and gone 0.1 s after; a fade started afresh would
    // need the full 1.5 s.
    Seconds(reached * 1.5 - 0.1);
    EXPECT_TRUE(groups[0]->sceneObject()->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(groups[0]->sceneObject()->activeSelf());
    // This is still within the next group's 4 s hold, so full alpha shows that the skip did not
    // shorten it.
    Seconds(3.7);
    EXPECT_TRUE(groups[1]->sceneObject()->activeSelf());
    EXPECT_EQ(groups[1]->alpha(), 1.0f);
}

TEST_F(GroupSplashTest, TheBackButtonSkipsOnceAtMost) {
    // With this off, a direct BackButton call still skips.
    splash->HandlesInput = false;
    Frames(1);
    splash->BackButton();
    // The skip starts the 1.5 s fade at once; without it the first group would still be in its 4 s
    // hold.
    Seconds(1.6);
    EXPECT_TRUE(groups[1]->sceneObject()->activeSelf());
    splash->BackButton();  // already used
    // Had the second call skipped too, this group's 1.5 s fade would be over by now and the third
    // would be showing.
    Seconds(2);
    EXPECT_TRUE(groups[1]->sceneObject()->activeSelf());
    EXPECT_EQ(groups[1]->alpha(), 1.0f);
}

TEST_F(GroupSplashTest, WithoutGroupsNothingHappens) {
    splash->splashGroups.clear();
    Frames(1);
    splash->BackButton();
    // Longer than a full run of three groups, so a completion that was merely late would be
    // noticed.
    Seconds(20);
    EXPECT_EQ(completions, 0);
    // The group objects still exist and are only missing from the list, so the splash must leave
    // them as they are.
    EXPECT_TRUE(groups[0]->sceneObject()->activeSelf());
}

}  // namespace
