/*
 * Waits displayTime seconds, runs the completion callback, then removes the overlay after a
 * further blockerDelay.
 */
#include "ui/dialogs/advertisement_overlay_view.h"

#include <exception>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin::UI {

void AdvertisementOverlayView::SetCompleteAction(std::function<void()> onComplete) {
    // The routine takes the callback by value, which keeps it alive across the waits.
    StartCoroutine(Display(std::move(onComplete)));
}

engine::Routine AdvertisementOverlayView::Display(std::function<void()> onComplete) {
    co_await engine::WaitForSeconds{displayTime};
    try {
        if (onComplete) onComplete();
    } catch (const std::exception& e) {
        // The overlay must still go away.
        engine::Debug::LogException(e, this);
    }
    // With displayTime 5 and blockerDelay 1 the callback runs after about 5 seconds and the
    // overlay goes after about 6.
    co_await engine::WaitForSeconds{blockerDelay};
    engine::Object::Destroy(sceneObject());
}

ENGINE_REGISTER(AdvertisementOverlayView, engine::GameBehaviour,
                "Tamblin.UI.AdvertisementOverlayView",
                t.Field("displayTime", &AdvertisementOverlayView::displayTime);
                t.Field("blockerDelay", &AdvertisementOverlayView::blockerDelay))

}  // namespace Tamblin::UI
