/*
 * Turns a press of the view's close button into the view's OnClosed event, and registers the view
 * and its controller. The press reaches the controller's Close, which asks the view to raise the
 * event; hiding anything is left to whoever listens.
 */
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_view.h"

#include "engine/content/field_codec.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

void ShapesPuzzleActivityViewController::Initialize() {
    auto* view = View();
    if (!view) return;
    shown_ = true;
    // Without a button listening_ stays false, so a later call can still attach the listener; once
    // attached, it is not added twice.
    if (auto* close = view->CloseButton(); close && !listening_) {
        listening_ = true;
        // The button keeps the lambda, so it holds a Ref and checks it at each press instead of
        // capturing a bare this.
        engine::Ref<ShapesPuzzleActivityViewController> self{this};
        close->onClick().AddListener([self] {
            if (auto* controller = self.get(); controller && controller->shown_)
                controller->Close();
        });
    }
}

void ShapesPuzzleActivityViewController::Close() {
    if (auto* view = View()) view->TriggerClose();
}

ENGINE_REGISTER(ShapesPuzzleActivityView, Core::UI::ComponentView,
                "Tamblin.Activities.Rocket.ShapesPuzzle.ShapesPuzzleActivityView",
                t.Field("closeButton", &ShapesPuzzleActivityView::closeButton))

ENGINE_REGISTER(ShapesPuzzleActivityViewController,
                Core::UI::ViewControllerOf<ShapesPuzzleActivityView>,
                "Tamblin.Activities.Rocket.ShapesPuzzle.ShapesPuzzleActivityViewController")

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
