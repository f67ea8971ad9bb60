#pragma once
// Pops its object in each time it is enabled: the scale eases from animateFrom past 1 and back
// (a back-out ease with `overshoot`) over `duration` seconds. A parent's scale set as
// localScaleAffector is cancelled out. A newer run ends an older one where it is.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

class AnimateIn : public engine::GameBehaviour {
    ENGINE_OBJECT(AnimateIn, engine::GameBehaviour)
public:
    float animateFrom = 0.67f;
    float duration = 0.3f;
    float overshoot = 1.7f;
    engine::Ref<engine::RectTransform> localScaleAffector;
    int animateInID = 0;

protected:
    void OnEnable() override;

private:
    engine::Routine Run();
};

}  // namespace Tamblin::UI
