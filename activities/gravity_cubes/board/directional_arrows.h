#pragma once
// Hint arrows showing which way to pull: shown again every `delay` seconds on a timer, until a
// drag starts anywhere. One timer at a time: a new one replaces the held one.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {
class Sequence;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Tamblin::Activities::GravityCubes::Board {

class DirectionalArrows : public engine::GameBehaviour {
    ENGINE_OBJECT(DirectionalArrows, engine::GameBehaviour)
public:
    void Start() override;
    void OnDestroy() override;

    // Lying flat, pointing away from the target.
    void DisplayArrows();
    void HideArrows();
    void StartTimer();
    void StopTimer();
    bool HasTimer() const;

    void SetParts(engine::Transform* target, engine::Animator* arrows) {
        targetPos = target;
        animator = arrows;
    }
    void SetTouchInputService(
        std::shared_ptr<Game::Interaction::Touch::ITouchInputService> service) {
        _touchInputService = std::move(service);
    }

private:
    void OnDragStarted(Game::Interaction::Touch::TouchInfo& touch);
    bool Playing() const;

    engine::Ref<engine::Transform> targetPos;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> _touchInputService;
    std::shared_ptr<engine::Sequence> timer;
    float delay = 8;
    engine::Subscription dragStarts_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
