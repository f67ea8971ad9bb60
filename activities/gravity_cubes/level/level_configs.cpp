/*
 * Picks the level-view template for a challenge number and registers the level data types with the
 * names their fields are stored under.
 */
#include "activities/gravity_cubes/level/level_configs.h"

#include "engine/content/field_codec.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Level {

engine::SceneObject* LevelConfig::Challenge(int index) const {
    // Callers may pass an index past the end: with three challenges, 3 gives null, as does -1.
    if (index < 0 || index >= static_cast<int>(listOfChallenges.size())) return nullptr;
    const auto& variants = listOfChallenges[index].challenges;
    if (variants.empty()) return nullptr;
    // A single variant is returned without drawing a random number.
    if (variants.size() < 2) return variants.front().get();
    // Relies on the upper bound being exclusive: three variants give index 0, 1 or 2. The draw is
    // repeated on each call, so asking twice for the same challenge can give different templates.
    return variants[engine::Random::Range(0, static_cast<int>(variants.size()))].get();
}

}  // namespace Tamblin::Activities::GravityCubes::Level

namespace gcl = Tamblin::Activities::GravityCubes::Level;

// The quoted names are the keys for the stored data, so renaming a member is harmless as long as
// its string stays the same.
ENGINE_REGISTER(gcl::Challenge, void, "Tamblin.Activities.GravityCubes.Level.Challenge",
                t.Field("challenges", &gcl::Challenge::challenges);
                t.Field("showCharacterSelectionScreenAfterCompletion",
                        &gcl::Challenge::showCharacterSelectionScreenAfterCompletion))
ENGINE_REGISTER(gcl::LevelConfig, void, "Tamblin.Activities.GravityCubes.Level.LevelConfig",
                t.Field("id", &gcl::LevelConfig::id);
                t.Field("listOfChallenges", &gcl::LevelConfig::listOfChallenges))
ENGINE_REGISTER(gcl::DirectionConfig, void, "Tamblin.Activities.GravityCubes.Level.DirectionConfig",
                t.Field("levelId", &gcl::DirectionConfig::levelId);
                t.Field("direction", &gcl::DirectionConfig::direction))
ENGINE_REGISTER(gcl::GravityCubesLevelConfig, Core::Config::ConfigBase,
                "Tamblin.Activities.GravityCubes.Level.GravityCubesLevelConfig",
                t.Field("levelsOrderIds", &gcl::GravityCubesLevelConfig::levelsOrderIds);
                t.Field("levels", &gcl::GravityCubesLevelConfig::levels);
                t.Field("tutorialDirection", &gcl::GravityCubesLevelConfig::tutorialDirection))
