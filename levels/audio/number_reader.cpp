/*
 * Finds one clip for each number from one to ten at construction, then plays them on request. The
 * constructor fills an array indexed by the number itself, and Read checks the range before
 * indexing it. The returned length lets a caller time what follows.
 */
#include "levels/audio/number_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/util/g_debug.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/l10n/localization_manager.h"

namespace Tamblin::Audio {

namespace {

using Core::Util::GDebug::GDebug;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

constexpr const char* kWords[] = {"one", "two",   "three", "four", "five",
                                  "six", "seven", "eight", "nine", "ten"};

}  // namespace

NumberReader::NumberReader(engine::AudioSource* source) : audioSource_(source) {
    const std::string language = engine::LocalizationManager::CurrentLanguage();
    auto clips =
        engine::Resources::LoadAll<engine::AudioClip>(fmt::format("{}/{}", audioPath, language));
    // The fallback covers a language with no clips at all. If some were found, a missing number is
    // logged and left empty, not filled from English.
    if (clips.empty()) {
        GDebug::LogError("[NumberReader::InitializeNumbers] No localized VO for (" + language +
                         "), falling back to English");
        clips = engine::Resources::LoadAll<engine::AudioClip>(englishAudioPath);
    }
    // The words are indexed from 0 and the clips from 1: for n = 3 the search uses kWords[2],
    // "three", and stores into element 3.
    for (int n = 1; n <= 10; ++n) {
        auto it = std::find_if(clips.begin(), clips.end(), [n](const engine::AudioClip* clip) {
            return Lower(clip->name()).find(kWords[n - 1]) != std::string::npos;
        });
        if (it != clips.end())
            numberVOs_[static_cast<std::size_t>(n)] = *it;
        else
            GDebug::LogError(fmt::format(
                "[NumberReader::InitializeNumbers] No localized audio for the number ({0}) in "
                "Language ({1})",
                n, language));
    }
}

float NumberReader::Read(int number) {
    if (number < 1 || number > 10) {
        GDebug::LogWarning(fmt::format(
            "[NumberReader::ReadNumber] Number to read is out of 1-10 range ({0})", number));
        return 0;
    }
    engine::AudioClip* clip = numberVOs_[static_cast<std::size_t>(number)].get();
    if (!clip) {
        GDebug::LogError(fmt::format(
            "[NumberReader::ReadNumber] No localized AudioClip for number ({0})", number));
        return 0;
    }
    // The length is returned even when the audio source is gone and nothing is played.
    if (audioSource_) audioSource_->PlayOneShot(clip);
    return clip->length();
}

}  // namespace Tamblin::Audio
