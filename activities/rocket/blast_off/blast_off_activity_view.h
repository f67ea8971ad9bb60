#pragma once
// The launch overlay: one image showing the countdown's number, punched in at each number and
// hidden when the countdown ends. Its controller only lets the view framework show and hide it.
#include <vector>

#include "activities/rocket/blast_off/blast_off.h"
#include "core/views/component_view.h"
#include "core/views/view_controller.h"
#include "engine/events/subscription.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Tamblin::Activities::Rocket::BlastOff {

class BlastOffActivityView : public Core::UI::ComponentView {
    ENGINE_OBJECT(BlastOffActivityView, Core::UI::ComponentView)
public:
    static constexpr float kPunchScale = 1.3f;
    static constexpr float kPunchSeconds = 1;

    void OnEnable() override;
    void OnDisable() override;

    engine::Image* CountDownImage() const { return _countDownImage.get(); }

    // For views built in code.
    void SetParts(engine::Image* image, std::vector<engine::Sprite*> sprites, BlastOff* model);

private:
    void OnRocketCountdownUpdated(BlastOff* sender,
                                  const BlastOff::OnRocketCountdownUpdatedEventArgs& args);
    void HideCountdown();

    engine::Ref<engine::Image> _countDownImage;
    std::vector<engine::Ref<engine::Sprite>> _countDownSprites;
    engine::Ref<BlastOff> blastOff;
    std::vector<engine::Subscription> subscriptions_;
};

class BlastOffActivityViewController : public Core::UI::ViewControllerOf<BlastOffActivityView> {
    ENGINE_OBJECT(BlastOffActivityViewController, Core::UI::ViewControllerOf<BlastOffActivityView>)
protected:
    void Initialize() override {}
};

}  // namespace Tamblin::Activities::Rocket::BlastOff
