#pragma once
// A short full-screen overlay: shows for displayTime, reports, then blocks input a little longer
// before it goes. It pushes no back step.
#include <functional>

#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

class AdvertisementOverlayView : public engine::GameBehaviour {
    ENGINE_OBJECT(AdvertisementOverlayView, engine::GameBehaviour)
public:
    void SetCompleteAction(std::function<void()> onComplete);

    float displayTime = 1.0f;
    float blockerDelay = 0.5f;

private:
    engine::Routine Display(std::function<void()> onComplete);
};

}  // namespace Tamblin::UI
