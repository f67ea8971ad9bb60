#pragma once
// The launcher the child pulls back: it stands on a tile at its own height, holds the ball in
// its cup and the robot on its mount, shows the pull and releases the throw. It takes aim only
// while the turn is Prepared or Aim.
#include <functional>
#include <memory>
#include <vector>

#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Tamblin::Activities::GravityCubes::Board {

class DirectionalArrows;

class LauncherController : public engine::GameBehaviour {
    ENGINE_OBJECT(LauncherController, engine::GameBehaviour)
public:
    engine::Event<ThrowDistance> OnDistanceUpdated;
    engine::Event<ThrowDistance> OnRelease360;
    engine::Event<ThrowDistance, TileDirection> OnRelease;
    // Whether the back button may show.
    engine::Event<bool> HideBackButton;

    void Start() override;
    void OnDestroy() override;

    void Init(BallView* ball);
    void Init360(engine::SceneObject* freeBall, bool setParent);
    void ChangeBall(engine::SceneObject* freeBall) { this->freeBall = freeBall; }
    // Both keep the launcher's own height.
    void SetPosition(const engine::Vector3& p);
    void ResetPosition(const engine::Vector3& p) { SetPosition(p); }
    // Placed at p, then shown; the callback 0.35 s later (a new appearance drops a pending one).
    void PlayAppear(const engine::Vector3& p, std::function<void()> callback);
    void PlayAppear();
    void PlayDisappear();

    engine::Transform* BallRoot() const { return _ballRoot.get(); }
    engine::Transform* VorboRoot() const { return _vorboRoot.get(); }
    void SetBallRoot(engine::Transform* root) { _ballRoot = root; }
    void SetVorboRoot(engine::Transform* root) { _vorboRoot = root; }
    ThrowDistance CurrentDistance() const { return _currentDistance; }
    TileDirection CurrentDirection() const { return _currentDirection; }
    bool IsAvailable() const { return isAvailable; }
    float InitialY() const { return initialY; }
    engine::SceneObject* FreeBallObject() const { return freeBall.get(); }
    BallView* Ball() const { return ball.get(); }

private:
    void OnModeUpdated(GameMode mode);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Transform> _ballRoot;
    engine::Ref<engine::Transform> _vorboRoot;
    engine::Ref<DirectionalArrows> arrows;
    ThrowDistance _currentDistance = ThrowDistance::None;
    TileDirection _currentDirection = TileDirection::BottomCenter;
    engine::Ref<BallView> ball;
    engine::Ref<engine::SceneObject> freeBall;
    float initialY = 0;
    bool isAvailable = false;
    engine::Coroutine waitingRoutine;
    engine::Ref<engine::Transform> vorbo;
    engine::Subscription modeUpdated_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
