// The clip-set player and the small audio components: children made like the own source,
// one-shots that leave once played, loops stopped by id or faded, the start-loop-end toggle, the
// animation-event sound lists and the activity's sound objects.
#include "levels/audio/audio_source_asset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/audio/audio_middleware.h"
#include "engine/audio/audio_source.h"
#include "engine/content/config_asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "levels/audio/activity_audio_enabler.h"
#include "levels/audio/animation_sounds.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Quillmoth::Audio::AudioSourceAsset;
using AssetType = AudioSourceAsset::AssetType;

namespace {

// The length is what these tests depend on: it decides when a one-shot is over and when the toggle
// moves on to its loop.
AudioClip* Clip(float length) {
    auto* clip = ConfigAsset::CreateInstance<AudioClip>();
    clip->SetLength(length);
    return clip;
}

class AudioSourceAssetTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        auto* object = SceneObject::Create("Sounds");
        own = object->AddComponent<AudioSource>();
        // The settings from here to the mixer group are the ones that a played child is later
        // compared with.
        own->SetSpatialBlend(0.7f);
        own->SetMinDistance(2);
        own->SetMaxDistance(40);
        own->SetRolloffMode(AudioRolloffMode::Linear);
        own->SetOutputAudioMixerGroup(ConfigAsset::CreateInstance<AudioMixerGroup>());
        asset = object->AddComponent<AudioSourceAsset>();
        intro = Clip(0.5f);
        loop = Clip(2);
        outro = Clip(0.3f);
        // The ids are in mixed case and the tests ask for them in other cases. The random entry
        // has null among its clips, so picking must skip the empty places. The last number is the
        // volume.
        asset->SetAssets({
            {"Pop", AssetType::OneShot, false, Clip(0.4f), nullptr, nullptr, 0.8f},
            {"Hum", AssetType::Loop, false, Clip(1), nullptr, nullptr, 0.5f},
            {"Any", AssetType::RandomShot, false, nullptr, Clip(1), nullptr, 1},
            {"Hose", AssetType::Toggle, false, intro, loop, outro, 0.9f},
        });
    }
    // Accepts null, because Play returns null when there is nothing to play.
    AudioSource* Child(SceneObject* object) const {
        return object ? object->GetComponent<AudioSource>() : nullptr;
    }

    AudioSource* own = nullptr;
    AudioSourceAsset* asset = nullptr;
    AudioClip* intro = nullptr;
    AudioClip* loop = nullptr;
    AudioClip* outro = nullptr;
};

TEST_F(AudioSourceAssetTest, NothingPlaysBeforeTheFirstFrameOrForAnUnknownId) {
    // The own source stays disabled until the first frame has run, and Play refuses until then.
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(asset->Play("pop"), nullptr);
    Frames(1);
    EXPECT_TRUE(own->enabled());
    EXPECT_EQ(asset->Play("nothing"), nullptr);
    EXPECT_TRUE(asset->AudioSourceInstances().empty());
}

TEST_F(AudioSourceAssetTest, AChildCopiesTheOwnSourceAndAOneShotLeavesOncePlayed) {
    Frames(1);
    SceneObject* child = asset->Play("pop");
    ASSERT_NE(child, nullptr);
    // Read after its destruction through a handle: the raw pointer's memory may be reused.
    Ref<SceneObject> played(child);
    // The child gets the id in upper case, whatever case the call used.
    EXPECT_EQ(child->name(), "POP");
    EXPECT_EQ(child->transform()->parent(), asset->transform());
    AudioSource* source = Child(child);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.7f);
    EXPECT_FLOAT_EQ(source->minDistance(), 2);
    EXPECT_FLOAT_EQ(source->maxDistance(), 40);
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_EQ(source->outputAudioMixerGroup(), own->outputAudioMixerGroup());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    // Played again and again, the one-shots do not pile up.
    for (int i = 0; i < 5; ++i) asset->Play("POP", false);
    // The first child and five more: each call makes its own child, even while others with the
    // same id are playing.
    EXPECT_EQ(asset->AudioSourceInstances().size(), 6u);
    // 30 frames of 0.02 s make 0.6 s, longer than the 0.4 s clip, so all six are finished and
    // removed.
    Frames(30, 0.02f);
    EXPECT_TRUE(asset->AudioSourceInstances().empty());
    EXPECT_FALSE(played);
}

TEST_F(AudioSourceAssetTest, LoopsStayUntilStoppedByIdAndAFadeEndsAtZero) {
    Frames(1);
    AudioSource* first = Child(asset->Play("hum"));
    Ref<AudioSource> firstHandle(first);  // answers once the source is freed
    AudioSource* second = Child(asset->Play("Hum"));
    EXPECT_TRUE(first->loop());
    // Two seconds, twice the length of the clip: a one-shot would have left by now.
    Frames(100, 0.02f);
    ASSERT_EQ(asset->AudioSourceInstances().size(), 2u);
    // One stop reaches both children with this id, and the second argument is the length of the
    // fade in seconds.
    asset->Stop("hUm", 1);
    // Half of the one-second fade has passed, so the volume went from 0.5 to about 0.25. The
    // tolerance allows for a frame or two.
    Frames(25, 0.02f);
    EXPECT_NEAR(first->volume(), 0.25f, 0.02f);
    // Removed in the middle of the fade. The fade must go on for the other source without touching
    // the freed one.
    Object::DestroyImmediate(second->sceneObject());  // gone meanwhile: skipped
    // Brings the fade to 1.1 s, just past its end, when the remaining child is removed as well.
    Frames(30, 0.02f);
    EXPECT_TRUE(asset->AudioSourceInstances().empty());
    EXPECT_FALSE(firstHandle);

    asset->Play("hum");
    // Without a fade time the child is gone at once, with no frame in between.
    asset->Stop("HUM");
    EXPECT_TRUE(asset->AudioSourceInstances().empty());
}

TEST_F(AudioSourceAssetTest, ARandomShotPicksAPresentClip) {
    Frames(1);
    AudioSource* source = Child(asset->Play("any"));
    // The entry's first and third clips are null, so a pick that did not skip them could give null
    // here.
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_FLOAT_EQ(source->clip()->length(), 1);
}

TEST_F(AudioSourceAssetTest, TheToggleRunsStartThenLoopAndEndsWithItsLastClip) {
    Frames(1);
    // The id appears in the message as it was passed, in lower case, together with the name of the
    // object.
    asset->Toggle("nope", true);
    EXPECT_TRUE(log.Matches(R"(^AudioAsset id \[nope\] not found\. SceneObject \[Sounds\]$)"));
    asset->Toggle("hose", true);
    // The start clip goes out as a one-shot on the own source and makes no child.
    ASSERT_EQ(own->oneShots().size(), 1u);
    EXPECT_EQ(own->oneShots()[0].clip.get(), intro);
    // 0.4 s is still inside the 0.5 s start clip, so the loop has not begun. A one-shot does not
    // count for isPlaying here.
    Frames(20, 0.02f);
    EXPECT_FALSE(own->isPlaying());
    // 0.6 s in all: the start clip is over, and the loop is now the source's own clip.
    Frames(10, 0.02f);
    EXPECT_EQ(own->clip(), loop);
    EXPECT_TRUE(own->loop());
    EXPECT_TRUE(own->isPlaying());
    asset->Toggle("hose", true);  // the same state: nothing
    EXPECT_EQ(own->oneShots().size(), 1u);
    asset->Toggle("hose", false);
    ASSERT_EQ(own->oneShots().size(), 2u);
    EXPECT_EQ(own->oneShots()[1].clip.get(), outro);
    // Off during the start: the loop never comes.
    asset->Toggle("hose", true);
    asset->Toggle("hose", false);
    // Cleared so that a late loop would be seen: it would set the clip again.
    own->SetClip(nullptr);
    // 0.8 s is well past the 0.5 s after which the loop would have started.
    Frames(40, 0.02f);
    EXPECT_EQ(own->clip(), nullptr);
}

TEST_F(AudioSourceAssetTest, ADelayedStopWaitsRealTime) {
    Frames(1);
    asset->Play("hum");
    // Stops game time. A wait on scaled time would never end, so the removal below proves that the
    // delay runs on real time.
    Time::SetTimeScale(0);
    asset->StartCoroutine(asset->StopAudioOneShoot("hum", 0.5f));
    // 0.4 s is short of the 0.5 s delay. The next ten frames bring it to 0.6 s.
    Frames(20, 0.02f);
    EXPECT_EQ(asset->AudioSourceInstances().size(), 1u);
    Frames(10, 0.02f);
    EXPECT_TRUE(asset->AudioSourceInstances().empty());
}

class AnimationSoundsTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // The keys carry their index, so a list of plays shows directly which sound method was
        // called.
        ASSERT_TRUE(AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "S0": {"variations": [{"name": "a", "length": 1}]},
            "S1": {"variations": [{"name": "b", "length": 1}]},
            "S2": {"variations": [{"name": "c", "length": 1}]}}})"));
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& p : AudioMiddleware::plays()) keys.push_back(p.key);
        return keys;
    }
};

TEST_F(AnimationSoundsTest, TheFirstTimeFormKeepsOneOfItsFirstTwoSilent) {
    auto* sounds = Spawn<Tamblin::Audio::PlayAnimationSoundsFirstTime>();
    sounds->SetSoundEffectNames({"S0", "S1", "S2"});
    sounds->PlaySpecialSound1();  // the first of 0 and 1: silent
    sounds->PlaySpecialSound2();
    // The silence is used up by whichever of 0 and 1 is called first. After sound 1 took it, sound
    // 0 plays on its very first call, and sound 1 plays from its second call on.
    sounds->PlaySpecialSound0();
    sounds->PlaySpecialSound1();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"S2", "S0", "S1"}));
    // Past the list: an error, nothing played.
    sounds->PlaySpecialSound3();
    EXPECT_TRUE(log.Matches("No sound name 3"));
    EXPECT_EQ(Keys().size(), 3u);
}

// Keeps its handlers in lists the test can reach, so it can raise the events by hand and count who
// is still subscribed.
class EventfulActivity : public testkit::levels::StubActivity {
public:
    engine::SceneObject* sceneObject() const override { return object; }
    void AddOnActivityActivatedEvent(OnActivityAtivated h) override { activated.Add(h); }
    void RemoveOnActivityActivatedEvent(const OnActivityAtivated& h) override {
        activated.Remove(h);
    }
    void AddOnActivityDeactivatedEvent(OnActivityDeactivated h) override { deactivated.Add(h); }
    void RemoveOnActivityDeactivatedEvent(const OnActivityDeactivated& h) override {
        deactivated.Remove(h);
    }
    SceneObject* object = nullptr;
    Quillmoth::Core::DelegateList<IActivity*> activated;
    Quillmoth::Core::DelegateList<IActivity*> deactivated;
};

TEST_F(AnimationSoundsTest, TheActivitysSoundObjectsFollowItsActivation) {
    EventfulActivity activity;
    activity.object = SceneObject::Create("Activity");
    auto* group = SceneObject::Create("Ambience");
    auto* enabler = Spawn<Tamblin::Audio::ActivityAudioEnabler>();
    // The activity and the groups are set before the first frame, in which the enabler subscribes
    // and sets the initial state.
    enabler->SetActivity(&activity);
    enabler->SetDynamicSoundGroups({group});
    Frames(1);
    // Switched off before any event was raised: the group does not wait for a first deactivation.
    EXPECT_FALSE(group->activeSelf());
    activity.activated.Invoke(&activity);
    EXPECT_TRUE(group->activeSelf());
    activity.deactivated.Invoke(&activity);
    EXPECT_FALSE(group->activeSelf());
    Object::Destroy(enabler);
    // Destroy takes effect with the frame, and the handlers must be gone after it. Otherwise the
    // activity would later call into a destroyed component.
    Frames(1);
    EXPECT_EQ(activity.activated.Count(), 0u);
    EXPECT_EQ(activity.deactivated.Count(), 0u);
}

}  // namespace
