// The counting game's sounds: group names per request, the heroes' numbers and celebrations,
// the menu music.
#include <gtest/gtest.h>

#include "activities/shapes_counting/counting/audio_manager.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "tests/kit/world_test.h"

namespace cs = Tamblin::Activities::Counting::Scripts;

namespace {

// Keys are read from the middleware's record of plays, so these tests check which group was
// requested and when, not what is heard.
class CountingAudioTest : public testkit::WorldTest {
protected:
    CountingAudioTest() {
        // The manager stays inactive until its groups, playlist and records are filled in, so
        // whatever it does on activation sees the finished setup.
        audio = SpawnInactive<cs::AudioManager>("Audio");
        audio->_soundGroup_ButtonPress = "press";
        audio->_soundGroup_ButtonRelease = "release";
        audio->_soundGroup_Pop = "pop";
        audio->_soundGroup_Confetti = "confetti";
        audio->_soundGroup_DropIncorrect = "wrong";
        audio->_playlist_InGame = "menu_music";
        cs::VO zinni;
        zinni._vorbo = cs::eVorbo::Zinni;
        zinni._soundGroup_CelebrateMedium = "zinni_medium";
        zinni._soundGroup_CelebrateBig = "zinni_big";
        // Groups are pushed in counting order, so number n sits at index n - 1: "zinni_1" at 0 and
        // "zinni_10" at 9.
        for (int n = 1; n <= 10; ++n)
            zinni._soundGroup_Numbers.push_back("zinni_" + std::to_string(n));
        // The copy keeps Zinni as its hero and changes only the numbers. Two records now match one
        // hero, and a lookup that took the later one would play "other_1".
        cs::VO other = zinni;
        other._soundGroup_Numbers = {"other_1"};
        audio->_VOs = {zinni, other};
        audio->sceneObject()->SetActive(true);
    }
    // The list is not cleared between calls, so each expectation holds everything played since the
    // test began.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& play : engine::AudioMiddleware::plays()) keys.push_back(play.key);
        return keys;
    }
    cs::AudioManager* audio = nullptr;
};

TEST_F(CountingAudioTest, NumbersAreVoicedByTheHerosFirstRecord) {
    audio->Play_NumberVO(cs::eVorbo::Zinni, 1);
    audio->Play_NumberVO(cs::eVorbo::Zinni, 10);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"zinni_1", "zinni_10"}));
    EXPECT_EQ(cs::AudioManager::_pInstance(), audio);
}

TEST_F(CountingAudioTest, ANumberWithoutALineIsAnErrorAndSilence) {
    // 11 is one past the ten recorded numbers and 0 is one before the first, so both ends of the
    // lookup are covered.
    for (int number : {11, 0}) {
        audio->Play_NumberVO(cs::eVorbo::Zinni, number);
        EXPECT_TRUE(
            log.Has(engine::LogType::Error,
                    "Zinni does not have a sound group added for number " + std::to_string(number)))
            << log.Dump();
    }
    EXPECT_TRUE(Keys().empty());
}

TEST_F(CountingAudioTest, AHeroWithoutARecordIsAnErrorAndSilence) {
    audio->Play_NumberVO(cs::eVorbo::Pibbo, 1);
    audio->Play_CelebrationMediumVO(cs::eVorbo::Pibbo);
    audio->Play_CelebrationBigVO(cs::eVorbo::Pibbo);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "VO not found for vorbo Pibbo")) << log.Dump();
    // Three requests for a hero with no record give three errors, one for each request.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(Keys().empty());
    // The same manager still answers for a hero who has a record, and the failed requests left no
    // keys ahead of these two.
    audio->Play_CelebrationMediumVO(cs::eVorbo::Zinni);
    audio->Play_CelebrationBigVO(cs::eVorbo::Zinni);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"zinni_medium", "zinni_big"}));
}

TEST_F(CountingAudioTest, TheReleaseFollowsThePressAfterAFifthOfASecond) {
    audio->Play_ButtonPressAndRelease();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"press"}));
    // At 0.15 s the release is still pending; the next 0.1 s brings the total to 0.25 s, past the
    // 0.2 s delay.
    Seconds(0.15);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"press"}));
    Seconds(0.1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"press", "release"}));
}

TEST_F(CountingAudioTest, RequestsPlayTheirGroupsAtTheManager) {
    // A position away from the origin tells a play at the manager from one at a default position.
    audio->transform()->SetPosition(engine::Vector3(1, 2, 3));
    audio->Play_SymbolPlacedIncorrectly();
    audio->Play_Pop(1.25f);
    ASSERT_EQ(Keys(), (std::vector<std::string>{"wrong", "pop"}));
    EXPECT_EQ(engine::AudioMiddleware::plays()[1].mode, engine::AudioPlayMode::AtPoint);
    EXPECT_EQ(engine::AudioMiddleware::plays()[1].position, engine::Vector3(1, 2, 3));
}

TEST_F(CountingAudioTest, TheMusicPlaysOnTheMusicControllerAndStopsEverywhere) {
    audio->PlayMusic_InGame();
    auto* music = engine::PlaylistController::FindByName(engine::PlaylistController::Music);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->currentPlaylist(), "menu_music");
    // Ambience is started directly on its own controller, so it stops only if StopMusic reaches
    // beyond the controller that PlayMusic_InGame used.
    engine::PlaylistController::FindByName(engine::PlaylistController::Ambience)
        ->StartPlaylist("ambience");
    audio->StopMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(
        engine::PlaylistController::FindByName(engine::PlaylistController::Ambience)->isPlaying());
}

}  // namespace
