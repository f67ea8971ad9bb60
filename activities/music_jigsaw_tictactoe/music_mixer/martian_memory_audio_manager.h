#pragma once
// The memory game's sounds: its sound keys played in 2D, the intro music and ambience loop as
// custom audio events at `eventParent`, the notes of a song by shape, and StopAll, which leaves
// nothing of the game playing.
#include <string>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_config.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::Activities::MusicMixer {

class MartianMemoryAudioManager : public engine::GameBehaviour {
    ENGINE_OBJECT(MartianMemoryAudioManager, engine::GameBehaviour)
public:
    static constexpr std::string_view kMissingNoteLog = "[MartianMemory] No note in song ";

    void FirePlayIntro();
    void FireAmbienceLoopStart();
    void Play(const std::string& key);
    // The song's note of the shape; a song with none (or no song) is an error naming both, and
    // silence.
    void PlayButton(int songIndex, MemoryButtonShape shape);
    void StopAll();
    // Leaving the level while the intro music or the ambience runs stops them (StopAll).
    void OnDestroy() override;
    bool EventsRunning() const { return eventsRunning; }

    void PlayOnPanelAppear() { Play(onPanelShow); }
    void PlayOnWrongButtonTap() { Play(onWrongButtonTap); }
    void PlayOnButtonShow() { Play(onButtonShow); }
    void PlayOnIncorrectTap() { Play(onWrongTap); }
    void PlayOnWin() { Play(onWin); }
    void PlayOnTap() { Play(onTap); }
    void PlayNegative() { PlayVO(negative); }
    void PlayNope() { PlayVO(nope); }
    void PlayNegatory() { PlayVO(negatory); }
    void PlayAwesome() { PlayVO(awesome); }
    void PlayWin() { PlayVO(win); }
    void PlayBingo() { PlayVO(bingo); }
    void PlayGreetings() { PlayVO(greetings); }
    void PlayPrompt() { PlayVO(zorbzorbzorb); }
    void PlayOhhh() { PlayVO(ohhh); }
    void PlayNice() { PlayVO(nice); }
    void PlayBooya() { PlayVO(booya); }

    const std::string& LastPlayedVO() const { return lastPlayedVO; }
    void SetConfig(MartianMemoryActivityConfig* value) { config = value; }
    void SetEventParent(engine::Transform* value) { eventParent = value; }
    void SetSoundGroupNames(std::vector<std::string> names) { soundGroupNames = std::move(names); }

    engine::Ref<MartianMemoryActivityConfig> config;
    engine::Ref<engine::Transform> eventParent;
    std::vector<std::string> soundGroupNames;
    std::string playIntroEvent = "playMartianMemoryMusicIntro";
    std::string stopIntroEvent = "stopMartianMemoryMusicIntro";
    std::string playAmbienceLoopEvent = "playMartianMemoryAmbienceLoop";
    std::string stopAmbienceLoopEvent = "stopMartianMemoryAmbienceLoop";
    std::string onPanelShow = "qxv_martian_memory_sfx_interface_opening_animation";
    std::string onWrongButtonTap = "qxv_martian_memory_sfx_shape_button_flashes_red";
    std::string onButtonShow = "qxv_martian_memory_sfx_shape_button_animates";
    std::string onWrongTap = "qxv_martian_memory_sfx_wrong_sequence_alert";
    std::string onWin = "qxv_martian_memory_music_win_stinger";
    std::string negative = "qxv_martian_memory_vo_zorb_zorbs_uhuh";
    std::string nope = "qxv_martian_memory_vo_zorb_zorbs_nopeuhuh";
    std::string negatory = "qxv_martian_memory_vo_zorb_zorbs_negatory";
    std::string awesome = "qxv_martian_memory_vo_zorb_zorbs_awesome";
    std::string win = "qxv_martian_memory_vo_zorb_zorbs_win";
    std::string bingo = "qxv_martian_memory_vo_zorb_zorbs_bingo";
    std::string greetings = "qxv_martian_memory_vo_zorb_zorbs_hello_greetings";
    std::string zorbzorbzorb = "qxv_martian_memory_vo_zorb_zorbs_zorbzorbuhuh";
    std::string ohhh = "qxv_martian_memory_vo_zorb_zorbs_ooohzorb";
    std::string nice = "qxv_martian_memory_vo_zorb_zorbs_nice";
    std::string booya = "qxv_martian_memory_vo_zorb_zorbs_booya";
    std::string onTap = "qxv_martian_memory_sfx_window_knock";

private:
    void PlayVO(const std::string& key);
    engine::Transform* EventTransform();

    std::string lastPlayedVO;
    // An intro or ambience start fired since the last StopAll.
    bool eventsRunning = false;
};

}  // namespace Tamblin::Activities::MusicMixer
