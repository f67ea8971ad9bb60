#pragma once
// Slides a sub-scene's menu up out of the way as the carousel moves off its sub-scene, and back
// down to rest as it arrives; without a carousel the menu stays where it is.
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}
namespace Tamblin::Hub {
class TransitionData;
}

namespace Tamblin::UI {

class CloudMenuTransitionPositioner : public engine::GameBehaviour {
    ENGINE_OBJECT(CloudMenuTransitionPositioner, engine::GameBehaviour)
public:
    static constexpr float kPlaneDistance = 20.0f;

    void Awake() override;
    void LateUpdate() override;
    engine::Vector2 MenuPosition() const { return menuPosition_; }

    engine::Ref<engine::RectTransform> menuRect;
    engine::Ref<Hub::TransitionData> transitionData;
    float transitionSpeed = 2.0f;

private:
    float sceneIndex_ = 0;
    engine::Vector2 menuPosition_{0, 0};
};

}  // namespace Tamblin::UI
