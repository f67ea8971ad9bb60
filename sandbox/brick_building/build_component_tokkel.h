#pragma once
// The brick side of a toy figure: a free figure that walks off the screen comes back instead of
// being removed; one that was attached or thrown out of view goes.
#include <string>

#include "engine/core/object.h"
#include "sandbox/brick_building/build_component.h"

namespace Tamblin::Character {
class Tokkel;
}

namespace Tamblin::BrickBuilding {

class BuildComponentTokkel : public BuildComponent {
    ENGINE_OBJECT(BuildComponentTokkel, BuildComponent)
public:
    static constexpr float kRunBackMin = 0.3f;
    static constexpr float kRunBackMax = 0.6f;
    static constexpr float kSeekStoppingDistance = 0.5f;
    static constexpr const char* kSeekTargetSuffix = "_seek_target";

    void HandleOffScreen() override;
    void DestroyBuildComponent() override;
    // Moves the seek target to a spot between 30 % and 60 % of the screen width on the figure's
    // ground and sends the figure there once it is idle, if it is still out of view.
    virtual void RunBackOnScreen();

    Character::Tokkel* Figure() const { return tokkel_.get(); }
    // Made on first use.
    engine::Transform* SeekTarget();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SeekWhenIdle();
    void FaceCameraWhenIdle();

    engine::Ref<Character::Tokkel> tokkel_;
    engine::Ref<engine::Transform> seekTarget_;
};

}  // namespace Tamblin::BrickBuilding
