/*
 * Plays sounds picked by index from a list of names, through methods registered by name. The
 * derived type drops its first request and passes later ones to the same lookup.
 */
#include "levels/audio/animation_sounds.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Audio {

void PlayAnimationSounds::PlaySpecial(std::size_t index) const {
    // Valid indexes end one below the list size: with two names, 0 and 1 play, while 2 is logged
    // as an error and plays nothing.
    if (index >= soundEffectNames.size()) {
        Core::Util::GDebug::GDebug::LogError(
            fmt::format("[PlayAnimationSounds] No sound name {0}: the list holds {1}", index,
                        soundEffectNames.size()),
            this);
        return;
    }
    engine::AudioMiddleware::PlaySound(soundEffectNames[index]);
}

void PlayAnimationSoundsFirstTime::PlayUnlessFirst(std::size_t index) {
    // One flag serves all indexes, so only the first call is swallowed, whichever sound it asks
    // for. The flag is also a content field, and when it is false the first call plays too.
    if (firstTimeInMainMenu) {
        firstTimeInMainMenu = false;
        return;
    }
    PlaySpecial(index);
}

ENGINE_REGISTER(PlayAnimationSounds, engine::GameBehaviour, "Tamblin.Audio.PlayAnimationSounds",
                t.Field("soundEffectNames", &PlayAnimationSounds::soundEffectNames);
                t.Method("PlaySpecialSound0", &PlayAnimationSounds::PlaySpecialSound0);
                t.Method("PlaySpecialSound1", &PlayAnimationSounds::PlaySpecialSound1);
                t.Method("PlaySpecialSound2", &PlayAnimationSounds::PlaySpecialSound2);
                t.Method("PlaySpecialSound3", &PlayAnimationSounds::PlaySpecialSound3))

ENGINE_REGISTER(PlayAnimationSoundsFirstTime, PlayAnimationSounds,
                "Tamblin.Audio.PlayAnimationSoundsFirstTime",
                t.Field("firstTimeInMainMenu", &PlayAnimationSoundsFirstTime::firstTimeInMainMenu);
                t.Method("PlaySpecialSound0", &PlayAnimationSoundsFirstTime::PlaySpecialSound0);
                t.Method("PlaySpecialSound1", &PlayAnimationSoundsFirstTime::PlaySpecialSound1))

}  // namespace Tamblin::Audio
