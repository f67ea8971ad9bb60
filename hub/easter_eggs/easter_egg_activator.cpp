/*
 * On scene start, walks the world's shared order of egg types and starts the first one this scene
 * has, then disables eggs of other types. The order lives in a world system, so it carries over
 * from scene to scene. If no type matches, no egg is touched.
 */
#include "hub/easter_eggs/easter_egg_activator.h"

#include <algorithm>

#include "core/extensions/core_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"

namespace Tamblin::Hub {

EasterEggRotation& EasterEggRotation::Current() {
    return engine::World::Current().GetSystem<EasterEggRotation>();
}

void EasterEggActivator::Start() {
    auto& rotation = EasterEggRotation::Current();
    if (!rotation.hasShuffledOptions) {
        CoreExtensions::Shuffle(rotation.easterEggTypes);
        rotation.hasShuffledOptions = true;
    }
    auto& types = rotation.easterEggTypes;
    for (auto type = types.begin(); type != types.end(); ++type) {
        const auto match =
            std::find_if(_availableEasterEggs.begin(), _availableEasterEggs.end(),
                         [&](const auto& egg) { return egg && egg->EggType() == *type; });
        if (match == _availableEasterEggs.end()) continue;
        // Copied first, because after the rotation this iterator points at a different type.
        const auto live = *type;
        // Moves only the chosen type to the back: choosing B from A, B, C leaves A, C, B, so a
        // type this scene lacked keeps its early turn.
        std::rotate(type, type + 1, types.end());
        engine::Ref<EasterEggControllerBase> chosen = *match;
        chosen->Initialize();
        for (const auto& egg : _availableEasterEggs)
            if (auto* other = egg.get(); other && other->EggType() != live)
                other->DisableEasterEgg();
        return;
    }
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::EasterEggActivator, engine::GameBehaviour,
                "Tamblin.Hub.EasterEggActivator",
                t.Field("_availableEasterEggs",
                        &Tamblin::Hub::EasterEggActivator::_availableEasterEggs))
