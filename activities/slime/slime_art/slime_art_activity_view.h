#pragma once
// The slime panel's 2D view: a close and a reset button. The activity hears OnClosed and
// OnReset; the view's controller, on the same object, turns the buttons' clicks into them and
// hints both buttons while the view is shown.
#include <memory>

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

namespace Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI {

// What the activity hears (it shows and hides the view as a ComponentView).
class ISlimeArtActivityView {
public:
    virtual ~ISlimeArtActivityView() = default;
    virtual engine::Event<>& OnClosed() = 0;
    virtual engine::Event<>& OnReset() = 0;
};

// What the view's controller sees.
class ISlimeArtActivityInternalView {
public:
    virtual ~ISlimeArtActivityInternalView() = default;
    virtual engine::Button* CloseButton() const = 0;
    virtual engine::Button* ResetButton() const = 0;
    // Raise OnClosed / OnReset.
    virtual void TriggerClose() = 0;
    virtual void TriggerReset() = 0;
};

class SlimeArtActivityView : public Core::UI::ComponentView,
                             public ISlimeArtActivityView,
                             public ISlimeArtActivityInternalView {
    ENGINE_OBJECT(SlimeArtActivityView, Core::UI::ComponentView)
public:
    engine::Event<>& OnClosed() override { return onClosed_; }
    engine::Event<>& OnReset() override { return onReset_; }
    engine::Button* CloseButton() const override { return _closeButton.get(); }
    engine::Button* ResetButton() const override { return _resetButton.get(); }
    void TriggerClose() override { onClosed_.Invoke(); }
    void TriggerReset() override { onReset_.Invoke(); }

    // For views built in code.
    void SetButtons(engine::Button* close, engine::Button* reset);

private:
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _resetButton;
    engine::Event<> onClosed_;
    engine::Event<> onReset_;
};

}  // namespace Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI

namespace Tamblin::Activities::RevavEzadi::SlimeArt::UI {

using ::Game::Levels::Activities::Activities::RevavEzadi::SlimeArt::UI::SlimeArtActivityView;

// Each showing: the close button closes, the reset button resets, and both are hinted.
class SlimeArtActivityViewController : public Core::UI::ViewControllerOf<SlimeArtActivityView> {
    ENGINE_OBJECT(SlimeArtActivityViewController, Core::UI::ViewControllerOf<SlimeArtActivityView>)
public:
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

    static constexpr float kHintPeriod = 8;
    static constexpr float kCloseHintStrength = 0.3f;

    // Ends both buttons' hints, then closes the view.
    void Close();
    void ClickReset();

    void SetSignaling(std::shared_ptr<ISignalingSystem> signaling) {
        _signaling = std::move(signaling);
    }

protected:
    void Initialize() override;
    void PrepareDeactivate() override { shown_ = false; }

private:
    std::shared_ptr<ISignalingSystem> _signaling;
    // A button's list has no removal of one listener: the ones added at the first showing act
    // only while a showing lasts.
    bool listening_ = false;
    bool shown_ = false;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeArt::UI
