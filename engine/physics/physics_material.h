#pragma once
// A collider's surface: how much of the speed along the contact normal a bounce gives back (0
// none, 1 all). Read at every fixed step, so code may change it on a shared asset at any time.
#include "engine/content/config_asset.h"

namespace engine {

class PhysicsMaterial : public ConfigAsset {
    ENGINE_OBJECT(PhysicsMaterial, ConfigAsset)
public:
    float bounciness() const { return bounciness_; }
    // Clamped to [0, 1].
    void SetBounciness(float value);

private:
    float bounciness_ = 0;
};

}  // namespace engine
