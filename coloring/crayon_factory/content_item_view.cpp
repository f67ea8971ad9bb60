/*
 * Keeps a tile's feedback objects in step with one state value. Setup stores the item, wires the
 * button and may start an asynchronous size check; its answer, the progress routine and outside
 * callers go through SetState, which updates the objects and then tells the listeners. The
 * progress methods write the slider directly, without a state change until the progress routine
 * ends.
 */
#include "coloring/crayon_factory/content_item_view.h"

#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace QXV::UI::Data {

using Core::Util::GDebug::GDebug;

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void ContentItemView::Awake() {
    SetState(ContentState::Loading);
}

void ContentItemView::Setup(QXV::Data::IContentData* item, ButtonCallback callback, int index) {
    contentData = item;
    index_ = index;
    // Each Setup adds a listener and removes none, so call it once per tile; after a second call
    // one tap would run both callbacks.
    if (button) {
        engine::Ref<ContentItemView> self(this);
        button->onClick().AddListener([self, item, callback] {
            if (self && callback) callback(item, self.get());
        });
    }
    // A tile without this feedback object gets no size check and keeps its state, so whoever
    // places it has to set the state.
    if (!requiresDownloadFeedback || !item) return;
    requiresDownloadFeedback->SetActive(false);
    engine::Ref<ContentItemView> self(this);
    std::string id = item->ID();
    engine::Addressables::GetDownloadSizeAsync(item->Assets())
        .AddCompleted([self, id](engine::DownloadSizeHandle size) {
            long long bytes = size.Result();
            // Released before the tile is tested, so the size handle is given back even when the
            // tile has gone meanwhile.
            engine::Addressables::Release(size);
            if (!self) return;
            // Any size other than 0 means something is still to be fetched; 0 means the content is
            // already here.
            if (bytes != 0) {
                GDebug::Log("ContentItemView::Setup - Content " + id +
                            " is not downloaded. Setting to download required");
                self->SetState(ContentState::RequiresDownload);
            } else {
                GDebug::Log("ContentItemView::Setup - Content " + id +
                            " is available. Setting to available");
                self->SetState(ContentState::Available);
            }
        });
}

void ContentItemView::SetState(ContentState state) {
    GDebug::LogInfo(Quillmoth::Core::EnumName(state));
    // Stored before the event is raised, so a listener that asks State() gets the new value.
    state_ = state;
    Show(itemAvailableFeedback, state == ContentState::Available);
    Show(requiresDownloadFeedback,
         state == ContentState::RequiresDownload || state == ContentState::Downloading);
    Show(loadingFeedback, state == ContentState::Loading);
    if (downloadProgress)
        downloadProgress->sceneObject()->SetActive(state == ContentState::Downloading);
    // The id is written just on entering Available, so contentData has to be set by then; leaving
    // that state does not clear the text.
    if (state == ContentState::Available && text && contentData) text->SetText(contentData->ID());
    StateChanged.Invoke(state);
}

void ContentItemView::OnSelected(bool selected) {
    Show(selectedFeedback, selected);
}

void ContentItemView::ShowTaskProgress(engine::AsyncOperationHandleBase handle) {
    if (downloadProgress) StartCoroutine(ProgressRoutine(std::move(handle)));
}

// Polls the handle once per frame, so a value of 0.4 moves the slider to 0.4 and waits again. The
// slider's object is shown directly, and State() keeps its earlier value until the loop ends. A
// handle that is already at 1 skips the loop.
engine::Routine ContentItemView::ProgressRoutine(engine::AsyncOperationHandleBase handle) {
    if (downloadProgress) downloadProgress->sceneObject()->SetActive(true);
    while (handle.PercentComplete() < 1.0f) {
        // Tested on every pass, since ClearStateComponents can destroy the slider while this
        // routine waits.
        if (downloadProgress) downloadProgress->SetValue(handle.PercentComplete());
        co_await engine::NextFrame{};
    }
    SetState(ContentState::Available);
}

void ContentItemView::ShowDownloadProgress(float progress) {
    if (downloadProgress) downloadProgress->SetValue(progress);
}

void ContentItemView::ClearStateComponents() {
    if (downloadProgress) engine::Object::Destroy(downloadProgress->sceneObject());
    if (requiresDownloadFeedback) engine::Object::Destroy(requiresDownloadFeedback.get());
}

// Gives an empty string before Setup, or when Setup was given no item.
std::string ContentItemView::GetContentDataId() const {
    return contentData ? contentData->ID() : std::string();
}

}  // namespace QXV::UI::Data

ENGINE_REGISTER(
    QXV::UI::Data::ContentItemView, engine::GameBehaviour, "QXV.UI.Data.ContentItemView",
    t.Field("text", &QXV::UI::Data::ContentItemView::text);
    t.Field("thumbnail", &QXV::UI::Data::ContentItemView::thumbnail);
    t.Field("button", &QXV::UI::Data::ContentItemView::button);
    t.Field("requiresDownloadFeedback", &QXV::UI::Data::ContentItemView::requiresDownloadFeedback);
    t.Field("itemAvailableFeedback", &QXV::UI::Data::ContentItemView::itemAvailableFeedback);
    t.Field("selectedFeedback", &QXV::UI::Data::ContentItemView::selectedFeedback);
    t.Field("loadingFeedback", &QXV::UI::Data::ContentItemView::loadingFeedback);
    t.Field("downloadProgress", &QXV::UI::Data::ContentItemView::downloadProgress))
