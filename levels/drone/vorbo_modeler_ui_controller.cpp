/*
 * Leads the player from the drone's button to a modal window and back, driven by the controller's
 * two callbacks. ShowButton installs them and sends the drone to the corner, whose callback shows
 * the button; a click locks interaction and sends the drone to the centre, whose callback opens
 * the modal. CloseModal returns the drone to the corner, which brings the button back by the same
 * path. An open modal pauses the game through the time scale, so closing, disabling and destroying
 * all have to restore that scale and release the lock.
 */
#include "levels/drone/vorbo_modeler_ui_controller.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/drone/modeler_controller.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Levels::Drone {

void VorboModelerUIController::SetModelerController(ModelerController* controller) {
    _modelerController = controller;
}

void VorboModelerUIController::SetViews(engine::Button* droneButton, engine::Button* closeButton,
                                        engine::Image* fadingPanel,
                                        engine::Transform* modalContainer) {
    _droneButton = droneButton;
    _closeButton = closeButton;
    _fadingPanel = fadingPanel;
    _modalContainer = modalContainer;
}

void VorboModelerUIController::SetSounds(std::vector<engine::Ref<Audio::SoundConfig>> explanations,
                                         Audio::SoundConfig* open, Audio::SoundConfig* close) {
    _voExplanation = std::move(explanations);
    _openSFX = open;
    _closeSFX = close;
}

// The views are of different types, so the cast to Component is the common way to their scene
// objects. A null view, or one that is not a component, is ignored.
void VorboModelerUIController::SetViewActive(engine::Object* view, bool active) const {
    if (!view) return;
    if (auto* component = dynamic_cast<engine::Component*>(view))
        component->sceneObject()->SetActive(active);
}

void VorboModelerUIController::Start() {
    // Read before any fade changes it, since OpenModal uses this colour as the end of its fade-in.
    if (auto* panel = _fadingPanel.get()) _initialFadeColor = panel->color();
    SetViewActive(_droneButton.get(), false);
    SetViewActive(_fadingPanel.get(), false);
    SetViewActive(_modalContainer.get(), false);
    // A button may outlive this controller; its listener then finds the reference empty and does
    // nothing.
    engine::Ref<VorboModelerUIController> self(this);
    if (auto* button = _droneButton.get())
        button->onClick().AddListener([self] {
            if (self) self->OnShowModalClicked();
        });
    if (auto* button = _closeButton.get())
        button->onClick().AddListener([self] {
            if (self) self->CloseModal();
        });
    // Gives the field a usable value before the first modal; OpenModal reads the scale again each
    // time.
    originalTimeScale = engine::Time::timeScale();
    // Notes whether the interaction system is also an engine object, whose life can end while the
    // injected pointer is still held. ReleaseHold needs the flag to tell a system that never was
    // an engine object from one that is gone.
    if (auto* owner = dynamic_cast<engine::Object*>(_interactionSystem.get())) {
        interactionOwner_ = owner;
        interactionIsObject_ = true;
    }
}

// The flag is cleared before unlocking, so repeated calls release the lock once. When the system
// was an engine object and is gone, the hold is simply forgotten.
void VorboModelerUIController::ReleaseHold() {
    if (!_holdsInteraction) return;
    _holdsInteraction = false;
    if (_interactionSystem && (!interactionIsObject_ || interactionOwner_))
        _interactionSystem->Unlock(InteractionHold);
}

// Ends an open modal at once, with no closing animation or sound, and then hides the three views
// directly.
void VorboModelerUIController::OnDisable() {
    ReleaseOpenModal();
    SetViewActive(_droneButton.get(), false);
    SetViewActive(_modalContainer.get(), false);
    SetViewActive(_fadingPanel.get(), false);
}

// Often follows OnDisable; the second release then finds both flags already cleared and changes
// nothing.
void VorboModelerUIController::OnDestroy() {
    ReleaseOpenModal();
    ComponentBase::OnDestroy();
}

void VorboModelerUIController::ReleaseOpenModal() {
    // Must come before the time scale is restored for good: a scale-in left running would set it
    // to 0 on completion, with no open modal left to undo that.
    if (auto* container = _modalContainer.get()) engine::TweenKill(container);
    // Restored only for an open modal; otherwise this would overwrite a time scale that others
    // have set since.
    if (_isModalOpen) {
        _isModalOpen = false;
        engine::Time::SetTimeScale(originalTimeScale);
    }
    ReleaseHold();
}

engine::Transform* VorboModelerUIController::GetVisualTransform() const {
    auto* controller = _modelerController.get();
    return controller ? controller->ModelerTransform() : nullptr;
}

float VorboModelerUIController::DurationToCorner() const {
    auto* controller = _modelerController.get();
    return controller ? controller->DurationToCorner() : 0;
}

void VorboModelerUIController::ShowButton(bool skipEntryAnimation) {
    auto* controller = _modelerController.get();
    // Recorded even when there is no controller to show.
    _wasShown = true;
    if (!controller) return;
    engine::Ref<VorboModelerUIController> self(this);
    // Both callbacks have to be in place before the drone is sent off, because ShowModeler runs
    // the corner callback within its own call.
    controller->SetOnAnimateToCornerFinished([self] {
        if (self) self->OnButtonShown();
    });
    controller->SetOnAnimateToCenterFinished([self] {
        if (self) self->OpenModal();
    });
    if (skipEntryAnimation)
        controller->ShowModeler();
    else
        controller->StartZinniToHUDAnimation();
}

// Runs at each arrival in the corner, so also when CloseModal sends the drone back. The idle hints
// start only now, with the drone at rest.
void VorboModelerUIController::OnButtonShown() {
    OnModelerButtonAppear();
    SetViewActive(_droneButton.get(), true);
    if (auto* controller = _modelerController.get()) controller->StartSignaling();
}

// Signaling stops while the visual is still there to be unregistered, and hiding the drone also
// ends its flight coroutine or pin.
void VorboModelerUIController::HideButton() {
    auto* controller = _modelerController.get();
    if (controller) controller->StopSignaling();
    SetViewActive(_droneButton.get(), false);
    if (controller) controller->HideModeler();
}

void VorboModelerUIController::OnShowModalClicked() {
    using Characters::CharacterComponent;
    CharacterComponent* zinni = nullptr;
    // Only the spoken line depends on the hero; without one the drone still flies and the modal
    // opens.
    if (_characterParty &&
        _characterParty->TryGetCharacter(ModelerController::ZinniActorName, zinni) && zinni) {
        auto* voiceSet = zinni->Audio();
        if (auto* line = voiceSet ? voiceSet->Zinni_CheckItOut() : nullptr)
            line->PlayVorboVO(_characterParty.get());
    }
    auto* controller = _modelerController.get();
    // Stopped before the flight, so that no new idle hint begins on the way to the centre.
    if (controller) controller->StopSignaling();
    SetViewActive(_droneButton.get(), false);
    // Taken at the click, so interaction is blocked during the flight as well as while the modal
    // is open. The flag allows one lock per hold, which the single unlock in ReleaseHold balances.
    if (_interactionSystem && !_holdsInteraction) {
        _holdsInteraction = true;
        _interactionSystem->Lock(InteractionHold);
    }
    if (controller) controller->StartHUDToPopUpPositionAnimation();
    OnModelerButtonPressed();
}

void VorboModelerUIController::OpenModal() {
    // A second call while paused would store 0 as the original time scale, and closing would then
    // leave the game paused.
    if (_isModalOpen) return;
    _isModalOpen = true;
    if (auto* sound = _openSFX.get()) sound->PlaySoundAndForget();
    // Closing returns to the scale in force at this moment: a game running at 0.5 continues at
    // 0.5, not at 1.
    originalTimeScale = engine::Time::timeScale();

    if (auto* panel = _fadingPanel.get()) {
        engine::Tween::KillTweens(panel);
        // The fade begins at the final colour with alpha 0, so only the opacity changes: a panel
        // at alpha 0.7 goes from 0 to 0.7.
        engine::Color clear = _initialFadeColor;
        clear.a = 0;
        panel->SetColor(clear);
        panel->sceneObject()->SetActive(true);
        engine::TweenBlendableColor(panel, _initialFadeColor, _openModalSpeed);
    }
    if (auto* container = _modalContainer.get()) {
        engine::TweenKill(container);
        container->sceneObject()->SetActive(true);
        container->SetLocalScale(engine::Vector3::zero());
        // The pause waits for the window to reach full size. It hangs on this tween's completion,
        // so killing the tween cancels it, and without a container the game is not paused.
        engine::TweenScale(container, 1.0f, _openModalSpeed)->OnComplete([] {
            engine::Time::SetTimeScale(0);
        });
    }
    if (!_voExplanation.empty()) {
        // The bound passed is the list's size, so the pick relies on Range excluding it: three
        // lines give 0, 1 or 2. The chosen line is kept so that CloseModal can stop it.
        const int index = engine::Random::Range(0, static_cast<int>(_voExplanation.size()));
        _explanationPlayedSound = _voExplanation[static_cast<std::size_t>(index)];
        if (auto* line = _explanationPlayedSound.get()) line->PlayVorboVO(_characterParty.get());
    }
}

void VorboModelerUIController::CloseModal() {
    // Makes a repeated close harmless, whether it comes from the button or from the registered
    // method.
    if (!_isModalOpen) return;
    _isModalOpen = false;
    // This return has no flight, so the corner callback runs inside the call and the button is
    // active again before the modal has finished shrinking. It does not wait for a physics step,
    // and so works while the time scale is still 0.
    if (auto* controller = _modelerController.get()) controller->SetModelerToCorner();
    if (auto* line = _explanationPlayedSound.get()) line->StopSound();
    ReleaseHold();
    if (auto* panel = _fadingPanel.get()) {
        engine::Tween::KillTweens(panel);
        // Fades from the colour the panel has now, so closing halfway through the fade-in
        // continues from that opacity without a jump. The panel is deactivated once it has become
        // transparent.
        engine::Color clear = panel->color();
        clear.a = 0;
        engine::Ref<engine::Image> ref(panel);
        engine::TweenBlendableColor(panel, clear, _openModalSpeed)->OnComplete([ref] {
            if (ref) ref->sceneObject()->SetActive(false);
        });
    }
    // Restored before the closing animation, so the game already runs while the window shrinks.
    engine::Time::SetTimeScale(originalTimeScale);
    if (auto* container = _modalContainer.get()) {
        // Also drops a scale-in still under way, and with it its pause.
        engine::TweenKill(container);
        engine::Ref<engine::Transform> ref(container);
        engine::TweenScale(container, 0.0f, _openModalSpeed)->OnComplete([ref] {
            if (ref) ref->sceneObject()->SetActive(false);
        });
    }
    if (auto* sound = _closeSFX.get()) sound->PlaySoundAndForget();
    OnModelerExitButtonPressed();
}

// Passes the end of the animation on to the view; without a view the signal is dropped.
void TikoDroneAnimationEvents::Signal_AnimationFinished() {
    if (auto* view = _view.get()) view->OnInstructiveAnimationFinished();
}

// CloseModal is registered by name as well as attached to the close button in Start, so content
// can close the modal without that button.
ENGINE_REGISTER(VorboModelerUIController, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Drone.VorboModelerUIController",
                t.Inject("_characterParty", &VorboModelerUIController::_characterParty);
                t.Inject("_interactionSystem", &VorboModelerUIController::_interactionSystem);
                t.Field("_modelerController", &VorboModelerUIController::_modelerController);
                t.Field("_openModalSpeed", &VorboModelerUIController::_openModalSpeed);
                t.Field("_voExplanation", &VorboModelerUIController::_voExplanation);
                t.Field("_openSFX", &VorboModelerUIController::_openSFX);
                t.Field("_closeSFX", &VorboModelerUIController::_closeSFX);
                t.Field("_droneButton", &VorboModelerUIController::_droneButton);
                t.Field("_closeButton", &VorboModelerUIController::_closeButton);
                t.Field("_fadingPanel", &VorboModelerUIController::_fadingPanel);
                t.Field("_modalContainer", &VorboModelerUIController::_modalContainer);
                t.Method("CloseModal", &VorboModelerUIController::CloseModal);
                t.Method("OnInstructiveAnimationFinished",
                         &VorboModelerUIController::OnInstructiveAnimationFinished))

ENGINE_REGISTER(TikoDroneAnimationEvents, engine::GameBehaviour,
                "Tamblin.Levels.Drone.TikoDroneAnimationEvents",
                t.Field("_view", &TikoDroneAnimationEvents::_view);
                t.Method("Signal_AnimationFinished",
                         &TikoDroneAnimationEvents::Signal_AnimationFinished))

}  // namespace Tamblin::Levels::Drone
