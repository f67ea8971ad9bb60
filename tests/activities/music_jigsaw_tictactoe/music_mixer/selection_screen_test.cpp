// The music mixer's selection screen on simulated frames: the layout, the menu music, the
// visibility lock, one choice at a time, the two frames to a game, a lighting preset applied
// once per change, and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/environment_settings_adjuster.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/music_mixer_selection_screen.h"
#include "app/analytics/analytics_event.h"
#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/config_asset.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "tests/kit/levels/level_kit.h"

namespace MusicMixerSelectionTests {
namespace {

namespace mm = Tamblin::Activities::MusicMixer;
using Tamblin::Levels::Activities::ActivityBase;

// Keeps just the names, in the order they were sent, so a test can compare the whole list and
// notice a repeated event as well as a missing one. Screen views are dropped and never reach the
// list.
class RecordingAnalytics : public Tamblin::Analytics::AnalyticsService {
public:
    std::vector<std::string> events;
    void LogScreenView(const std::string&, const std::optional<std::string>&) override {}
    void Send(const Quillmoth::Analytics::AnalyticsEvent& e) override {
        events.push_back(e.Name());
    }
};

// The flag is public so a test can clear it by hand and then see whether the screen takes the lock
// again.
class FakeVisibility
    : public Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem {
public:
    bool locked = false;
    int locks = 0;
    bool IsLocked() const override { return locked; }
    void Lock() override {
        locked = true;
        ++locks;
    }
    void Unlock() override { locked = false; }
    void Dispose() override {}
};

// The object is created with a RectTransform as its transform, which is what makes the static_cast
// here and those in the tests valid. A null parent leaves the object at the root.
engine::SceneObject* UiObject(const std::string& name, engine::Transform* parent,
                              engine::Vector2 size) {
    auto* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->transform()->SetParent(parent, false);
    static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta(size);
    return object;
}

// The constructor builds and wires everything while the screen is inactive. A test makes its own
// changes first and then calls Open().
class SelectionScreenTest : public testkit::levels::LevelFixture {
protected:
    SelectionScreenTest() {
        // Registered under the base type, so code that asks for the AnalyticsService gets this
        // recorder.
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(
            analytics);
        for (const char* name : {"ActivityMenuMusic", "ActivityMenuAmbience"})
            engine::SceneObject::Create(name)->AddComponent<engine::ScenePlaylistController>();
        band = Game("band", "cam_band");
        memory = Game("memory", "cam_memory");

        auto* root = UiObject("Selection", nullptr, {1000, 600});
        screenObject = root;
        // Switched off before the component is added, so every reference below is set by the time
        // Open() activates the screen.
        root->SetActive(false);
        screen = root->AddComponent<mm::MusicMixerActivitySelectionScreen>();
        screen->screenRect = static_cast<engine::RectTransform*>(root->transform());
        auto* row = UiObject("Row", root->transform(), {1000, 600});
        layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        screen->layoutGroup = layout;
        screen->vorboBandButton = Button("Band", root->transform());
        screen->martianMemoryButton = Button("Memory", root->transform());
        // Back and Home start without a parent. The opening test expects Home under screenRect
        // afterwards, so that move has to come from the screen.
        screen->backButton = Button("Back", nullptr);
        screen->homeButton = Button("Home", nullptr);
        screen->vorboBandActivity = band;
        screen->martianMemoryActivity = memory;
        bandPanel = engine::SceneObject::Create("BandPanel");
        screen->vorboBandUIScreen = bandPanel;
        auto* lightObject = engine::SceneObject::Create("Sun");
        adjuster = lightObject->AddComponent<mm::EnvironmentSettingsAdjuster>();
        adjuster->dirLight = lightObject->AddComponent<engine::Light>();
        // Only the band gets a preset, at index 0. The memory game is left without one on purpose,
        // for the test that switches between the two.
        mm::EnvironmentSettings preset;
        preset.activity = band;
        preset.skyColor = {1, 0, 0, 1};
        preset.intensity = 2;
        preset.dirLightColor = {0, 0, 1, 1};
        preset.dirLightRotation = {30, 0, 0};
        adjuster->environmentSettings.push_back(preset);
        screen->environmentAdjuster = adjuster;
        screen->cameraSystem = cameras;
        screen->characterVisibilitySystem = visibility;
    }

    // The camera id goes into the known list before the activity is made, and the config carries
    // the same id. That id is what later appears in the "camera enable" and "camera disable" trace
    // lines.
    ActivityBase* Game(const std::string& id, const std::string& camera) {
        cameras->known.push_back(camera);
        auto* config = engine::ConfigAsset::CreateInstance<ActivityConfig>();
        config->SetMainCameraId(camera);
        return MakeActivity<ActivityBase>(id, config).activity;
    }

    // Buttons start at 100 x 100, so a side of 500 after opening can only come from the screen's
    // own sizing.
    engine::Button* Button(const std::string& name, engine::Transform* parent) {
        return UiObject(name, parent, {100, 100})->AddComponent<engine::Button>();
    }

    void Open() {
        screenObject->SetActive(true);
        Frames(2);
    }

    // rfind with position 0 can match only at the start, so this is a prefix test: "camera disable
    // cam_band" is kept, while a line with "camera " further in is not. The trace accumulates, so
    // clear it first to see the lines of a single step.
    std::vector<std::string> CameraLines() const {
        std::vector<std::string> lines;
        for (const auto& line : trace)
            if (line.rfind("camera ", 0) == 0) lines.push_back(line);
        return lines;
    }

    static engine::PlaylistController* Music(const char* name) {
        return engine::PlaylistController::FindByName(name);
    }

    // These initializers run before the constructor body, which already registers and wires both
    // fakes. The raw pointers below are not owned by the fixture.
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeVisibility> visibility = std::make_shared<FakeVisibility>();
    ActivityBase* band = nullptr;
    ActivityBase* memory = nullptr;
    engine::SceneObject* screenObject = nullptr;
    engine::SceneObject* bandPanel = nullptr;
    mm::MusicMixerActivitySelectionScreen* screen = nullptr;
    engine::HorizontalLayoutGroup* layout = nullptr;
    mm::EnvironmentSettingsAdjuster* adjuster = nullptr;
};

TEST_F(SelectionScreenTest, OpeningSizesTheButtonsTurnsTheGameCamerasOffAndStartsTheMenuMusic) {
    Open();
    // The smaller of 1000 x 0.5 and 600: square buttons of 500, spacing -(500 x 0.875 x 0.315).
    auto* bandRect = static_cast<engine::RectTransform*>(screen->vorboBandButton->transform());
    EXPECT_FLOAT_EQ(bandRect->rect().width, 500);
    EXPECT_FLOAT_EQ(bandRect->rect().height, 500);
    // About -137.8, still inside the limit of 200 that the next test reaches.
    EXPECT_FLOAT_EQ(layout->spacing(), -500 * 0.875f * 0.315f);
    EXPECT_EQ(screen->homeButton->transform()->parent(), screen->screenRect.get());
    // The whole list is compared, so each camera must be turned off exactly once, the band's
    // first.
    EXPECT_EQ(CameraLines(),
              (std::vector<std::string>{"camera disable cam_band", "camera disable cam_memory"}));
    for (const char* name : {"ActivityMenuMusic", "ActivityMenuAmbience"}) {
        ASSERT_NE(Music(name), nullptr);
        EXPECT_TRUE(Music(name)->isPlaying()) << name;
        EXPECT_EQ(Music(name)->currentPlaylist(), name);
    }
    EXPECT_TRUE(visibility->locked);
    EXPECT_TRUE(screenObject->activeSelf());
    EXPECT_FALSE(bandPanel->activeSelf());
    EXPECT_FALSE(band->IsActive());
}

TEST_F(SelectionScreenTest, SpacingStopsAtTheMinimumOverlap) {
    // Resized before Open(), because the layout is worked out on opening. At 0.875 x 0.315 the
    // overlap reaches 200 with a side of about 726, which this screen exceeds.
    screen->screenRect->SetSizeDelta({4000, 2000});
    Open();
    // 1000 x 0.875 x 0.315 is past 200.
    EXPECT_FLOAT_EQ(layout->spacing(), -200);
}

TEST_F(SelectionScreenTest, AChoiceActivatesTheGameAFrameLaterAndHidesTheScreenTheNext) {
    Open();
    // Drops the two disable lines from opening, leaving only what the choice causes.
    trace.clear();
    screen->vorboBandButton->onClick().Invoke();
    // No frame has run yet: cameras, panel and analytics change inside the click itself, with the
    // other game's camera off before the chosen one goes on. Only the activation waits.
    EXPECT_EQ(CameraLines(),
              (std::vector<std::string>{"camera disable cam_memory", "camera enable cam_band"}));
    EXPECT_TRUE(bandPanel->activeSelf());
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"vorbo_band_music_start"}));
    EXPECT_FALSE(band->IsActive());
    // A second choice inside the two frames is ignored.
    screen->martianMemoryButton->onClick().Invoke();
    screen->vorboBandButton->onClick().Invoke();
    // First frame: the game is active while the screen is still showing, so the two overlap for
    // one frame.
    Frames(1);
    EXPECT_TRUE(band->IsActive());
    EXPECT_FALSE(memory->IsActive());
    EXPECT_EQ(screen->CurrentActivity(), band);
    EXPECT_TRUE(screenObject->activeSelf());
    Frames(1);
    EXPECT_FALSE(screenObject->activeSelf());
    // The flag is down again once the screen has hidden; it does not stay up while the game runs.
    EXPECT_FALSE(screen->ActivityWasSelected());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Music("ActivityMenuMusic")->volume(), 0);
    EXPECT_FLOAT_EQ(Music("ActivityMenuAmbience")->volume(), 0);
    // Checked again at the end, since either of the ignored clicks would have added an entry.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"vorbo_band_music_start"}));
}

TEST_F(SelectionScreenTest, BackDeactivatesTheGameAndFadesTheMenuMusicIn) {
    Open();
    screen->martianMemoryButton->onClick().Invoke();
    Frames(2);
    // Lets the menu music fade out, so that the full volume checked at the end comes from the fade
    // back in.
    Seconds(0.5);
    EXPECT_TRUE(memory->IsActive());
    EXPECT_FALSE(bandPanel->activeSelf());
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"martian_memory_music_start"}));
    // Cleared by hand, so finding it set after the click shows that Back takes the lock again.
    visibility->locked = false;
    // Unlike a choice, Back needs no frame: everything up to the music playing is checked straight
    // after the click. Only the volume takes time.
    screen->backButton->onClick().Invoke();
    EXPECT_FALSE(memory->IsActive());
    EXPECT_EQ(screen->CurrentActivity(), nullptr);
    EXPECT_TRUE(visibility->locked);
    EXPECT_TRUE(screenObject->activeSelf());
    EXPECT_TRUE(Music("ActivityMenuMusic")->isPlaying());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Music("ActivityMenuMusic")->volume(), 1);
    EXPECT_FLOAT_EQ(Music("ActivityMenuAmbience")->volume(), 1);
}

TEST_F(SelectionScreenTest, APresetIsAppliedOncePerChangeAndAGameWithoutOneLeavesTheLight) {
    Open();
    screen->vorboBandButton->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 2);
    EXPECT_EQ(adjuster->dirLight->color(), engine::Color(0, 0, 1, 1));
    EXPECT_NEAR(adjuster->dirLight->transform()->eulerAngles().x, 30, 1e-3);
    EXPECT_EQ(adjuster->CurrentSettingsIndex(), 0);

    // The same game again: the preset is not applied a second time.
    engine::RenderSettings::SetAmbientIntensity(5);
    // The 5 is a marker: applying the preset again would put the intensity back to 2.
    screen->backButton->onClick().Invoke();
    screen->vorboBandButton->onClick().Invoke();
    Frames(2);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 5);

    // No preset for the memory game: the light stays as the band left it.
    screen->backButton->onClick().Invoke();
    screen->martianMemoryButton->onClick().Invoke();
    Frames(2);
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity(), 5);
    EXPECT_EQ(adjuster->dirLight->color(), engine::Color(0, 0, 1, 1));
    // The index names the last preset applied, so a game without one leaves it at 0.
    EXPECT_EQ(adjuster->CurrentSettingsIndex(), 0);
}

TEST_F(SelectionScreenTest, DestroyedDuringTheTwoFramesActivatesNothing) {
    Open();
    screen->vorboBandButton->onClick().Invoke();
    // Only the component is destroyed, between the click and the first frame, when the activation
    // is still pending. The screen pointer must not be used after this, so the test looks at the
    // band alone.
    engine::Object::DestroyImmediate(screen);
    Frames(2);
    EXPECT_FALSE(band->IsActive());
}

}  // namespace
}  // namespace MusicMixerSelectionTests
