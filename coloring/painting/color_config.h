#pragma once
// One colour of a painting palette: the colour, how its chosen state shows, and the voice line
// each hero says for it.
#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/color.h"

namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Game::Levels::Activities::Activities::Shared::Scripts {

struct ColorConfig {
    ENGINE_STRUCT(ColorConfig)
public:
    engine::Color color;
    engine::Color selectedColor;
    engine::Ref<Tamblin::Audio::SoundConfig> ZinniColorVO;
    engine::Ref<Tamblin::Audio::SoundConfig> PibboColorVO;
    engine::Ref<Tamblin::Audio::SoundConfig> BunjoColorVO;
    bool IsWhite = false;

    // Zinni's or Bunjo's line by the hero's name, Pibbo's for any other hero (or none). May be
    // unset: the caller checks.
    Tamblin::Audio::SoundConfig* GetSoundForVorbo(
        const Tamblin::Levels::Characters::CharacterComponent* character) const;
};

}  // namespace Game::Levels::Activities::Activities::Shared::Scripts
