/*
 * Sends the game's sounds to the audio middleware along two paths. Single sounds go by key through
 * Play, while the intro music and the ambience loop are custom events with separate start and stop
 * names, fired at one shared transform. The start methods raise `eventsRunning` and StopAll lowers
 * it, which is how OnDestroy knows whether there is anything to stop. Voice lines pass through
 * PlayVO, which remembers the latest key so that StopAll can silence it.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_audio_manager.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::MusicMixer {

// Start and stop events both take their position from here, so changing `eventParent` while they
// run would fire the stops at another transform than the starts.
engine::Transform* MartianMemoryAudioManager::EventTransform() {
    return eventParent ? eventParent.get() : transform();
}

void MartianMemoryAudioManager::FirePlayIntro() {
    eventsRunning = true;
    engine::AudioMiddleware::FireCustomEvent(playIntroEvent, EventTransform());
}

void MartianMemoryAudioManager::FireAmbienceLoopStart() {
    eventsRunning = true;
    engine::AudioMiddleware::FireCustomEvent(playAmbienceLoopEvent, EventTransform());
}

void MartianMemoryAudioManager::Play(const std::string& key) {
    engine::AudioMiddleware::PlaySound(key);
}

void MartianMemoryAudioManager::PlayVO(const std::string& key) {
    lastPlayedVO = key;
    Play(key);
}

// Both lookups can give null, and either one ends in the log: index 7 in a config of three songs
// logs "No note in song 7 for shape Circle". The song's name is added in brackets when there is a
// song with a name.
void MartianMemoryAudioManager::PlayButton(int songIndex, MemoryButtonShape shape) {
    MartianSongConfig* song = config ? config->SongAt(songIndex) : nullptr;
    const std::string* note = song ? song->SoundOf(shape) : nullptr;
    if (!note) {
        std::string what = std::to_string(songIndex);
        if (song && !song->name().empty()) what += " (" + song->name() + ")";
        engine::Debug::LogError(
            std::string(kMissingNoteLog) + what + " for shape " + ShapeName(shape), this);
        return;
    }
    Play(*note);
}

// A plain Play does not raise the flag, so sounds started by key alone do not trigger StopAll
// here.
void MartianMemoryAudioManager::OnDestroy() {
    if (eventsRunning) StopAll();
}

// Calling it with nothing started is allowed: the stop events are fired without looking at the
// flag.
void MartianMemoryAudioManager::StopAll() {
    eventsRunning = false;
    engine::Transform* at = EventTransform();
    engine::AudioMiddleware::FireCustomEvent(stopIntroEvent, at);
    engine::AudioMiddleware::FireCustomEvent(stopAmbienceLoopEvent, at);
    for (const auto& key : soundGroupNames) engine::AudioMiddleware::StopAllOfSound(key);
    for (const std::string* key :
         {&lastPlayedVO, &onPanelShow, &onWrongButtonTap, &onWrongTap, &onWin, &onTap})
        if (!key->empty()) engine::AudioMiddleware::StopAllOfSound(*key);
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Audio = mm::MartianMemoryAudioManager;
// `lastPlayedVO` and `eventsRunning` are run-time state and are not registered.
ENGINE_REGISTER(mm::MartianMemoryAudioManager, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.MartianMemoryAudioManager",
                t.Field("config", &Audio::config);
                t.Field("eventParent", &Audio::eventParent);
                t.Field("soundGroupNames", &Audio::soundGroupNames);
                t.Field("playIntroEvent", &Audio::playIntroEvent);
                t.Field("stopIntroEvent", &Audio::stopIntroEvent);
                t.Field("playAmbienceLoopEvent", &Audio::playAmbienceLoopEvent);
                t.Field("stopAmbienceLoopEvent", &Audio::stopAmbienceLoopEvent);
                t.Field("onPanelShow", &Audio::onPanelShow);
                t.Field("onWrongButtonTap", &Audio::onWrongButtonTap);
                t.Field("onButtonShow", &Audio::onButtonShow);
                t.Field("onWrongTap", &Audio::onWrongTap); t.Field("onWin", &Audio::onWin);
                t.Field("negative", &Audio::negative); t.Field("nope", &Audio::nope);
                t.Field("negatory", &Audio::negatory); t.Field("awesome", &Audio::awesome);
                t.Field("win", &Audio::win); t.Field("bingo", &Audio::bingo);
                t.Field("greetings", &Audio::greetings);
                t.Field("zorbzorbzorb", &Audio::zorbzorbzorb); t.Field("ohhh", &Audio::ohhh);
                t.Field("nice", &Audio::nice); t.Field("booya", &Audio::booya);
                t.Field("onTap", &Audio::onTap))
