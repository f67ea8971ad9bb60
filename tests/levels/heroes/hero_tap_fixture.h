#pragma once
// The level kit's three heroes, each with a sphere collider on the actor layer and the tap
// reactions' triggers, for the tap performers and the overlap notifier: the kit's party
// (leaders and turns recorded), interaction system (virtual overlaps recorded, a count per
// target) and camera system (the main camera, shakes counted).
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;

class HeroTapFixture : public LevelFixture {
protected:
    HeroTapFixture();
};

}  // namespace LevelsTests
