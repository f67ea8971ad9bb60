/*
 * Runs the painting screen: the view builds the palette and the paintable rocket, and its
 * controller wires both to the painter, the spoken colour names and the hints. A click on a colour
 * goes through OnColorChosen to the colour callback, and from there to the controller, which sets
 * the paint colour. The controller installs that callback in Initialize and the view drops it in
 * OnDisable, so a choice made in between changes the selection marks but reaches no painter.
 * Closing is only reported, together with the current paintable. The hints share one state, the
 * randomly picked colour button, which is registered at the start of a showing and unregistered at
 * its end.
 */
#include "activities/rocket/colour_it/color_it_activity_view.h"

#include <fmt/format.h>

#include "activities/rocket/colour_it/color_button.h"
#include "activities/rocket/colour_it/color_it_rocket.h"
#include "coloring/painting/mouse_painter.h"
#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::ColorIt {

using ::Core::Util::GDebug::GDebug;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

// Fills the same seven references as the registered fields. All are overwritten, so a part left
// null in the argument clears the one held before. The painter is not among them and comes through
// SetPainter.
void ColorItActivityView::SetParts(const Parts& parts) {
    _paintManager = parts.paintManager;
    _paletteParent = parts.paletteParent;
    _paintableRoot = parts.paintableRoot;
    _colorButtonTemplate = parts.colorButtonTemplate;
    _closeButton = parts.closeButton;
    _signalingTarget = parts.signalingTarget;
    _prefab = parts.prefab;
}

// The state is read before the base call, because afterwards the view would count as shown either
// way. A second Show on an open view therefore keeps the colour the child has picked instead of
// jumping back to the first.
void ColorItActivityView::Show() {
    const bool wasShown = IsShown();
    ComponentView::Show();
    if (wasShown || _buttonList.empty() || _colors.empty()) return;
    OnColorChosen(_buttonList.front(), _colors.front(), true);
}

// The radius callback stays; only the colour one goes, and the controller's next Initialize puts
// it back.
void ColorItActivityView::OnDisable() {
    _onColorChanged = nullptr;
}

// The old palette goes before the count is checked, so a call with one colour also leaves no
// buttons. _colors then still holds that one entry, which is why Show tests the button list as
// well as the colours.
void ColorItActivityView::SetupColors(const std::vector<ColorConfig>& colors) {
    RemoveColorPallet();
    _colors = colors;
    if (colors.size() < 2) {
        GDebug::LogError(fmt::format("[ColorItActivityView::SetupColors] The palette needs at "
                                     "least two colours, got {}: no palette is built",
                                     colors.size()),
                         this);
        return;
    }
    // The template is switched on for the copying and off again after the loop, so that the clones
    // are what remains on display.
    auto* buttonTemplate = _colorButtonTemplate.get();
    if (!buttonTemplate) return;
    if (!buttonTemplate->activeSelf()) buttonTemplate->SetActive(true);
    engine::Ref<ColorItActivityView> self(this);
    for (const auto& color : colors) {
        auto* clone = engine::Instantiate(buttonTemplate, _paletteParent.get());
        auto* button = clone ? clone->GetComponent<ColorButton>() : nullptr;
        if (!button) continue;
        button->SetColor(color);
        if (auto* uiButton = button->Button()) {
            auto transitions = uiButton->colors();
            transitions.m_SelectedColor = color.selectedColor;
            uiButton->SetColors(transitions);
            engine::Ref<ColorButton> buttonRef(button);
            // The listener can outlive this call and the palette, so it holds checked references
            // to the view and the button, and its own copy of the colour rather than a reference
            // into the caller's vector.
            uiButton->onClick().AddListener([self, buttonRef, color] {
                if (self && buttonRef) self->OnColorChosen(buttonRef.get(), color, false);
            });
        }
        _buttons.emplace_back(button);
        _buttonList.push_back(button);
    }
    // Marks the first button at once. Without a connected callback nothing else happens here, and
    // Show later repeats the choice as the silent one.
    if (!_buttonList.empty()) OnColorChosen(_buttonList.front(), colors.front(), false);
    if (_buttonList.size() > 1)
        if (auto* events = engine::EventSystem::current())
            events->SetSelectedSceneObject(_buttonList[1]->sceneObject());
    buttonTemplate->SetActive(false);
}

// Both lists must be emptied together: _buttonList holds plain pointers, which Buttons() hands out
// and OnColorChosen follows without a check, so none may stay behind after its button is
// destroyed.
void ColorItActivityView::RemoveColorPallet() {
    for (const auto& button : _buttons)
        if (auto* b = button.get()) engine::Object::Destroy(b->sceneObject());
    _buttons.clear();
    _buttonList.clear();
}

// The value is not stored. Given before the controller has connected the callback, it has no
// effect and the painter keeps its own radius.
void ColorItActivityView::SetupRadius(float radius) {
    if (_onRadiusChanged) _onRadiusChanged(radius);
}

// Selection is decided by comparing pointers, so one pass both marks the new button and clears the
// old: with three buttons and the second chosen, they receive false, true, false.
void ColorItActivityView::OnColorChosen(ColorButton* button, const ColorConfig& color,
                                        bool isInitialization) {
    for (auto* b : _buttonList) b->SetIsSelected(b == button);
    if (_onColorChanged) _onColorChanged(color, isInitialization);
}

// Hiding the view is not done here. Listeners must accept null, which is what arrives when there
// is no paintable.
void ColorItActivityView::TriggerClose(Paintable* paintable) {
    _onClosed.Invoke(paintable);
}

// The old copy is destroyed before the prefab is looked up, so without a prefab the view ends up
// with no rocket and GetPaintable returns null.
void ColorItActivityView::CreateNewPaintable() {
    if (_currentRocket) DestroyPaintable();
    auto* prefab = _prefab.get();
    if (!prefab) return;
    auto* rocket = engine::Instantiate(prefab, _paintableRoot.get());
    // Puts the copy exactly on the root, whatever offset or turn the prefab carries.
    auto* t = rocket->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    // The template waits switched off in the scene; its copy is the one painted.
    if (!rocket->sceneObject()->activeSelf()) rocket->sceneObject()->SetActive(true);
    _currentRocket = rocket;
    _paintable = rocket->OptionalPaintable();
    // A copy that has no paintable keeps its own materials, and there is then nothing to close
    // with but null.
    if (auto* paintable = _paintable.get()) {
        paintable->SetPaintManager(_paintManager.get());
        paintable->ResetMask();
        rocket->SetMaterial(paintable->getRenderer());
    }
}

void ColorItActivityView::DestroyPaintable() {
    if (auto* rocket = _currentRocket.get()) engine::Object::Destroy(rocket->sceneObject());
    _paintable = nullptr;
    _currentRocket = nullptr;
}

// Takes the same three systems that are injected as optional, and each may be null: without
// signaling there are no hints, without a party the voice line is looked up for a null leader, and
// without cameras it is played with a null transform.
void ColorItActivityViewController::SetSystems(std::shared_ptr<ISignalingSystem> signaling,
                                               std::shared_ptr<ICharacterPartySystem> party,
                                               std::shared_ptr<ICameraSystem> cameras) {
    _signaling = std::move(signaling);
    _characterParty = std::move(party);
    _cameraSystem = std::move(cameras);
}

engine::Transform* ColorItActivityViewController::CloseButtonTransform() {
    auto* view = View();
    auto* close = view ? view->CloseButton() : nullptr;
    return close ? close->transform() : nullptr;
}

// Runs once per showing and is undone by PrepareDeactivate. The callbacks are replaced by
// assignment, so repeating it does not stack them; the click listener and the painter subscription
// need their own guards below.
void ColorItActivityViewController::Initialize() {
    auto* view = View();
    if (!view) return;
    shown_ = true;
    engine::Ref<ColorItActivityViewController> self(this);
    view->OnColorChanged() = [self](ColorConfig color, bool isInitialization) {
        if (self) self->ViewOnColorChanged(color, isInitialization);
    };
    engine::Ref<ColorItActivityView> viewRef(view);
    view->OnRadiusChanged() = [viewRef](float radius) {
        if (auto* painter = viewRef ? viewRef->Painter() : nullptr) painter->radius = radius;
    };
    // listening_ is not reset between showings, so in the third showing one click still calls
    // Close once, not three times. It is set only when a close button exists, so a later showing
    // can still connect one.
    if (auto* close = view->CloseButton(); close && !listening_) {
        listening_ = true;
        close->onClick().AddListener([self] {
            if (auto* controller = self.get(); controller && controller->shown_)
                controller->Close();
        });
    }
    // Dropped even if the view now has no painter, so strokes on an earlier painter no longer
    // reach this controller.
    startPainting_.Reset();
    if (auto* painter = view->Painter())
        startPainting_ = painter->OnStartPainting.Subscribe([self](engine::Vector3 point) {
            if (self) self->OnStartPainting(point);
        });
    RegisterSignaling();
}

// Registers up to three hints at the same interval, but starts only the colour button's right
// away. The painting target and the close button are registered with false and get their turn
// through the resume calls in ViewOnColorChanged and OnStartPainting.
void ColorItActivityViewController::RegisterSignaling() {
    auto* view = View();
    if (!_signaling || !view) return;
    if (auto* target = view->SignalingTarget())
        _signaling->RegisterForSignaling(target, SignalingKind::PunchScaleUI, kHintSeconds, false,
                                         nullptr, 0, 0);
    // With fewer than two buttons there is no colour hint. Otherwise the index must stay below the
    // size, which relies on Range leaving out its upper bound: four buttons give 1, 2 or 3.
    const auto& buttons = view->Buttons();
    // Never the first colour: it is the one chosen on showing.
    _buttonToSignal = buttons.size() > 1
                          ? buttons[std::size_t(engine::Random::Range(1, int(buttons.size())))]
                          : nullptr;
    if (auto* button = _buttonToSignal.get())
        _signaling->RegisterForSignaling(button->transform(), SignalingKind::PunchScaleUI,
                                         kHintSeconds, true, nullptr, 0, 0);
    if (auto* close = CloseButtonTransform())
        _signaling->RegisterForSignaling(close, SignalingKind::PunchScaleUI, kHintSeconds, false,
                                         nullptr, 0, 0);
    if (auto* button = _buttonToSignal.get()) _signaling->SignalNow(button->transform(), true);
}

// The silent choice stops after setting the paint colour, so opening the view speaks no colour
// name and leaves the first hint running.
void ColorItActivityViewController::ViewOnColorChanged(const ColorConfig& color,
                                                       bool isInitialization) {
    auto* view = View();
    auto* painter = view ? view->Painter() : nullptr;
    if (painter) painter->paintColor = color.color;
    if (isInitialization) return;
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (auto* line = color.GetSoundForVorbo(leader)) {
        auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
        line->PlaySoundAtTransformAndForget(camera ? camera->transform() : nullptr);
    }
    if (!_signaling) return;
    // A pick has answered the colour hint, so the next one depends on progress: a pick before any
    // stroke points to the painting, a pick after one points to the close button.
    if (auto* button = _buttonToSignal.get()) _signaling->PauseSignaling(button->transform());
    if (painter && painter->HasPainted()) {
        if (auto* close = CloseButtonTransform()) _signaling->ResumeSignaling(close, false, false);
    } else if (auto* target = view ? view->SignalingTarget() : nullptr) {
        _signaling->ResumeSignaling(target, false, true);
    }
}

// The first stroke moves the hint on to the close button, and the other two pause. Pausing the
// colour button matters when the child paints with the preselected colour and never picks one.
void ColorItActivityViewController::OnStartPainting(const engine::Vector3& /*point*/) {
    auto* view = View();
    if (!_signaling || !view) return;
    if (auto* close = CloseButtonTransform()) _signaling->ResumeSignaling(close, false, true);
    if (auto* target = view->SignalingTarget()) _signaling->PauseSignaling(target);
    if (auto* button = _buttonToSignal.get()) _signaling->PauseSignaling(button->transform());
}

// The flag and the subscription are cleared before the early return, so clicks and strokes stop
// counting even when there is no signaling system. The colour button unregistered is the one
// remembered from RegisterSignaling, as a new random pick could name another.
void ColorItActivityViewController::PrepareDeactivate() {
    shown_ = false;
    startPainting_.Reset();
    auto* view = View();
    if (!_signaling || !view) return;
    if (auto* target = view->SignalingTarget()) _signaling->UnregisterForSignaling(target);
    if (auto* button = _buttonToSignal.get())
        _signaling->UnregisterForSignaling(button->transform());
    if (auto* close = CloseButtonTransform()) _signaling->UnregisterForSignaling(close);
}

void ColorItActivityViewController::Close() {
    if (auto* view = View()) view->TriggerClose(view->GetPaintable());
}

using View = ColorItActivityView;
// These names are the keys by which scene content fills the view's parts. The painter has no field
// here.
ENGINE_REGISTER(ColorItActivityView, Core::UI::ComponentView,
                "Tamblin.Activities.Rocket.ColorIt.ColorItActivityView",
                t.Field("_paintManager", &View::_paintManager);
                t.Field("_paletteParent", &View::_paletteParent);
                t.Field("_paintableRoot", &View::_paintableRoot);
                t.Field("_colorButtonTemplate", &View::_colorButtonTemplate);
                t.Field("_closeButton", &View::_closeButton);
                t.Field("_signalingTarget", &View::_signalingTarget);
                t.Field("_prefab", &View::_prefab))

using Controller = ColorItActivityViewController;
// Injection is optional for all three, so the controller's methods check each system before using
// it.
ENGINE_REGISTER(ColorItActivityViewController, Core::UI::ViewControllerOf<ColorItActivityView>,
                "Tamblin.Activities.Rocket.ColorIt.ColorItActivityViewController",
                t.InjectOptional("_signaling", &Controller::_signaling);
                t.InjectOptional("_characterParty", &Controller::_characterParty);
                t.InjectOptional("_cameraSystem", &Controller::_cameraSystem))

}  // namespace Tamblin::Activities::Rocket::ColorIt
