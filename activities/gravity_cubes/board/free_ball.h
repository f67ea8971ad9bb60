#pragma once
// The physics ball of 360 mode. It rests in the launcher's cup without gravity or collisions
// until the launcher releases; then it is pushed along its forward axis by the throw's strength
// and every frame looks at what it overlaps (by the objects' names): the destination tile, a
// force-field barrier, a tile it has come to rest on, a ball switcher, or any other object it
// rests on; below the board or too high it ends the throw by itself. Three collisions in a row
// with objects of one name arm a random push at the fourth, so it never bounces for ever.
#include <memory>
#include <string>

#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Sequence;
}  // namespace engine

namespace Tamblin::Activities::GravityCubes::Board {

class Tile;

class FreeBall : public engine::GameBehaviour {
    ENGINE_OBJECT(FreeBall, engine::GameBehaviour)
public:
    // Where the ball ended (the last tile it hit; none when it never hit one).
    engine::Event<Tile*> OnLanded;
    engine::Event<> StartWinParticles;
    engine::Event<> StopWinParticles;
    // True after a ball switcher.
    engine::Event<bool> OnBallChange;
    engine::Event<> UnconnectCamera;
    engine::Event<> OnReachedDestination;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    void SetVorbo(VorboController* vorbo) { this->vorbo = vorbo; }
    VorboController* Vorbo() const { return vorbo.get(); }
    void OnRelease(ThrowDistance distance);
    void OnStop();
    void OnReset();
    void AddForceInOppositeDirection();
    void AddForceUp();
    void AddForceRandomDirection();
    void StartParticles();
    void StopParticles();
    // Turns the robot toward the ball (every frame of a flight).
    void MakeVorboLookAtBall();

    bool IsReleased() const { return _isReleased; }
    bool IfHitDest() const { return ifHitDest; }
    bool IsInfinBounce() const { return isInfinBouce; }
    int BounceCount() const { return bounceCount; }
    Tile* LastTileHit() const { return lastTileHit.get(); }
    void SetKind(bool bouncy, bool heavy) {
        isBouncy = bouncy;
        isHeavy = heavy;
    }

private:
    void Land();
    void LandOnDestination(Tile* tile);
    engine::Routine LookAtBallRoutine();
    engine::Routine ResetRoutine();
    void Push(const engine::Vector3& force, engine::ForceMode mode);

    engine::Ref<engine::ParticleSystem> landParticles, magnetParticles;
    bool isBouncy = false;
    bool isHeavy = false;
    engine::Ref<VorboController> vorbo;
    engine::Ref<engine::Rigidbody> _rb;
    engine::Ref<engine::SphereCollider> _sc;
    bool _isReleased = false;
    bool ifTimerDone = false;
    bool ifHitDest = false;
    bool ifAddingForce = false;
    engine::Ref<Tile> lastTileHit;
    std::string lastTileHitName, previousTileHitName;
    bool isInfinBouce = false;
    engine::Coroutine landRoutine;
    Bounciness bounciness = Bounciness::Regular;
    bool ifSwitched = false;
    float bouncyLimiter = 1;
    int bounceCount = 1;
    bool hasGoneOutOfBounds = false;
    std::shared_ptr<engine::Sequence> timer_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
