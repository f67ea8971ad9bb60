#pragma once
// A scroll view: a content rectangle moved inside a viewport. Only the references and axis
// switches so far; dragging, inertia and elasticity come with pointer routing.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public GameBehaviour {
    ENGINE_OBJECT(ScrollRect, GameBehaviour)
public:
    RectTransform* content() const { return m_Content.get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    RectTransform* viewport() const { return m_Viewport.get(); }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    // The viewport, else the scroll view's own rectangle.
    RectTransform* viewRect() const;

private:
    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
};

}  // namespace engine
