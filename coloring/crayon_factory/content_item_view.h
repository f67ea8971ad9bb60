#pragma once
// A tile of a content-selection screen: it shows one catalogue item and where its content
// stands. A new tile is Loading until Setup's download-size check (or its screen) sets a state.
//
// Every field is optional; an unset one is skipped. The feedback objects follow the state:
//   RequiresDownload  requiresDownloadFeedback
//   Downloading       requiresDownloadFeedback and the downloadProgress slider's object
//   Loading           loadingFeedback
//   Available         itemAvailableFeedback, and the text shows the item's id
// The item must outlive the tile.
#include <functional>
#include <string>

#include "coloring/stores/i_content_data.h"
#include "engine/addressables/addressables.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QXV::UI::Data {

class ContentItemView : public engine::GameBehaviour {
    ENGINE_OBJECT(ContentItemView, engine::GameBehaviour)
public:
    enum class ContentState { RequiresDownload = 1, Downloading = 2, Loading = 3, Available = 4 };

    using ButtonCallback = std::function<void(QXV::Data::IContentData*, ContentItemView*)>;

    void Awake() override;

    // Keeps the item and the index, has the button call `callback` with them, and (when the tile
    // has a requires-download feedback) asks for the item's download size to pick
    // RequiresDownload or Available.
    virtual void Setup(QXV::Data::IContentData* item, ButtonCallback callback, int index);
    // Logs the state's name, shows the matching feedback and raises StateChanged.
    void SetState(ContentState state);
    void OnSelected(bool selected);
    // Drives the progress slider from the handle's completion until it reaches 1, then the tile
    // is Available. Without a slider it does nothing.
    void ShowTaskProgress(engine::AsyncOperationHandleBase handle);
    void ShowDownloadProgress(float progress);
    // Destroys the download slider's and the requires-download feedback's objects.
    void ClearStateComponents();
    std::string GetContentDataId() const;

    int Index() const { return index_; }
    QXV::Data::IContentData* ContentData() const { return contentData; }
    ContentState State() const { return state_; }
    engine::Event<ContentState> StateChanged;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> requiresDownloadFeedback;
    engine::Ref<engine::SceneObject> itemAvailableFeedback;
    engine::Ref<engine::SceneObject> selectedFeedback;
    engine::Ref<engine::SceneObject> loadingFeedback;
    engine::Ref<engine::Slider> downloadProgress;

protected:
    QXV::Data::IContentData* contentData = nullptr;

private:
    engine::Routine ProgressRoutine(engine::AsyncOperationHandleBase handle);

    int index_ = 0;
    ContentState state_ = ContentState::Loading;
};

}  // namespace QXV::UI::Data
