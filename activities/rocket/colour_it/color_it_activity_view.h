#pragma once
// The painting view of colour it: a palette of colour buttons, a close button and a paintable
// copy of the rocket, kept between openings so the painting stays until the activity wipes it.
// The view reports the colour chosen and the wish to close; its controller, on the same object,
// connects it to the painter and the idle hints while it is shown.
#include <functional>
#include <vector>

#include "coloring/painting/color_config.h"
#include "core/views/component_view.h"
#include "core/views/view_controller.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Levels::Activities::Activities::Shared::PaintingSystem {
class Paintable;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
class MousePainter;
class PaintManager;

namespace Tamblin::Activities::Rocket::ColorIt {

class ColorButton;
class ColorItRocketVisualComponent;

using ColorConfig = ::Game::Levels::Activities::Activities::Shared::Scripts::ColorConfig;
using Paintable = ::Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;
// A colour was chosen; `isInitialization` for the silent choice made on showing.
using OnColorChangedDelegate = std::function<void(ColorConfig, bool isInitialization)>;

// What the activity uses of the view.
class IColorItActivityView {
public:
    virtual ~IColorItActivityView() = default;
    virtual void SetupColors(const std::vector<ColorConfig>& colors) = 0;
    virtual void SetupRadius(float radius) = 0;
    virtual engine::Event<Paintable*>& OnClosed() = 0;
    virtual void CreateNewPaintable() = 0;
};

// What the controller uses of the view.
class IColorItActivityInternalView {
public:
    virtual ~IColorItActivityInternalView() = default;
    virtual engine::Button* CloseButton() const = 0;
    virtual OnColorChangedDelegate& OnColorChanged() = 0;
    virtual std::function<void(float)>& OnRadiusChanged() = 0;
    virtual MousePainter* Painter() const = 0;
    virtual void SetPainter(MousePainter* painter) = 0;
    virtual Paintable* GetPaintable() const = 0;
    virtual engine::Transform* SignalingTarget() const = 0;
    virtual const std::vector<ColorButton*>& Buttons() const = 0;
    virtual void TriggerClose(Paintable* paintable) = 0;
};

class ColorItActivityView : public Core::UI::ComponentView,
                            public IColorItActivityView,
                            public IColorItActivityInternalView {
    ENGINE_OBJECT(ColorItActivityView, Core::UI::ComponentView)
public:
    // Then, with a palette, the first colour is chosen silently.
    void Show() override;
    void OnDisable() override;

    // The palette in the colours' order; the first is chosen. Fewer than two colours is an
    // error and builds no palette.
    void SetupColors(const std::vector<ColorConfig>& colors) override;
    void RemoveColorPallet();
    void SetupRadius(float radius) override;
    engine::Event<Paintable*>& OnClosed() override { return _onClosed; }
    // A fresh paintable rocket (the old one goes), blank, its material on its visuals.
    void CreateNewPaintable() override;
    void DestroyPaintable();
    void OnColorChosen(ColorButton* button, const ColorConfig& color, bool isInitialization);

    engine::Button* CloseButton() const override { return _closeButton.get(); }
    OnColorChangedDelegate& OnColorChanged() override { return _onColorChanged; }
    std::function<void(float)>& OnRadiusChanged() override { return _onRadiusChanged; }
    MousePainter* Painter() const override { return _mousePainter.get(); }
    void SetPainter(MousePainter* painter) override { _mousePainter = painter; }
    Paintable* GetPaintable() const override { return _paintable.get(); }
    engine::Transform* SignalingTarget() const override { return _signalingTarget.get(); }
    const std::vector<ColorButton*>& Buttons() const override { return _buttonList; }
    void TriggerClose(Paintable* paintable) override;
    ColorItRocketVisualComponent* CurrentRocket() const { return _currentRocket.get(); }

    // The scene's parts, for views built in code (before the first show).
    struct Parts {
        PaintManager* paintManager = nullptr;
        engine::Transform* paletteParent = nullptr;
        engine::Transform* paintableRoot = nullptr;
        engine::SceneObject* colorButtonTemplate = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Transform* signalingTarget = nullptr;
        ColorItRocketVisualComponent* prefab = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    engine::Ref<PaintManager> _paintManager;
    engine::Ref<engine::Transform> _paletteParent;
    engine::Ref<engine::Transform> _paintableRoot;
    engine::Ref<engine::SceneObject> _colorButtonTemplate;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Transform> _signalingTarget;
    engine::Ref<ColorItRocketVisualComponent> _prefab;
    engine::Ref<MousePainter> _mousePainter;
    std::vector<engine::Ref<ColorButton>> _buttons;
    // The live ones of _buttons, as the controller reads them.
    std::vector<ColorButton*> _buttonList;
    std::vector<ColorConfig> _colors;
    engine::Ref<ColorItRocketVisualComponent> _currentRocket;
    engine::Ref<Paintable> _paintable;
    OnColorChangedDelegate _onColorChanged;
    std::function<void(float)> _onRadiusChanged;
    engine::Event<Paintable*> _onClosed;
};

// Each showing: the chosen colour goes to the painter (and, chosen by the child, the leader
// names it), and the hints lead from a colour button to the painting and then to the close
// button.
class ColorItActivityViewController : public Core::UI::ViewControllerOf<ColorItActivityView> {
    ENGINE_OBJECT(ColorItActivityViewController, Core::UI::ViewControllerOf<ColorItActivityView>)
public:
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    static constexpr float kHintSeconds = 8;

    ColorButton* ButtonToSignal() const { return _buttonToSignal.get(); }
    void Close();

    void SetSystems(std::shared_ptr<ISignalingSystem> signaling,
                    std::shared_ptr<ICharacterPartySystem> party,
                    std::shared_ptr<ICameraSystem> cameras);

protected:
    void Initialize() override;
    void PrepareDeactivate() override;

private:
    void ViewOnColorChanged(const ColorConfig& color, bool isInitialization);
    void OnStartPainting(const engine::Vector3& point);
    void RegisterSignaling();
    engine::Transform* CloseButtonTransform();

    std::shared_ptr<ISignalingSystem> _signaling;
    std::shared_ptr<ICharacterPartySystem> _characterParty;
    std::shared_ptr<ICameraSystem> _cameraSystem;
    engine::Ref<ColorButton> _buttonToSignal;
    engine::Subscription startPainting_;
    // The close button's list has no removal of one listener: the one added at the first
    // showing acts only while a showing lasts.
    bool listening_ = false;
    bool shown_ = false;
};

}  // namespace Tamblin::Activities::Rocket::ColorIt
