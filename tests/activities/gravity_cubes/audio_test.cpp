// The game's audio manager: one per scene, the pull sounds of each strength with their delayed
// strain and hold loop, and the bounce sound by number.
#include <gmock/gmock.h>

#include "activities/gravity_cubes/audio/audio_manager.h"
#include "engine/audio/audio_middleware.h"
#include "tests/kit/world_test.h"

namespace {

namespace gca = Tamblin::Activities::GravityCubes::Audio;
using Tamblin::Activities::GravityCubes::Bounciness;
using Tamblin::Activities::GravityCubes::ThrowDistance;

// Each test starts with one live manager that knows the sounds of a Short and a Medium pull, and
// drives it directly: a strength change, a release or a bounce, with game time let pass in
// between. Results are read from the audio middleware, which lists the plays so far and tells
// which groups still sound. The constructor loads the sound groups, so they are there before a
// test body asks for a play.
class GravityCubesAudioTest : public testkit::WorldTest {
protected:
    GravityCubesAudioTest() {
        audio = Spawn<gca::AudioManager>("Audio");
        gca::CharacterVO bunjo;
        bunjo.launcherPullEffortSfx = {{ThrowDistance::Short, "Effort_S", "Strain_S", "Steps_S"},
                                       {ThrowDistance::Medium, "Effort_M", "Strain_M", ""}};
        audio->SetPullSounds({bunjo},
                             {{ThrowDistance::Short, "Pull_S", "Hold_S"},
                              {ThrowDistance::Medium, "Pull_M", "Hold_M"}},
                             "Tension");
        engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {})" + Groups() + "}}");
    }
    static std::string Groups() {
        std::string out;
        for (const char* key : {"Effort_S", "Strain_S", "Steps_S", "Effort_M", "Strain_M", "Pull_S",
                                "Hold_S", "Pull_M", "Hold_M", "Tension", "Bounce_1", "Bounce_2"}) {
            if (!out.empty()) out += ", ";
            // The length of 5 outlasts the half second before Effort_S and Pull_S are checked, so
            // a group that is silent there was stopped and did not just run out.
            out += std::string("\"") + key + R"(": {"variations": [{"name": "a", "length": 5}]})";
        }
        return out;
    }
    static int Plays(const std::string& key) {
        int n = 0;
        // A play stays in the list after its sound was stopped, so this counts starts, not sounds
        // still running.
        for (const auto& play : engine::AudioMiddleware::plays()) n += play.key == key ? 1 : 0;
        return n;
    }
    gca::AudioManager* audio = nullptr;
};

TEST_F(GravityCubesAudioTest, ASecondManagerRemovesItselfAndTheFirstKeepsServing) {
    auto* second = Spawn<gca::AudioManager>("Second");
    // The Ref turns false once its object is destroyed, which the raw pointer could not show.
    engine::Ref<gca::AudioManager> held = second;
    Frames(1);
    EXPECT_EQ(gca::AudioManager::Instance(), audio);
    EXPECT_FALSE(held);
    engine::Object::Destroy(audio->sceneObject());
    Frames(1);
    // Null here means that the second manager never stood in line to take over from the first.
    EXPECT_EQ(gca::AudioManager::Instance(), nullptr);
}

TEST_F(GravityCubesAudioTest, TheNextScenesManagerRegistersOnceTheSceneBeforeHasGone) {
    gca::AudioManager* next = nullptr;
    LoadScene("SCN_Next", [&](engine::Scene) { next = Spawn<gca::AudioManager>("Audio"); });
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(gca::AudioManager::Instance(), next);
}

TEST_F(GravityCubesAudioTest,
       EachStrengthPlaysItsPullSoundsAndAChangeWithinASecondCancelsTheLateOnes) {
    audio->OnDistanceUpdate(ThrowDistance::Short);
    EXPECT_EQ(Plays("Effort_S"), 1);
    EXPECT_EQ(Plays("Steps_S"), 1);
    EXPECT_EQ(Plays("Pull_S"), 1);
    Seconds(0.5);
    audio->OnDistanceUpdate(ThrowDistance::Medium);
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("Effort_S"));
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("Pull_S"));
    Seconds(1.1);
    // Medium came at 0.5 s and it is now 1.6 s: the late sounds of Short would have been due by
    // now, while those of Medium have had their full second.
    EXPECT_EQ(Plays("Strain_S"), 0);
    EXPECT_EQ(Plays("Hold_S"), 0);
    EXPECT_EQ(Plays("Strain_M"), 1);
    EXPECT_EQ(Plays("Hold_M"), 1);
    // One play for the change to Short and one for the change to Medium; the change to None below
    // adds the third.
    EXPECT_EQ(Plays("Tension"), 2);
    audio->OnDistanceUpdate(ThrowDistance::None);
    EXPECT_EQ(Plays("Tension"), 3);
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("Hold_M"));
    audio->OnDistanceUpdate(ThrowDistance::None);  // the same strength: nothing
    EXPECT_EQ(Plays("Tension"), 3);
}

TEST_F(GravityCubesAudioTest, AReleaseCancelsTheLateSoundsAndTheNextPullOfTheSameStrengthSounds) {
    audio->OnDistanceUpdate(ThrowDistance::Short);
    audio->OnLauncherRelease();
    EXPECT_FALSE(engine::AudioMiddleware::IsSoundGroupPlaying("Pull_S"));
    Seconds(1.1);
    EXPECT_EQ(Plays("Strain_S") + Plays("Hold_S"), 0);
    // A repeated strength is ignored, so this pull sounds only because the release also made the
    // manager forget Short.
    audio->OnDistanceUpdate(ThrowDistance::Short);
    EXPECT_EQ(Plays("Effort_S"), 2);
    EXPECT_EQ(Plays("Pull_S"), 2);
}

TEST_F(GravityCubesAudioTest, ABounceNumberOutsideTheListPlaysNothing) {
    audio->SetBallSFX({{Bounciness::Regular, {"Bounce_1", "Bounce_2"}, ""}});
    audio->OnBallBounce(Bounciness::Regular, 0);
    audio->OnBallBounce(Bounciness::Regular, 3);
    audio->OnBallBounce(Bounciness::Bouncy, 1);
    EXPECT_EQ(Plays("Bounce_1") + Plays("Bounce_2"), 0);
    // Bounce numbers count from 1: with two sounds listed, 1 and 2 are valid, 2 picks the second,
    // and 0 and 3 fall outside.
    audio->OnBallBounce(Bounciness::Regular, 2);
    EXPECT_EQ(Plays("Bounce_2"), 1);
}

}  // namespace
