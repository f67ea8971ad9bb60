#pragma once
// The memory game's designer data: the five button shapes, a song (a note per shape, its levels
// as sequences of shapes) and the game's timings.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::MusicMixer {

enum class MemoryButtonShape : std::int32_t {
    Hexagon = 0,
    Triangle = 1,
    Rhombus = 2,
    Circle = 3,
    Square = 4
};

const char* ShapeName(MemoryButtonShape shape);

struct MemoryButtonSound {
    ENGINE_STRUCT(MemoryButtonSound)
public:
    MemoryButtonShape button = MemoryButtonShape::Hexagon;
    std::string sound;
};

struct SongSequence {
    ENGINE_STRUCT(SongSequence)
public:
    std::vector<MemoryButtonShape> sequence;
};

class MartianSongConfig : public engine::ConfigAsset {
    ENGINE_OBJECT(MartianSongConfig, engine::ConfigAsset)
public:
    // The note of the first entry for the shape; null when the song has none.
    const std::string* SoundOf(MemoryButtonShape shape) const;

    std::vector<MemoryButtonSound> sounds;
    std::vector<SongSequence> levels;
};

class MartianMemoryActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(MartianMemoryActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    const std::string& UICameraId() const { return uICameraId; }
    // The song at `index`, or null out of range.
    MartianSongConfig* SongAt(int index) const;

    std::string uICameraId;
    int AttemptsBeforeReset = 3;
    float IntroDelay = 1.5f;
    float GameStartDelay = 1.5f;
    float SequenceInitialDelay = 1.5f;
    float ShapeHighlightDuration = 1;
    float SequenceDelayBetweenSounds = 2;
    float InactiveCooldown = 8;
    float RestartCooldown = 20;
    std::vector<engine::Ref<MartianSongConfig>> GameplaySongs;
};

}  // namespace Tamblin::Activities::MusicMixer
