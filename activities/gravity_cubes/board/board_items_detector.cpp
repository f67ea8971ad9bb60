/*
 * Keeps track of what the ball touches and which tile lies under it. Trigger contacts set the
 * detected object and raise an event, while a downward ray sets the last tile. Each bounce adds
 * that tile to a list, whose last four entries show whether the ball is going back and forth. The
 * list and its loop flag last until InitTileList, and OnReset clears only the contacts and the
 * last tile.
 */
#include "activities/gravity_cubes/board/board_items_detector.h"

#include <cmath>

#include "activities/gravity_cubes/board/playable_surface.h"
#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::GravityCubes::Board {

void BoardItemsDetector::OnTriggerEnter(engine::Collider* other) {
    if (!other || collisionDetectedThisFrame) return;
    engine::Transform* item = other->transform();
    if (item == lastSavedTarget.get()) return;
    // The flag and both targets are written before the event, so a handler already reads the new
    // object.
    collisionDetectedThisFrame = true;
    lastSavedTarget = item;
    detectedObject = item;
    OnInteractableBoardItemFound.Invoke();
}

void BoardItemsDetector::OnTriggerExit(engine::Collider* other) {
    // Compared with the detected object, so leaving an item touched earlier does not free the
    // current one to be reported again.
    if (other && other->transform() == detectedObject.get()) lastSavedTarget = nullptr;
}

void BoardItemsDetector::SetLastDetectedTile(Tile* tile) {
    lastDetectedTile = tile;
}

void BoardItemsDetector::TryDetectTile() {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position(), engine::Vector3::down(), hit,
                                  engine::Mathf::Infinity, tileMask))
        return;
    engine::Transform* at = hit.transform();
    lastDetectedTile = at ? at->sceneObject()->GetComponent<Tile>() : nullptr;
}

void BoardItemsDetector::AddTileToList() {
    TryDetectTile();
    // When the ray misses, the previous tile is added once more, since the last detected tile is
    // kept.
    hitTiles.push_back(lastDetectedTile);
    const std::size_t n = hitTiles.size();
    // After a loop is flagged the list still grows, but the ball is not snapped again until
    // InitTileList.
    if (n < 4 || isTileInfinte) return;
    // Only the last four count, so C, A, B, A, B is caught at the fifth bounce: B matches B two
    // back, and A matches A.
    if (hitTiles[n - 1].get() != hitTiles[n - 3].get() ||
        hitTiles[n - 2].get() != hitTiles[n - 4].get())
        return;
    TryDetectTile();
    if (lastDetectedTile) MoveTo(lastDetectedTile->transform()->position());
    isTileInfinte = true;
}

void BoardItemsDetector::MoveTo(const engine::Vector3& point) {
    transform()->SetPosition({std::round(point.x), std::round(point.y), std::round(point.z)});
}

void BoardItemsDetector::InitTileList() {
    isTileInfinte = false;
    hitTiles.clear();
}

void BoardItemsDetector::ResetDetectedObject(const std::function<void()>& callback) {
    // Cleared before the callback, so an object the callback sets is kept.
    detectedObject = nullptr;
    if (callback) callback();
}

void BoardItemsDetector::OnReset() {
    lastSavedTarget = nullptr;
    detectedObject = nullptr;
    lastDetectedTile = nullptr;
}

}  // namespace Tamblin::Activities::GravityCubes::Board

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::Board::BoardItemsDetector, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BoardItemsDetector",
                t.Field("tileMask",
                        &Tamblin::Activities::GravityCubes::Board::BoardItemsDetector::tileMask))
