#pragma once
// A light beam of a scrolling menu: it follows the list's content with a parallax factor, and
// keeps fading its alpha and drifting its offset to random targets, one 2 to 5 second leg after
// another. A new target alpha differs from the current one by at least 0.1 where 50 more draws
// can find one.
#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace QXV::UI {

class MenuLightBeam : public engine::GameBehaviour {
    ENGINE_OBJECT(MenuLightBeam, engine::GameBehaviour)
public:
    // Starts one more beam routine; for events bound in content.
    void AnimateLightBeam();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    float animatedYOffset() const { return _animatedYOffset; }
    engine::Color mainColor() const { return _mainColor; }
    // Scene references, set before the beam is created.
    void Configure(engine::ScrollRect* scroll, engine::Image* image, float parallax) {
        refScrollRect = scroll;
        mainImage = image;
        paralaxMultiplier = parallax;
    }

private:
    engine::Routine Beam();

    engine::Ref<engine::ScrollRect> refScrollRect;
    float paralaxMultiplier = 1;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Color _mainColor;
    float _animatedYOffset = 0;
};

}  // namespace QXV::UI
