/*
 * Registers the voice set type, which has no fields of its own.
 */
#include "levels/audio/character_audio.h"

namespace Tamblin::Audio {

ENGINE_REGISTER(CharacterAudio, engine::ConfigAsset, "Tamblin.Audio.CharacterAudio")

}  // namespace Tamblin::Audio
