/*
 * Fills and reads the voice set. The setter and the registration are both expanded from the
 * header's list of lines, so a line added there gets its setter branch and content field without a
 * change here.
 */
#include "levels/heroes/voice/character_audio.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Audio {

SoundConfig* CharacterAudio::GetCountdownNumber(int number) const {
    Core::Util::GDebug::GDebug::LogInfo(fmt::format("GET NUMBER {0}", number), this);
    // Numbers start at one and elements at zero: with three entries, 1 to 3 give elements 0 to 2,
    // while 0 and 4 give null.
    if (number < 1 || number > static_cast<int>(_countDownSequence.size())) return nullptr;
    return _countDownSequence[static_cast<std::size_t>(number - 1)].get();
}

bool CharacterAudio::SetLine(const std::string& name, SoundConfig* sound) {
// Expands to one exact, case-sensitive comparison per line, so "Oops" sets _Oops and "oops" falls
// through to false.
#define TAMBLIN_CHARACTER_AUDIO_SET(Line) \
    if (name == #Line) {                  \
        _##Line = sound;                  \
        return true;                      \
    }
    TAMBLIN_CHARACTER_AUDIO_LINES(TAMBLIN_CHARACTER_AUDIO_SET)
#undef TAMBLIN_CHARACTER_AUDIO_SET
    return false;
}

// Replaces the whole countdown. Position decides the number spoken, so the order matters.
void CharacterAudio::SetCountDownSequence(std::vector<SoundConfig*> sequence) {
    _countDownSequence.assign(sequence.begin(), sequence.end());
}

#define TAMBLIN_CHARACTER_AUDIO_REGISTER(Line) t.Field(#Line, &CharacterAudio::_##Line);
ENGINE_REGISTER(CharacterAudio, engine::ConfigAsset, "Tamblin.Audio.CharacterAudio",
                TAMBLIN_CHARACTER_AUDIO_LINES(TAMBLIN_CHARACTER_AUDIO_REGISTER);
                t.Field("_isBunjo", &CharacterAudio::_isBunjo);
                t.Field("_isZinni", &CharacterAudio::_isZinni);
                t.Field("_isPibbo", &CharacterAudio::_isPibbo);
                t.Field("_countDownSequence", &CharacterAudio::_countDownSequence))
#undef TAMBLIN_CHARACTER_AUDIO_REGISTER

}  // namespace Tamblin::Audio
