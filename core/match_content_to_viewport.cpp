/*
 * Sets the content's height to the viewport's on each update and keeps its width value: with a 600
 * high viewport, a size delta of (300, 900) becomes (300, 600).
 */
#include "core/match_content_to_viewport.h"

#include "engine/scene/game_object.h"

namespace Core::Engine::UI::ScrollView {

void MatchContentToViewport::Awake() {
    _scrollRect = GetComponent<engine::ScrollRect>();
    if (!_scrollRect) return;
    _viewport = _scrollRect->viewport();
    _content = _scrollRect->content();
}

void MatchContentToViewport::Update() {
    if (!_scrollRect || !_viewport || !_content) return;
    _content->SetSizeDelta({_content->sizeDelta().x, _viewport->rect().height});
}

ENGINE_REGISTER(MatchContentToViewport, engine::MonoBehaviour, "Core.Engine.UI.ScrollView.MatchContentToViewport")

}  // namespace Core::Engine::UI::ScrollView
