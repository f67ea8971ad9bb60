#pragma once
// One collection button of the jigsaw menu: its picture is the collection's thumbnail, and each
// click raises OnSelected with the collection.
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/content_data.h"
#include "engine/addressables/addressables.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::Jigsaw {

class CollectionView : public engine::GameBehaviour {
    ENGINE_OBJECT(CollectionView, engine::GameBehaviour)
public:
    // Stores the collection, loads its thumbnail and wires the click.
    void Initialize(JigsawCollectionContentData* content);
    // Loads the collection's thumbnail (reusing a load already made) onto the button's image.
    void LoadThumbnail();
    // Adds the click action that raises OnSelected.
    void CheckLoadingAvailability();

    JigsawCollectionContentData* Content() const { return content.get(); }
    void SetContent(JigsawCollectionContentData* value) { content = value; }

    void OnDestroy() override;

    engine::Event<IContentData*> OnSelected;

    engine::Ref<engine::Button> Button;
    engine::Ref<JigsawCollectionContentData> content;

private:
    engine::AsyncOperationHandle<engine::Sprite> handle_;
};

}  // namespace Tamblin::Activities::Jigsaw
