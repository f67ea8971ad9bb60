#pragma once
// A 2D surface: friction and bounciness, shared by the colliders that name it. A collider without
// one uses the defaults below.
#include "engine/content/config_asset.h"

namespace engine {

class PhysicsMaterial2D : public ConfigAsset {
    ENGINE_OBJECT(PhysicsMaterial2D, ConfigAsset)
public:
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

    float friction() const { return friction_; }
    void SetFriction(float value) { friction_ = value; }
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value) { bounciness_ = value; }

private:
    float friction_ = kDefaultFriction;
    float bounciness_ = kDefaultBounciness;
};

}  // namespace engine
