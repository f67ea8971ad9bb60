// Colour it: the palette and the hints of the painting view, the heroes gathered before it
// opens, the painting kept and copied to the rocket, the launch and its cut-scene's signals,
// launches that end without the cut-scene, leaving at any moment, and what it does with
// content it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/rocket/colour_it/color_button.h"
#include "activities/rocket/colour_it/color_it_activity.h"
#include "activities/rocket/colour_it/color_it_activity_config.h"
#include "activities/rocket/colour_it/color_it_activity_view.h"
#include "activities/rocket/colour_it/color_it_rocket.h"
#include "coloring/painting/mouse_painter.h"
#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "interaction/actors/actor.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/cutscenes/timeline_cutscene.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"
#include "tests/kit/levels/level_kit.h"

namespace RocketTests {

// The launch cut-scene as the activity drives it: plays and stops counted.
class CountingCutscene : public Game::Levels::Internal::Systems::Cutscenes::TimelineCutscene {
    ENGINE_OBJECT(CountingCutscene, Game::Levels::Internal::Systems::Cutscenes::TimelineCutscene)
public:
    // Both overrides count and do nothing else, so no timeline runs under test. The lift-off and
    // respawn signals have to be raised by hand on the activity, as the launch test does.
    int plays = 0;
    int stops = 0;
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
};
ENGINE_REGISTER(CountingCutscene, Game::Levels::Internal::Systems::Cutscenes::TimelineCutscene,
                "RocketTests.CountingCutscene")

namespace {

namespace CI = Tamblin::Activities::Rocket::ColorIt;
using CI::ColorButton;
using CI::ColorItActivity;
using CI::ColorItActivityConfig;
using CI::ColorItActivityView;
using CI::ColorItActivityViewController;
using CI::ColorItRocketComponent;
using CI::ColorItRocketVisualComponent;
using Game::Interaction::Actors::Actor;
using Gatherer = Tamblin::Levels::Activities::Utils::CharacterGathererController;
using Paintable = Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;
using ColorConfig = Game::Levels::Activities::Activities::Shared::Scripts::ColorConfig;
using Anchors = Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;
using Anchor = Game::Levels::Internal::Systems::Anchors::AnchorComponent;
using engine::Color;
using engine::Vector3;

// Holds a flag, not a count: two locks followed by one unlock read as unlocked. The tests can
// therefore check the final state, but not whether the calls were balanced.
class FakeVisibility
    : public Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem {
public:
    bool locked = false;
    bool IsLocked() const override { return locked; }
    void Lock() override { locked = true; }
    void Unlock() override { locked = false; }
    void Dispose() override {}
};

class FakeLevelView : public Game::Levels::Internal::UI::Views::ILevelView {
public:
    // Starts true, the state a level has before the activity opens its view, so a test that ends
    // with it true has seen the button either restored or left alone.
    bool homeShown = true;
    void Show() override {}
    void Hide() override {}
    void Init() override {}
    // There is no home button stream here, and the tests leave the activity by calling
    // Deactivate() directly.
    engine::rx::ObservablePtr<engine::rx::Unit> OnHomeButtonClicked() const override {
        return nullptr;
    }
    void HideHomeButton() override { homeShown = false; }
    void ShowHomeButton() override { homeShown = true; }
    void Dispose() override {}
};

// The constructor prepares content, party, cameras and configuration, and Build() creates the
// scene from them. A test that needs a different palette, walk time or completion state changes it
// between the two, before Build() is called.
class ColourItTest : public testkit::levels::LevelFixture {
protected:
    ColourItTest() {
        MountContent("content");
        AddHeroes();
        // The leader decides whose voice names a colour, so the tests expect VO_Zinni_ keys until
        // one of them changes the leader.
        party->SetLeader(testkit::levels::kZinniName);
        for (const char* id : {"cit_main", "cit_transition", "cit_ui"})
            cameras->known.push_back(id);
        config = engine::ConfigAsset::CreateInstance<ColorItActivityConfig>();
        config->SetMainCameraId("cit_main");
        config->_transitionCameraId = "cit_transition";
        config->_uICameraId = "cit_ui";
        // The order matters: the tests rely on button 0 being Red, the colour chosen on showing,
        // and on button 1 being Blue.
        for (const char* name : {"Red", "Blue", "Yellow"}) config->_colors.push_back(Colour(name));
        completion->completed = true;  // no first-visit walk unless a test asks for it
    }

    engine::Ref<Tamblin::Audio::SoundConfig> Sound(const std::string& key) {
        auto* s = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
        s->SetSoundKey(key);
        return s;
    }
    // Any name other than Red or Blue gets yellow. Each hero has a separate sound key per colour,
    // so the key that was played tells both who spoke and which colour was named.
    ColorConfig Colour(const std::string& name) {
        ColorConfig c;
        c.color = name == "Red"    ? Color(1, 0, 0, 1)
                  : name == "Blue" ? Color(0, 0, 1, 1)
                                   : Color(1, 1, 0, 1);
        c.selectedColor = c.color;
        c.ZinniColorVO = Sound("VO_Zinni_" + name);
        c.PibboColorVO = Sound("VO_Pibbo_" + name);
        c.BunjoColorVO = Sound("VO_Bunjo_" + name);
        return c;
    }

    Actor* MakeActor(const std::string& name, engine::Transform* parent = nullptr) {
        auto* object = engine::SceneObject::Create(name);
        if (parent) object->transform()->SetParent(parent, false);
        // The object stays off while the actor is added and named, so that activation finds the
        // actor with its final name.
        object->SetActive(false);
        auto* actor = object->AddComponent<Actor>();
        actor->SetName(name);
        object->SetActive(true);
        return actor;
    }

    // A hero's body entering or leaving the zone.
    engine::Collider* HeroBody() {
        auto* object = engine::SceneObject::Create("Body");
        auto* collider = object->AddComponent<engine::BoxCollider>();
        // Switched off before the actor is added, so that the tag and the character's link to its
        // actor are in place when the body becomes active. The zone is handed the collider and has
        // to find the hero from there.
        object->SetActive(false);
        auto* actor = object->AddComponent<Actor>();
        actor->SetTags({Gatherer::kPlayerCharacterTag});
        object->AddComponent<Tamblin::Levels::Characters::CharacterComponent>()->SetActor(actor);
        object->SetActive(true);
        return collider;
    }

    engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent) {
        auto* object = engine::SceneObject::Create(name);
        if (parent) object->transform()->SetParent(parent, false);
        return object;
    }

    // Builds the view, its palette template and its paintable template without an activity. That
    // is enough for tests of the palette alone; Build() calls it first and then adds the rest of
    // the scene.
    void BuildView() {
        manager = engine::Instantiate(
                      engine::Resources::Load<engine::SceneObject>("Painting/PaintManager"))
                      ->GetComponent<PaintManager>();
        auto* viewObject = engine::SceneObject::Create("View");
        // Stays off to the end of this method. Showing the view is left to the activity, so a test
        // can tell an opened view from one that was merely built.
        viewObject->SetActive(false);
        view = viewObject->AddComponent<ColorItActivityView>();
        controller = viewObject->AddComponent<ColorItActivityViewController>();
        controller->SetSystems(signaling, party, cameras);
        ColorItActivityView::Parts parts;
        parts.paintManager = manager;
        parts.paletteParent = UiObject("Palette", viewObject->transform())->transform();
        // Has no parent, unlike the palette and the close button, so the painted copy does not sit
        // under the view object and is not switched off along with it.
        parts.paintableRoot = UiObject("PaintableRoot", nullptr)->transform();
        auto* buttonTemplate = UiObject("ColorButton", parts.paletteParent);
        // The template itself stays hidden, and the palette's buttons are made from it. The names
        // of its Border and Ring children matter too, because the white colour test finds them by
        // name.
        buttonTemplate->SetActive(false);
        auto* image = buttonTemplate->AddComponent<engine::Image>();
        auto* uiButton = buttonTemplate->AddComponent<engine::Button>();
        auto* border = UiObject("Border", buttonTemplate->transform());
        border->AddComponent<engine::Image>();
        auto* ring = UiObject("Ring", buttonTemplate->transform());
        ring->AddComponent<engine::Image>();
        buttonTemplate->AddComponent<ColorButton>()->SetParts(uiButton, image, border, ring);
        parts.colorButtonTemplate = buttonTemplate;
        closeButton = UiObject("Close", viewObject->transform())->AddComponent<engine::Button>();
        parts.closeButton = closeButton;
        parts.signalingTarget = UiObject("PaintingArea", viewObject->transform())->transform();
        // The paintable copy's template: the painting test mesh, switched off.
        auto* copy = engine::Instantiate(
            engine::Resources::Load<engine::SceneObject>("Painting/PaintableTestMesh"));
        copy->SetActive(false);
        // The same component type as the rocket's own visuals, but this one also carries a
        // paintable. The rocket's visuals in Build() get none, since the rocket merely receives
        // the finished painting.
        auto* copyVisuals = copy->AddComponent<ColorItRocketVisualComponent>();
        copyVisuals->SetRenderers(copy->GetComponent<engine::Renderer>(), nullptr);
        copyVisuals->SetOptionalPaintable(copy->GetComponent<Paintable>());
        parts.prefab = copyVisuals;
        view->SetParts(parts);
    }

    // Passing null uses the fixture's own configuration. Tests with loops call this once per case:
    // the scene pointers then move to new objects, while the party, the log, the fakes and the
    // list of bodies carry over, so those loops reset what they changed themselves.
    void Build(engine::ConfigAsset* useConfig = nullptr, int anchorCount = 3) {
        BuildView();
        auto* painterObject = engine::SceneObject::Create("Painter");
        painter = painterObject->AddComponent<MousePainter>();
        auto* rocketObject = engine::SceneObject::Create("Rocket");
        rocketObject->transform()->SetPosition({0, 0, 6});
        rocketActor = MakeActor("actor_color_it_rocket", rocketObject->transform());
        auto* root = UiObject("SignalingRoot", rocketObject->transform())->transform();
        auto* visualsObject = UiObject("Visuals", rocketObject->transform());
        front = visualsObject->AddComponent<engine::Renderer>();
        visuals = visualsObject->AddComponent<ColorItRocketVisualComponent>();
        visuals->SetRenderers(front, nullptr);
        rocket = rocketObject->AddComponent<ColorItRocketComponent>();
        rocket->SetParts(rocketActor, root, visuals);
        easel = MakeActor("actor_color_it_easel");
        button = MakeActor("actor_color_it_launch_button");
        zone = Spawn<Gatherer>("Zone");
        auto* anchorsObject = engine::SceneObject::Create("RocketAnchors");
        // Kept off until the list is set, so that the component wakes with its full set of
        // anchors.
        anchorsObject->SetActive(false);
        anchors = anchorsObject->AddComponent<Anchors>();
        std::vector<Anchor*> list;
        for (int i = 0; i < anchorCount; ++i) {
            auto* a = UiObject("Anchor" + std::to_string(i), anchorsObject->transform());
            // Spaces the anchors two units apart in front of the rocket: three give x = -2, 0 and
            // 2, while two give -2 and 0.
            a->transform()->SetPosition({float(i * 2 - 2), 0, 4});
            list.push_back(a->AddComponent<Anchor>());
        }
        anchors->SetAnchors(list);
        anchorsObject->SetActive(true);
        pusher = UiObject("Pusher", nullptr)->transform();
        cutscene = engine::SceneObject::Create("Launch")->AddComponent<CountingCutscene>();
        // The cast turns the general asset into the activity's base configuration type, so a test
        // can pass a configuration that is valid for an activity but not for this one.
        activity = MakeActivity<ColorItActivity>(
                       "color_it", useConfig ? dynamic_cast<ActivityConfig*>(useConfig) : config,
                       [&](auto& p) {
                           ColorItActivity::Scene scene;
                           scene.mousePainter = painter;
                           scene.view = view;
                           scene.rocket = rocket;
                           // The easel is the one actor whose tap asks for the view; the launch
                           // has its own button actor.
                           scene.openUITappableActors = {easel};
                           scene.anchors = anchors;
                           scene.anchorTriggerZone = zone;
                           scene.buttonPusherAnchor = pusher;
                           scene.buttonActor = button;
                           scene.launchRocketCutscene = cutscene;
                           scene.buttonLaunchSignaling = Sound("SFX_ColorIt_LaunchHint").get();
                           p.activity->SetScene(scene);
                           p.activity->SetSystems(levelView, interaction, visibility);
                       })
                       .activity;
        Frames();
    }

    // Calls the zone's trigger handler directly, without physics. Bodies are kept so that a test
    // can send the same ones out again, and calls add up: two heroes and then one more make the
    // full party of three.
    void GatherHeroes(int n = 3) {
        for (int i = 0; i < n; ++i) zone->OnTriggerEnter(bodies.emplace_back(HeroBody()));
    }

    // Needs an activated activity. The tap comes first and the heroes after it, so the view opens
    // from a pending request. A failed assertion here ends this helper, not the test that called
    // it.
    void Open() {
        easel->NotifyOnActorTapped();
        GatherHeroes();
        Frames();
        ASSERT_TRUE(view->IsShown()) << log.Dump();
    }

    // Stands in for a mouse stroke in three parts: the stamp on the mask, the event that moves the
    // hint on to the close button, and the flag that a respawn must clear. The point painted is
    // the one PaintAlpha() samples.
    void Paint() {
        auto* paintable = view->GetPaintable();
        manager->Paint(paintable, {-0.5f, 0, 0}, 0.1f, 1, 1, Color(0, 0, 1, 1));
        painter->OnStartPainting.Invoke(Vector3{-0.5f, 0, 0});
        painter->SetHasPainted(true);
    }

    // Reads the mask back from the render texture and returns the alpha of a single texel under
    // the stroke made by Paint(). Zero means blank at that spot; the rest of the mask is not
    // looked at.
    float PaintAlpha() {
        auto* mask = view->GetPaintable()->getMask();
        constexpr int side = Paintable::TEXTURE_SIZE;
        engine::Texture2D copy(side, side);
        // Reading pixels needs the mask to be the active target, so the previous one is remembered
        // and put back, or later rendering would go to the mask.
        auto* before = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(mask);
        copy.ReadPixels(engine::Rect(0, 0, side, side), 0, 0);
        engine::RenderTexture::SetActive(before);
        // The test mesh's left face at (-0.5, 0).
        return copy.GetPixel(int(0.25f * side), int(0.5f * side)).a;
    }

    // The quotes belong to the pattern, so a key matches as a whole and not as the start of a
    // longer one.
    bool Played(const std::string& key) const { return log.Matches("PlaySound \"" + key + "\""); }
    // Looks at Zinni alone, who stands for the party: while this is true, a tap on the hero starts
    // the launch.
    bool Overridden() const { return zinni.actor->IsOnTapOverriden(); }

    std::shared_ptr<FakeVisibility> visibility = std::make_shared<FakeVisibility>();
    std::shared_ptr<FakeLevelView> levelView = std::make_shared<FakeLevelView>();
    ColorItActivityConfig* config = nullptr;
    PaintManager* manager = nullptr;
    ColorItActivityView* view = nullptr;
    ColorItActivityViewController* controller = nullptr;
    engine::Button* closeButton = nullptr;
    MousePainter* painter = nullptr;
    Actor *rocketActor = nullptr, *easel = nullptr, *button = nullptr;
    // The rocket's painted surface. Its shared material shows whether a painting has arrived.
    engine::Renderer* front = nullptr;
    ColorItRocketVisualComponent* visuals = nullptr;
    ColorItRocketComponent* rocket = nullptr;
    Gatherer* zone = nullptr;
    Anchors* anchors = nullptr;
    engine::Transform* pusher = nullptr;
    CountingCutscene* cutscene = nullptr;
    ColorItActivity* activity = nullptr;
    std::vector<engine::Collider*> bodies;
};

TEST_F(ColourItTest, TheViewOpensOnlyWithEveryHeroInTheZoneAndChoosesTheFirstColourSilently) {
    Build();
    activity->Activate();
    ASSERT_EQ(view->Buttons().size(), 3u);
    easel->NotifyOnActorTapped();
    EXPECT_TRUE(activity->IsOpeningUI());
    // Two of three heroes are not enough, and the request has to stay pending until the third
    // arrives.
    GatherHeroes(2);
    easel->NotifyOnActorTapped();  // ignored while the request is pending
    Frames();
    EXPECT_FALSE(view->IsShown());
    GatherHeroes(1);
    Frames();
    ASSERT_TRUE(view->IsShown());
    EXPECT_FALSE(activity->IsOpeningUI()) << "the opening ended";
    // The second tap came while the first was still waiting, so a single camera switch shows that
    // the two did not queue up as two openings.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "camera switch cit_ui"), 1);
    EXPECT_TRUE(painter->sceneObject()->activeSelf());
    EXPECT_EQ(painter->paintColor, Color(1, 0, 0, 1));
    EXPECT_TRUE(view->Buttons()[0]->IsSelected());
    EXPECT_FALSE(Played("VO_Zinni_Red")) << "the first colour is chosen silently";
    // Compares the whole set, so a hold left over from arrival or from the request would fail here
    // as well.
    EXPECT_EQ(interaction->Holds(), std::set<std::string>{ColorItActivity::kViewHold});
    EXPECT_TRUE(visibility->locked);
    EXPECT_FALSE(levelView->homeShown);

    // With the view open, heroes leaving and coming back start no second opening.
    zone->OnTriggerExit(bodies[0]);
    zone->OnTriggerEnter(bodies[0]);
    easel->NotifyOnActorTapped();
    Frames();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "camera switch cit_ui"), 1);
}

TEST_F(ColourItTest, TheHintsLeadFromAColourToThePaintingToTheCloseButton) {
    Build();
    activity->Activate();
    Open();
    // Red is chosen on showing, which leaves Blue or Yellow for the hint. The test follows
    // whichever button it gets and works out the expected voice key from it.
    auto* hinted = controller->ButtonToSignal();
    ASSERT_NE(hinted, nullptr);
    EXPECT_NE(hinted, view->Buttons()[0]) << "never the colour chosen on showing";
    auto* area = view->SignalingTarget();
    auto* close = closeButton->transform();
    EXPECT_TRUE(signaling->IsActive(hinted->transform()));
    EXPECT_FALSE(signaling->IsActive(area));
    EXPECT_FALSE(signaling->IsActive(close));

    // The leader names the colour chosen: Zinni leads, then Pibbo.
    hinted->Button()->onClick().Invoke();
    EXPECT_TRUE(
        Played("VO_Zinni_" + std::string(hinted == view->Buttons()[1] ? "Blue" : "Yellow")));
    EXPECT_EQ(painter->paintColor, hinted->Config().color);
    EXPECT_FALSE(signaling->IsActive(hinted->transform()));
    EXPECT_TRUE(signaling->IsActive(area));

    Paint();
    EXPECT_TRUE(signaling->IsActive(close));
    EXPECT_FALSE(signaling->IsActive(area));

    // Changed while the view is open, to show that the speaker is looked up when a colour is
    // pressed and not when the view is shown.
    party->leader = testkit::levels::kPibboName;
    view->Buttons()[0]->Button()->onClick().Invoke();
    EXPECT_TRUE(Played("VO_Pibbo_Red"));
    EXPECT_TRUE(signaling->IsActive(close)) << "after painting the close button keeps the hint";
    EXPECT_FALSE(signaling->IsActive(area));

    closeButton->onClick().Invoke();
    Frames(3);
    // Checks the registration and not just the active state: a hint that was merely paused would
    // still be registered.
    EXPECT_FALSE(signaling->IsRegistered(close)) << "the view's hints go with the view";
}

TEST_F(ColourItTest, TheClosedPaintingReachesTheRocketUntilTheLaunchRespawnsItBlank) {
    Build();
    activity->Activate();
    Open();
    auto* paintable = view->GetPaintable();
    Paint();
    ASSERT_GT(PaintAlpha(), 0.0f);
    closeButton->onClick().Invoke();
    Frames(3);
    EXPECT_FALSE(view->IsShown());
    // The rocket's front ends up with the paintable's own material, so what is on the mask shows
    // on the rocket without a second painting.
    EXPECT_EQ(front->sharedMaterial(), paintable->getRenderer()->material());
    EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
    EXPECT_FALSE(visibility->locked);
    EXPECT_TRUE(levelView->homeShown);
    EXPECT_EQ(party->smallCelebrations, std::vector<std::string>{testkit::levels::kZinniName});
    EXPECT_TRUE(signaling->IsActive(button->transform())) << "the launch button hints next";
    EXPECT_EQ(signaling->registrations.at(button->transform()).sound->SoundKey(),
              "SFX_ColorIt_LaunchHint");

    // Left and back: the same paintable, the painting kept.
    activity->Deactivate();
    activity->Activate();
    // Leaving must not rebuild the paintable, or the child's painting would be lost. The palette
    // is different: it is emptied and built again, which is why three buttons are expected and not
    // six.
    EXPECT_EQ(view->GetPaintable(), paintable);
    EXPECT_GT(PaintAlpha(), 0.0f);
    EXPECT_EQ(view->Buttons().size(), 3u) << "the palette is built again";

    // A tap on a hero launches: the leader pushes, 2 s of held taps, then the cut-scene.
    party->push = [](engine::Transform*) { return engine::Task<>::FromResult(true); };
    ASSERT_TRUE(Overridden());
    zinni.actor->NotifyOnActorTapped();
    Frames();
    EXPECT_EQ(party->pushes, 1);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_FALSE(Overridden());
    // Once the others have stepped aside.
    ASSERT_TRUE(
        RunUntil([&] { return interaction->Holds().contains(ColorItActivity::kLaunchHold); }, 15));
    EXPECT_EQ(cutscene->plays, 0);
    // The extra tenth of a second steps past the end of the lock. Until then the cut-scene must
    // not have started, which the check before this line covers.
    Seconds(ColorItActivity::kLaunchLockSeconds + 0.1);
    EXPECT_EQ(cutscene->plays, 1);
    EXPECT_TRUE(activity->IsPlayingLaunchAnimation());
    // The launch hold ends when the cut-scene starts. From there the locked button and the playing
    // state keep a second launch away.
    EXPECT_FALSE(interaction->IsLocked());
    button->NotifyOnActorTapped();  // no second launch while it plays
    Frames();
    EXPECT_EQ(party->pushes, 1);

    // The cut-scene's signals drive the rest: lift-off brings the celebration, and respawn ends
    // the launch, wipes the mask and arms the button, the heroes and the easel again.
    activity->Signal_OnLiftOff();
    EXPECT_EQ(party->celebrations, std::vector<Tamblin::Levels::Activities::CelebrationKind>{
                                       Tamblin::Levels::Activities::CelebrationKind::Medium});
    activity->Signal_OnRespawn();
    EXPECT_FALSE(activity->IsPlayingLaunchAnimation());
    EXPECT_EQ(PaintAlpha(), 0.0f) << "the rocket comes back blank";
    EXPECT_FALSE(painter->HasPainted());
    EXPECT_FALSE(button->IsLocked());
    EXPECT_TRUE(Overridden());
    easel->NotifyOnActorTapped();  // re-armed: the view opens again (the heroes are in the zone)
    Frames();
    EXPECT_TRUE(view->IsShown());
}

// Covers two ways to end early: the push fails, or it succeeds while a request for the view is
// still waiting for heroes. In both, the button and the hero taps must come back without any
// respawn signal, since no cut-scene plays to send one.
TEST_F(ColourItTest, ALaunchEndingWithoutItsCutsceneArmsTheAreaAtOnce) {
    struct Case {
        const char* name;
        bool pushes;
        bool requestPending;
    };
    for (const Case c :
         {Case{"push failed", false, false}, Case{"view request pending", true, true}}) {
        SCOPED_TRACE(c.name);
        Build();
        activity->Activate();
        if (c.pushes)
            party->push = [](engine::Transform*) { return engine::Task<>::FromResult(true); };
        if (c.requestPending) easel->NotifyOnActorTapped();  // the heroes are still on their way
        button->NotifyOnActorTapped();
        // The button is locked for the length of the launch, so its unlocking marks the end of the
        // attempt.
        EXPECT_TRUE(RunUntil([&] { return !button->IsLocked(); }, 15));
        EXPECT_EQ(cutscene->plays, 0);
        // The message must appear when the push failed and must be absent when it succeeded, so
        // one comparison serves both cases.
        EXPECT_EQ(log.Has("[ColorItActivity::LaunchAction] Too far to go to push the button Or "
                          "cancel movement"),
                  !c.pushes);
        EXPECT_FALSE(button->IsLocked());
        EXPECT_TRUE(Overridden());
        EXPECT_FALSE(interaction->IsLocked());
        activity->Deactivate();
        // The party and the log outlive the scene, so the stub and the old messages would
        // otherwise leak into the next case.
        party->push = nullptr;
        log.Clear();
    }
}

TEST_F(ColourItTest, TheFirstVisitHoldsTapsOnlyForTheWalkAndLaterVisitsWaitBeforeTheReaction) {
    // Set before Build(), because the activity is expected to know that this is a first visit
    // before it is activated.
    completion->completed = false;
    party->groupMoveSeconds = 1;
    Build();
    EXPECT_TRUE(activity->IsFirstActivation());
    activity->Activate();
    EXPECT_TRUE(interaction->Holds().contains(ColorItActivity::kArrivalHold));
    // Leaving mid-walk gives the taps back at once; the walk is still owed.
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    // Longer than the one-second walk. Had the abandoned walk gone on in the background, it would
    // have finished by now and used up the first visit.
    Seconds(1.5);
    EXPECT_TRUE(activity->IsFirstActivation());

    activity->Activate();
    Seconds(1.1);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(activity->IsFirstActivation());
    EXPECT_FALSE(signaling->CallsOf("signal SignalingRoot").empty());

    activity->Deactivate();
    // Drops the signals of the first visit, so that what is found below belongs to this one.
    signaling->calls.clear();
    activity->Activate();
    // Brackets the wait: 0.2 s before its end nothing has been signalled, and the next 0.4 s carry
    // the clock to 0.2 s past it. Taps stay free meanwhile, unlike during the first walk.
    Seconds(ColorItActivity::kReactionWait - 0.2);
    EXPECT_TRUE(signaling->CallsOf("signal SignalingRoot").empty());
    EXPECT_FALSE(interaction->IsLocked());
    Seconds(0.4);
    EXPECT_FALSE(signaling->CallsOf("signal SignalingRoot").empty());
}

// Each round stops the activity at a different stage, checks that nothing is still held, and then
// opens the view again, since a leftover request or lock might show up only on the next visit.
TEST_F(ColourItTest, LeavingAtAnyMomentLeavesNothingLockedAndNoRequestPending) {
    enum class Moment { Requested, Open, Launching };
    for (const Moment moment : {Moment::Requested, Moment::Open, Moment::Launching}) {
        SCOPED_TRACE(int(moment));
        Build();
        activity->Activate();
        if (moment == Moment::Requested) easel->NotifyOnActorTapped();
        if (moment == Moment::Open) {
            Open();
            Paint();
        }
        if (moment == Moment::Launching) {
            party->push = [](engine::Transform*) { return engine::Task<>::FromResult(true); };
            button->NotifyOnActorTapped();
            // Stops inside the launch hold, after the push and before the cut-scene, the stretch
            // in which a delayed start could still fire after leaving.
            ASSERT_TRUE(RunUntil([&] { return interaction->IsLocked(); }, 15));
        }
        activity->Deactivate();
        Frames(3);
        EXPECT_FALSE(interaction->IsLocked()) << ::testing::PrintToString(interaction->Holds());
        EXPECT_FALSE(visibility->locked);
        EXPECT_TRUE(levelView->homeShown);
        EXPECT_FALSE(button->IsLocked());
        EXPECT_FALSE(view->IsShown());
        EXPECT_FALSE(activity->ShowUIRequestedOnce());
        EXPECT_FALSE(activity->IsOpeningUI());
        EXPECT_TRUE(view->Buttons().empty());
        EXPECT_FALSE(Overridden());
        // Leaving with the view open counts as closing it as far as the painting goes: the rocket
        // still receives it.
        if (moment == Moment::Open) {
            EXPECT_EQ(front->sharedMaterial(), view->GetPaintable()->getRenderer()->material());
        }
        EXPECT_EQ(cutscene->plays, 0);

        // Back again, all of it works anew.
        activity->Activate();
        EXPECT_EQ(activity->CurrentCameraId(), "cit_main");
        easel->NotifyOnActorTapped();
        GatherHeroes();
        Frames();
        EXPECT_TRUE(view->IsShown());
        activity->Deactivate();
        party->push = nullptr;
        Frames(3);
    }
}

TEST_F(ColourItTest, TheCountFollowsTheZoneWhileAway) {
    Build();
    activity->Activate();
    GatherHeroes();
    EXPECT_TRUE(activity->CanShowView());
    activity->Deactivate();
    // The exits reach the zone while the activity is inactive. The count must follow them anyway,
    // or the next visit would start with three heroes who are no longer there.
    for (auto* body : bodies) zone->OnTriggerExit(body);  // the party walked off
    activity->Activate();
    EXPECT_EQ(activity->CharactersInZone(), 0);
    easel->NotifyOnActorTapped();
    zone->OnTriggerEnter(bodies[0]);
    Frames();
    EXPECT_FALSE(view->IsShown()) << "one hero back is not enough";
}

TEST_F(ColourItTest, ContentItCannotUseIsReportedAndLeftOut) {
    // Another configuration type: nothing set up, nothing locked.
    auto* other = engine::ConfigAsset::CreateInstance<ActivityConfig>();
    // A valid camera id leaves the type as the one thing wrong with this configuration.
    other->SetMainCameraId("cit_main");
    Build(other);
    activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[ColoritActivity::Activate] Invalid Config"));
    EXPECT_TRUE(view->Buttons().empty());
    EXPECT_EQ(view->GetPaintable(), nullptr);
    // Easel, zone and launch button are all tried, since a rejected configuration must leave none
    // of them able to start anything.
    easel->NotifyOnActorTapped();
    GatherHeroes();
    button->NotifyOnActorTapped();
    Frames();
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(party->pushes, 0);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(Overridden());
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(ColourItTest, APaletteUnderTwoColoursAndTooFewAnchorsAreErrorsTheViewStillWorks) {
    // Keeps Red alone. With a single colour no palette is built at all, so no button can be hinted
    // either, yet the view must still open and close.
    config->_colors.resize(1);
    Build(nullptr, 2);
    activity->Activate();
    EXPECT_TRUE(
        log.Matches("^\\[ColorItActivityView::SetupColors\\] The palette needs at least "
                    "two colours, got 1"));
    EXPECT_TRUE(log.Matches("^\\[ColorItActivity\\] RocketAnchors holds 2 anchors for 3 heroes"));
    EXPECT_TRUE(view->Buttons().empty());
    Open();
    EXPECT_EQ(controller->ButtonToSignal(), nullptr);
    closeButton->onClick().Invoke();
    Frames(3);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(interaction->IsLocked());
}

// Needs no activity: the palette is filled directly through the view.
TEST_F(ColourItTest, AWhiteColourShowsItsRingInGreyUnlessChosen) {
    BuildView();
    auto white = Colour("Red");
    white.color = Color(1, 1, 1, 1);
    // Differs from the white of the colour itself, so the checks below can tell which part takes
    // which: once chosen, the ring shows the colour and the border the selected colour.
    white.selectedColor = Color(0.2f, 0.2f, 0.2f, 1);
    white.IsWhite = true;
    view->SetupColors({Colour("Red"), white});
    auto* b = view->Buttons()[1];
    auto* ring = b->sceneObject()->transform()->Find("Ring")->sceneObject();
    auto* border = b->sceneObject()->transform()->Find("Border")->sceneObject();
    EXPECT_FALSE(b->IsSelected());
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_FALSE(border->activeSelf());
    // White would be hard to see as a ring, so the unchosen button uses a fixed grey in place of
    // its own colour. Choosing it brings the real colour back.
    EXPECT_EQ(ring->GetComponent<engine::Image>()->color(), ColorButton::kUnselectedWhiteRing);
    b->SetIsSelected(true);
    EXPECT_EQ(ring->GetComponent<engine::Image>()->color(), Color(1, 1, 1, 1));
    EXPECT_EQ(border->GetComponent<engine::Image>()->color(), Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(b->Button()->colors().selectedColor(), Color(0.2f, 0.2f, 0.2f, 1));
}

}  // namespace
}  // namespace RocketTests
