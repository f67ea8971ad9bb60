#pragma once
// Scales the painting page's background to the screen shape: the scale follows the main
// camera's aspect from 4:3 to 16:9, held within the two scales beyond them.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace QXV::UI::Coloring {

class ColoringBGSizeAdjuster : public engine::GameBehaviour {
    ENGINE_OBJECT(ColoringBGSizeAdjuster, engine::GameBehaviour)
public:
    // The scale for a width-over-height aspect.
    float ScaleForAspect(float aspect) const;

    engine::Ref<engine::Transform> BGImageTransform;
    float scaleAtfourToThree = 0.155f;
    float scaleAtSixteenToNine = 0.124f;

protected:
    void Start() override;
};

}  // namespace QXV::UI::Coloring
