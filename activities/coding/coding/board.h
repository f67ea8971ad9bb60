#pragma once
// The tile board of a challenge and the parts standing on its tiles: tiles with their kinds and
// neighbour links, the destination's glow, the hero's dressing of the board (background, floor
// model, glow colour, the templates of prizes, obstacles, portals and switches), the parts
// spawned from it (prize, obstacle, portal, switch), and the controller that spawns, pairs and
// links them and tells them of runs and resets.
#include <memory>
#include <string>
#include <vector>

#include "activities/coding/flow/selected_info.h"
#include "engine/di/factory.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Game::Levels::Activities::VorboCoding {
class IGameSettingsProvider;
namespace Audio {
class AudioManager;
}
}  // namespace Game::Levels::Activities::VorboCoding

namespace Game::Levels::Activities::VorboCoding::Coding {

namespace Character {
class CharacterView;
}
using Character::CharacterView;
class Tile;
class TileInteractiveComponent;

enum class TileType { Common = 0, Destination = 1, Portal = 2, Obstacle = 3, Switch = 4 };
enum class TileNeighbourDirection { Up = 0, Right = 1, Down = 2, Left = 3 };

std::string ToString(TileType type);

struct TileNeighbours {
    ENGINE_STRUCT(TileNeighbours)
public:
    TileNeighbourDirection direction = TileNeighbourDirection::Up;
    engine::Ref<Tile> tile;  // none at the board's edge
};

// A part the child can tap.
class IPlayerInputListener {
public:
    virtual ~IPlayerInputListener() = default;
    virtual void OnTap() = 0;
};

class Tile : public engine::GameBehaviour {
    ENGINE_OBJECT(Tile, engine::GameBehaviour)
public:
    std::vector<TileNeighbours> Neighbours;
    engine::Ref<TileInteractiveComponent> InteractiveComponent;
    TileType Type = TileType::Common;
    engine::Ref<engine::Transform> ModelRoot;

    void SetType(TileType type) { Type = type; }
    // Also takes the first child as the model root when none is set.
    void SetNeighbours(std::vector<TileNeighbours> neighbours);
    void InitInteraction(TileInteractiveComponent* component) { InteractiveComponent = component; }
    // The tile of the first link in the direction; none at the edge or without a link.
    Tile* GetNeighbour(TileNeighbourDirection direction) const;

    // The new floor model's first renderer keeps the glow; its "_Color" takes the colour.
    void OnModelChanged(engine::Transform* model, const engine::Color& colour);
    // On: pulses up and back once every cycle after a 5 s delay while on. Off: fades out.
    void SetGlowAvailability(bool on, float duration);
    // The running glow jumps to its end.
    void OnExit();
    float GlowValue() const { return glowValue_; }
    engine::Renderer* GlowRenderer() const { return renderer_.get(); }

    void OnDestroy() override;

private:
    void KillGlow();
    void WriteGlow(float value);

    engine::Ref<engine::Renderer> renderer_;
    engine::TweenPtr glowTween_;
    float glowValue_ = 0;
};

class Board : public engine::GameBehaviour {
    ENGINE_OBJECT(Board, engine::GameBehaviour)
public:
    std::vector<engine::Ref<Tile>> Tiles;
    engine::Ref<Tile> InitialPosition;
    engine::Ref<Tile> DestinationPosition;
};

// The base of every part standing on a tile.
class TileInteractiveComponent : public engine::GameBehaviour {
    ENGINE_OBJECT(TileInteractiveComponent, engine::GameBehaviour)
public:
    // Made from a tile and a template index of its type.
    using Factory = engine::PlaceholderFactory<TileInteractiveComponent*, Tile*, int>;

    virtual bool IsBlocked() const { return isBlocked; }
    virtual void SetIsBlocked(bool blocked) { isBlocked = blocked; }
    virtual engine::TweenPtr Animation() const { return animation; }
    virtual void SetAnimation(engine::TweenPtr tween) { animation = std::move(tween); }
    // Rewinds the part's scripted animation, delay included.
    virtual void OnReset();
    virtual void OnRunModeEntered() {}

    bool OverrideTileModel() const { return overrideTileModel; }
    engine::Animator* PartAnimator() const { return animator.get(); }
    // Set in content; set directly where there is none.
    void SetAnimator(engine::Animator* value);

protected:
    void Trigger(const char* name);
    // The trigger and the sound at the part; nothing without an animator.
    void React(const char* trigger, const std::string& sound);
    // Rewinds the animation and, when open, closes again with the "Reset" trigger.
    void CloseAgain();
    void PlayAt(const std::string& key);
    void Play(const std::string& key);

    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<engine::Animator> animator;
    bool isBlocked = false;
    bool overrideTileModel = false;
    engine::TweenPtr animation;
};

class BoardObstacle;

class BoardButton : public TileInteractiveComponent, public IPlayerInputListener {
    ENGINE_OBJECT(BoardButton, TileInteractiveComponent)
public:
    // Opens the switch and its closed obstacles; the callback once the press, the unlocking
    // and the delay are over.
    void Press(std::function<void()> onCompleted, float completionDelay);
    void Connect(const std::vector<engine::Ref<Tile>>& tiles);
    void OnTap() override;
    void OnReset() override;
    void OnDestroy() override;

    const std::vector<engine::Ref<BoardObstacle>>& ConnectedObstacles() const {
        return connectedObstacles;
    }

private:
    engine::Routine PressRoutine(std::function<void()> onCompleted, float completionDelay);

    std::vector<engine::Ref<BoardObstacle>> connectedObstacles;
    engine::Ref<engine::ParticleSystem> onPressParticles;
    float buttonPressAnimationDuration = 1.25f;
    std::string interactionSound, tapSound;
    engine::Coroutine pressRoutine_;
};

class BoardObstacle : public TileInteractiveComponent, public IPlayerInputListener {
    ENGINE_OBJECT(BoardObstacle, TileInteractiveComponent)
public:
    engine::Ref<BoardButton> Button;
    float UnlockActionDuration = 0;

    void Unlock();
    // The hero walked into it.
    void Push();
    void OnTap() override;
    void OnReset() override;

private:
    std::string tapSound, blockedSound, deactivateSound;
};

class BoardPortal : public TileInteractiveComponent {
    ENGINE_OBJECT(BoardPortal, TileInteractiveComponent)
public:
    engine::Ref<BoardPortal> ConnectedPortal;
    engine::Ref<Tile> ConnectedTile;

    void Connect(Tile* tile);
    void Interact(bool entering);

private:
    std::string onEnter, onExit;
};

class BoardPrize : public TileInteractiveComponent, public IPlayerInputListener {
    ENGINE_OBJECT(BoardPrize, TileInteractiveComponent)
public:
    float RepositionOffsetOnRun = 0;
    bool CanBePickedUp = true;

    void Awake() override;
    // The particles, the sound, the completed challenge; picked up, the prize shrinks away
    // before the callback.
    void Interact(std::function<void()> onCompleted);
    // The hero carries it under the parent.
    void Collect(engine::Transform* parent);
    // The model, shadows and particles glide together to the position.
    engine::SequencePtr Push(const engine::Vector3& endPosition, float duration);
    void OnTap() override;
    void OnRunModeEntered() override;
    void OnReset() override;
    void OnDestroy() override;

    engine::Transform* Model() const { return model.get(); }
    void SetParts(engine::Transform* itemModel, engine::ParticleSystem* itemParticles,
                  engine::SceneObject* itemShadows);

private:
    void KillRunSequence();
    float TransitionDuration() const;

    std::shared_ptr<IGameSettingsProvider> gameSettings;
    engine::Ref<engine::Transform> model;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::SceneObject> shadows;
    float disappearDuration = 0.5f;
    bool particlesFollowItemOnCollect = false;
    float scaleOnCollect = 1;
    std::string interactionSound, tapSound;
    engine::SequencePtr runSequence_;
    float initialModelScale_ = 1;
};

// The per-hero dressing of the board.
struct BoardElements {
    ENGINE_STRUCT(BoardElements)
public:
    CharacterType type = CharacterType::Bunjo;
    engine::Ref<engine::SceneObject> character;
    engine::Ref<engine::SceneObject> tileModel;
    engine::Color tileGlowColor{1, 1, 1, 1};
    engine::Ref<engine::SceneObject> background;
    std::vector<engine::Ref<engine::SceneObject>> prizeVariants;
    std::vector<engine::Ref<engine::SceneObject>> simpleObstacles;
    std::vector<engine::Ref<engine::SceneObject>> portals;
    std::vector<engine::Ref<engine::SceneObject>> switches;
};

class IBoardElementsPrefabsProvider {
public:
    virtual ~IBoardElementsPrefabsProvider() = default;
    virtual engine::SceneObject* GetCharacter() = 0;
    virtual engine::SceneObject* GetPrize(int index) = 0;
    virtual engine::SceneObject* GetSimpleObstacle(int index) = 0;
    virtual engine::SceneObject* GetPortal(int index) = 0;
    virtual engine::SceneObject* GetSwitch(int index) = 0;
    // The type's template at the index (a random one outside the list); none for `Common`.
    virtual engine::SceneObject* GetPrefabByType(TileType type, int index) = 0;
    virtual int GetAmountOfPrefabs(TileType type) = 0;
    virtual bool OneObstaclesTypePerChallenge() = 0;
};

class IBoardModelsProvider {
public:
    virtual ~IBoardModelsProvider() = default;
    virtual engine::SceneObject* GetTileModel() = 0;
    virtual engine::SceneObject* GetBackground() = 0;
    virtual engine::Color GetGlowColor() = 0;
};

class AssetReferencesHolder;

// The current hero's dressing, looked up anew on every call. A hero without one is an error
// naming the hero, and every answer is none; an empty list of a type is an error naming hero
// and type.
class BoardElementsPrefabsProvider : public IBoardElementsPrefabsProvider,
                                     public IBoardModelsProvider {
    ENGINE_STRUCT(BoardElementsPrefabsProvider)
public:
    engine::SceneObject* GetCharacter() override;
    engine::SceneObject* GetPrize(int index) override;
    engine::SceneObject* GetSimpleObstacle(int index) override;
    engine::SceneObject* GetPortal(int index) override;
    engine::SceneObject* GetSwitch(int index) override;
    engine::SceneObject* GetPrefabByType(TileType type, int index) override;
    int GetAmountOfPrefabs(TileType type) override;
    bool OneObstaclesTypePerChallenge() override;
    engine::SceneObject* GetTileModel() override;
    engine::SceneObject* GetBackground() override;
    engine::Color GetGlowColor() override;

private:
    const BoardElements* Current();
    const std::vector<engine::Ref<engine::SceneObject>>* ListOf(TileType type);
    engine::SceneObject* Pick(TileType type, int index);

    engine::Ref<AssetReferencesHolder> assets;
    std::shared_ptr<ISelectedInfoProvider> infoProvider;
};

// Instantiates the tile type's template at the index through the container, on the tile with no
// rotation, as its child; none, after an error naming it, when the type has no template.
class TileInteractiveComponentFactory : public TileInteractiveComponent::Factory::Implementation {
    ENGINE_STRUCT(TileInteractiveComponentFactory)
public:
    TileInteractiveComponent* Create(Tile* tile, int index) override;

private:
    std::shared_ptr<IBoardElementsPrefabsProvider> prefabsProvider;
    std::shared_ptr<engine::DiContainer> container;
};

struct TilePair {
    ENGINE_STRUCT(TilePair)
public:
    engine::Ref<Tile> Item1;
    engine::Ref<Tile> Item2;
};

struct TileGroup {
    ENGINE_STRUCT(TileGroup)
public:
    engine::Ref<Tile> Notifier;
    std::vector<engine::Ref<Tile>> Listeners;
};

// The board's interactive parts: which tiles carry which part is the template's; the parts are
// spawned from the current hero's templates, paired and linked.
class InteractiveTilesController : public engine::GameBehaviour {
    ENGINE_OBJECT(InteractiveTilesController, engine::GameBehaviour)
public:
    void SpawnPrize();
    void SpawnSimpleObstacles();
    void SpawnConnectedPortals();
    void SpawnConnectedSwitches();
    void OnRun();
    void OnReset();

    const std::vector<engine::Ref<TileInteractiveComponent>>& InteractiveComponents() const {
        return interactiveComponents;
    }
    void SetTiles(Tile* prize, std::vector<engine::Ref<Tile>> obstacles,
                  std::vector<TilePair> portals, std::vector<TileGroup> switches);

private:
    TileInteractiveComponent* Spawn(Tile* tile, int index);

    engine::Ref<Tile> prizeTile;
    std::vector<engine::Ref<Tile>> simpleObstaclesTiles;
    std::vector<TilePair> connectedPortalTiles;
    std::vector<TileGroup> connectedSwitchesTiles;
    std::shared_ptr<TileInteractiveComponent::Factory> factory;
    std::shared_ptr<IBoardElementsPrefabsProvider> prefabsProvider;
    std::vector<engine::Ref<TileInteractiveComponent>> interactiveComponents;
};

// Replaces the designer's placeholder floors by the hero's models and adds the background.
void DressBoard(Board& board, engine::Transform* backgroundRoot, IBoardModelsProvider& models);

}  // namespace Game::Levels::Activities::VorboCoding::Coding

template <>
struct engine::EnumNames<Game::Levels::Activities::VorboCoding::Coding::TileType> {
    static const std::vector<
        std::pair<Game::Levels::Activities::VorboCoding::Coding::TileType, const char*>>&
    Get();
};
template <>
struct engine::EnumNames<Game::Levels::Activities::VorboCoding::Coding::TileNeighbourDirection> {
    static const std::vector<std::pair<
        Game::Levels::Activities::VorboCoding::Coding::TileNeighbourDirection, const char*>>&
    Get();
};
