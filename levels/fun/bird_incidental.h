#pragma once
// A bird in the scenery: a tap startles it and it flies out along its current path; a while
// later it flies back in along a path picked at random. Its controller stays locked from the
// startle to the end of the fly-out, and each finished flight unlocks it.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/routines/routine.h"
#include "levels/fun/base_incidental_fun.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Tamblin::Interaction::Objects::Performers {

class BirdIncidental : public BaseIncidentalFun {
    ENGINE_OBJECT(BirdIncidental, BaseIncidentalFun)
public:
    struct birdTransform {
        ENGINE_STRUCT(birdTransform)

        std::vector<engine::Ref<engine::Transform>> flyinPath;
        std::vector<engine::Ref<engine::Transform>> flyoutPath;
    };

    // engine::InvalidOperationException naming the object when it has no paths.
    void Start() override;
    void PerformInteraction() override;

    void SetAnimator(engine::Animator* animator);
    void SetPaths(std::vector<birdTransform> paths) { birdFollowPaths = std::move(paths); }
    void SetTimes(float flyDurationSeconds, float resetTimeSeconds) {
        flyDuration = flyDurationSeconds;
        resetTime = resetTimeSeconds;
    }

private:
    engine::Routine StartleAndFlyOut();
    void Fly(const std::vector<engine::Ref<engine::Transform>>& points, bool isFlyOut);
    void OnFlightCompleted(bool wasFlyOut);

    engine::Ref<engine::Animator> _animator;
    std::vector<birdTransform> birdFollowPaths;
    float resetTime = 2;
    float flyDuration = 10;
    std::size_t currentPath_ = 0;
};

}  // namespace Tamblin::Interaction::Objects::Performers
