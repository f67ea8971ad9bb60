#pragma once
// A short full-screen overlay: shows for displayTime, reports, then blocks input a little longer
// before it goes. It pushes no back step.
#include <functional>

#include "engine/scene/game_object.h"

namespace Tamblin::UI {

class AdvertisementOverlayView : public engine::MonoBehaviour {
    ENGINE_OBJECT(AdvertisementOverlayView, engine::MonoBehaviour)
public:
    void SetCompleteAction(std::function<void()> onComplete);

    float displayTime = 1.0f;
    float blockerDelay = 0.5f;

private:
    engine::Routine Display(std::function<void()> onComplete);
};

}  // namespace Tamblin::UI
