/*
 * Stores the arrow row and turns it into a list of steps that the hero's movement can query.
 * FetchPath reads the filled slots through the commands provider and walks the board from its
 * initial tile, adding one entry per move and one per portal jump. The queries then work from a
 * shared index into that list: entry 0 is the start tile, and UpdateIndex moves one entry on. A
 * step with no tile marks a move off the board and is the last entry. Later edits to the row do
 * not change a path already fetched.
 */
#include "activities/coding/coding/program.h"

#include <algorithm>

#include "activities/coding/coding/challenge.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"

namespace Game::Levels::Activities::VorboCoding {

using Coding::Tile;
using Coding::TileNeighbourDirection;
using Coding::TileType;

// Commands count from 1 and the table from 0: Left is 3, so it reads entry 2. None gives -1, which
// the range check turns into Up instead of reading outside the table.
TileNeighbourDirection ArrowToTileNeighbour(DirectionCommand command) {
    static constexpr TileNeighbourDirection kTable[] = {
        TileNeighbourDirection::Up, TileNeighbourDirection::Right, TileNeighbourDirection::Left,
        TileNeighbourDirection::Down};
    const int i = static_cast<int>(command) - 1;
    return i >= 0 && i < 4 ? kTable[i] : TileNeighbourDirection::Up;
}

// ---- The row ----

std::vector<DirectionCommand> DirectionCommandsHolder::Commands() const {
    std::vector<DirectionCommand> out;
    for (auto c : commands)
        if (c != DirectionCommand::None) out.push_back(c);
    return out;
}

int DirectionCommandsHolder::Placed() const {
    return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                          [](auto c) { return c != DirectionCommand::None; }));
}

bool DirectionCommandsHolder::IsEmpty() const {
    return Placed() == 0;
}

bool DirectionCommandsHolder::HasEmptySlot() const {
    return Placed() < static_cast<int>(commands.size());
}

int DirectionCommandsHolder::GetEmptySlot() const {
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i] == DirectionCommand::None) return static_cast<int>(i);
    return -1;
}

// A minimum of 0, also used when there is no challenge view, means the row must be full. Otherwise
// gaps do not matter: with a minimum of 3, three arrows in five slots are enough.
bool DirectionCommandsHolder::HasEnoughArrowsToCompleteChallenge() const {
    auto* view = viewProvider ? viewProvider->Challenge() : nullptr;
    const int minimum = view ? view->MinArrowsAmountForHint() : 0;
    if (minimum == 0) return !HasEmptySlot();
    return Placed() >= minimum;
}

void DirectionCommandsHolder::SetSize(int count) {
    // assign replaces the whole contents, so arrows from an earlier row never survive a change of
    // size. A negative count gives an empty row.
    commands.assign(static_cast<std::size_t>(std::max(0, count)), DirectionCommand::None);
}

void DirectionCommandsHolder::TryAdd(DirectionCommand command) {
    const int slot = GetEmptySlot();
    if (slot >= 0) TryAdd(command, slot);
}

// A filled slot is overwritten without OnCommandRemoved. The slot is written before the events
// fire, so listeners already see the new row.
void DirectionCommandsHolder::TryAdd(DirectionCommand command, int index) {
    if (index < 0 || index >= static_cast<int>(commands.size())) return;
    commands[static_cast<std::size_t>(index)] = command;
    OnCommandAdded.Invoke(command, index);
    OnCommandsUpdated.Invoke();
}

// The slot is emptied, not erased, so later arrows keep their indices. Removing index 1 from Up,
// Left, Down leaves a gap: Commands returns Up, Down, and the next TryAdd without an index fills
// slot 1. The events also fire if the slot was already empty.
void DirectionCommandsHolder::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(commands.size())) return;
    commands[static_cast<std::size_t>(index)] = DirectionCommand::None;
    OnCommandRemoved.Invoke(index);
    OnCommandsUpdated.Invoke();
}

void DirectionCommandsHolder::Clear() {
    if (!commands.empty()) SetSize(static_cast<int>(commands.size()));
}

// ---- The path ----

namespace {
bool IsPortal(const Tile* tile) {
    return tile && tile->Type == TileType::Portal;
}
// Dereferences the portal unchecked, so call it only after IsPortal has returned true. Null means
// the tile has no portal part or the part has no connected tile.
Tile* PortalTarget(const Tile* portal) {
    auto* part = dynamic_cast<Coding::BoardPortal*>(portal->InteractiveComponent.get());
    return part ? part->ConnectedTile.get() : nullptr;
}
engine::Vector3 Normalized(const engine::Vector3& v) {
    const float length = v.magnitude();
    // Avoids dividing by a length at or near zero.
    return length < 0.00001f ? engine::Vector3::zero() : v / length;
}
}  // namespace

void PathProvider::Clear() {
    path.clear();
    index = 0;
}

void PathProvider::FetchPath() {
    path.clear();
    auto* view = challengeViewProvider ? challengeViewProvider->Challenge() : nullptr;
    Coding::Board* board = view ? view->GetBoard() : nullptr;
    Tile* start = board ? board->InitialPosition.get() : nullptr;
    if (!start) return;
    // The start tile takes entry 0 so that "next" is at index + 1 from the outset; its direction
    // is only a placeholder.
    path.push_back({TileNeighbourDirection::Down, start});
    // The first linked neighbour gives the tile spacing used for every direction, which relies on
    // an evenly spaced board. With no linked neighbour the previous distance stays.
    for (const auto& link : start->Neighbours)
        if (link.tile) {
            distance =
                (link.tile->transform()->position() - start->transform()->position()).magnitude();
            break;
        }
    int portals = 0;
    Tile* current = start;
    const auto program =
        commandsProvider ? commandsProvider->Commands() : std::vector<DirectionCommand>{};
    for (DirectionCommand command : program) {
        const TileNeighbourDirection dir = ArrowToTileNeighbour(command);
        // Leaving a portal takes two entries for one arrow: the jump to the connected tile, then
        // the move from there. Both carry the arrow's direction. An unconnected portal ends the
        // path with an empty step.
        if (IsPortal(current)) {
            Tile* target = PortalTarget(current);
            ++portals;
            path.push_back({dir, target});
            current = target;
            if (!target) return;
        }
        Tile* next = current->GetNeighbour(dir);
        path.push_back({dir, next});
        // The empty step is kept in the path so that the hero can act out a move off the board;
        // the remaining arrows are dropped.
        if (!next) return;
        if (IsPortal(next)) ++portals;
        current = next;
    }
    // The jump is normally added by the following arrow, so a program ending on a portal needs it
    // here. One arrow onto a portal makes the count 1, odd, and the exit is appended. With no
    // arrows the count is 0 and nothing is added, even if the start is a portal.
    if (IsPortal(current) && portals % 2 == 1)
        path.push_back({path.back().direction, PortalTarget(current)});
}

const PathStep* PathProvider::Next() const {
    if (PathEnded()) return nullptr;
    return &path[static_cast<std::size_t>(index) + 1];
}

// True on the last entry as well: with three entries, index 2 has nothing after it. Next relies on
// this check for its bounds.
bool PathProvider::PathEnded() const {
    return path.empty() || index + 1 >= static_cast<int>(path.size());
}

// Differs from PathEnded: a final step off the board has not ended the path, yet it has no tile.
bool PathProvider::HasNextTile() const {
    const PathStep* next = Next();
    return next && next->tile;
}

Tile* PathProvider::GetNextTile() const {
    const PathStep* next = Next();
    return next ? next->tile.get() : nullptr;
}

Tile* PathProvider::GetCurrentTile() const {
    if (index < 0 || index >= static_cast<int>(path.size())) return nullptr;
    return path[static_cast<std::size_t>(index)].tile.get();
}

engine::Vector3 PathProvider::GetCurrentPosition() const {
    Tile* tile = GetCurrentTile();
    return tile ? tile->transform()->position() : engine::Vector3::zero();
}

// Stays at the current position when the next step has no tile.
engine::Vector3 PathProvider::GetNextPosition() const {
    Tile* tile = GetNextTile();
    return tile ? tile->transform()->position() : GetCurrentPosition();
}

TileNeighbourDirection PathProvider::GetNextTilePositionDirection() const {
    const PathStep* next = Next();
    return next ? next->direction : TileNeighbourDirection::Down;
}

// Common is also the answer when there is no next tile, so HasNextTile is needed to tell the two
// apart.
TileType PathProvider::GetNextTileType() const {
    Tile* tile = GetNextTile();
    return tile ? tile->Type : TileType::Common;
}

bool PathProvider::NextTileIsBlocked() const {
    Tile* tile = GetNextTile();
    return tile && tile->InteractiveComponent && tile->InteractiveComponent->IsBlocked();
}

// Built from the step's direction, not from its tile, so it also works for a step off the board.
// Up is +z and Right is +x. Past the end of the path the direction falls back to Down.
engine::Vector3 PathProvider::NeighbourOffset() const {
    switch (GetNextTilePositionDirection()) {
        case TileNeighbourDirection::Up:
            return {0, 0, distance};
        case TileNeighbourDirection::Right:
            return {distance, 0, 0};
        case TileNeighbourDirection::Down:
            return {0, 0, -distance};
        case TileNeighbourDirection::Left:
            return {-distance, 0, 0};
    }
    return {};
}

// Covers 0.4 of a tile, not half: with a spacing of 2, moving right from x = 1 gives x = 1.8.
engine::Vector3 PathProvider::GetNextHalfwayPosition() const {
    return GetCurrentPosition() + NeighbourOffset() * 0.4f;
}

engine::Vector3 PathProvider::GetNextRotateDirection() const {
    return GetCurrentPosition() + NeighbourOffset();
}

// yOffset shifts z, not height. On a sideways step xOffset extends the move in its own direction,
// so going left from x = 0 with spacing 2 and xOffset 0.5 gives -2.5, and moveToRight is ignored.
// On an up or down step moveToRight picks the side.
engine::Vector3 PathProvider::GetNextPositionWithOffset(float yOffset, float xOffset,
                                                        bool moveToRight) const {
    const engine::Vector3 o = NeighbourOffset();
    const engine::Vector3 c = GetCurrentPosition();
    float x = c.x;
    if (o.x != 0)
        x += o.x + (o.x > 0 ? xOffset : -xOffset);
    else
        x += moveToRight ? xOffset : -xOffset;
    return {x, c.y + o.y, c.z + o.z + yOffset};
}

// Looks ahead without moving the index. The stopping tile itself is left out, while an obstacle or
// switch that is not blocked is walked over like a common tile.
std::vector<engine::Vector3> PathProvider::GetWalkPositions() const {
    std::vector<engine::Vector3> out;
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < path.size(); ++i) {
        Tile* tile = path[i].tile.get();
        if (!tile) break;
        const bool blocked = tile->InteractiveComponent && tile->InteractiveComponent->IsBlocked();
        if (tile->Type == TileType::Destination || tile->Type == TileType::Portal) break;
        if ((tile->Type == TileType::Obstacle || tile->Type == TileType::Switch) && blocked) break;
        out.push_back(tile->transform()->position());
    }
    return out;
}

bool PathProvider::NextTileIsForwardToCharacter(engine::Transform* hero) const {
    Tile* current = GetCurrentTile();
    if (!hero || !current) return false;
    const engine::Vector3 a = Normalized(GetNextRotateDirection() - GetCurrentPosition());
    const engine::Vector3 b = Normalized(current->transform()->TransformDirection(hero->forward()));
    // Compares squared length, so the two unit vectors must agree to within about 0.00001; a hero
    // still partway through a turn does not count as facing the step.
    return (a - b).sqrMagnitude() < 9.9999994e-11f;
}

}  // namespace Game::Levels::Activities::VorboCoding

namespace vc = Game::Levels::Activities::VorboCoding;

const std::vector<std::pair<vc::DirectionCommand, const char*>>&
engine::EnumNames<vc::DirectionCommand>::Get() {
    using T = vc::DirectionCommand;
    static const std::vector<std::pair<T, const char*>> names = {{T::None, "None"},
                                                                 {T::Up, "Up"},
                                                                 {T::Right, "Right"},
                                                                 {T::Left, "Left"},
                                                                 {T::Down, "Down"}};
    return names;
}

// Both dependencies of these classes are injected as optional, which is why the code above tests
// the providers for null.
ENGINE_REGISTER(vc::DirectionCommandsHolder, void,
                "Game.Levels.Activities.VorboCoding.DirectionCommandsHolder",
                t.Interface<vc::IDirectionCommandsProvider>();
                t.Interface<vc::IDirectionCommandsSetter>();
                t.InjectOptional("viewProvider", &vc::DirectionCommandsHolder::viewProvider))
ENGINE_REGISTER(vc::PathProvider, void, "Game.Levels.Activities.VorboCoding.PathProvider",
                t.Interface<vc::IPathProviderSetup>();
                t.Interface<vc::IPathInfoProvider>(); t.Interface<vc::IPathProvider>();
                t.InjectOptional("commandsProvider", &vc::PathProvider::commandsProvider);
                t.InjectOptional("challengeViewProvider", &vc::PathProvider::challengeViewProvider))
