// The heroes' voice sets: lines by name, the countdown lookup, and the sample heroes' sets in
// the content.
#include "levels/heroes/voice/character_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/content/config_asset.h"
#include "engine/content/resources.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/world_test.h"

namespace {

using Tamblin::Audio::CharacterAudio;
using Tamblin::Audio::SoundConfig;

class CharacterAudioTest : public testkit::WorldTest {
protected:
    CharacterAudio* voice = engine::ConfigAsset::CreateInstance<CharacterAudio>();
    // Makes a sound with nothing but its key set. The lookups in these tests compare pointers, so
    // the key serves to tell sounds apart when reading.
    SoundConfig* Sound(const std::string& key) {
        auto* s = engine::ConfigAsset::CreateInstance<SoundConfig>();
        s->SetSoundKey(key);
        return s;
    }
};

TEST_F(CharacterAudioTest, TheCountdownIsOneBasedAndLogsEveryCall) {
    SoundConfig* one = Sound("VO_One");
    SoundConfig* two = Sound("VO_Two");
    struct Case {
        int number;
        SoundConfig* expected;
    };
    for (const auto& sequence :
         {std::vector<SoundConfig*>{}, std::vector<SoundConfig*>{one, two}}) {
        // The same voice is used for both rounds, so the second sequence also has to replace the
        // empty first one.
        voice->SetCountDownSequence(sequence);
        const bool full = !sequence.empty();
        // Number n reads entry n - 1: with two sounds 1 gives one and 2 gives two, while -1, 0 and
        // 3 fall outside and give null. With an empty sequence 1 and 2 are outside as well.
        for (const Case& c : {Case{-1, nullptr}, Case{0, nullptr}, Case{1, full ? one : nullptr},
                              Case{2, full ? two : nullptr}, Case{3, nullptr}}) {
            SCOPED_TRACE(testing::Message() << sequence.size() << " numbers, asked " << c.number);
            // Both rounds ask for the same numbers, so a message left from the first would satisfy
            // the check in the second.
            log.Clear();
            EXPECT_EQ(voice->GetCountdownNumber(c.number), c.expected);
            EXPECT_TRUE(log.Has(engine::LogType::Log, "GET NUMBER " + std::to_string(c.number)));
        }
    }
}

TEST_F(CharacterAudioTest, LinesAreReadBackByTheirNamesAndUnsetOnesAreNull) {
    SoundConfig* weee = Sound("VO_Weee");
    EXPECT_TRUE(voice->SetLine("Weeee", weee));
    // One letter off a known name: SetLine reports it by returning false instead of throwing.
    EXPECT_FALSE(voice->SetLine("Wheee", weee));
    EXPECT_EQ(voice->Weeee(), weee);
    EXPECT_EQ(voice->Whew(), nullptr);
    EXPECT_EQ(voice->Pibbo_TimeToRoll(), nullptr);
}

TEST_F(CharacterAudioTest, AnotherHerosLinesWorkWhateverTheFlags) {
    MountContent("tests/levels/fixtures/audio_content");
    auto* mixed = engine::Resources::Load<CharacterAudio>("Voice/ZinniWithBunjoLines");
    ASSERT_NE(mixed, nullptr);
    ASSERT_NE(mixed->Bunjo_HammerHand(), nullptr);
    EXPECT_EQ(mixed->Bunjo_HammerHand()->SoundKey(), "VO_Hammer");
    // Compared by pointer: the countdown's first entry and the named line have to lead to the same
    // loaded asset, not to two copies.
    EXPECT_EQ(mixed->GetCountdownNumber(1), mixed->Bunjo_HammerHand());
    EXPECT_EQ(mixed->GetCountdownNumber(2), nullptr);  // a hole in the sequence
}

TEST_F(CharacterAudioTest, TheSampleHeroesSpeakLinesTheContentHas) {
    MountContent("content");
    const std::pair<std::string, std::string> heroes[] = {{"Zinni", "actor_character_zinni"},
                                                          {"Pibbo", "actor_character_pibbo"},
                                                          {"Bunjo", "actor_character_bunjo"}};
    // For each hero three lines are checked in full: set, valid, with a sound group that the
    // mounted content has, and spoken by that hero's own actor.
    for (const auto& [hero, actor] : heroes) {
        SCOPED_TRACE(hero);
        auto* set = engine::Resources::Load<CharacterAudio>("Levels/Sample/Heroes/Voice/" + hero);
        ASSERT_NE(set, nullptr);
        for (SoundConfig* line :
             {set->CelebrateBig(), set->CelebrateMedium(), set->SurpriseAmazed()}) {
            ASSERT_NE(line, nullptr);
            std::vector<std::string> messages;
            // The front message is read only when the check fails; after a success the list may be
            // empty and is left alone.
            EXPECT_TRUE(line->IsValid(messages)) << messages.front();
            EXPECT_TRUE(engine::AudioMiddleware::HasSoundGroup(line->SoundKey()))
                << line->SoundKey();
            EXPECT_EQ(line->SpeakerActorName(), actor);
        }
    }
    // This sound belongs to no hero's set, so the loop above does not reach it.
    auto* cheer = engine::Resources::Load<SoundConfig>("Levels/Sample/Sounds/Cheer");
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(engine::AudioMiddleware::HasSoundGroup(cheer->SoundKey()));
}

}  // namespace
