#pragma once
// Keeps a scroll view's content exactly as tall as its viewport.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Core::Engine::UI::ScrollView {

class MatchContentToViewport : public engine::GameBehaviour {
    ENGINE_OBJECT(MatchContentToViewport, engine::GameBehaviour)
public:
    // Takes the scroll view on this object and its viewport and content, once.
    void Awake() override;
    // Does nothing while one of the three is missing.
    void Update() override;

private:
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::RectTransform> viewport_;
    engine::Ref<engine::RectTransform> _content;
};

}  // namespace Core::Engine::UI::ScrollView
