#pragma once
// A hero's voice set. The hero component hands it out; its voice lines come with the code that
// plays them.
#include "engine/content/config_asset.h"

namespace Tamblin::Audio {

class CharacterAudio : public engine::ConfigAsset {
    ENGINE_OBJECT(CharacterAudio, engine::ConfigAsset)
};

}  // namespace Tamblin::Audio
