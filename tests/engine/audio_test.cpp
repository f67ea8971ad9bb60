/*
 * Loads a mixer from a fixture content folder, then reads, overrides and clears its named float
 * parameters and checks the list of changes it keeps. The content is mounted in SetUp because the
 * load by path in the test body depends on it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/content/resources.h"
#include "tests/kit/world_test.h"

namespace engine {
namespace {

class AudioMixerTest : public testkit::WorldTest {
protected:
    void SetUp() override { MountContent("tests/engine/fixtures/l10n_audio_content"); }
};

TEST_F(AudioMixerTest, LoadedMixerExposesItsParametersAndRecordsChanges) {
    auto* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr) << log.Dump();
    float value = 99;
    // 99 differs from the expected -3.5, so the next check shows that GetFloat really wrote to its
    // output.
    ASSERT_TRUE(mixer->GetFloat("Catchphrases", value));
    EXPECT_EQ(value, -3.5f);

    EXPECT_TRUE(mixer->SetFloat("Music", -184.20682f));
    ASSERT_TRUE(mixer->GetFloat("Music", value));
    EXPECT_EQ(value, -184.20682f);
    EXPECT_TRUE(mixer->ClearFloat("Music"));
    ASSERT_TRUE(mixer->GetFloat("Music", value));
    EXPECT_EQ(value, 0.0f);

    // Unknown names (the names are case-sensitive) change and record nothing.
    value = 99;
    EXPECT_FALSE(mixer->SetFloat("music", 1));
    EXPECT_FALSE(mixer->GetFloat("music", value));
    EXPECT_FALSE(mixer->ClearFloat("Voices"));
    EXPECT_EQ(value, 99);
    // A clear is recorded as a change without a value; the refused calls add no entry.
    EXPECT_EQ(mixer->changes(),
              (std::vector<AudioMixer::Change>{{"Music", -184.20682f}, {"Music", std::nullopt}}));
}

}  // namespace
}  // namespace engine
