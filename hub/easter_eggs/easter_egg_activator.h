#pragma once
// One per level scene: picks the scene's live egg by the run's rotation of egg types and
// disables the others. The rotation is shuffled once per run (per world) and the type shown
// goes to the back, so the types take turns over the visits.
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "hub/easter_eggs/easter_egg_controller_base.h"

namespace engine {
class World;
}

namespace Tamblin::Hub {

// The run's order of egg types; never saved.
struct EasterEggRotation {
    using EasterEggType = EasterEggControllerBase::EasterEggType;
    explicit EasterEggRotation(engine::World&) {}
    std::vector<EasterEggType> easterEggTypes{
        EasterEggType::ZinnisFlower, EasterEggType::BunjosCookie, EasterEggType::PibbosCrayon};
    bool hasShuffledOptions = false;

    static EasterEggRotation& Current();
};

class EasterEggActivator : public engine::GameBehaviour {
    ENGINE_OBJECT(EasterEggActivator, engine::GameBehaviour)
public:
    void Start() override;

    // Designer data.
    std::vector<engine::Ref<EasterEggControllerBase>> _availableEasterEggs;
};

}  // namespace Tamblin::Hub
