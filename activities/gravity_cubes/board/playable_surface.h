#pragma once
// The surfaces of a board of cubes: tiles the ball lands on and walls (barriers with a force
// field) it bounces off, each knowing its neighbours by direction. A hit on any barrier flashes
// the force field of every barrier of its board (board.h); only the hit one sparks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {
class ParticleSystem;
class Renderer;
class SceneObject;
class Sequence;
class Tween;
class Transform;
}  // namespace engine

namespace Tamblin::Activities::GravityCubes::Board {

enum class TileType : std::int32_t { Common = 0, Start = 1, Destination = 2 };
enum class PathPointType : std::int32_t { Tile = 0, Wall = 1, InteractiveTile = 2 };

class PlayableSurface;

struct TileNeighbours {
    ENGINE_STRUCT(TileNeighbours)
public:
    TileDirection direction = TileDirection::TopCenter;
    engine::Ref<PlayableSurface> surface;
};

class PlayableSurface : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayableSurface, engine::GameBehaviour)
public:
    // Stores the list; a surface that needs a model and has none takes its first child.
    virtual void SetNeighbours(std::vector<TileNeighbours> neighbours);

    engine::Transform* ModelRoot() const { return _modelRoot.get(); }
    void SetModelRoot(engine::Transform* root) { _modelRoot = root; }
    const std::vector<TileNeighbours>& Neighbours() const { return _neighbours; }
    PathPointType pathPointType() const { return _pathPointType; }
    void SetPathPointType(PathPointType type) { _pathPointType = type; }
    bool modelRequired() const { return _modelRequired; }
    void SetModelRequired(bool value) { _modelRequired = value; }

protected:
    engine::Ref<engine::Transform> _modelRoot;
    std::vector<TileNeighbours> _neighbours;
    PathPointType _pathPointType = PathPointType::Tile;
    bool _modelRequired = true;
};

class Tile : public PlayableSurface {
    ENGINE_OBJECT(Tile, PlayableSurface)
public:
    // The hit effect only while a throw is on; the colour change always.
    void OnHit();
    // Glows for the duration; a running highlight ends at once (glow hidden) first.
    void Highlight(float duration);
    void OnReset();
    void SetType(TileType type) { _type = type; }
    TileType Type() const { return _type; }

    void OnCollisionEnter(const engine::Collision& collision) override;

    void SetParts(engine::Renderer* rend, engine::ParticleSystem* hitEffect,
                  engine::SceneObject* glowTile);

private:
    TileType _type = TileType::Common;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::ParticleSystem> hitEffect;
    engine::Ref<engine::SceneObject> glowTile;
    std::string colorChangeProperty = "_ColourChange";
    std::string opacityProperty = "_Opacity";
    std::shared_ptr<engine::Tween> highlightTween;
};

class Barrier : public PlayableSurface {
    ENGINE_OBJECT(Barrier, PlayableSurface)
public:
    // Raised first on every hit.
    engine::Event<> OnBarrierHit;

    void Start() override;
    // Sparks at the hit's height below the model, when every listed particle system is there.
    void OnHit(float height);
    // Two flashes in 1.6 s, ending hidden; a running flash is cut short first.
    void Show();
    void Hide();

    bool IsColumn() const { return _isColumn; }
    void SetIsColumn(bool value) { _isColumn = value; }
    void SetParticlesRoot(engine::Transform* root) { particlesRoot = root; }
    const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const { return particles; }
    engine::Renderer* BarrierRenderer() const { return barrierRenderer.get(); }

private:
    engine::Ref<engine::Renderer> barrierRenderer;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::Transform> particlesRoot;
    bool _isColumn = false;
    std::string AlphaTop = "_Alpha_Top";
    std::string Opacity = "_Opacity";
    std::shared_ptr<engine::Sequence> opacityTween;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace engine {
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::Board::TileType> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::Board::TileType, const char*>>&
    Get();
};
template <>
struct EnumNames<Tamblin::Activities::GravityCubes::Board::PathPointType> {
    static const std::vector<
        std::pair<Tamblin::Activities::GravityCubes::Board::PathPointType, const char*>>&
    Get();
};
}  // namespace engine
