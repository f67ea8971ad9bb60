// The shapes game's audio manager: groups played in 3D at the manager after their delay, hero
// lines from the speaking hero's record, the button's release 0.2 s after its press, and a hero
// without a record.
#include "activities/shapes_counting/shapes/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

namespace ShapesAudioTests {
namespace {

using Tamblin::Activities::Shapes::Scripts::AudioManager;
using Tamblin::Activities::Shapes::Scripts::Data::eVorbo;

// Drives the audio manager through its Play_ and Stop_ methods and judges it by what the sound
// middleware recorded: the list of plays and the voices still alive. The constructor loads the
// sound groups first, then spawns the manager and fills its fields with the names of those groups
// and a record for Zinni alone. The tests move simulated time with Seconds to see delays run out.
// The list of plays keeps growing within a test, so later checks include the earlier sounds.
class ShapesAudioTest : public testkit::WorldTest {
protected:
    ShapesAudioTest() {
        std::string groups = R"({"groups": {)";
        bool first = true;
        // Each group named in the fields below needs a key here.
        for (const char* key :
             {"press", "release", "confetti", "circle_z", "circle_z2", "circles_z", "circles_z2",
              "celebrate_z", "find_z", "another_z", "sting"}) {
            // JSON allows no trailing comma, so the comma goes before each entry except the first.
            if (!first) groups += ",";
            first = false;
            groups += "\"" + std::string(key) +
                      R"(": {"3d": true, "variations": [{"name": "v", "length": 5}]})";
        }
        groups += "}}";
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and can't
        // be used in a constructor.
        EXPECT_TRUE(engine::AudioMiddleware::LoadSoundGroups(groups));
        audio = Spawn<AudioManager>("Audio");
        // Three different non-zero coordinates, so a sound left at the origin or with swapped axes
        // fails the position check.
        audio->transform()->SetPosition({1, 2, 3});
        audio->_soundGroup_ButtonPress = "press";
        audio->_soundGroup_ButtonRelease = "release";
        audio->_soundGroup_Confetti = "confetti";
        audio->_soundGroup_CelebrationMediumSting = "sting";
        AudioManager::VO zinni;
        zinni._vorbo = eVorbo::Zinni;
        zinni._soundGroup_CelebrateMedium = "celebrate_z";
        zinni._soundGroup_FindHiddenShape = "find_z";
        zinni._soundGroup_FindAnotherOne = "another_z";
        // Circle stands twice to show how duplicates are treated. Square shares Circle's first
        // groups, so a lookup that ignored the name would add a second circle_z to the plays.
        zinni._soundGroup_Shapes = {{"Circle", "circle_z", "circles_z"},
                                    {"Circle", "circle_z2", "circles_z2"},
                                    {"Square", "circle_z", "circles_z"}};
        audio->_VOs = {zinni};
    }

    // Gives the keys in the order they were played. Stopping a sound doesn't take its key out, so
    // silence shows up as a list that hasn't grown.
    std::vector<std::string> PlayedKeys() const {
        std::vector<std::string> keys;
        for (const auto& play : engine::AudioMiddleware::plays()) keys.push_back(play.key);
        return keys;
    }

    AudioManager* audio = nullptr;
};

TEST_F(ShapesAudioTest, PlaysSoundIn3DAtTheManagerAfterItsDelay) {
    audio->Play_Confetti(0.5f);
    ASSERT_EQ(PlayedKeys(), std::vector<std::string>{"confetti"});
    const auto& play = engine::AudioMiddleware::plays().back();
    EXPECT_EQ(play.mode, engine::AudioPlayMode::AtPoint);
    EXPECT_EQ(play.transformName, "Audio");
    EXPECT_EQ(play.position, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(play.options.delay, 0.5f);
    // The id is kept instead of a voice pointer, and the voice is looked up anew after each step
    // of time.
    const engine::AudioVoiceId voice = play.result.voice;
    // At 0.45 s of the 0.5 s the voice already exists with some delay left; at 0.55 s the delay
    // reads exactly 0, not a negative rest.
    Seconds(0.45);
    ASSERT_NE(engine::AudioMiddleware::FindVoice(voice), nullptr);
    EXPECT_GT(engine::AudioMiddleware::FindVoice(voice)->delay, 0);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(engine::AudioMiddleware::FindVoice(voice)->delay, 0);

    // A stop reaches the group's sounds at the manager only.
    engine::AudioMiddleware::PlaySound("sting");
    audio->Play_CelebrationMediumSting();
    EXPECT_TRUE(engine::AudioMiddleware::IsSoundGroupPlaying("sting"));
    audio->Stop_CelebrationMediumSting();
    EXPECT_EQ(engine::AudioMiddleware::VoicesOf("sting").size(), 1u);
    EXPECT_EQ(engine::AudioMiddleware::VoicesOf("sting")[0].mode, engine::AudioPlayMode::TwoD);
}

TEST_F(ShapesAudioTest, ButtonReleaseFollowsThePressByAFifthOfASecond) {
    audio->Play_ButtonPressAndRelease();
    EXPECT_EQ(PlayedKeys(), std::vector<std::string>{"press"});
    // 0.18 s is just short of the 0.2 s gap and 0.23 s just past it, which brackets the release
    // from both sides.
    Seconds(0.18);
    EXPECT_EQ(PlayedKeys(), std::vector<std::string>{"press"});
    Seconds(0.05);
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"press", "release"}));
}

TEST_F(ShapesAudioTest, ShapeLinesPlayEveryMatchAndStopTheFirst) {
    audio->Play_ShapeVO(eVorbo::Zinni, "Circle");
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"circle_z", "circle_z2"}));
    // Play takes both Circle entries, but stop ends the group of the first one only, so circle_z2
    // goes on.
    audio->Stop_ShapeVO(eVorbo::Zinni, "Circle");
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("circle_z"));
    EXPECT_TRUE(engine::AudioMiddleware::IsSoundGroupPlaying("circle_z2"));

    // The name is compared with its case, so "circle" finds as little as "Ghost". The count stays
    // at the 2 plays from the start of the test.
    audio->Play_ShapeVO(eVorbo::Zinni, "circle");
    audio->Play_ShapeVO(eVorbo::Zinni, "Ghost");
    EXPECT_EQ(PlayedKeys().size(), 2u) << "no entry: silence";

    // The last argument is the delay in seconds. It is checked below at index 2, the first plural
    // line after the two singular ones.
    audio->Play_PluralShapeVO(eVorbo::Zinni, "Circle", 1);
    audio->Play_FindHiddenShape(eVorbo::Zinni);
    audio->Play_FindAnotherOne(eVorbo::Zinni);
    audio->Play_CelebrationMediumVO(eVorbo::Zinni);
    EXPECT_EQ(PlayedKeys(),
              (std::vector<std::string>{"circle_z", "circle_z2", "circles_z", "circles_z2",
                                        "find_z", "another_z", "celebrate_z"}));
    EXPECT_FLOAT_EQ(engine::AudioMiddleware::plays()[2].options.delay, 1);
    // This stop ends find_z, the group that Play_FindHiddenShape started.
    audio->Stop_LookForThe(eVorbo::Zinni);
    audio->Stop_FindAnotherOne(eVorbo::Zinni);
    audio->Stop_PluralShapeVO(eVorbo::Zinni, "Circle");
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("find_z"));
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("another_z"));
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("circles_z"));
    // None of the stops above concerns the celebration, so it must still be heard.
    EXPECT_TRUE(engine::AudioMiddleware::IsSoundGroupPlaying("celebrate_z"));
}

TEST_F(ShapesAudioTest, HeroWithoutARecordIsAnErrorPerCallAndSilence) {
    // Empties the log so that the count of 3 covers just these calls: two for Pibbo and one for
    // Bunjo. A stop reports the missing record as a play does.
    log.Clear();
    audio->Play_ShapeVO(eVorbo::Pibbo, "Circle");
    audio->Play_CelebrationMediumVO(eVorbo::Pibbo);
    audio->Stop_FindAnotherOne(eVorbo::Bunjo);
    EXPECT_TRUE(PlayedKeys().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 3) << log.Dump();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "VO not found for vorbo Pibbo"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "VO not found for vorbo Bunjo"));
}

TEST_F(ShapesAudioTest, PublishesItselfUntilReplaced) {
    EXPECT_EQ(AudioManager::_pInstance(), audio);
    auto* second = Spawn<AudioManager>("Second");
    EXPECT_EQ(AudioManager::_pInstance(), second);
    // The first manager goes after the second has taken its place, so its end must not clear the
    // published instance. The audio pointer is dead from here on.
    engine::Object::DestroyImmediate(audio->sceneObject());
    EXPECT_EQ(AudioManager::_pInstance(), second);
}

}  // namespace
}  // namespace ShapesAudioTests
