/*
 * Answers the lookups on the game's designer data and registers its types with their fields.
 * Playing a note takes two steps: SongAt turns a song index into a song, then SoundOf turns a
 * shape into that song's sound key. Both report a miss as null and log nothing, so the caller has
 * to test each result.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/martian_memory_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::MusicMixer {

// There is no default case, so a compiler can warn about a new shape left without a name. A value
// outside the enum, such as 5, ends in "Unknown".
const char* ShapeName(MemoryButtonShape shape) {
    switch (shape) {
        case MemoryButtonShape::Hexagon:
            return "Hexagon";
        case MemoryButtonShape::Triangle:
            return "Triangle";
        case MemoryButtonShape::Rhombus:
            return "Rhombus";
        case MemoryButtonShape::Circle:
            return "Circle";
        case MemoryButtonShape::Square:
            return "Square";
    }
    return "Unknown";
}

// Scans in list order, so a second Circle entry is not reached. The result points into `sounds`
// and is valid just as long as that vector is unchanged.
const std::string* MartianSongConfig::SoundOf(MemoryButtonShape shape) const {
    for (const auto& entry : sounds)
        if (entry.button == shape) return &entry.sound;
    return nullptr;
}

// With three songs, 0 to 2 are in range while -1 and 3 give null. The negative test must come
// before the cast, which would turn -1 into a huge index. An in-range slot may itself hold a null
// reference.
MartianSongConfig* MartianMemoryActivityConfig::SongAt(int index) const {
    if (index < 0 || index >= static_cast<int>(GameplaySongs.size())) return nullptr;
    return GameplaySongs[static_cast<std::size_t>(index)].get();
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
// The two plain structs pass void where the config classes name their base.
ENGINE_REGISTER(mm::MemoryButtonSound, void, "Tamblin.Activities.MusicMixer.MemoryButtonSound",
                t.Field("button", &mm::MemoryButtonSound::button);
                t.Field("sound", &mm::MemoryButtonSound::sound))
ENGINE_REGISTER(mm::SongSequence, void, "Tamblin.Activities.MusicMixer.SongSequence",
                t.Field("sequence", &mm::SongSequence::sequence))
ENGINE_REGISTER(mm::MartianSongConfig, engine::ConfigAsset,
                "Tamblin.Activities.MusicMixer.MartianSongConfig",
                t.Field("sounds", &mm::MartianSongConfig::sounds);
                t.Field("levels", &mm::MartianSongConfig::levels))
ENGINE_REGISTER(
    mm::MartianMemoryActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
    "Tamblin.Activities.MusicMixer.MartianMemoryActivityConfig",
    t.Field("uICameraId", &mm::MartianMemoryActivityConfig::uICameraId);
    t.Field("AttemptsBeforeReset", &mm::MartianMemoryActivityConfig::AttemptsBeforeReset);
    t.Field("IntroDelay", &mm::MartianMemoryActivityConfig::IntroDelay);
    t.Field("GameStartDelay", &mm::MartianMemoryActivityConfig::GameStartDelay);
    t.Field("SequenceInitialDelay", &mm::MartianMemoryActivityConfig::SequenceInitialDelay);
    t.Field("ShapeHighlightDuration", &mm::MartianMemoryActivityConfig::ShapeHighlightDuration);
    t.Field("SequenceDelayBetweenSounds",
            &mm::MartianMemoryActivityConfig::SequenceDelayBetweenSounds);
    t.Field("InactiveCooldown", &mm::MartianMemoryActivityConfig::InactiveCooldown);
    t.Field("RestartCooldown", &mm::MartianMemoryActivityConfig::RestartCooldown);
    t.Field("GameplaySongs", &mm::MartianMemoryActivityConfig::GameplaySongs))
