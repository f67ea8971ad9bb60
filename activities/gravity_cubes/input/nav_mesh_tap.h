#pragma once
// Every tap of the activity, in order: scenery reactions and signs under the finger; the
// walking robot itself (a gag); then what lies at the tapped floor point: the launcher game's
// marker (the robot goes to the launcher), a tappable decoration, the walkable floor, a bird, or
// the launcher (its robot waves). Nothing while the celebration shows.
#include <memory>

#include "engine/camera/camera.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "interaction/touch/i_touch_input_service.h"

namespace Tamblin::Activities::GravityCubes::Input {

class NavMeshTap : public engine::GameBehaviour {
    ENGINE_OBJECT(NavMeshTap, engine::GameBehaviour)
public:
    void Start() override;
    void OnDestroy() override;
    void OnTap(Game::Interaction::Touch::TouchInfo& touch);
    // Whether a scenery reaction or a sign took the tap.
    bool TryInteractIncidental(const engine::Vector2& screenPoint);
    // Whether the walking robot took it.
    bool TryInteractActor(const engine::Vector2& screenPoint);

    void SetParts(std::shared_ptr<Game::Interaction::Touch::ITouchInputService> service,
                  engine::SceneObject* walkingRobot, engine::Transform* launcherPoint,
                  int actorMask);

private:
    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    engine::Ref<engine::SceneObject> vorbo;
    engine::Ref<engine::Transform> launcher;
    int actorLayerMask = -1;
    engine::Ref<engine::Camera> cam;
    engine::Subscription taps_;
};

}  // namespace Tamblin::Activities::GravityCubes::Input
