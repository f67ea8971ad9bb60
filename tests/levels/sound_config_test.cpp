// Sounds by key: plays, the phrase rule read from the settings at every play, playlists.
#include "levels/audio/sound_config.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>

#include "app/settings/settings_service.h"
#include "core/services/service_container.h"
#include "core/util/player_pref_keys.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/config_asset.h"
#include "tests/kit/world_test.h"

namespace {

using engine::AudioMiddleware;
using Tamblin::Audio::SoundConfig;

class FakeSettings : public Tamblin::Settings::SettingsService {
public:
    std::map<std::string, std::any> values;
    void StoreSetting(const std::string& key, const std::any& value) override {
        values[key] = value;
    }
    std::any GetSetting(const std::string& key) override { return values.at(key); }
    Tamblin::Settings::SettingsChangedCallbacks OnSettingsChanged() const override { return {}; }
    void SetOnSettingsChanged(Tamblin::Settings::SettingsChangedCallbacks) override {}
};

class SoundConfigTest : public testkit::WorldTest {
protected:
    FakeSettings settings;
    SoundConfig* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();

    void SetUp() override {
        ASSERT_TRUE(AudioMiddleware::LoadSoundGroups(
            R"({"groups": {"VO_Line": {"variations": [{"name": "line", "length": 1}]}}})"));
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::Settings::SettingsService>(
            &settings);
        sound->SetSoundKey("VO_Line");
    }
    void SetVo(bool on) { settings.values[std::string(PlayerPrefKeys::ShouldUseEnglishVo)] = on; }
};

TEST_F(SoundConfigTest, PhraseRuleReadsTheSettingAtEveryPlay) {
    struct Case {
        bool phrase;
        bool vo;
        bool plays;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false},
                          Case{true, true, true}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "phrase " << c.phrase << " vo " << c.vo);
        AudioMiddleware::StopAllOfSound("VO_Line");
        sound->SetAffectedByPhrasesToggle(c.phrase);
        SetVo(c.vo);
        sound->PlaySoundAndForget();
        EXPECT_EQ(AudioMiddleware::IsSoundGroupPlaying("VO_Line"), c.plays);
    }
    // The plays that return a result ignore the rule.
    AudioMiddleware::StopAllOfSound("VO_Line");
    sound->SetAffectedByPhrasesToggle(true);
    SetVo(false);
    EXPECT_TRUE(sound->PlaySound().played);
}

TEST_F(SoundConfigTest, PlaylistGoesToTheMusicControllerUnlessNamed) {
    sound->SetSoundKey("Music_Level");
    sound->PlayPlaylist();
    auto* music = engine::PlaylistController::InstanceByName(SoundConfig::PlaylistController1);
    auto* ambience = engine::PlaylistController::InstanceByName(SoundConfig::PlaylistController2);
    EXPECT_EQ(music->currentPlaylist(), "Music_Level");
    EXPECT_TRUE(music->isPlaying());
    sound->PlayPlaylist(SoundConfig::PlaylistController2);
    EXPECT_TRUE(ambience->isPlaying());
    sound->StopPlaylist();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(ambience->isPlaying());
}

}  // namespace
