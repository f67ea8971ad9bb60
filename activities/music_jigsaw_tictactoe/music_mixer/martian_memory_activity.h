#pragma once
// The martian memory game: each activation plays the next intro cutscene; then the martians
// greet, the panel opens and they sing the current level of the current song. The child repeats
// it on the buttons: a right sequence cheers and moves to the next level (after the last, a big
// win and the next song, wrapping with a reshuffle); a wrong tap replays the level, and
// `AttemptsBeforeReset` wrong taps in a row go back to the song's first level. The song reached
// stays past deactivation. A configuration of another type or without songs is an error and the
// game stays inert.
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_config.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Button;
class ParticleSystem;
class PlayableDirector;
}  // namespace engine

namespace Game::Interaction::Touch {
class TouchInfo;
}

namespace Tamblin::Activities::MusicMixer {

class MartianMemoryAudioManager;
class MartianMemoryScreen;
class MartiansController;

struct MartiansCutscene {
    ENGINE_STRUCT(MartiansCutscene)
public:
    std::string sfx;
    engine::Ref<engine::PlayableDirector> director;
};

class MartianMemoryActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(MartianMemoryActivity, Levels::Activities::ActivityBase)
public:
    static constexpr std::string_view kWrongConfigLog =
        "[MartianMemoryActivity] The configuration is not a MartianMemoryActivityConfig";
    static constexpr std::string_view kNoSongsLog = "[MartianMemoryActivity] No gameplay songs";

    void Start() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    void OnButtonPressed(MemoryButtonShape shape);
    void OnHintTap();
    void OnIntroFinished(engine::PlayableDirector* director);
    void PlaySequence(bool setDelay);
    void StartPromptOnInactive();
    void StopPromptOnInactive();
    // For content to bind to a touch on the window: while the martians sing and no reaction
    // runs, a knock and a shake.
    void OnTap(const ::Game::Interaction::Touch::TouchInfo& touch);
    void PlayOnInterrupt();

    bool IsInert() const { return config == nullptr; }
    bool PromptPending() const { return inactivityWait.running(); }
    int CurrentSongIndex() const { return currentSongIndex; }
    int CurrentSequenceIndex() const { return currentSequenceIndex; }
    int CurrentSoundIndex() const { return currentSoundIndex; }
    int CurrentIntroIndex() const { return currentIntroIndex; }
    int WrongTapCount() const { return wrongTapCount; }
    const std::vector<MemoryButtonShape>& CurrentSequence() const { return currentSequence; }

    std::vector<MartiansCutscene> introCollection;
    engine::Ref<MartiansController> martiansController;
    engine::Ref<MartianMemoryScreen> screen;
    engine::Ref<MartianMemoryAudioManager> audioManager;
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<engine::Button> hintButton;

private:
    // The config as this game's, with the error of a wrong or songless one logged once.
    bool ResolveConfig();
    void OnTapCorrect(MemoryButtonShape shape);
    void OnTapIncorrect(MemoryButtonShape shape);
    void PlayNegative();
    void PlayFail();
    void PlaySmallCelebration(std::function<void()> onComplete);
    // Wraps a completion so that it does nothing once leaving has begun (hiding the panel
    // completes its tweens, and their ends must not start the idle wait again).
    std::function<void()> WhileActive(std::function<void()> action);

    engine::Ref<MartianMemoryActivityConfig> config;
    bool configResolved = false;
    bool hintListening = false;
    bool playing = false;
    bool hintWired = false;
    engine::Coroutine inactivityWait;
    engine::Ref<engine::PlayableDirector> introDirector;
    engine::Subscription introStopped;
    engine::Subscription buttonClicks;
    engine::Ref<MartianSongConfig> currentSong;
    std::vector<MemoryButtonShape> currentSequence;
    int currentSongIndex = 0;
    int currentSequenceIndex = 0;
    int currentSoundIndex = 0;
    int currentIntroIndex = -1;
    int wrongTapCount = 0;
};

}  // namespace Tamblin::Activities::MusicMixer
