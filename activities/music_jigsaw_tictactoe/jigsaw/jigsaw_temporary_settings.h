#pragma once
// The choice the menu hands to the game screen: difficulty, size (`rows` across, `cols` down),
// the chosen picture once loaded, the collection shown and the puzzle chosen. It belongs to the
// run (one per world) and keeps the last choice for the rest of it. The collection and puzzle
// are assets implementing IContentData, held by handle: one that is gone reads as none.
#include <string>

#include "activities/music_jigsaw_tictactoe/jigsaw/i_content_data.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class World;
}

namespace Tamblin::Activities::Jigsaw {

class JigsawTemporarySettings {
public:
    explicit JigsawTemporarySettings(engine::World&) {}

    // The current world's settings.
    static JigsawTemporarySettings& Current();

    IContentData* puzzleCollection() const;
    // An asset implementing IContentData, or null.
    void SetPuzzleCollection(engine::Object* collection);
    IContentData* puzzleContentData() const;
    void SetPuzzleContentData(engine::Object* puzzle);

    // Entry i of the collection's assets; null without a collection or outside its entries.
    engine::AssetReference* GetPuzzleOnIndex(int index) const;
    engine::AssetReference* GetFirstPuzzle() const { return GetPuzzleOnIndex(0); }
    int GetPuzzleCollectionLength() const;
    // The first entry whose loaded asset is a puzzle of the chosen puzzle's id; -1 when none is.
    int GetCurrentIndex() const;

    int difficulty = 0;
    int rows = 3;
    int cols = 2;
    engine::Ref<engine::Sprite> ThumbnailInEditor;

private:
    engine::Ref<engine::Object> puzzleCollection_;
    engine::Ref<engine::Object> puzzleContentData_;
};

}  // namespace Tamblin::Activities::Jigsaw
