/*
 * Holds the chosen puzzle, the puzzle on the board and the state of the latest picture load.
 * ChoosePuzzle numbers each request, and a load's callback takes effect only while its number is
 * the latest. When either role changes hands, the puzzle that leaves it has its picture released
 * only if it does not fill the other role.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_temporary_settings.h"

#include "core/extensions/addressable_utility.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace Tamblin::Activities::Jigsaw {

namespace {
IContentData* AsContent(const engine::Ref<engine::Object>& object) {
    return dynamic_cast<IContentData*>(object.get());
}
engine::Object* AsObject(IContentData* content) {
    return dynamic_cast<engine::Object*>(content);
}
}  // namespace

JigsawTemporarySettings& JigsawTemporarySettings::Current() {
    return engine::World::Current().GetSystem<JigsawTemporarySettings>();
}

JigsawTemporarySettings* JigsawTemporarySettings::TryCurrent() {
    engine::World* world = engine::World::TryCurrent();
    return world ? world->TryGetSystem<JigsawTemporarySettings>() : nullptr;
}

IContentData* JigsawTemporarySettings::puzzleCollection() const {
    return AsContent(collection_);
}

void JigsawTemporarySettings::SetPuzzleCollection(IContentData* collection) {
    collection_ = AsObject(collection);
}

IContentData* JigsawTemporarySettings::puzzleContentData() const {
    return AsContent(puzzle_);
}

void JigsawTemporarySettings::SetPuzzleContentData(IContentData* puzzle) {
    puzzle_ = AsObject(puzzle);
}

engine::AssetReference* JigsawTemporarySettings::GetPuzzleOnIndex(int i) const {
    IContentData* collection = puzzleCollection();
    if (!collection || i < 0 || i >= static_cast<int>(collection->Assets().size())) return nullptr;
    return &collection->Assets()[static_cast<std::size_t>(i)];
}

int JigsawTemporarySettings::GetPuzzleCollectionLength() const {
    IContentData* collection = puzzleCollection();
    return collection ? static_cast<int>(collection->Assets().size()) : 0;
}

int JigsawTemporarySettings::GetCurrentIndex() const {
    IContentData* chosen = puzzleContentData();
    if (!chosen) return -1;
    for (int i = 0; i < GetPuzzleCollectionLength(); ++i) {
        // GetPuzzleOnIndex cannot be null within this range. Entries whose asset is not loaded are
        // passed over, so -1 can also mean that the chosen entry is not loaded yet.
        auto* loaded = dynamic_cast<ContentData*>(GetPuzzleOnIndex(i)->Asset());
        if (loaded && loaded->ID() == chosen->ID()) return i;
    }
    return -1;
}

void JigsawTemporarySettings::Release(const engine::Ref<engine::Object>& puzzle) {
    if (IContentData* content = AsContent(puzzle)) content->PuzzleImage().ReleaseAsset();
}

void JigsawTemporarySettings::ChoosePuzzle(IContentData* puzzle) {
    engine::Ref<engine::Object> previous = puzzle_;
    SetPuzzleContentData(puzzle);
    // With A on the board, choosing B keeps A's picture; choosing C next releases B's. Choosing
    // the same puzzle again releases nothing but starts a new request.
    if (previous && previous != puzzle_ && previous != boardPuzzle_) Release(previous);
    const int request = ++request_;
    failed_ = false;
    loading_ = puzzle != nullptr;
    // Clearing the choice raises no PictureSettled and leaves the stored picture alone.
    if (!puzzle) return;
    const std::string id = puzzle->ID();
    // Captures only values and looks the settings up when it runs, so it does not depend on the
    // puzzle still being there. If request 2 was made meanwhile, request 1 returns here without
    // touching the flags.
    auto settle = [request, id](engine::Sprite* sprite) {
        auto& settings = Current();
        if (request != settings.request_) return;
        settings.loading_ = false;
        if (sprite) {
            settings.ThumbnailInEditor = sprite;
        } else {
            settings.failed_ = true;
            engine::Debug::LogError("Jigsaw puzzle " + id + ": its picture failed to load");
        }
        settings.PictureSettled.Invoke();
    };
    if (!puzzle->PuzzleImage().RuntimeKeyIsValid()) {
        // Runs at once, so listeners of PictureSettled can be called before ChoosePuzzle returns.
        settle(nullptr);
        return;
    }
    AddressableUtility::LoadAsset<engine::Sprite>(puzzle->PuzzleImage(), settle,
                                                  [settle] { settle(nullptr); });
}

void JigsawTemporarySettings::UseChosenPictureOnBoard() {
    engine::Ref<engine::Object> previous = boardPuzzle_;
    boardPuzzle_ = puzzle_;
    if (previous && previous != boardPuzzle_ && previous != puzzle_) Release(previous);
}

void JigsawTemporarySettings::ReleasePictures() {
    Release(boardPuzzle_);
    Release(puzzle_);
    boardPuzzle_ = {};
    // Turns a load still under way into an outdated one, so its callback neither stores a picture
    // nor raises PictureSettled.
    ++request_;
    loading_ = false;
}

}  // namespace Tamblin::Activities::Jigsaw
