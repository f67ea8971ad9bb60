#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_temporary_settings.h"

#include "engine/loop/world.h"

namespace Tamblin::Activities::Jigsaw {

JigsawTemporarySettings& JigsawTemporarySettings::Current() {
    return engine::World::Current().GetSystem<JigsawTemporarySettings>();
}

IContentData* JigsawTemporarySettings::puzzleCollection() const {
    return dynamic_cast<IContentData*>(puzzleCollection_.get());
}

void JigsawTemporarySettings::SetPuzzleCollection(engine::Object* collection) {
    puzzleCollection_ = dynamic_cast<IContentData*>(collection) ? collection : nullptr;
}

IContentData* JigsawTemporarySettings::puzzleContentData() const {
    return dynamic_cast<IContentData*>(puzzleContentData_.get());
}

void JigsawTemporarySettings::SetPuzzleContentData(engine::Object* puzzle) {
    puzzleContentData_ = dynamic_cast<IContentData*>(puzzle) ? puzzle : nullptr;
}

engine::AssetReference* JigsawTemporarySettings::GetPuzzleOnIndex(int index) const {
    IContentData* collection = puzzleCollection();
    if (!collection || index < 0 || index >= static_cast<int>(collection->Assets().size()))
        return nullptr;
    return &collection->Assets()[static_cast<std::size_t>(index)];
}

int JigsawTemporarySettings::GetPuzzleCollectionLength() const {
    IContentData* collection = puzzleCollection();
    return collection ? static_cast<int>(collection->Assets().size()) : 0;
}

int JigsawTemporarySettings::GetCurrentIndex() const {
    IContentData* collection = puzzleCollection();
    IContentData* chosen = puzzleContentData();
    if (!collection || !chosen) return -1;
    const auto& entries = collection->Assets();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (auto* puzzle = dynamic_cast<IContentData*>(entries[i].Asset());
            puzzle && puzzle->ID() == chosen->ID())
            return static_cast<int>(i);
    return -1;
}

}  // namespace Tamblin::Activities::Jigsaw
