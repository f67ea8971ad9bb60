#pragma once
// Speaks the numbers one to ten on an engine audio source, with the clips of the current
// language ("VO/<language>", else "VO/English"). Failures are logged, never raised.
#include <array>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tamblin::Audio {

class NumberReader {
public:
    static constexpr std::string_view audioPath = "VO";
    static constexpr std::string_view englishAudioPath = "VO/English";

    // Loads the clips: for each number the first clip (in load order) whose lower-cased name
    // contains its English word ("one" ... "ten").
    explicit NumberReader(engine::AudioSource* source);

    // Plays the number's clip once and returns its length; 0, with a warning or an error, for a
    // number outside 1 to 10 or without a clip.
    float Read(int number);

    engine::AudioSource* audioSource() const { return audioSource_.get(); }
    // Element 0 stays empty.
    const std::array<engine::Ref<engine::AudioClip>, 11>& numberVOs() const { return numberVOs_; }

private:
    engine::Ref<engine::AudioSource> audioSource_;
    std::array<engine::Ref<engine::AudioClip>, 11> numberVOs_;
};

}  // namespace Tamblin::Audio
