#pragma once
// The choice handed from the jigsaw menu to the game screen, kept for the rest of the run (a
// world system). It also keeps the chosen puzzle's picture: the load of the latest choice is the
// only one that may become the stored picture, and a picture is released once it is neither the
// latest choice nor on the board.
#include <string>

#include "activities/music_jigsaw_tictactoe/jigsaw/menu/content_data.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/render/sprite.h"

namespace engine {
class World;
}

namespace Tamblin::Activities::Jigsaw {

class JigsawTemporarySettings {
public:
    explicit JigsawTemporarySettings(engine::World&) {}
    // The current world's.
    static JigsawTemporarySettings& Current();
    // The current world's when it has made one (none outside a world too).
    static JigsawTemporarySettings* TryCurrent();

    int difficulty = 0;
    int rows = 3;  // pieces across
    int cols = 2;  // pieces down
    engine::Ref<engine::Sprite> ThumbnailInEditor;

    IContentData* puzzleCollection() const;
    void SetPuzzleCollection(IContentData* collection);
    IContentData* puzzleContentData() const;
    void SetPuzzleContentData(IContentData* puzzle);

    // Entry i of the collection's assets; null out of range or without a collection.
    engine::AssetReference* GetPuzzleOnIndex(int i) const;
    engine::AssetReference* GetFirstPuzzle() const { return GetPuzzleOnIndex(0); }
    int GetPuzzleCollectionLength() const;
    // The first entry whose loaded puzzle has the chosen puzzle's ID, else -1.
    int GetCurrentIndex() const;

    // Makes the puzzle the choice and loads its picture, which becomes ThumbnailInEditor when it
    // arrives, unless another choice came meanwhile. A failed or empty load logs an error naming
    // the puzzle and leaves the stored picture as it was.
    void ChoosePuzzle(IContentData* puzzle);
    // The latest choice's picture has not arrived yet.
    bool IsPictureLoading() const { return loading_; }
    // The latest choice's picture failed to load.
    bool PictureFailed() const { return failed_; }
    // Raised when the latest choice's picture arrives or fails.
    engine::Event<> PictureSettled;

    // A board is now cut from the stored picture: the previous board's picture goes unless it is
    // still the choice.
    void UseChosenPictureOnBoard();
    // The scene goes: the board's picture and the choice's are released (the choice itself is
    // kept; choosing it again loads its picture again).
    void ReleasePictures();

private:
    // The puzzle whose picture a holder keeps.
    static void Release(const engine::Ref<engine::Object>& puzzle);

    engine::Ref<engine::Object> collection_;
    engine::Ref<engine::Object> puzzle_;
    engine::Ref<engine::Object> boardPuzzle_;  // whose picture the board shows
    int request_ = 0;
    bool loading_ = false;
    bool failed_ = false;
};

}  // namespace Tamblin::Activities::Jigsaw
