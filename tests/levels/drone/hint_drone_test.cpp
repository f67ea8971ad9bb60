// The hint drone: its flights and pin, the button and the modal with its pause, hold and voice
// line, driven by simulated frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/drone/modeler_controller.h"
#include "levels/drone/modeler_visual_component.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/signaling/signaling_system.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
using Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
using Game::Levels::Internal::Systems::Signaling::SignalingSystem;
using Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
using Tamblin::Audio::CharacterAudio;
using Tamblin::Audio::SoundConfig;
using Tamblin::Levels::Characters::CharacterComponent;
using Tamblin::Levels::Drone::ModelerController;
using Tamblin::Levels::Drone::ModelerVisualComponent;
using Tamblin::Levels::Drone::VorboModelerUIController;

namespace {

// Answers for a single id, and clearing the pointer turns her into a missing character without
// touching the bindings.
class ZinniParty : public testkit::levels::FakeParty {
public:
    bool TryGetCharacter(const std::string& name, CharacterComponent*& found) const override {
        // The out parameter is written on both paths, so a failed lookup leaves null in found and
        // not a stale pointer. A cleared zinni also returns false, even for the right id.
        found = name == "actor_character_zinni" ? zinni : nullptr;
        return found != nullptr;
    }
    CharacterComponent* zinni = nullptr;
};

// The key is all a test needs: Plays and Playing look sounds up by this same string.
SoundConfig* Sound(const std::string& key) {
    auto* sound = ConfigAsset::CreateInstance<SoundConfig>();
    sound->SetSoundKey(key);
    return sound;
}

class HintDroneTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // A failed load ends SetUp here, and gtest then skips the test body, which would otherwise
        // use pointers that are still null. The explain clip's 5 s outlast the 4 s of frames in
        // the long modal test, so it can still be playing when that test looks.
        ASSERT_TRUE(AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "VO_Explain": {"variations": [{"name": "explain", "length": 5}]},
            "VO_CheckItOut": {"variations": [{"name": "check", "length": 1}]},
            "SFX_Open": {"variations": [{"name": "open", "length": 0.2}]},
            "SFX_Close": {"variations": [{"name": "close", "length": 0.2}]}}})"));
        // The fake camera system hands out the same camera that Corner() measures with, so the
        // expected and the actual position follow one view.
        camera = Spawn<Camera>("Main Camera");
        cameras->camera = camera;

        auto* zinniObject = SceneObject::Create("Zinni");
        zinniObject->transform()->SetPosition({2, 0, 5});
        party->zinni = zinniObject->AddComponent<CharacterComponent>();
        voiceSet = ConfigAsset::CreateInstance<CharacterAudio>();
        party->zinni->SetAudio(voiceSet);

        visual = Spawn<ModelerVisualComponent>("Drone");
        auto* burst = SceneObject::Create("Burst")->AddComponent<ParticleSystem>();
        hologram = SceneObject::Create("Hologram")->AddComponent<ParticleSystem>();
        trail = SceneObject::Create("Trail");
        visual->SetParts(burst, hologram, trail, visual->transform());

        // The interfaces are bound before the two Inject calls further down, because the
        // controller and the view get their services from this container at that point.
        container.Bind<ICharacterPartySystem>().FromInstance(party).AsSingle();
        container.Bind<ICameraSystem>().FromInstance(cameras).AsSingle();
        container.Bind<ILevelInteractionSystem>().FromInstance(interaction).AsSingle();
        signaling = Spawn<SignalingSystem>("Signaling");
        signaling->SetServices(touch, cameras);
        signaling->SetSounds(Sound("SFX_Wobble"), Sound("SFX_Punch"));
        signaling->Initialize();
        container.Bind<ISignalingSystem>().FromInstance(signaling).AsSingle();

        controller = Spawn<ModelerController>("Controller");
        container.Inject(*controller);
        controller->SetModelerVisual(visual);
        // Screen pixels: the corner up right, the curve's inner points, the centre.
        std::vector<Ref<Transform>> anchors;
        // The first anchor is the pixel that Corner() converts as well. Change one and the other
        // has to change with it, or the position checks fail.
        for (Vector3 at : {Vector3(1800, 1000, 0), Vector3(1500, 900, 0), Vector3(1100, 700, 0),
                           Vector3(960, 540, 0)}) {
            auto* anchor = SceneObject::Create("Anchor");
            anchor->transform()->SetPosition(at);
            anchors.emplace_back(anchor->transform());
        }
        controller->SetAnchors(anchors);

        droneButton = SceneObject::Create("DroneButton")->AddComponent<Button>();
        closeButton = SceneObject::Create("CloseButton")->AddComponent<Button>();
        panel = SceneObject::Create("Fade")->AddComponent<Image>();
        // The alpha of 0.6 is the value the modal test expects to read back once the fade is done.
        panel->SetColor(Color(0, 0, 0, 0.6f));
        modal = SceneObject::Create("Modal")->transform();
        view = Spawn<VorboModelerUIController>("DroneView");
        container.Inject(*view);
        view->SetModelerController(controller);
        view->SetViews(droneButton, closeButton, panel, modal);
        view->SetSounds({Sound("VO_Explain")}, Sound("SFX_Open"), Sound("SFX_Close"));
        // The two counters tell how often an event fired, which a flag could not: a close has to
        // raise the appearance a second time.
        view->OnModelerButtonAppear.Add([this] { ++appeared; });
        view->OnModelerExitButtonPressed.Add([this] { ++exited; });
        Frames(1);  // the components start
    }

    // Worked out afresh on each call from the camera's present position, so it gives the new
    // corner after a test moves the camera. The depth is four units beyond the near plane.
    Vector3 Corner() const {
        return camera->ScreenToWorldPoint({1800, 1000, camera->nearClipPlane() + 4});
    }
    bool ButtonShown() const { return droneButton->sceneObject()->activeSelf(); }
    // Counts the recorded plays, finished ones included, so the number does not drop when a voice
    // ends. Use Playing to ask whether a sound is still running.
    int Plays(const std::string& key) const {
        const auto& plays = AudioMiddleware::plays();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; }));
    }
    bool Playing(const std::string& key) const {
        const auto& voices = AudioMiddleware::PlayingVoices();
        return std::any_of(voices.begin(), voices.end(),
                           [&](const auto& v) { return v.key == key; });
    }
    // Shows the drone at the corner, taps it and lets it fly down and the modal scale in.
    void OpenModal() {
        // Passing true skips the entry flight, so the button can be tapped on the next line
        // without running a frame.
        view->ShowButton(true);
        droneButton->onClick().Invoke();
        // 100 frames of 0.02 s make 2 s, which covers the flight of 1.5 s, the scaling and the
        // pause that follows it.
        Frames(100, 0.02f);
    }

    Camera* camera = nullptr;
    // The fakes are shared pointers because the container is given them too, while the tests go on
    // setting and reading the same objects.
    std::shared_ptr<testkit::levels::FakeCameraSystem> cameras =
        std::make_shared<testkit::levels::FakeCameraSystem>();
    std::shared_ptr<ZinniParty> party = std::make_shared<ZinniParty>();
    std::shared_ptr<testkit::levels::FakeLevelInteraction> interaction =
        std::make_shared<testkit::levels::FakeLevelInteraction>();
    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    SignalingSystem* signaling = nullptr;
    DiContainer container;
    CharacterAudio* voiceSet = nullptr;
    ModelerVisualComponent* visual = nullptr;
    ParticleSystem* hologram = nullptr;
    SceneObject* trail = nullptr;
    ModelerController* controller = nullptr;
    Button* droneButton = nullptr;
    Button* closeButton = nullptr;
    Image* panel = nullptr;
    Transform* modal = nullptr;
    VorboModelerUIController* view = nullptr;
    int appeared = 0;
    int exited = 0;
};

// No frame runs before the first group of checks, so all of it has to happen inside ShowButton
// itself.
TEST_F(HintDroneTest, SkippingTheEntryShowsTheButtonAtTheCornerWithinTheCall) {
    EXPECT_FALSE(visual->sceneObject()->activeSelf());
    view->ShowButton(true);
    EXPECT_TRUE(view->WasShown());
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(visual->sceneObject()->activeSelf());
    EXPECT_TRUE(controller->IsPinned());
    EXPECT_LT(Vector3::Distance(visual->transform()->position(), Corner()), 1e-3f);
    // The pin follows the camera.
    camera->transform()->SetPosition({0, 1, 0});
    // The camera went up by one unit and Corner() with it, so a drone left at its old place would
    // miss by far more than the tolerance.
    Frames(2, 0.02f);
    EXPECT_LT(Vector3::Distance(visual->transform()->position(), Corner()), 1e-3f);
}

TEST_F(HintDroneTest, TheEntryFlightTakesItsDurationFromBesideZinniToTheCorner) {
    view->ShowButton();
    // The flag turns true as the flight starts, while the button is still hidden. It records the
    // request and not the arrival.
    EXPECT_TRUE(view->WasShown());
    EXPECT_FALSE(ButtonShown());
    // Beside Zinni: her position plus forward, up and one more up.
    EXPECT_LT(Vector3::Distance(visual->transform()->position(), Vector3(2, 2, 6)), 1e-3f);
    Frames(70, 0.02f);  // 1.4 s
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(trail->activeSelf());
    // Eight more frames bring the total to 78, or 1.56 s. The flight must therefore end between
    // 1.4 s and 1.56 s, and the trail goes off with it.
    Frames(8, 0.02f);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(appeared, 1);
    EXPECT_FALSE(trail->activeSelf());
    EXPECT_LT(Vector3::Distance(visual->transform()->position(), Corner()), 1e-3f);
}

TEST_F(HintDroneTest, WithoutZinniTheDroneStaysHidden) {
    party->zinni = nullptr;
    view->ShowButton();
    // These 2 s are longer than the entry flight, so a button that turned up late would be caught
    // as well.
    Frames(100, 0.02f);
    EXPECT_TRUE(log.Matches("^Unable to find zinni$"));
    // The request counts as shown although no drone appeared, just as it does at the start of a
    // normal flight.
    EXPECT_TRUE(view->WasShown());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(visual->sceneObject()->activeSelf());
}

TEST_F(HintDroneTest, TheModalPausesLocksAndSpeaksUntilItIsClosed) {
    voiceSet->SetLine("Zinni_CheckItOut", Sound("VO_CheckItOut"));
    // Half speed is set before the modal opens so that the close can be seen to restore the
    // earlier scale. With a scale of 1, a plain reset to 1 would pass too.
    Time::SetTimeScale(0.5f);
    view->ShowButton(true);
    droneButton->onClick().Invoke();
    // The check line, the hidden button and the lock belong to the tap itself. The modal opens
    // later, after the flight down.
    EXPECT_EQ(Plays("VO_CheckItOut"), 1);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(interaction->IsLocked());
    EXPECT_FALSE(view->IsModalOpen());
    Frames(200, 0.02f);  // 3 s of game time at half speed: flown down, scaled in
    ASSERT_TRUE(view->IsModalOpen());
    EXPECT_TRUE(hologram->sceneObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Plays("SFX_Open"), 1);
    EXPECT_TRUE(Playing("VO_Explain"));
    EXPECT_NEAR(panel->color().a, 0.6f, 1e-4f);

    closeButton->onClick().Invoke();
    // From here to the pin check no frame runs, so time, lock, voice and drone must all be back
    // within the click.
    EXPECT_FALSE(view->IsModalOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(Playing("VO_Explain"));
    EXPECT_EQ(Plays("SFX_Close"), 1);
    EXPECT_EQ(exited, 1);
    // Back at the corner with the button, at once.
    EXPECT_TRUE(ButtonShown());
    // The first appearance came from ShowButton and the second from the close.
    EXPECT_EQ(appeared, 2);
    EXPECT_TRUE(controller->IsPinned());
    // The modal and its panel take some frames to go away, unlike the state checked above. 30
    // frames give them 0.6 s.
    Frames(30, 0.02f);
    EXPECT_FALSE(modal->sceneObject()->activeSelf());
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    // Closing a closed modal does nothing.
    view->CloseModal();
    EXPECT_EQ(exited, 1);
}

// SetUp creates the voice set without lines, so the lookup finds nothing, and the flight must not
// depend on it.
TEST_F(HintDroneTest, AVoiceSetWithoutTheCheckLineStillFliesAndOpens) {
    OpenModal();
    EXPECT_EQ(Plays("VO_CheckItOut"), 0);
    EXPECT_TRUE(view->IsModalOpen());
}

TEST_F(HintDroneTest, ACloseDuringTheOpeningCancelsThePendingPause) {
    view->ShowButton(true);
    droneButton->onClick().Invoke();
    Frames(80, 0.02f);  // flown down (1.5 s), the modal scaling in
    ASSERT_TRUE(view->IsModalOpen());
    // At 1.6 s the modal already counts as open but time still runs. This narrow gap is what the
    // test needs, so the assertions stop it if the timing of the flight or the scaling changes.
    ASSERT_EQ(Time::timeScale(), 1);
    view->CloseModal();
    // Another 0.6 s takes the test to 2.2 s after the tap. OpenModal finds time paused by 2 s, so
    // a pause that survived the close would show here.
    Frames(30, 0.02f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(HintDroneTest, DisablingOrDestroyingWhileOpenRestoresTimeAndLetsTheHoldGo) {
    // The disabling pass comes first because its view can be enabled again and reused. After the
    // destroying pass there is no view left to open.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        // Both passes start from normal speed, so a scale left over from the first cannot affect
        // the second.
        Time::SetTimeScale(1);
        OpenModal();
        ASSERT_EQ(Time::timeScale(), 0);
        ASSERT_TRUE(interaction->IsLocked());
        if (destroy)
            Object::Destroy(view->sceneObject());
        else
            view->SetEnabled(false);
        Frames(1);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(interaction->IsLocked());
        // The view may be read only in the pass that did not destroy it.
        if (!destroy) {
            EXPECT_FALSE(view->IsModalOpen());
            view->SetEnabled(true);
        }
    }
}

TEST_F(HintDroneTest, TheButtonSignalsEveryEightIdleSecondsUntilTapped) {
    view->ShowButton(true);
    EXPECT_EQ(signaling->AmountSignaling(), 1);
    // Taken before the first signal, to show later that the punch gives the scale back without
    // drift.
    const Vector3 scale = visual->transform()->localScale();
    Frames(395, 0.02f);  // 7.9 s
    EXPECT_EQ(Plays("SFX_Punch"), 0);
    // 405 frames in all make 8.1 s, so the first signal has to fall between 7.9 s and 8.1 s.
    Frames(10, 0.02f);
    EXPECT_EQ(Plays("SFX_Punch"), 1);
    EXPECT_TRUE(Tween::IsTweening(visual->transform()));
    Frames(60, 0.02f);  // the spin and the punch are over
    EXPECT_LT(Vector3::Distance(visual->transform()->localScale(), scale), 1e-4f);
    droneButton->onClick().Invoke();
    // The tap takes the button out of signaling, and closing the modal puts it back, since the
    // button then shows again.
    EXPECT_EQ(signaling->AmountSignaling(), 0);
    OpenModal();
    view->CloseModal();
    EXPECT_EQ(signaling->AmountSignaling(), 1);
}

TEST_F(HintDroneTest, HideStopsTheFlightAndTheButtonButLeavesAnOpenModal) {
    view->ShowButton();
    // Only 0.2 s into the flight, so the hide has a running flight to stop. The 2 s afterwards
    // would have been enough to land.
    Frames(10, 0.02f);
    view->HideButton();
    Frames(100, 0.02f);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(visual->sceneObject()->activeSelf());
    // Checked before OpenModal, which raises the event itself.
    EXPECT_EQ(appeared, 0);
    OpenModal();
    view->HideButton();
    EXPECT_TRUE(view->IsModalOpen());
}

}  // namespace
