#pragma once
// The band's sounds: five looping playlists started together muted and unmuted per instrument,
// each hero's clip by hero, instrument and the strip's genre, the heroes' spoken lines with mouth
// movement, the crowd and the chickens.
#include <string>
#include <string_view>
#include <vector>

#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_activity.h"
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_screen.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::MusicMixer {

enum class VorboBandInstrument { Guitar, Drums, Keyboard };

// The clip of the hero (by actor name) on the instrument in the genre.
std::string BandClip(VorboBandInstrument instrument, VorboBandGenre genre,
                     std::string_view heroActorName);
std::string ChickenClip(VorboBandGenre genre);

class VorboBandAudioManager : public engine::GameBehaviour, public IVorboBandAudio {
    ENGINE_OBJECT(VorboBandAudioManager, engine::GameBehaviour)
public:
    static constexpr std::string_view kKeyboardLoops = "KeyboardLoops";
    static constexpr std::string_view kDrumLoops = "DrumLoops";
    static constexpr std::string_view kGuitarLoops = "GuitarLoops";
    static constexpr std::string_view kChickenLoops = "ChickenLoops";
    static constexpr std::string_view kCrowdClapping = "CrowdClapping";
    static constexpr std::string_view kPlaylists[] = {kKeyboardLoops, kDrumLoops, kGuitarLoops,
                                                      kChickenLoops, kCrowdClapping};
    static constexpr std::string_view kCrowdCheer = "qxv_vorbo_band_sfx_crowd_ambience_loop";
    static constexpr std::string_view kBunjoSpringJump =
        "qxv_all_general_sfx_bunjo_single_spring_jump";
    static constexpr std::string_view kPibbo = "actor_character_pibbo";
    static constexpr std::string_view kZinni = "actor_character_zinni";
    static constexpr std::string_view kBunjo = "actor_character_bunjo";

    // The crowd cheer loops: leaving the level while it plays stops it.
    void OnDestroy() override;

    void StartAllPlaylists() override;
    void StopAllPlaylists() override;
    void StartPlaylist(std::string_view clip, std::string_view playlist);
    void StopPlaylist(std::string_view playlist) override;

    void PlayVorboInstrument(std::string_view heroActorName,
                             std::string_view slotActorName) override;
    std::string GetGuitarClip(std::string_view heroActorName) const;
    std::string GetDrumsClip(std::string_view heroActorName) const;
    std::string GetKeyboardClip(std::string_view heroActorName) const;

    void PlayChickenSound() override;
    void StopChickenSound() override;
    void PlayCrowdCheer() override;
    void StopCrowdCheer() override;
    void PlayCrowdClapping() override;
    void StopCrowdClapping() override;

    // The hero's line at `count` for the slot's instrument; past the list's end the lines cycle.
    // A hero of another name, or an empty list, says nothing.
    void PlayVorboOnTouchVO(Tamblin::Levels::Characters::CharacterComponent* hero,
                            std::string_view heroActorName, std::string_view slotActorName,
                            int count) override;
    void PlayVorboVO(const std::string& key, Tamblin::Levels::Characters::CharacterComponent* hero);
    void PlayBunjoSpringJump(engine::Transform* at) override;

    // The genre of the strip's panel in view; hip-hop without a strip.
    VorboBandGenre CurrentGenre() const;

    engine::AnimationCurve MouthMovement;
    float MouthMovementDuration = 3;
    engine::Ref<VorboBandScreen> mbScreen;
    std::string guitarSlotActorName;
    std::string drumsSlotActorName;
    std::string keyboardSlotActorName;
    std::vector<std::string> zinniGuitarVO, zinniKeyboardVO, zinniDrumsVO;
    std::vector<std::string> bunjoGuitarVO, bunjoKeyboardVO, bunjoDrumsVO;
    std::vector<std::string> pibboGuitarVO, pibboKeyboardVO, pibboDrumsVO;
};

}  // namespace Tamblin::Activities::MusicMixer
