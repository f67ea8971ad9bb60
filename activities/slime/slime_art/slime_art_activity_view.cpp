/*
 * Turns clicks on two buttons into the view's close and reset events and registers a periodic hint
 * for each button. Initialize adds the click listeners once but registers the hints at every
 * showing, and Close withdraws the hints before it raises the event. Since the listeners stay on
 * the buttons, shown_ decides whether a click counts.
 */
#include "activities/slime/slime_art/slime_art_activity_view.h"

#include "engine/content/field_codec.h"
#include "engine/ui/button.h"
#include "levels/contracts/i_signaling_system.h"

namespace Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI {

void SlimeArtActivityView::SetButtons(engine::Button* close, engine::Button* reset) {
    _closeButton = close;
    _resetButton = reset;
}

ENGINE_REGISTER(SlimeArtActivityView, Core::UI::ComponentView,
                "Game.Levels.Activities.Activities.RevavEzadi.SlimeArt.UI.SlimeArtActivityView",
                t.Field("_closeButton", &SlimeArtActivityView::_closeButton);
                t.Field("_resetButton", &SlimeArtActivityView::_resetButton))

}  // namespace Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI

namespace Tamblin::Activities::RevavEzadi::SlimeArt::UI {

using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

void SlimeArtActivityViewController::Initialize() {
    auto* view = View();
    if (!view) return;
    shown_ = true;
    // Adding the listeners again at a second showing would make one click close or reset twice.
    if (!listening_) {
        listening_ = true;
        // The listeners keep a Ref and test it at each click, since a button may outlive this
        // controller.
        engine::Ref<SlimeArtActivityViewController> self{this};
        if (auto* close = view->CloseButton())
            close->onClick().AddListener([self] {
                if (auto* controller = self.get(); controller && controller->shown_)
                    controller->Close();
            });
        if (auto* reset = view->ResetButton())
            reset->onClick().AddListener([self] {
                if (auto* controller = self.get(); controller && controller->shown_)
                    controller->ClickReset();
            });
    }
    // The clicks are wired by now, so the buttons work without a signaling system too.
    if (!_signaling) return;
    if (auto* reset = view->ResetButton())
        _signaling->RegisterForSignaling(reset->transform(), SignalingKind::PunchScaleUI,
                                         kHintPeriod, true, nullptr, 0, 0);
    // Close passes 0.3 where reset passes 0; the two registrations are otherwise alike.
    if (auto* close = view->CloseButton())
        _signaling->RegisterForSignaling(close->transform(), SignalingKind::PunchScaleUI,
                                         kHintPeriod, true, nullptr, kCloseHintStrength, 0);
}

void SlimeArtActivityViewController::Close() {
    auto* view = View();
    if (!view) return;
    // The transforms must be the ones given in Initialize, as they identify the registrations.
    if (_signaling) {
        if (auto* reset = view->ResetButton())
            _signaling->UnregisterForSignaling(reset->transform());
        if (auto* close = view->CloseButton())
            _signaling->UnregisterForSignaling(close->transform());
    }
    // Comes last, so both hints are gone before a handler reacts to the event.
    view->TriggerClose();
}

void SlimeArtActivityViewController::ClickReset() {
    if (auto* view = View()) view->TriggerReset();
}

ENGINE_REGISTER(SlimeArtActivityViewController, Core::UI::ViewControllerOf<SlimeArtActivityView>,
                "Tamblin.Activities.RevavEzadi.SlimeArt.UI.SlimeArtActivityViewController",
                t.Inject("_signaling", &SlimeArtActivityViewController::_signaling))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeArt::UI
