#pragma once
// What the tile-mode ball touches: its trigger reports one board item a physics step, and not
// the same item again until the ball has left it; a ray straight down finds the tile under the
// ball. It keeps the tiles bounced on in a throw and catches the ball bouncing between two.
#include <functional>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

class Tile;

class BoardItemsDetector : public engine::GameBehaviour {
    ENGINE_OBJECT(BoardItemsDetector, engine::GameBehaviour)
public:
    engine::Event<> OnInteractableBoardItemFound;

    void FixedUpdate() override { collisionDetectedThisFrame = false; }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // A hit keeps the tile it found (none when the object has none); a miss keeps the last.
    void TryDetectTile();
    // The tile below joins the throw's list; A, B, A, B snaps the ball onto B and flags a loop.
    void AddTileToList();
    // At once, each coordinate rounded to a whole unit.
    void MoveTo(const engine::Vector3& point);
    void InitTileList();
    bool GetIsTileInfinite() const { return isTileInfinte; }
    void ResetDetectedObject(const std::function<void()>& callback = {});
    void OnReset();

    engine::Transform* DetectedObject() const { return detectedObject.get(); }
    void SetDetectedObject(engine::Transform* value) { detectedObject = value; }
    Tile* LastDetectedTile() const { return lastDetectedTile.get(); }
    void SetLastDetectedTile(Tile* tile);
    const std::vector<engine::Ref<Tile>>& HitTiles() const { return hitTiles; }
    int tileMask = ~0;

private:
    engine::Ref<engine::Transform> detectedObject;
    engine::Ref<Tile> lastDetectedTile;
    engine::Ref<engine::Transform> lastSavedTarget;
    bool collisionDetectedThisFrame = false;
    std::vector<engine::Ref<Tile>> hitTiles;
    bool isTileInfinte = false;
};

}  // namespace Tamblin::Activities::GravityCubes::Board
