/*
 * Runs one showing of the maze view from its set-up to the close request. The controller's
 * Initialize resets the finished flag, registers the direction buttons for hints and makes the
 * close button live. A press then goes through Close to the view's TriggerClose, which takes the
 * hints back and raises OnClosed for the activity.
 */
#include "activities/forest/woodland_maze/woodland_maze_activity_view.h"

#include "engine/content/field_codec.h"
#include "engine/ui/button.h"
#include "levels/contracts/i_signaling_system.h"

namespace Tamblin::Activities::Forest::WoodlandMaze {

using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

std::vector<engine::Button*> WoodlandMazeActivityView::ControlButtons() const {
    std::vector<engine::Button*> buttons;
    // Skips references that are empty or whose button has gone, so callers can use each returned
    // pointer without a test.
    for (const auto& button : controlButtons)
        if (auto* b = button.get()) buttons.push_back(b);
    return buttons;
}

void WoodlandMazeActivityView::SetButtons(engine::Button* close,
                                          std::vector<engine::Button*> controls) {
    closeButton = close;
    // Replaces the earlier list instead of adding to it. A null in controls is stored but filtered
    // out again by ControlButtons().
    controlButtons.clear();
    for (auto* button : controls) controlButtons.emplace_back(button);
}

void WoodlandMazeActivityView::TriggerClose() {
    // The hints end before OnClosed is raised, so listeners run with the buttons already
    // unregistered. Without a signaling system, which is optional, only the event remains.
    if (_signaling)
        for (auto* button : ControlButtons())
            _signaling->UnregisterForSignaling(button->transform());
    OnClosed.Invoke();
}

void WoodlandMazeActivityViewController::Initialize() {
    auto* view = View();
    if (!view) return;
    view->OneLevelFinished = false;
    if (auto* signaling = view->Signaling())
        for (auto* button : view->ControlButtons())
            signaling->RegisterForSignaling(button->transform(), SignalingKind::PunchScaleUI,
                                            WoodlandMazeActivityView::kButtonHintPeriod, true);
    shown_ = true;
    // Listens once for the controller's life: a second listener from a second showing would close
    // twice on one press. If the first showing has no close button, listening_ stays false and the
    // next showing tries again.
    if (auto* close = view->CloseButton(); close && !listening_) {
        listening_ = true;
        // The button may outlive the controller, so the listener holds a Ref and tests it instead
        // of capturing this.
        engine::Ref<WoodlandMazeActivityViewController> self{this};
        close->onClick().AddListener([self] {
            if (auto* controller = self.get(); controller && controller->shown_)
                controller->Close();
        });
    }
}

void WoodlandMazeActivityViewController::Close() {
    if (auto* view = View()) view->TriggerClose();
}

ENGINE_REGISTER(WoodlandMazeActivityView, Core::UI::ComponentView,
                "Tamblin.Activities.Forest.WoodlandMaze.WoodlandMazeActivityView",
                t.Field("closeButton", &WoodlandMazeActivityView::closeButton);
                t.Field("controlButtons", &WoodlandMazeActivityView::controlButtons);
                t.InjectOptional("_signaling", &WoodlandMazeActivityView::_signaling))

ENGINE_REGISTER(WoodlandMazeActivityViewController,
                Core::UI::ViewControllerOf<WoodlandMazeActivityView>,
                "Tamblin.Activities.Forest.WoodlandMaze.WoodlandMazeActivityViewController")

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
