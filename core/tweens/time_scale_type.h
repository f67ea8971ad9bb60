#pragma once
// Which clock a wait or a step follows: the game's scaled time or real time.
namespace Assets::Source::Core::Enums {

enum class TimeScaleType {
    Scaled = 0,
    Unscaled = 1,
};

}  // namespace Assets::Source::Core::Enums
