#pragma once
// The brushes of a toolbar slide into view one after another as it opens: each is flattened
// at once, and half a second later springs back from 300 units off towards its side, the
// brushes 0.06 seconds apart.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

class ColoringCanvasIntroAnimations : public engine::GameBehaviour {
    ENGINE_OBJECT(ColoringCanvasIntroAnimations, engine::GameBehaviour)
public:
    // `direction` is the side the brush comes from (-1 left, 1 right), `index` its place.
    void AnimateBrushIntro(engine::RectTransform* brush, int direction, int index);

private:
    engine::Routine BrushIntro(engine::Ref<engine::RectTransform> brush, int direction, int index);
};
