#pragma once
// Gives a parent rectangle the height its child's sprite calls for at the child's width (width
// / the sprite's aspect), once the layout has settled: at the end of its first frame and three
// frames more. Without both rectangles, an image on the child or a sprite on it, nothing
// changes.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

class ImageParentHeightAdjuster : public engine::GameBehaviour {
    ENGINE_OBJECT(ImageParentHeightAdjuster, engine::GameBehaviour)
public:
    static constexpr int kSettleFrames = 3;

    engine::Ref<engine::RectTransform> parentRectTransform;
    engine::Ref<engine::RectTransform> childRectTransform;

    void AdjustParentHeight();

protected:
    void Start() override;

private:
    engine::Routine AdjustOnceSettled();
};

}  // namespace Tamblin::UI
