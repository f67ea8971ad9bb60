#pragma once
// The child's program and the path it walks: a row of arrow slots (gaps kept where an arrow was
// taken out) and the interpreter that turns the filled slots into steps over the board, portal
// jumps included, and answers the hero's questions about the current and the next step.
#include <memory>
#include <vector>

#include "activities/coding/coding/board.h"
#include "engine/events/event.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace Game::Levels::Activities::VorboCoding {

class IChallengeViewProvider;

enum class DirectionCommand { None = 0, Up = 1, Right = 2, Left = 3, Down = 4 };

// The arrow's direction on the board; `None` never reaches it.
Coding::TileNeighbourDirection ArrowToTileNeighbour(DirectionCommand command);

class IDirectionCommandsProvider {
public:
    virtual ~IDirectionCommandsProvider() = default;
    // The filled slots in slot order: the program as run.
    virtual std::vector<DirectionCommand> Commands() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool HasEmptySlot() const = 0;
    // The lowest empty slot; -1 when the row is full.
    virtual int GetEmptySlot() const = 0;
    virtual bool HasEnoughArrowsToCompleteChallenge() const = 0;

    engine::Event<DirectionCommand, int> OnCommandAdded;
    engine::Event<int> OnCommandRemoved;
    engine::Event<> OnCommandsUpdated;
};

class IDirectionCommandsSetter {
public:
    virtual ~IDirectionCommandsSetter() = default;
    // n empty slots; no event.
    virtual void SetSize(int count) = 0;
    virtual void TryAdd(DirectionCommand command) = 0;
    // Nothing at an index at or past the slot count.
    virtual void TryAdd(DirectionCommand command, int index) = 0;
    virtual void Remove(int index) = 0;
    // Every slot empty again; no event.
    virtual void Clear() = 0;
};

class DirectionCommandsHolder : public IDirectionCommandsProvider, public IDirectionCommandsSetter {
    ENGINE_STRUCT(DirectionCommandsHolder)
public:
    std::vector<DirectionCommand> Commands() const override;
    bool IsEmpty() const override;
    bool HasEmptySlot() const override;
    int GetEmptySlot() const override;
    bool HasEnoughArrowsToCompleteChallenge() const override;
    void SetSize(int count) override;
    void TryAdd(DirectionCommand command) override;
    void TryAdd(DirectionCommand command, int index) override;
    void Remove(int index) override;
    void Clear() override;

    const std::vector<DirectionCommand>& Slots() const { return commands; }

private:
    int Placed() const;

    std::vector<DirectionCommand> commands;
    std::shared_ptr<IChallengeViewProvider> viewProvider;
};

struct PathStep {
    Coding::TileNeighbourDirection direction = Coding::TileNeighbourDirection::Down;
    engine::Ref<Coding::Tile> tile;  // none: a step off the board
};

class IPathProviderSetup {
public:
    virtual ~IPathProviderSetup() = default;
    virtual void FetchPath() = 0;
    virtual void Clear() = 0;
};

// "Next" is the entry after the one the hero stands on.
class IPathInfoProvider {
public:
    virtual ~IPathInfoProvider() = default;
    virtual bool PathEnded() const = 0;
    virtual bool HasNextTile() const = 0;
    virtual engine::Vector3 GetNextPosition() const = 0;
    // The following walkable tiles' centres, up to the first missing, destination, portal, or
    // blocked obstacle or switch.
    virtual std::vector<engine::Vector3> GetWalkPositions() const = 0;
    virtual engine::Vector3 GetCurrentPosition() const = 0;
    virtual engine::Vector3 GetNextHalfwayPosition() const = 0;
    virtual engine::Vector3 GetNextPositionWithOffset(float yOffset, float xOffset,
                                                      bool moveToRight) const = 0;
    // The point to face for the next step.
    virtual engine::Vector3 GetNextRotateDirection() const = 0;
    virtual Coding::TileType GetNextTileType() const = 0;
    virtual Coding::TileNeighbourDirection GetNextTilePositionDirection() const = 0;
    virtual bool NextTileIsBlocked() const = 0;
    virtual bool NextTileIsForwardToCharacter(engine::Transform* hero) const = 0;
};

class IPathProvider {
public:
    virtual ~IPathProvider() = default;
    virtual void UpdateIndex() = 0;
    virtual Coding::Tile* GetCurrentTile() const = 0;
    virtual Coding::Tile* GetNextTile() const = 0;
};

class PathProvider : public IPathProviderSetup, public IPathInfoProvider, public IPathProvider {
    ENGINE_STRUCT(PathProvider)
public:
    void FetchPath() override;
    void Clear() override;
    bool PathEnded() const override;
    bool HasNextTile() const override;
    engine::Vector3 GetNextPosition() const override;
    std::vector<engine::Vector3> GetWalkPositions() const override;
    engine::Vector3 GetCurrentPosition() const override;
    engine::Vector3 GetNextHalfwayPosition() const override;
    engine::Vector3 GetNextPositionWithOffset(float yOffset, float xOffset,
                                              bool moveToRight) const override;
    engine::Vector3 GetNextRotateDirection() const override;
    Coding::TileType GetNextTileType() const override;
    Coding::TileNeighbourDirection GetNextTilePositionDirection() const override;
    bool NextTileIsBlocked() const override;
    bool NextTileIsForwardToCharacter(engine::Transform* hero) const override;
    void UpdateIndex() override { ++index; }
    Coding::Tile* GetCurrentTile() const override;
    Coding::Tile* GetNextTile() const override;

    const std::vector<PathStep>& Path() const { return path; }
    int Index() const { return index; }
    float Distance() const { return distance; }

private:
    const PathStep* Next() const;
    engine::Vector3 NeighbourOffset() const;

    std::vector<PathStep> path;
    int index = 0;
    float distance = 0;
    std::shared_ptr<IDirectionCommandsProvider> commandsProvider;
    std::shared_ptr<IChallengeViewProvider> challengeViewProvider;
};

}  // namespace Game::Levels::Activities::VorboCoding

template <>
struct engine::EnumNames<Game::Levels::Activities::VorboCoding::DirectionCommand> {
    static const std::vector<
        std::pair<Game::Levels::Activities::VorboCoding::DirectionCommand, const char*>>&
    Get();
};
