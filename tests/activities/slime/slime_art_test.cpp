// The slime art: opening the panel from the billboard only while it may open, what the panel
// takes (camera, music, Home button, locks) and gives back on closing, the cheer only after a
// smear, the reset, the pack colour, the sounds, the greeting, leaving mid-way, and a wrong
// configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/slime/deformable_slime/slime.h"
#include "activities/slime/shared/revav_ezadi_provider.h"
#include "activities/slime/slime_art/slime_art_activity.h"
#include "activities/slime/slime_art/slime_art_activity_config.h"
#include "activities/slime/slime_art/slime_art_activity_view.h"
#include "engine/content/config_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/physics_raycaster.h"
#include "engine/ui/pointer_event_data.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/fun/object_incidental_fun_controller.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"
#include "tests/kit/levels/level_kit.h"

namespace SlimeTests {
namespace {

using Game::Interaction::Actors::Actor;
using Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI::SlimeArtActivityView;
using Game::Levels::Activities::Activities::Shared::Scripts::RevavEzadi::SlimeArt::
    SlimeArtActivityConfig;
using Tamblin::Activities::RevavEzadi::Shared::IRevavEzadiProvider;
using Tamblin::Activities::RevavEzadi::Shared::RevavEzadiProvider;
using Tamblin::Activities::RevavEzadi::SlimeArt::SlimeArtActivity;
using Tamblin::Activities::RevavEzadi::SlimeArt::UI::SlimeArtActivityViewController;
using Tamblin::Levels::Activities::CelebrationKind;
using ICharacterVisibilitySystem =
    Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
using ILevelView = Game::Levels::Internal::UI::Views::ILevelView;
using Slime = SlimeArtActivity::Slime;
using RecordingSignalingKind = testkit::levels::RecordingSignaling::SignalingKind;

// The level's HUD: only the Home button's shows and hides.
class FakeLevelView : public ILevelView {
public:
    // Records the calls in order, so a test can check what came last and also that nothing was
    // called.
    std::vector<std::string> calls;
    void Show() override {}
    void Hide() override {}
    void Init() override {}
    engine::rx::ObservablePtr<engine::rx::Unit> OnHomeButtonClicked() const override {
        return nullptr;
    }
    void HideHomeButton() override { calls.push_back("hide home"); }
    void ShowHomeButton() override { calls.push_back("show home"); }
    void Dispose() override {}
};

// The visibility system as the level's: one flag.
class FakeVisibility : public ICharacterVisibilitySystem {
public:
    // A flag and not a count: one Unlock ends any number of Locks.
    bool locked = false;
    std::vector<std::string> calls;
    bool IsLocked() const override { return locked; }
    void Lock() override {
        locked = true;
        calls.push_back("lock");
    }
    void Unlock() override {
        locked = false;
        calls.push_back("unlock");
    }
    void Dispose() override {}
};

// Fixture for the whole activity. The constructor fills the config and the container, Build then
// makes the activity from them, and the helpers act as the player: a tap on the billboard, fingers
// on the slime, clicks on the buttons. Effects are read back from the kit's recorders, such as
// party, signaling, interaction and trace. The activity, panel and view pointers are null until
// Build.
class SlimeArtTest : public testkit::levels::LevelFixture {
protected:
    SlimeArtTest() {
        AddHeroes();
        // The two cameras the activity switches between: the UI one on opening, the main one on
        // closing.
        cameras->known = {"cam_slime_art", "cam_slime_art_ui"};
        config = engine::ConfigAsset::CreateInstance<SlimeArtActivityConfig>();
        config->SetMainCameraId("cam_slime_art");
        touchSound = Sound("SFX_SlimeArt_TouchDown");
        smearSound = Sound("SFX_SlimeArt_Continuous");
        config->Set("cam_slime_art_ui", 0.5f, touchSound, smearSound);
        // Bound here, ahead of Build, so that they are in the container when the activity is made.
        container.Bind<ILevelView>().FromInstance(levelView).AsSingle();
        container.Bind<ICharacterVisibilitySystem>().FromInstance(visibility).AsSingle();
        auto* providerObject = engine::SceneObject::Create("Provider");
        // Held inactive until its material is set, since waking is when the provider copies the
        // template. Activating it in this constructor means the colour is ready before the
        // activity starts.
        providerObject->SetActive(false);
        provider = providerObject->AddComponent<RevavEzadiProvider>();
        packMaterial = engine::Material::Create("Slime");
        packMaterial->SetColor(engine::Color(0.2f, 0.8f, 0.4f, 1));
        provider->SetSlimeMaterial(packMaterial);
        providerObject->SetActive(true);
        // The handle has an empty owner, so the container holds a pointer to the provider without
        // ever deleting it; the component must outlive its users by other means.
        container.Bind<IRevavEzadiProvider>()
            .FromInstance(
                std::shared_ptr<IRevavEzadiProvider>(std::shared_ptr<IRevavEzadiProvider>(),
                                                     static_cast<IRevavEzadiProvider*>(provider)))
            .AsSingle();
    }

    static Tamblin::Audio::SoundConfig* Sound(const std::string& key) {
        auto* sound = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
        sound->SetSoundKey(key);
        return sound;
    }

    Actor* MakeActor(const std::string& name, engine::Transform* parent) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetParent(parent, false);
        // Inactive while the component is added and named, so the actor already has its name when
        // it wakes.
        object->SetActive(false);
        auto* actor = object->AddComponent<Actor>();
        actor->SetName(name);
        object->SetActive(true);
        return actor;
    }

    // The activity as the lab's template builds it, woken and started; the panel stands 10
    // units in front of the main camera.
    void Build(Game::Levels::Activities::Config::ActivityConfig* useConfig = nullptr) {
        // The callback assembles the parts while the activity is being made; without an argument
        // the fixture's own config is used. The result is started but not yet active: tests call
        // Activate themselves.
        art =
            MakeActivity<
                SlimeArtActivity>("slime_art", useConfig ? useConfig : config, [&](auto& p) {
                SlimeArtActivity::Parts parts;
                billboard = MakeActor("actor_slime_art_billboard", p.actors);
                parts.openUITappableActors = {billboard};
                auto* panel = engine::SceneObject::Create("Panel");
                panel->transform()->SetParent(p.object->transform(), false);
                panel->transform()->SetPosition({0, 2, 0});
                // Kept off until the filter, renderer, colliders and slime are all there, so the
                // slime wakes with everything in place and with automatic mesh generation already
                // off.
                panel->SetActive(false);
                panel->AddComponent<engine::MeshFilter>();
                panel->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                    engine::Material::Create("Panel"));
                panel->AddComponent<engine::BoxCollider>();
                // The pointer's collider, below the slime.
                auto* touch = engine::SceneObject::Create("Touch");
                touch->transform()->SetParent(panel->transform(), false);
                // This collider, on a child of the panel, is the one handed to the activity as
                // slimeBoxCollider and resized to the screen. Its depth of 0.1 stays as set here.
                collider = touch->AddComponent<engine::BoxCollider>();
                collider->SetSize({1, 1, 0.1f});
                slime = panel->AddComponent<Slime>();
                slime->SetAutoGenerateMesh(false);
                panel->SetActive(true);
                parts.slime = slime;
                parts.slimeBoxCollider = collider;
                auto* donutObject = engine::SceneObject::Create("Donut");
                donutObject->transform()->SetParent(p.object->transform(), false);
                donut = donutObject->AddComponent<
                    Tamblin::Interaction::Objects::ObjectIncidentalFunController>();
                parts.donut = donut;
                auto* canvasObject = engine::SceneObject::Create("Canvas");
                canvasObject->transform()->SetParent(p.object->transform(), false);
                canvas = canvasObject->AddComponent<engine::Canvas>();
                canvasObject->SetActive(false);
                auto* viewObject = engine::SceneObject::Create("View");
                viewObject->transform()->SetParent(canvasObject->transform(), false);
                // View and canvas start switched off; opening the panel is what shows the view.
                viewObject->SetActive(false);
                view = viewObject->AddComponent<SlimeArtActivityView>();
                viewObject->AddComponent<SlimeArtActivityViewController>();
                // The buttons are scene objects of their own, and their transforms are the keys
                // under which the tests look up their hints.
                close = engine::SceneObject::Create("Close")->AddComponent<engine::Button>();
                reset = engine::SceneObject::Create("Reset")->AddComponent<engine::Button>();
                view->SetButtons(close, reset);
                parts.view = view;
                auto* anchorsObject = engine::SceneObject::Create("Anchors");
                anchorsObject->transform()->SetParent(p.object->transform(), false);
                auto* anchor =
                    engine::SceneObject::Create("A0")
                        ->AddComponent<Game::Levels::Internal::Systems::Anchors::AnchorComponent>();
                parts.anchors = anchorsObject->AddComponent<
                    Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent>();
                parts.anchors->SetAnchors({anchor});
                // The fitted width of 19.56 stays under the 20 given here.
                parts.panelMaxSize = {20, 10, 1};
                p.activity->SetParts(parts);
                p.activity->SetCanvas(canvas);
            }).activity;
        Frames();  // Start
    }

public:
    // A finger on the panel at a screen point, moved, and lifted.
    std::shared_ptr<engine::PointerEventData> Touch(int id, engine::Vector2 at) {
        // Calls the slime's handler directly, past the raycaster, so a touch here does not depend
        // on what the raycaster lets through. Keep the returned event and pass it on to Move and
        // Lift: it carries the finger's id and last position.
        auto finger = std::make_shared<engine::PointerEventData>();
        finger->pointerId = id;
        finger->position = at;
        slime->OnPointerDown(*finger);
        return finger;
    }
    void Move(engine::PointerEventData& finger, engine::Vector2 to) {
        finger.position = to;
        slime->OnDrag(finger);
    }
    void Lift(engine::PointerEventData& finger) { slime->OnPointerUp(finger); }
    // A finger pressed and dragged across the middle of the screen over a few frames.
    void Smear() {
        auto finger = Touch(1, {900, 540});
        Frames();
        // Five steps of 40 pixels take the finger from 900 to 1100. The frame after each gives the
        // slime several moves to follow instead of one jump.
        for (int i = 1; i <= 5; ++i) {
            Move(*finger, {900.0f + 40 * i, 540});
            Frames();
        }
        Lift(*finger);
        Frames(2);
    }

    // A finger held still on the panel for half a second.
    void Press() {
        auto finger = Touch(1, {960, 540});
        Frames(30);
        Lift(*finger);
        Frames();
    }
    // Same signature as Press, Smear and Reset, so a step table can hold it. These are public
    // because a test, being a derived class, may not form a pointer such as &SlimeArtTest::Press
    // to a protected member.
    void Nothing() {}
    void Reset() { reset->onClick().Invoke(); }

protected:
    bool Traced(const std::string& line) const {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    }
    // Raises only the tap; the same call serves the tests where the panel must open and those
    // where it must not.
    void Open() { billboard->NotifyOnActorTapped(); }

    SlimeArtActivityConfig* config = nullptr;
    Tamblin::Audio::SoundConfig* touchSound = nullptr;
    Tamblin::Audio::SoundConfig* smearSound = nullptr;
    // Created with the members, before the constructor's body binds them; the tests read the same
    // objects that the container hands out.
    std::shared_ptr<FakeLevelView> levelView = std::make_shared<FakeLevelView>();
    std::shared_ptr<FakeVisibility> visibility = std::make_shared<FakeVisibility>();
    RevavEzadiProvider* provider = nullptr;
    engine::Material* packMaterial = nullptr;
    SlimeArtActivity* art = nullptr;
    Actor* billboard = nullptr;
    Slime* slime = nullptr;
    engine::BoxCollider* collider = nullptr;
    Tamblin::Interaction::Objects::ObjectIncidentalFunController* donut = nullptr;
    engine::Canvas* canvas = nullptr;
    SlimeArtActivityView* view = nullptr;
    engine::Button* close = nullptr;
    engine::Button* reset = nullptr;
};

TEST_F(SlimeArtTest, TheBillboardOpensThePanelOnlyWhileItMayAndThePanelTakesTheLevel) {
    Build();
    Open();  // inactive: nobody listens
    EXPECT_FALSE(view->IsShown());

    art->Activate();
    Seconds(6);  // the greeting is over
    EXPECT_FALSE(visibility->locked);
    // From activation on, the activity's raycaster sits on the main camera, but switched off and
    // limited to the slime's layer; opening turns it on.
    auto* raycaster = art->Raycaster();
    ASSERT_NE(raycaster, nullptr);
    EXPECT_EQ(raycaster->sceneObject(), camera->sceneObject());
    EXPECT_FALSE(raycaster->isActiveAndEnabled());
    EXPECT_EQ(raycaster->eventMask(), engine::LayerMask::GetMask({"SlimeSurface"}));
    EXPECT_FALSE(slime->EnableInput());

    Open();
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(art->CanShowUI());
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_TRUE(visibility->locked);
    // Whole lists are compared, so a second music change or a second hide would fail here too.
    EXPECT_EQ(level->audio, (std::vector<std::string>{"music modal"}));
    EXPECT_EQ(levelView->calls, (std::vector<std::string>{"hide home"}));
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_TRUE(slime->EnableInput());
    EXPECT_EQ(trace.back(), "camera switch cam_slime_art_ui");
    EXPECT_FALSE(signaling->IsActive(slime->transform()));

    // A second tap while it is shown changes nothing.
    const auto calls = interaction->calls;
    // The panel is already up, so this tap must not take the locks or the music a second time.
    Open();
    EXPECT_EQ(interaction->calls, calls);
    EXPECT_EQ(level->audio.size(), 1u);
}

TEST_F(SlimeArtTest, ClosingGivesBackWhatOpeningTookAndCheersOnlyAfterASmear) {
    Build();
    art->Activate();
    Seconds(6);
    // The steps run in order on one activity and depend on each other: the third cheers because
    // the second one's drawing is still there, and the fourth does not because the reset removes
    // it. Reordering the rows changes the expected values.
    struct Step {
        const char* name;
        void (SlimeArtTest::*play)();
        bool cheers;
    };
    // The slime's drawing stays from one opening to the next until a reset.
    for (const Step step : {Step{"only touched", &SlimeArtTest::Press, false},
                            Step{"smeared", &SlimeArtTest::Smear, true},
                            Step{"opened again, nothing done", &SlimeArtTest::Nothing, true},
                            Step{"reset", &SlimeArtTest::Reset, false}}) {
        SCOPED_TRACE(step.name);
        Open();
        ASSERT_TRUE(view->IsShown());
        (this->*step.play)();
        // Cleared after the play and before the click, so that everything recorded from here on
        // belongs to the closing.
        party->calls.clear();
        party->celebrations.clear();
        signaling->calls.clear();
        log.Clear();
        close->onClick().Invoke();
        Frames();
        EXPECT_FALSE(view->IsShown());
        EXPECT_FALSE(interaction->IsLocked());
        EXPECT_FALSE(visibility->locked);
        EXPECT_EQ(level->audio.back(), "music play");
        EXPECT_EQ(levelView->calls.back(), "show home");
        EXPECT_EQ(trace.back(), "camera switch cam_slime_art");
        EXPECT_FALSE(art->Raycaster()->enabled());
        EXPECT_FALSE(slime->EnableInput());
        EXPECT_TRUE(art->CanShowUI());
        EXPECT_TRUE(signaling->IsActive(slime->transform()));
        // Closing does one of two things: with a drawing, one Medium celebration; without one, a
        // gaze at the main camera and one signal on the panel.
        EXPECT_EQ(party->celebrations, step.cheers
                                           ? std::vector<CelebrationKind>{CelebrationKind::Medium}
                                           : std::vector<CelebrationKind>{});
        EXPECT_EQ(log.Has("[SlimeArtActivity] Celebration Medium"), step.cheers);
        EXPECT_EQ(party->CallsOf("gaze "), step.cheers
                                               ? std::vector<std::string>{}
                                               : std::vector<std::string>{"Main Camera 2.5"});
        EXPECT_EQ(signaling->CallsOf("signal "),
                  step.cheers ? std::vector<std::string>{} : std::vector<std::string>{"Panel"});
    }
}

TEST_F(SlimeArtTest, ThePanelFillsTheScreenAtStartAndAtEachReset) {
    Build();
    // 16:9 with a panel height of 10: 19.56 by 10, its collider 19.56 by 11.
    const engine::Vector3 size = collider->size();
    // Height 10 at 16:9 gives a width of 17.7778; times 1.1 that is 19.5556, and the collider's
    // height of 11 is 10 times 1.1 as well. The depth is left alone.
    EXPECT_NEAR(size.x, 19.5556f, 1e-3f);
    EXPECT_NEAR(size.y, 11, 1e-4f);
    EXPECT_NEAR(size.z, 0.1f, 1e-6f);
    const auto built = slime->Vertices().size();
    EXPECT_GT(built, 0u);

    art->Activate();
    Seconds(6);
    Open();
    Smear();
    EXPECT_TRUE(slime->IsDrawn());
    reset->onClick().Invoke();
    EXPECT_FALSE(slime->IsDrawn());
    // The equal vertex count and the unchanged collider width show that fitting again at a reset
    // neither adds to the old mesh nor makes the panel grow.
    EXPECT_EQ(slime->Vertices().size(), built);
    EXPECT_NEAR(collider->size().x, 19.5556f, 1e-3f);
}

TEST_F(SlimeArtTest, APackColourRecoloursThePanelAtOnceAndItsFirstDrawFadesOnOpening) {
    Build();
    // Fetched once and kept: the later colour and fade writes show up on this same material.
    auto* material = slime->Renderer()->material();
    EXPECT_EQ(material->GetColor("_Color"), engine::Color(0.2f, 0.8f, 0.4f, 1));
    EXPECT_EQ(material->GetFloat("_First_Draw_Intensity"), 1);

    // Closed, not even active: the mixer's colour still shows at once; pressed is darker, opaque.
    provider->SetSharedMaterialColor(engine::Color(1, 0.5f, 0, 0.3f));
    EXPECT_EQ(material->GetColor("_Color"), engine::Color(1, 0.5f, 0, 0.3f));
    // Each colour channel is halved, 1 to 0.5 and 0.5 to 0.25, while alpha becomes 1 and not 0.3.
    EXPECT_EQ(material->GetColor("_Color_Pressed"), engine::Color(0.5f, 0.25f, 0, 1));

    art->Activate();
    Seconds(6);
    Open();
    // Halfway through the fade the value must lie strictly between 1 and 0, which tells a fade
    // from a jump. The full fade time added afterwards makes one and a half, well past the end.
    Seconds(SlimeArtActivity::kFirstDrawFade / 2);
    const float half = material->GetFloat("_First_Draw_Intensity");
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    Seconds(SlimeArtActivity::kFirstDrawFade);
    EXPECT_EQ(material->GetFloat("_First_Draw_Intensity"), 0);
}

TEST_F(SlimeArtTest, ATouchPlaysItsSoundAndASmearLoopsItsSoundUntilTheFingerStops) {
    Build();
    art->Activate();
    Seconds(6);
    Open();
    log.Clear();
    auto finger = Touch(1, {900, 540});
    Touch(1, {900, 540});  // the same finger again is no new touch
    Frames();
    // Counted and not just matched, because a repeated press with the same finger id must not log
    // the sound a second time.
    const auto touches = std::count_if(log.entries().begin(), log.entries().end(), [](auto& e) {
        return e.message.find("PlaySound \"SFX_SlimeArt_TouchDown\" 3D at \"Panel\"") !=
               std::string::npos;
    });
    EXPECT_EQ(touches, 1) << log.Dump();
    // A press without movement starts no loop; the move that follows does.
    EXPECT_FALSE(art->IsContinuousSoundPlaying());
    Move(*finger, {960, 560});
    Frames();
    EXPECT_TRUE(art->IsContinuousSoundPlaying());
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_SlimeArt_Continuous\" 2D")) << log.Dump();
    // The finger is still down here, so it is the standing still that ends the loop, not the lift.
    Frames(3);  // still
    EXPECT_FALSE(art->IsContinuousSoundPlaying());
    Lift(*finger);
}

TEST_F(SlimeArtTest, TheFirstVisitGathersTheHeroesBeforeTheReactionLaterOnesWait) {
    // Makes the walk last 4 s, long enough to look at the state during it; the wait of 4.1 s then
    // lands just after its end.
    party->groupMoveSeconds = 4;
    Build();
    art->Activate();
    Frames();
    EXPECT_TRUE(visibility->locked);
    EXPECT_TRUE(art->IsFirstActivation());
    Seconds(4.1);
    EXPECT_FALSE(art->IsFirstActivation());
    EXPECT_FALSE(visibility->locked);
    // One signal comes when the walk ends and a second after the reaction wait; the list is not
    // cleared in between, so it grows to two.
    EXPECT_EQ(signaling->CallsOf("signal "), (std::vector<std::string>{"Panel"}));
    Seconds(SlimeArtActivity::kReactionWait);
    EXPECT_EQ(signaling->CallsOf("signal "), (std::vector<std::string>{"Panel", "Panel"}));

    art->Deactivate();
    signaling->calls.clear();
    art->Activate();
    Frames();
    EXPECT_FALSE(visibility->locked);
    // The wait is checked 0.1 s on either side: nothing yet at this point, one signal 0.2 s later.
    Seconds(SlimeArtActivity::kLaterActivationWait - 0.1);
    EXPECT_TRUE(signaling->CallsOf("signal ").empty());
    Seconds(0.2);
    EXPECT_EQ(signaling->CallsOf("signal "), (std::vector<std::string>{"Panel"}));
}

TEST_F(SlimeArtTest, LeavingMidWayLeavesNothingLockedAndComingBackResumes) {
    // Mid-walk on the first visit: the walk stops and the heroes are free again.
    party->groupMoveSeconds = 4;
    Build();
    art->Activate();
    // One second into a walk of four, so the lock is held and no signal has come yet.
    Seconds(1);
    ASSERT_TRUE(visibility->locked);
    art->Deactivate();
    Frames();
    EXPECT_FALSE(visibility->locked);
    EXPECT_TRUE(signaling->CallsOf("signal ").empty());

    // With the panel open: it closes, the camera comes back and the closing still cheers.
    art->Activate();
    // Opened right after Activate, with no wait: the greeting does not have to be over first.
    Open();
    Smear();
    auto* oldRaycaster = art->Raycaster();
    art->Deactivate();
    Frames();
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->calls);
    EXPECT_FALSE(visibility->locked);
    EXPECT_EQ(levelView->calls.back(), "show home");
    EXPECT_EQ(trace.back(), "camera switch cam_slime_art");
    EXPECT_EQ(party->celebrations.size(), 1u);
    EXPECT_FALSE(signaling->IsRegistered(slime->transform()));
    EXPECT_FALSE(slime->EnableInput());
    // Leaving takes the raycaster off the camera, where closing the panel merely disables it.
    EXPECT_EQ(camera->sceneObject()->GetComponent<engine::PhysicsRaycaster>(), nullptr);
    static_cast<void>(oldRaycaster);
    Open();  // no longer heard
    EXPECT_FALSE(view->IsShown());

    // Back again: the panel opens as before, its drawing kept.
    art->Activate();
    EXPECT_TRUE(art->CanShowUI());
    Open();
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(slime->IsDrawn());
    close->onClick().Invoke();
    Frames();
    // Two in total: one from leaving with the panel open, one from this close, which cheers
    // without a new smear since the drawing was kept.
    EXPECT_EQ(party->celebrations.size(), 2u);
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(SlimeArtTest, AWrongConfigurationIsLoggedAndTheAreaOnlyActivates) {
    // The base config type: it names a main camera but carries none of the slime art's own
    // settings.
    auto* wrong = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    wrong->SetMainCameraId("cam_slime_art");
    Build(wrong);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config")) << log.Dump();
    art->Activate();
    Seconds(6);
    Open();
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(visibility->locked);
    EXPECT_TRUE(levelView->calls.empty());
    EXPECT_EQ(art->Raycaster(), nullptr);
    art->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    // No lock and no unlock either: leaving must not give back what was never taken.
    EXPECT_TRUE(interaction->calls.empty());
}

TEST_F(SlimeArtTest, TheDonutMakesTheHeroesLookInAwe) {
    Build();
    art->Activate();
    donut->PerformInteraction();
    EXPECT_EQ(party->CallsOf("gaze "), (std::vector<std::string>{"Donut 2.5 awe"}));
    ASSERT_TRUE(party->gazeDone);
    // The party fake only keeps the callback, so the test has to run it to end the look.
    party->gazeDone();
    art->Deactivate();
    party->calls.clear();
    // After leaving, the donut can still be played with, but the heroes no longer react.
    donut->PerformInteraction();
    EXPECT_TRUE(party->CallsOf("gaze ").empty());
}

TEST_F(SlimeArtTest, TheViewHintsItsButtonsWhileShownAndTheirClicksCloseAndReset) {
    Build();
    art->Activate();
    Seconds(6);
    Open();
    // Hints are looked up by the button's transform; they are registered on opening and dropped on
    // closing.
    ASSERT_TRUE(signaling->IsRegistered(close->transform()));
    ASSERT_TRUE(signaling->IsRegistered(reset->transform()));
    EXPECT_EQ(signaling->registrations.at(close->transform()).kind,
              RecordingSignalingKind::PunchScaleUI);
    EXPECT_EQ(signaling->registrations.at(reset->transform()).period, 8);
    close->onClick().Invoke();
    // No frame runs in between: the click itself drops the hints and hides the view.
    EXPECT_FALSE(signaling->IsRegistered(close->transform()));
    EXPECT_FALSE(signaling->IsRegistered(reset->transform()));
    EXPECT_FALSE(view->IsShown());
    // Hidden, its buttons do nothing.
    close->onClick().Invoke();
    // Neither click may change the closed state, so the panel can still be opened a frame later.
    reset->onClick().Invoke();
    Frames();
    EXPECT_TRUE(art->CanShowUI());
}

}  // namespace
}  // namespace SlimeTests
