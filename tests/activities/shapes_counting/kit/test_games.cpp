/*
 * Holds the out-of-line helpers for the recorded calls and the clips, and registers both games'
 * types with the engine. Registration happens during static initialisation, so the types are known
 * before a test body runs.
 */
#include "tests/activities/shapes_counting/kit/test_games.h"

#include <fmt/format.h>

#include <algorithm>

namespace kittest {

// Matches whole lines, arguments included: "Pop" does not count a recorded "Pop 1.25".
int KitAudio::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The shortest text that reads back as the same float: 0.3f gives "0.3", where std::to_string
// would give "0.300000".
std::string KitAudio::Number(float v) {
    return fmt::format("{}", v);
}

engine::AnimationClip* MakeClip(const std::string& name, float length, const std::string& onEnd) {
    auto* clip = engine::ConfigAsset::CreateInstance<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(length);
    if (!onEnd.empty()) {
        engine::AnimationEvent ev;
        ev.time = length;
        ev.functionName = onEnd;
        clip->events.push_back(ev);
    }
    return clip;
}

engine::AnimationClip* MakeCurveClip(const std::string& name, float length, const std::string& path,
                                     const std::string& property, float from, float to) {
    auto* clip = MakeClip(name, length);
    // A straight line over the whole clip: from 0 to 1 in 2 seconds, it reads 0.5 after 1 second.
    clip->curves.push_back({path, property, engine::AnimationCurve::Linear(0, from, length, to)});
    return clip;
}

engine::Sprite* MakeSprite(const std::string& name) {
    auto* sprite = engine::ConfigAsset::CreateInstance<engine::Sprite>();
    sprite->SetName(name);
    return sprite;
}

namespace {
// The comma operator runs the four calls from left to right and yields true; the variable exists
// only to make them happen.
[[maybe_unused]] const bool registered =
    (kit::RegisterKitTypes<ShapesGame>(), kit::RegisterGameFlow<ShapesGame>(),
     kit::RegisterKitTypes<CountingGame>(), kit::RegisterGameFlow<CountingGame>(), true);
}  // namespace

}  // namespace kittest

ENGINE_REGISTER(kittest::KitAudio, engine::GameBehaviour, "Tests.CanvasKit.KitAudio")
ENGINE_REGISTER(kittest::KitData, engine::GameBehaviour, "Tests.CanvasKit.KitData")
ENGINE_REGISTER(kittest::ShapesScreen, kittest::kit::ScreenBase<kittest::ShapesGame>,
                "Tests.CanvasKit.ShapesScreen")
ENGINE_REGISTER(kittest::CountingScreen, kittest::kit::ScreenBase<kittest::CountingGame>,
                "Tests.CanvasKit.CountingScreen")
