#pragma once
// What stands on a board's tiles besides the ball: solid blocks, trampolines that push the free
// ball back or up, random trampolines; and the scenery the ball or a tap sets off: tappable
// decorations, ball switchers and the walking robot's cookies.
#include <cstdint>
#include <functional>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "engine/animation/animator.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Board {

enum class ObstacleType : std::int32_t { Solid = 0, Bouncy = 1, Destroyable = 2, RandomBouncy = 3 };

class TileObstacle : public engine::GameBehaviour {
    ENGINE_OBJECT(TileObstacle, engine::GameBehaviour)
public:
    virtual ObstacleType Type() const = 0;
    virtual void SetType(ObstacleType type) = 0;
    // Calls back at once; the ball's position is not used.
    virtual void OnHit(const engine::Vector3& ballPosition, std::function<void()> callback) = 0;
    // The "Action" trigger, when there is an animator.
    void PlayAnimation();

protected:
    engine::Ref<engine::Animator> _animator;
};

// Shared by the three obstacle classes: a type with its default and the callback at once.
template <ObstacleType Default>
class TypedObstacle : public TileObstacle {
public:
    ObstacleType Type() const override { return type_; }
    void SetType(ObstacleType type) override { type_ = type; }
    void OnHit(const engine::Vector3& ballPosition, std::function<void()> callback) override {
        static_cast<void>(ballPosition);
        if (callback) callback();
    }

protected:
    ObstacleType type_ = Default;
};

class Obstacle : public TypedObstacle<ObstacleType::Solid> {
    ENGINE_OBJECT(Obstacle, TileObstacle)
};

class BouncyObstacle : public TypedObstacle<ObstacleType::Bouncy> {
    ENGINE_OBJECT(BouncyObstacle, TileObstacle)
public:
    // A free ball: the animation, a bounce sound, then thrown up (a trampoline tile) or back.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void SetIfTrampolineTile(bool value) { _ifTrampolineTile = value; }
    const std::vector<TileDirection>& Directions() const { return directions; }
    bool IfSetDirection() const { return _ifSetDirection; }
    void SetDirections(bool ifSetDirection, std::vector<TileDirection> list) {
        _ifSetDirection = ifSetDirection;
        directions = std::move(list);
    }

private:
    bool _ifSetDirection = false;
    bool _ifTrampolineTile = false;
    std::vector<TileDirection> directions;
};

class RandomBouncyObstacle : public TypedObstacle<ObstacleType::RandomBouncy> {
    ENGINE_OBJECT(RandomBouncyObstacle, TileObstacle)
public:
    // Any ball: the animation and a bounce sound; a free ball is pushed back.
    void OnCollisionEnter(const engine::Collision& collision) override;
};

class ObstacleTapped : public engine::GameBehaviour {
    ENGINE_OBJECT(ObstacleTapped, engine::GameBehaviour)
public:
    // Plays the "Action" state.
    void OnTap();
    void SetAnimator(engine::Animator* value) { animator = value; }

private:
    engine::Ref<engine::Animator> animator;
};

class BallSwitcherObstacle : public engine::GameBehaviour {
    ENGINE_OBJECT(BallSwitcherObstacle, engine::GameBehaviour)
public:
    void PlayParticles();
    // A ball sets off its decoration.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void SetParts(ObstacleTapped* tapped, engine::ParticleSystem* particles);

private:
    engine::Ref<ObstacleTapped> tappedObstacle;
    engine::Ref<engine::ParticleSystem> particleSystem;
};

class CookieParticles : public engine::GameBehaviour {
    ENGINE_OBJECT(CookieParticles, engine::GameBehaviour)
public:
    void PlayParticles();
    engine::ParticleSystem* Particles() const { return particles.get(); }

private:
    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace engine {
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::Board::ObstacleType> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::Board::ObstacleType, const char*>>&
    Get();
};
}  // namespace engine
