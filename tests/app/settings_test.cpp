// User settings in the player preferences, the audio switches, and the mixer groups that follow
// them.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/audio_settings_manager.h"
#include "app/settings/global_audio.h"
#include "app/settings/tamblin_settings_service.h"
#include "core/services/service_container.h"
#include "core/util/player_pref_keys.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/l10n/localization_manager.h"
#include "engine/prefs/player_prefs.h"
#include "tests/core/core_test.h"
#include "tests/kit/temp_path.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioMiddleware;
using engine::PlayerPrefs;
using Quillmoth::Core::ServiceContainer;
using Tamblin::AudioSettingsManager;
using Tamblin::GlobalAudio;
using Tamblin::Settings::SettingsService;
using Tamblin::Settings::TamblinSettingsService;

const std::string kMusic(PlayerPrefKeys::BackgroundMusic);
const std::string kEnglishVo(PlayerPrefKeys::ShouldUseEnglishVo);
const std::string kComingSoon(PlayerPrefKeys::ShouldShowComingSoon);
const std::string kCrossPromo(PlayerPrefKeys::ShouldShowCrossPromo);
const std::string kSensitivity(PlayerPrefKeys::SwipeSensitivity);

// Preferences in a file of the test's own (so saves can be checked by reading it back), two
// languages, and a content folder with two mixers and a scene holding a manager for each.
class SettingsTest : public coretest::CoreTest {
protected:
    fs::path dir = testkit::TestTempPath("settings_");
    std::unique_ptr<engine::PrefsStore> prefs;

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources/Audio");
        fs::create_directories(dir / "Scenes");
        for (const char* mixer : {"MixerA", "MixerB"})
            std::ofstream(dir / "Resources/Audio" / (std::string(mixer) + ".asset.json"))
                << R"({"type": "Engine.AudioMixer", "fields": {"exposedParameters": {"Music": 0, "Catchphrases": 0}}})";
        std::ofstream(dir / "Scenes/SCN_Audio.json") << R"({"objects": [
            {"name": "AudioA", "components": [{"type": "Tamblin.AudioSettingsManager",
              "fields": {"audioMixer": {"asset": "Audio/MixerA"}}}]},
            {"name": "AudioB", "components": [{"type": "Tamblin.AudioSettingsManager",
              "fields": {"audioMixer": {"asset": "Audio/MixerB"}}}]}]})";
        engine::Content::Mount(dir);
        prefs = engine::PrefsStore::OpenFile(dir / "prefs.sqlite");
        PlayerPrefs::SetStore(prefs.get());
        AudioMiddleware::Reset();
        engine::LocalizationManager::Reset();
        ASSERT_TRUE(engine::LocalizationManager::LoadTerms(
            R"j({"languages": ["English", "French", "English (UK)"], "terms": {}})j"));
    }
    void TearDown() override {
        CoreTest::TearDown();
        PlayerPrefs::SetStore(world.prefs());
        prefs.reset();
        AudioMiddleware::Reset();
        engine::LocalizationManager::Reset();
        fs::remove_all(dir);
    }

    // Starts the service in that language and registers it, as start-up does.
    TamblinSettingsService* StartService(const char* language) {
        EXPECT_TRUE(engine::LocalizationManager::SetCurrentLanguage(language));
        TamblinSettingsService* service = TamblinSettingsService::Instance();
        ServiceContainer::AddService<SettingsService>(service);
        return service;
    }
    // A later run: the service made again over the same preferences.
    TamblinSettingsService* RestartService(const char* language) {
        engine::Object::DestroyImmediate(TamblinSettingsService::Instance()->sceneObject());
        return StartService(language);
    }
    // What a fresh read of the preferences file holds (the saved state).
    std::unique_ptr<engine::PrefsStore> Saved() const {
        return engine::PrefsStore::OpenFile(dir / "prefs.sqlite");
    }

    static float Param(const char* mixer, const char* name) {
        float value = 1;
        auto* asset = engine::Resources::Load<engine::AudioMixer>(std::string("Audio/") + mixer);
        EXPECT_TRUE(asset && asset->GetFloat(name, value));
        return value;
    }
};

TEST_F(SettingsTest, FirstRunInFrenchSeedsEnglishVoOffAndMutesCatchphrases) {
    StartService("French");
    EXPECT_EQ(Saved()->GetInt(kEnglishVo, -1), 0);
    EXPECT_EQ(AudioMiddleware::voiceLanguageChanges(), std::vector<std::string>{"Unknown"});
    EXPECT_FALSE(GlobalAudio::ShouldUseEngishVo());
    ASSERT_TRUE(LoadContentScene("SCN_Audio").IsValid());
    Frames(1);
    EXPECT_EQ(Param("MixerA", "Catchphrases"), AudioSettingsManager::Muted);
    EXPECT_EQ(Param("MixerA", "Music"), AudioSettingsManager::Audible);
}

TEST_F(SettingsTest, FirstRunInEnglishSeedsOnceOnly) {
    StartService("English (UK)");  // any language whose name contains "English"
    EXPECT_EQ(Saved()->GetInt(kEnglishVo, -1), 1);
    EXPECT_EQ(AudioMiddleware::VoiceLanguage(), "English");
    EXPECT_TRUE(GlobalAudio::ShouldUseEngishVo());

    // A later run in French keeps the stored choice and does not touch the voice language.
    RestartService("French");
    EXPECT_TRUE(GlobalAudio::ShouldUseEngishVo());
    EXPECT_EQ(AudioMiddleware::voiceLanguageChanges().size(), 1u);
}

TEST_F(SettingsTest, ReadsDefaultsAndOnlyOneMeansTrue) {
    TamblinSettingsService* service = StartService("French");
    for (const std::string& key : {kMusic, kComingSoon, kCrossPromo}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(std::any_cast<bool>(service->GetSetting(key)));  // never stored
        PlayerPrefs::SetInt(key, 2);
        EXPECT_FALSE(std::any_cast<bool>(service->GetSetting(key)));
    }
    PlayerPrefs::SetInt(kEnglishVo, 2);
    EXPECT_FALSE(std::any_cast<bool>(service->GetSetting(kEnglishVo)));
    EXPECT_EQ(std::any_cast<float>(service->GetSetting(kSensitivity)), 5.0f);
}

TEST_F(SettingsTest, StoringSavesAtOnceThenTellsListeners) {
    TamblinSettingsService* service = StartService("French");
    std::vector<std::string> seen;
    auto callbacks = service->OnSettingsChanged();
    callbacks.Add([&] { seen.push_back("first:" + std::to_string(Saved()->GetInt(kMusic, -1))); });
    callbacks.Add([&] { seen.push_back("second"); });
    service->SetOnSettingsChanged(callbacks);

    service->StoreSetting(kMusic, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:0", "second"}));  // saved before the call
    EXPECT_FALSE(std::any_cast<bool>(service->GetSetting(kMusic)));

    service->StoreSetting(kSensitivity, 2.5f);
    EXPECT_EQ(Saved()->GetFloat(kSensitivity), 2.5f);
    EXPECT_EQ(std::any_cast<float>(service->GetSetting(kSensitivity)), 2.5f);

    service->StoreSetting(kEnglishVo, true);
    EXPECT_EQ(AudioMiddleware::VoiceLanguage(), "English");
    EXPECT_EQ(Saved()->GetInt(kEnglishVo), 1);
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(SettingsTest, AWrongTypeIsRejectedBeforeAnythingHappens) {
    TamblinSettingsService* service = StartService("French");
    int calls = 0;
    auto callbacks = service->OnSettingsChanged();
    callbacks.Add([&] { ++calls; });
    service->SetOnSettingsChanged(callbacks);
    auto languageSwitches = AudioMiddleware::voiceLanguageChanges().size();

    struct Case {
        std::string key;
        std::any value;
    };
    for (const Case& c :
         {Case{kMusic, 1}, Case{kComingSoon, std::string("true")}, Case{kEnglishVo, 1},
          Case{kSensitivity, 5.0}, Case{kSensitivity, true}, Case{kCrossPromo, std::any()}}) {
        SCOPED_TRACE(c.key);
        EXPECT_THROW(service->StoreSetting(c.key, c.value), std::bad_any_cast);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AudioMiddleware::voiceLanguageChanges().size(), languageSwitches);
    for (const std::string& key : {kMusic, kComingSoon, kCrossPromo, kSensitivity})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt(kEnglishVo), 0);
}

TEST_F(SettingsTest, UnknownKeysAreLoggedAndStoreNothing) {
    TamblinSettingsService* service = StartService("French");
    int calls = 0;
    auto callbacks = service->OnSettingsChanged();
    callbacks.Add([&] { ++calls; });
    service->SetOnSettingsChanged(callbacks);

    service->StoreSetting("tamblin.settings.nope", true);
    EXPECT_TRUE(log.Has(
        engine::LogType::Error,
        "[TamblinSettingsService] Attempting to store unknow setting (tamblin.settings.nope)"));
    EXPECT_FALSE(PlayerPrefs::HasKey("tamblin.settings.nope"));
    EXPECT_EQ(calls, 1);  // still saved and announced

    std::any value =
        service->GetSetting("Tamblin.Settings.Background.Music");  // keys are case-sensitive
    EXPECT_EQ(std::any_cast<int>(value), -1);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[TamblinSettingsService] Attempting to retrieve unknow setting "
                        "(Tamblin.Settings.Background.Music)"));
}

TEST_F(SettingsTest, AListenerAddedDuringACallWaitsForTheNextRound) {
    TamblinSettingsService* service = StartService("French");
    int late = 0;
    Quillmoth::Core::Delegate<> lateListener([&] { ++late; });
    auto callbacks = service->OnSettingsChanged();
    callbacks.Add([&] {
        auto current = service->OnSettingsChanged();
        if (current.Count() == 1) {
            current.Add(lateListener);
            service->SetOnSettingsChanged(current);
        }
    });
    service->SetOnSettingsChanged(callbacks);
    service->StoreSetting(kMusic, true);
    EXPECT_EQ(late, 0);
    service->StoreSetting(kMusic, true);
    EXPECT_EQ(late, 1);

    auto current = service->OnSettingsChanged();
    EXPECT_TRUE(current.Remove(lateListener));
    service->SetOnSettingsChanged(current);
    service->StoreSetting(kMusic, true);
    EXPECT_EQ(late, 1);
}

TEST_F(SettingsTest, EveryLiveManagerFollowsAChangeAtOnceUntilDisabled) {
    TamblinSettingsService* service = StartService("English");
    ASSERT_TRUE(LoadContentScene("SCN_Audio").IsValid());
    Frames(1);
    for (const char* mixer : {"MixerA", "MixerB"}) {
        EXPECT_EQ(Param(mixer, "Music"), AudioSettingsManager::Audible);
        EXPECT_EQ(Param(mixer, "Catchphrases"), AudioSettingsManager::Audible);
    }

    service->StoreSetting(kMusic, false);  // no frame in between
    EXPECT_EQ(Param("MixerA", "Music"), -184.20682f);
    EXPECT_EQ(Param("MixerB", "Music"), -184.20682f);

    engine::SceneObject::Find("AudioB")->SetActive(false);
    service->StoreSetting(kMusic, true);
    service->StoreSetting(kEnglishVo, false);
    EXPECT_EQ(Param("MixerA", "Music"), AudioSettingsManager::Audible);
    EXPECT_EQ(Param("MixerA", "Catchphrases"), AudioSettingsManager::Muted);
    EXPECT_EQ(Param("MixerB", "Music"), AudioSettingsManager::Muted);
    EXPECT_EQ(Param("MixerB", "Catchphrases"), AudioSettingsManager::Audible);
    EXPECT_EQ(service->OnSettingsChanged().Count(), 1u);
}

TEST_F(SettingsTest, WithoutASettingsServiceManagersUseFreshInstallValues) {
    ASSERT_TRUE(LoadContentScene("SCN_Audio").IsValid());
    Frames(1);
    EXPECT_EQ(Param("MixerA", "Music"), AudioSettingsManager::Audible);
    EXPECT_EQ(Param("MixerA", "Catchphrases"), AudioSettingsManager::Muted);
    engine::SceneObject::Find("AudioA")->SetActive(false);  // nothing to unsubscribe from
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0)
        << log.Dump();
}

}  // namespace
