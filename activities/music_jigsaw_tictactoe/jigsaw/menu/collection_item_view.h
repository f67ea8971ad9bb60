#pragma once
// One cell of the jigsaw grid: the puzzle's thumbnail, and a badge while the puzzle is new and
// was never chosen (kept in the preferences by the puzzle's id).
#include <string>

#include "activities/music_jigsaw_tictactoe/jigsaw/menu/content_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Jigsaw {

class CollectionItemView : public engine::GameBehaviour {
    ENGINE_OBJECT(CollectionItemView, engine::GameBehaviour)
public:
    // "JigsawCollection_" + id + "_Selected": 1 once the puzzle was chosen.
    static std::string SelectedPreferenceKey(const std::string& puzzleId);

    // Stores the puzzle and loads its thumbnail.
    void Setup(IContentData* content);
    virtual void LoadThumbnail();
    // Shows the badge for a new puzzle never chosen; it never hides it.
    void ToggleNewContentBadge();
    // Makes this puzzle the choice (its picture loading) and hides the badge.
    void SetUpJigsawImage();

    IContentData* ContentData() const { return dynamic_cast<IContentData*>(contentData.get()); }
    void SetContentData(IContentData* content);

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::SceneObject> newContentBadge;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Object> contentData;
    bool loadedImage = false;
};

}  // namespace Tamblin::Activities::Jigsaw
