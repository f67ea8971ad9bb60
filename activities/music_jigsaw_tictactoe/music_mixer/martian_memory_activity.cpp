/*
 * Runs a memory game in which the child repeats a sequence of shapes, level by level and song by
 * song. Activate plays an intro, whose end leads through the greeting and the screen's appearance
 * to PlaySequence; button presses then go to the correct or incorrect path, and each path that
 * ends a round comes back to PlaySequence through a celebration or a refusal. Song, level and
 * position in the sequence are kept as indices shared by these methods. Continuations pass through
 * WhileActive, so those still pending when the activity stops do nothing.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_activity.h"

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_screen.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/martians_controller.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/animation/playable_director.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::MusicMixer {

// Tries once and remembers the outcome, so a bad config is logged a single time although both
// Start and Activate ask. A config without songs counts as none.
bool MartianMemoryActivity::ResolveConfig() {
    if (configResolved) return config != nullptr;
    configResolved = true;
    MartianMemoryActivityConfig* own = nullptr;
    if (!TryGetConfig(own)) {
        engine::Debug::LogError(kWrongConfigLog, this);
    } else if (own->GameplaySongs.empty()) {
        engine::Debug::LogError(kNoSongsLog, this);
    } else {
        config = own;
    }
    return config != nullptr;
}

void MartianMemoryActivity::Start() {
    ActivityBase::Start();
    ResolveConfig();
    if (hintButton && !hintWired) {
        hintWired = true;
        engine::Ref<MartianMemoryActivity> self = this;
        hintButton->onClick().AddListener([self] {
            // The listener stays attached for good; hintListening opens it once the intro is over
            // and closes it on deactivation.
            if (self && self->hintListening) self->OnHintTap();
        });
    }
}

void MartianMemoryActivity::OnDestroy() {
    playing = false;
    buttonClicks.Reset();
    introStopped.Reset();
    hintListening = false;
    ActivityBase::OnDestroy();
}

// The test happens when the callback runs, not when it is made. Because self is checked first, the
// wrapped lambdas can capture this directly.
std::function<void()> MartianMemoryActivity::WhileActive(std::function<void()> action) {
    engine::Ref<MartianMemoryActivity> self = this;
    return [self, action = std::move(action)] {
        if (self && self->playing && action) action();
    };
}

void MartianMemoryActivity::Activate() {
    if (IsActive()) return;
    ActivityBase::Activate();
    // playing is set only past this check, so code that runs under playing can use config without
    // testing it.
    if (!ResolveConfig()) return;
    playing = true;
    if (audioManager) {
        audioManager->FirePlayIntro();
        audioManager->FireAmbienceLoopStart();
    }
    const int intros = static_cast<int>(introCollection.size());
    engine::PlayableDirector* director = nullptr;
    if (intros > 0) {
        // The index outlives a deactivation, so the next visit gets the next intro: with 3 intros,
        // 1 leads to 2 and 2 to 0.
        currentIntroIndex = (currentIntroIndex + 1) % intros;
        const MartiansCutscene& intro =
            introCollection[static_cast<std::size_t>(currentIntroIndex)];
        director = intro.director.get();
        if (director) {
            introDirector = director;
            engine::Ref<MartianMemoryActivity> self = this;
            // Subscribed before Play so that the stop cannot be missed. The time is set to 0
            // because Deactivate may have paused this director partway.
            introStopped = director->stopped.Subscribe([self](engine::PlayableDirector* d) {
                if (self) self->OnIntroFinished(d);
            });
            director->SetTime(0);
            director->Play();
        }
        if (audioManager && !intro.sfx.empty()) audioManager->Play(intro.sfx);
    }
    if (screen) {
        engine::Ref<MartianMemoryActivity> self = this;
        buttonClicks = screen->OnButtonClick.Subscribe([self](MemoryButtonShape shape) {
            if (self) self->OnButtonPressed(shape);
        });
    }
    // Level, position and misses start over, but currentSongIndex is kept: the child returns to
    // the first level of the song reached earlier.
    currentSoundIndex = 0;
    if (martiansController) martiansController->SetAvailability(true);
    wrongTapCount = 0;
    currentSequenceIndex = 0;
    // Without a cutscene to wait for the game would never start.
    if (!director) OnIntroFinished(nullptr);
}

// Reached from the director's stop event, or directly with null when there is no director.
// Clearing introDirector tells Deactivate that no intro is left to pause.
void MartianMemoryActivity::OnIntroFinished(engine::PlayableDirector* director) {
    static_cast<void>(director);
    introStopped.Reset();
    introDirector = nullptr;
    if (!playing) return;
    if (audioManager) audioManager->PlayGreetings();
    hintListening = true;
    auto begin = WhileActive([this] {
        if (!screen) return;
        screen->sceneObject()->SetActive(true);
        // The outer check covers the greeting and this inner one the screen's appearance, as the
        // activity may stop during either. currentSong has to be set before PlaySequence reads it.
        screen->Show(WhileActive([this] {
            screen->SubscribeButtons();
            currentSong = config->SongAt(currentSongIndex);
            screen->ShuffleButtons();
            PlaySequence(false);
        }));
    });
    if (martiansController)
        martiansController->Greet(begin);
    else
        begin();
}

// Plays the current level and locks the buttons meanwhile. It leaves currentSoundIndex alone, so
// callers must have set it to 0 for the child to begin at the first shape.
void MartianMemoryActivity::PlaySequence(bool setDelay) {
    if (!config) return;
    if (screen) screen->SetButtonsAvailability(false);
    currentSequence.clear();
    // A missing song or an index out of range leaves the sequence empty, and any press then counts
    // as wrong.
    if (currentSong && currentSequenceIndex >= 0 &&
        currentSequenceIndex < static_cast<int>(currentSong->levels.size()))
        currentSequence =
            currentSong->levels[static_cast<std::size_t>(currentSequenceIndex)].sequence;
    StopPromptOnInactive();
    if (!screen) return;
    // One highlight per shape and one delay per gap: 4 shapes with a highlight of 1 and a delay of
    // 0.5 give 0.5 * 3 + 1 * 4 = 5.5 seconds.
    const float n = static_cast<float>(currentSequence.size());
    const float lookSeconds =
        config->SequenceDelayBetweenSounds * (n - 1) + config->ShapeHighlightDuration * n;
    screen->PlaySequence(currentSongIndex, currentSequenceIndex, setDelay, WhileActive([this] {
                             screen->SetButtonsAvailability(true);
                             StartPromptOnInactive();
                         }),
                         WhileActive([this, lookSeconds] {
                             if (martiansController)
                                 martiansController->LookAtThePanel(lookSeconds);
                         }));
}

// Replaces any running wait, so there is at most one. The prompt does not start another wait
// itself; that happens with the next sequence.
void MartianMemoryActivity::StartPromptOnInactive() {
    StopPromptOnInactive();
    if (!config) return;
    inactivityWait =
        StartCoroutine(Tamblin::Utils::DoAfter(config->InactiveCooldown, WhileActive([this] {
                                                   if (audioManager) audioManager->PlayPrompt();
                                                   if (martiansController)
                                                       martiansController->Prompt();
                                               })));
}

void MartianMemoryActivity::StopPromptOnInactive() {
    if (inactivityWait.running()) StopCoroutine(inactivityWait);
    inactivityWait = {};
}

void MartianMemoryActivity::OnButtonPressed(MemoryButtonShape shape) {
    if (!playing) return;
    // While the martians perform, a press only gets the locked effect: it is not judged and the
    // idle wait is not stopped.
    if (martiansController && martiansController->IsPlaying()) {
        if (screen) screen->PlayLocked(shape);
        return;
    }
    StopPromptOnInactive();
    const bool expected = currentSoundIndex >= 0 &&
                          currentSoundIndex < static_cast<int>(currentSequence.size()) &&
                          currentSequence[static_cast<std::size_t>(currentSoundIndex)] == shape;
    if (expected)
        OnTapCorrect(shape);
    else
        OnTapIncorrect(shape);
}

void MartianMemoryActivity::OnTapCorrect(MemoryButtonShape shape) {
    // Has to come before currentSongIndex moves on below, so that the last press of a song still
    // sounds from that song.
    if (audioManager) audioManager->PlayButton(currentSongIndex, shape);
    // Only misses in a row count: two misses, a hit and a miss leave the count at 1.
    wrongTapCount = 0;
    if (screen) screen->PlayCorrect(shape);
    ++currentSoundIndex;
    if (currentSoundIndex < static_cast<int>(currentSequence.size())) {
        if (martiansController) martiansController->LookAtThePanel(config->ShapeHighlightDuration);
        return;
    }
    currentSoundIndex = 0;
    const int levels = currentSong ? static_cast<int>(currentSong->levels.size()) : 0;
    // With 8 levels, finishing index 7 wins the song. A missing song has 0 levels and also takes
    // this branch.
    if (currentSequenceIndex >= levels - 1) {
        const int songs = static_cast<int>(config->GameplaySongs.size());
        // The index moves on now, but currentSong changes only in the callback after the
        // celebration. After the last song the first one follows.
        currentSongIndex = currentSongIndex + 1 >= songs ? 0 : currentSongIndex + 1;
        currentSequenceIndex = 0;
        if (confetti) confetti->Play();
        if (audioManager) {
            audioManager->PlayWin();
            audioManager->PlayOnWin();
        }
        if (screen) screen->PlayWin();
        auto next = WhileActive([this] {
            currentSong = config->SongAt(currentSongIndex);
            if (screen) screen->ShuffleButtons();
            PlaySequence(true);
        });
        if (martiansController)
            martiansController->WinCelebrate(next);
        else
            next();
        return;
    }
    // Raised before the celebration, which chooses its cheer by the new index: finishing the first
    // level gives 1 and the default cheer, finishing the second gives 2 and the booya.
    ++currentSequenceIndex;
    PlaySmallCelebration(WhileActive([this] { PlaySequence(true); }));
}

void MartianMemoryActivity::PlaySmallCelebration(std::function<void()> onComplete) {
    MartiansController* martians = martiansController.get();
    MartianMemoryAudioManager* audio = audioManager.get();
    // Levels past the table cheer as the first does.
    switch (currentSequenceIndex) {
        case 2:
            if (audio) audio->PlayBooya();
            if (martians) martians->BooyaCelebrate(onComplete);
            break;
        case 4:
            if (audio) audio->PlayNice();
            if (martians) martians->NiceCelebrate(onComplete);
            break;
        case 6:
            if (audio) audio->PlayAwesome();
            if (martians) martians->AwesomeCelebrate(onComplete);
            break;
        case 7:
            if (audio) audio->PlayOhhh();
            if (martians) martians->OhhhCelebrate(onComplete);
            break;
        default:
            if (audio) audio->PlayBingo();
            if (martians) martians->BingoCelebrate(onComplete);
            break;
    }
    // The martians receive onComplete in every case above, so it is called here only when there
    // are none.
    if (!martians && onComplete) onComplete();
}

void MartianMemoryActivity::OnTapIncorrect(MemoryButtonShape shape) {
    if (audioManager) {
        audioManager->PlayOnWrongButtonTap();
        audioManager->PlayOnIncorrectTap();
    }
    if (screen) screen->PlayIncorrect(shape);
    currentSoundIndex = 0;
    ++wrongTapCount;
    // With 3 attempts, the first two misses replay the same level; the third goes back to the
    // first level of the same song.
    if (wrongTapCount < config->AttemptsBeforeReset) {
        PlayNegative();
        return;
    }
    currentSequenceIndex = 0;
    wrongTapCount = 0;
    PlayFail();
}

void MartianMemoryActivity::PlayNegative() {
    if (audioManager) audioManager->PlayNegative();
    auto replay = WhileActive([this] { PlaySequence(true); });
    if (martiansController)
        martiansController->NopeNegative(replay);
    else
        replay();
}

void MartianMemoryActivity::PlayFail() {
    auto replay = WhileActive([this] { PlaySequence(true); });
    // One draw chooses both the voice line and the martians' reaction, so the two match.
    const bool negatory = engine::Random::Range(0, 2) == 0;
    if (audioManager) {
        if (negatory)
            audioManager->PlayNegatory();
        else
            audioManager->PlayNope();
    }
    if (!martiansController) {
        replay();
    } else if (negatory) {
        martiansController->NegatoryNegative(replay);
    } else {
        martiansController->NopeUhUhNegative(replay);
    }
}

// The tap sound plays even when the hint is refused. An accepted hint restarts the level from its
// first shape and does not count as a miss.
void MartianMemoryActivity::OnHintTap() {
    if (audioManager) audioManager->PlayOnTap();
    if ((martiansController && martiansController->IsPlaying()) ||
        (screen && screen->IsPlayingSequence()))
        return;
    currentSoundIndex = 0;
    PlaySequence(false);
}

// A tap during playback makes the martians shake; the sequence itself is not stopped here.
void MartianMemoryActivity::OnTap(const ::Game::Interaction::Touch::TouchInfo& touch) {
    static_cast<void>(touch);
    if (screen && screen->IsPlayingSequence() &&
        !(martiansController && martiansController->IsPlaying()))
        PlayOnInterrupt();
}

void MartianMemoryActivity::PlayOnInterrupt() {
    if (audioManager) audioManager->PlayOnTap();
    if (martiansController) martiansController->Shake();
}

void MartianMemoryActivity::Deactivate() {
    // Cleared first, so a callback set off by any of the stops below finds playing false and does
    // nothing.
    playing = false;
    buttonClicks.Reset();
    StopPromptOnInactive();
    if (introDirector) {
        // Unsubscribed before the pause, so that halting the intro cannot be taken for its end.
        introStopped.Reset();
        introDirector->Pause();
        introDirector = nullptr;
    }
    hintListening = false;
    if (screen) screen->sceneObject()->SetActive(false);
    if (martiansController) {
        martiansController->SetAvailability(false);
        martiansController->Deactivate();
    }
    if (audioManager) audioManager->StopAll();
    if (confetti) confetti->Stop();
    ActivityBase::Deactivate();
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Memory = mm::MartianMemoryActivity;
// Only scene references and the intro list are registered; the indices, counters and flags are
// run-time state.
ENGINE_REGISTER(mm::MartiansCutscene, void, "Tamblin.Activities.MusicMixer.MartiansCutscene",
                t.Field("sfx", &mm::MartiansCutscene::sfx);
                t.Field("director", &mm::MartiansCutscene::director))
ENGINE_REGISTER(mm::MartianMemoryActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.MusicMixer.MartianMemoryActivity",
                t.Field("introCollection", &Memory::introCollection);
                t.Field("martiansController", &Memory::martiansController);
                t.Field("screen", &Memory::screen); t.Field("audioManager", &Memory::audioManager);
                t.Field("confetti", &Memory::confetti); t.Field("hintButton", &Memory::hintButton))
