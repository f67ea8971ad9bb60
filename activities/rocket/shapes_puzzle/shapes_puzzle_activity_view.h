#pragma once
// The shapes puzzle's 2D view: its close button and the close request the activity listens to.
// Its controller, on the same object, makes the close button ask for the close while the view
// is shown.
#include "core/views/component_view.h"
#include "core/views/view_controller.h"
#include "engine/core/object.h"
#include "engine/events/event.h"

namespace engine {
class Button;
}

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class IShapesPuzzleActivityView {
public:
    virtual ~IShapesPuzzleActivityView() = default;
    virtual engine::Button* CloseButton() const = 0;
    virtual void TriggerClose() = 0;
};

class ShapesPuzzleActivityView : public Core::UI::ComponentView, public IShapesPuzzleActivityView {
    ENGINE_OBJECT(ShapesPuzzleActivityView, Core::UI::ComponentView)
public:
    engine::Button* CloseButton() const override { return closeButton.get(); }
    // Raises OnClosed.
    void TriggerClose() override { OnClosed.Invoke(); }

    engine::Event<> OnClosed;

    engine::Ref<engine::Button> closeButton;
};

class ShapesPuzzleActivityViewController
    : public Core::UI::ViewControllerOf<ShapesPuzzleActivityView> {
    ENGINE_OBJECT(ShapesPuzzleActivityViewController,
                  Core::UI::ViewControllerOf<ShapesPuzzleActivityView>)
public:
    void Close();

protected:
    void Initialize() override;
    void PrepareDeactivate() override { shown_ = false; }

private:
    // The button's list has no removal of one listener: the one added at the first showing acts
    // only while a showing lasts.
    bool listening_ = false;
    bool shown_ = false;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle
