#pragma once
// A button that tints several graphics at once: every active graphic under its target graphic's
// parent (the target and its siblings included), gathered on first use. The selected state
// shows opaque black. Only the colour-tint transition is supported.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Tamblin::UI {

class MultiImageButton : public engine::Button {
    ENGINE_OBJECT(MultiImageButton, engine::Button)
public:
    const std::vector<engine::Ref<engine::Graphic>>& Graphics();

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::vector<engine::Ref<engine::Graphic>> m_graphics;
    bool gathered_ = false;
};

}  // namespace Tamblin::UI
