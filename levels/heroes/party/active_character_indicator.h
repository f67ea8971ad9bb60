#pragma once
// The marker over the leader and over a hero while the child drags it: an arrow facing the
// camera and a gear turning about its up axis. Its object is active exactly while its hero leads
// or is dragged; its three visuals can also be switched without touching that (the deactivator).
#include <memory>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine
namespace Game::Interaction::Performers {
class CharacterOnDragActionPerformer;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::Characters {

class ActiveCharacterIndicator : public engine::GameBehaviour {
    ENGINE_OBJECT(ActiveCharacterIndicator, engine::GameBehaviour)
public:
    ~ActiveCharacterIndicator() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Makes the drag subscription once, stores the flag and shows or hides the marker.
    void SetCharacterIsLeader(bool status);
    void SetVisualActive(bool status);
    bool IsActiveLeader() const { return _isActiveLeader; }

    void SetRenderers(engine::Renderer* arrow, engine::Renderer* gear,
                      engine::Renderer* gearOutline);
    void SetParts(std::shared_ptr<Cameras::Interfaces::ICameraSystem> camera,
                  Game::Interaction::Performers::CharacterOnDragActionPerformer* drag);

private:
    void EnsureDragSubscription();
    void OnDragChanged(bool isBeingDragged);
    void UpdateIsActive();

    std::shared_ptr<Cameras::Interfaces::ICameraSystem> _camera;
    engine::Ref<Game::Interaction::Performers::CharacterOnDragActionPerformer> _dragActionPerformer;
    engine::Ref<engine::Renderer> _arrow;
    engine::Ref<engine::Renderer> _gear;
    engine::Ref<engine::Renderer> _gearOutline;
    // Degrees a frame (plus the frame time), not a second.
    float _rotatingGearSpeed = 2.0f;
    engine::Ref<engine::Transform> _arrowTransform;
    engine::Ref<engine::Transform> _gearTransform;
    engine::Ref<engine::Transform> _gearOutlineTransform;
    float _gearAngle = 0.0f;
    engine::Vector3 _originalGearEulerRot;
    bool _isActiveLeader = false;
    engine::Subscription dragSubscription_;  // made once, ended at destruction
};

}  // namespace Game::Levels::Internal::Systems::Characters
