#pragma once
// The maze view over the level: its close button, the four direction buttons, whether a maze
// was finished since it was last shown, and the close request the activity listens to. Its
// controller, on the same object, sets up each showing.
#include <memory>
#include <vector>

#include "core/views/component_view.h"
#include "core/views/view_controller.h"
#include "engine/core/object.h"
#include "engine/events/event.h"

namespace engine {
class Button;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}

namespace Tamblin::Activities::Forest::WoodlandMaze {

using ISignalingSystem = ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

class WoodlandMazeActivityView : public Core::UI::ComponentView {
    ENGINE_OBJECT(WoodlandMazeActivityView, Core::UI::ComponentView)
public:
    static constexpr float kButtonHintPeriod = 5;

    engine::Button* CloseButton() const { return closeButton.get(); }
    std::vector<engine::Button*> ControlButtons() const;

    // Ends the buttons' hints, then raises OnClosed.
    void TriggerClose();

    bool OneLevelFinished = false;
    engine::Event<> OnClosed;

    // For views built in code.
    void SetButtons(engine::Button* close, std::vector<engine::Button*> controls);
    void SetSignaling(std::shared_ptr<ISignalingSystem> signaling) {
        _signaling = std::move(signaling);
    }
    ISignalingSystem* Signaling() const { return _signaling.get(); }

private:
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Button>> controlButtons;
    std::shared_ptr<ISignalingSystem> _signaling;
};

// Each showing: no maze finished yet, the direction buttons' hints, and the close button live.
class WoodlandMazeActivityViewController
    : public Core::UI::ViewControllerOf<WoodlandMazeActivityView> {
    ENGINE_OBJECT(WoodlandMazeActivityViewController,
                  Core::UI::ViewControllerOf<WoodlandMazeActivityView>)
public:
    void Close();

protected:
    void Initialize() override;
    void PrepareDeactivate() override { shown_ = false; }

private:
    // The close button's list has no removal of one listener: the one added at the first
    // showing acts only while a showing lasts.
    bool listening_ = false;
    bool shown_ = false;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
