/*
 * Turns a tile's kind into what the child sees on that square. Awake sizes the tile and Start runs
 * Dress, which copies the kind's flags, places its prefab under the tile and gives it a random
 * picture. SetTileDimension and SetConfig just store their values, so they take effect here when
 * called before those two steps.
 */
#include "activities/forest/woodland_maze/tile.h"

#include "activities/forest/woodland_maze/maze_configs.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

TileConfig* Tile::Config() const {
    return tileConfig_.get();
}

void Tile::SetConfig(TileConfig* config) {
    tileConfig_ = config;
}

void Tile::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->SetSizeDelta({float(tileDimension), float(tileDimension)});
}

void Tile::Start() {
    Dress();
}

void Tile::Dress() {
    auto* config = tileConfig_.get();
    // No kind, or a kind without pictures: an open path tile, walkable whatever the kind says.
    if (!config || config->tileSprites.empty()) return;
    // Copied before the prefab check, so a wall kind without a prefab still blocks the token.
    IsWalkable = config->IsWalkable;
    IsFinishDistractor = config->IsFinishDistractor;
    IsDistractor = config->IsDistractor;
    auto* prefab = config->TilePrefab.get();
    if (!prefab) return;
    auto* item = _container ? _container->InstantiateTemplate(prefab, transform())
                            : engine::Instantiate(prefab, transform());
    item_ = item;
    // The pick indexes the list unchecked, so it relies on Range leaving out its upper bound; with
    // one picture it is 0.
    const int pick = engine::Random::Range(0, static_cast<int>(config->tileSprites.size()));
    if (auto* image = item->GetComponent<engine::Image>())
        image->SetSprite(config->tileSprites[static_cast<std::size_t>(pick)].get());
    auto* itemTransform = item->transform();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(itemTransform)) {
        // The margin comes off both sides: a tile of 100 with margin 5 gives an item of 90.
        const float side = float(tileDimension - 2 * kItemMargin);
        rect->SetSizeDelta({side, side});
    }
    itemTransform->SetLocalScale({1, 1, 1});
    itemTransform->SetLocalPosition({0, 0, 0});
    itemTransform->SetLocalRotation(engine::Quaternion::identity());
}

ENGINE_REGISTER(Tile, engine::GameBehaviour, "Tamblin.Activities.Forest.WoodlandMaze.Tile",
                t.Field("tileDimension", &Tile::tileDimension);
                t.InjectOptional("_container", &Tile::_container))

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
