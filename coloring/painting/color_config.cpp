/*
 * Picks the voice line of a palette colour by comparing the hero's name with fixed strings, and
 * registers the colour's fields by name.
 */
#include "coloring/painting/color_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Levels::Activities::Activities::Shared::Scripts {

Tamblin::Audio::SoundConfig* ColorConfig::GetSoundForVorbo(
    const Tamblin::Levels::Characters::CharacterComponent* character) const {
    // No character becomes an empty name, which matches neither comparison below and so ends at
    // Pibbo's line.
    const std::string name = character ? character->Name() : std::string();
    // The match is exact and case-sensitive: a renamed or misspelt hero gets Pibbo's line without
    // an error.
    if (name == "actor_character_zinni") return ZinniColorVO.get();
    if (name == "actor_character_bunjo") return BunjoColorVO.get();
    return PibboColorVO.get();
}

}  // namespace Game::Levels::Activities::Activities::Shared::Scripts

using Game::Levels::Activities::Activities::Shared::Scripts::ColorConfig;
ENGINE_REGISTER(ColorConfig, void, "Game.Levels.Activities.Activities.Shared.Scripts.ColorConfig",
                t.Field("color", &ColorConfig::color);
                t.Field("selectedColor", &ColorConfig::selectedColor);
                t.Field("ZinniColorVO", &ColorConfig::ZinniColorVO);
                t.Field("PibboColorVO", &ColorConfig::PibboColorVO);
                t.Field("BunjoColorVO", &ColorConfig::BunjoColorVO);
                t.Field("IsWhite", &ColorConfig::IsWhite))
