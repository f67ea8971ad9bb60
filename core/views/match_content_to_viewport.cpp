/*
 * Awake looks the references up once, and Update copies the viewport's height to the content each
 * time, so a later viewport resize is followed.
 */
#include "core/views/match_content_to_viewport.h"

#include "engine/scene/scene_object.h"

namespace Core::Engine::UI::ScrollView {

void MatchContentToViewport::Awake() {
    scrollRect_ = GetComponent<engine::ScrollRect>();
    if (!scrollRect_) return;
    viewport_ = scrollRect_->viewport();
    _content = scrollRect_->content();
}

void MatchContentToViewport::Update() {
    if (!scrollRect_ || !viewport_ || !_content) return;
    // The width part is passed back unchanged.
    _content->SetSizeDelta({_content->sizeDelta().x, viewport_->rect().height});
}

ENGINE_REGISTER(MatchContentToViewport, engine::GameBehaviour,
                "Core.Engine.UI.ScrollView.MatchContentToViewport")

}  // namespace Core::Engine::UI::ScrollView
