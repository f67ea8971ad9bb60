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
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SkinnedMeshRenderer;
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace Tamblin::Activities::GravityCubes::Board {

class DirectionalArrows;

// One strength of the pull: from `maxDistance` (a lower bound, despite its name) on, the
// launcher shows this tension, marker, ball offset and arrow scale.
struct ThrowRange {
    ENGINE_STRUCT(ThrowRange)
public:
    ThrowDistance distanceType = ThrowDistance::None;
    float maxDistance = 0;
    float tensionCoeff = 0;
    engine::Ref<engine::SpriteRenderer> sprite;
    float ballLocalDistance = -0.223f;
    float arrowScale = 1;
};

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
    // Aim updates while Prepared or Aim (360 turns always).
    void UpdateDistance(ThrowDistance distance);
    void UpdateDirection(TileDirection direction);
    void UpdateDirection360(const engine::Vector3& pull);
    // The throw with the strength and direction now; none without a strength.
    void Release();
    void SetArrowAvailability(bool shown);

    engine::Transform* BallRoot() const { return _ballRoot.get(); }
    engine::Transform* VorboRoot() const { return _vorboRoot.get(); }
    void SetBallRoot(engine::Transform* root) { _ballRoot = root; }
    void SetVorboRoot(engine::Transform* root) { _vorboRoot = root; }
    ThrowDistance CurrentDistance() const { return _currentDistance; }
    void SetCurrentDistance(ThrowDistance d) { _currentDistance = d; }
    void SetCurrentDirection(TileDirection d) { _currentDirection = d; }
    const std::vector<ThrowRange>& ThrowRanges() const { return _throwRanges; }
    void SetThrowRanges(std::vector<ThrowRange> ranges) { _throwRanges = std::move(ranges); }
    struct Parts {
        engine::SkinnedMeshRenderer* meshRenderer = nullptr;
        engine::Transform* model = nullptr;
        engine::SpriteRenderer* aimArrow = nullptr;
        DirectionalArrows* arrows = nullptr;
    };
    void SetParts(const Parts& parts);
    engine::Transform* Model() const { return model.get(); }
    TileDirection CurrentDirection() const { return _currentDirection; }
    bool IsAvailable() const { return isAvailable; }
    float InitialY() const { return initialY; }
    engine::SceneObject* FreeBallObject() const { return freeBall.get(); }
    BallView* Ball() const { return ball.get(); }

private:
    void OnModeUpdated(GameMode mode);
    // The first entry of the strength, or none.
    const ThrowRange* RangeOf(ThrowDistance distance) const;
    void ShowSprite(const ThrowRange* range, bool shown);
    // The free ball in 360 mode, else the tile-mode ball.
    engine::Transform* BallTransform() const;
    engine::Vector3 BallPlace(const ThrowRange* range) const;
    static void Stop(std::shared_ptr<engine::Tween>& tween, bool complete);

    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::SpriteRenderer> aimArrow;
    float tensionDuration = 1;
    std::vector<ThrowRange> _throwRanges;
    int currentRange = -1;
    std::shared_ptr<engine::Tween> tensionTween, ballMovementTween, arrowShrinkTween;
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
