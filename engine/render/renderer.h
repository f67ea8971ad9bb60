#pragma once
// A renderer as far as the game reads it: whether it is enabled and whether some camera sees it.
// Nothing is drawn here; the host (or a test) says what is visible, and a change of visibility
// tells every behaviour on the renderer's object through OnBecameVisible / OnBecameInvisible,
// the notices a drawing host raises when it renders.
#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer : public Component {
    ENGINE_OBJECT(Renderer, Component)
public:
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value) { m_Enabled = value; }

    // The world-space box around what it draws; with no meshes here, a point at its object's
    // position.
    virtual Bounds bounds() const;

    // True while at least one camera sees it.
    bool isVisible() const { return visible_; }
    // Host side: a change notifies the behaviours on this object, in component order; setting the
    // same value again tells nobody.
    void SetIsVisible(bool visible);

private:
    bool m_Enabled = true;
    bool visible_ = false;
};

}  // namespace engine
