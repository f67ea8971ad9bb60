#pragma once
// The jigsaw scene's sound effects by fixed keys, reached through `Instance` (the manager of the
// current world, or none: then nothing plays).
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Tamblin::Activities::Jigsaw {

class JigsawAudioManager : public engine::GameBehaviour {
    ENGINE_OBJECT(JigsawAudioManager, engine::GameBehaviour)
public:
    static constexpr std::string_view PickupAudioKey = "qxv_jigsaws_sfx_piece_pick_up";
    static constexpr std::string_view PlacementAudioKey = "qxv_jigsaws_sfx_piece_placement_correct";
    static constexpr std::string_view PuzzleCompleteKey = "qxv_jigsaws_sfx_final_piece_connect";
    static constexpr std::string_view PlacementWrongKey =
        "qxv_jigsaws_sfx_piece_placement_incorrect";
    static constexpr std::string_view ConfettiCheerKey = "qxv_jigsaws_sfx_celebration";
    static constexpr std::string_view EyeButtonClicked = "qxv_jigsaws_sfx_paper_page_turn";
    static constexpr std::string_view StackButtonClicked =
        "qxv_jigsaws_sfx_pieces_move_to_stack_pile";
    // No background music.
    static constexpr std::string_view BackgroundPlaylist = "";

    static JigsawAudioManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Once, not positioned, at full volume; nothing for an empty key.
    void PlayGeneralSFX(std::string_view key);
    // The playlist of that name on the controller of that name; nothing for an empty key.
    void StartPlaylist(std::string_view key);
    void StopPlaylist(std::string_view key);
};

}  // namespace Tamblin::Activities::Jigsaw
