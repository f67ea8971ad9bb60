#pragma once
// The hint drone's interface side: its corner button and the modal explanation popup. Showing
// the button flies the drone up from Zinni (or puts it at the corner at once); a tap on it flies
// the drone to the screen centre and opens the modal: the game pauses once the modal has scaled
// in, the level interaction system is locked by the drone's own named hold, and an explanation
// line plays. Closing (the close button, the explanatory animation's end, or an activity) sends
// the drone back to the corner, stops that line, restores the time scale and lets the hold go.
//
// A close while the modal is still scaling in cancels its pending pause. Disabling or
// destroying the component while the modal is open restores the time scale and lets go of its
// hold, so a level never stays paused or locked by a drone that is gone.
#include <memory>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/color.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Levels::Drone {

class ModelerController;

class VorboModelerUIController : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(VorboModelerUIController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;

    // The named hold the drone keeps on the level interaction system while its modal is open.
    static constexpr const char* InteractionHold = "VorboModelerUIController";

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowButton(bool skipEntryAnimation = false);
    // Stops the idle signalling and hides the button and the drone; an open modal stays open.
    void HideButton();
    void CloseModal();
    void OnInstructiveAnimationFinished() { CloseModal(); }
    engine::Transform* GetVisualTransform() const;
    float DurationToCorner() const;

    bool WasShown() const { return _wasShown; }
    void SetWasShown(bool value) { _wasShown = value; }
    bool IsModalOpen() const { return _isModalOpen; }
    // The line the last opening played, if any.
    Audio::SoundConfig* ExplanationPlayedSound() const { return _explanationPlayedSound.get(); }

    engine::Event<> OnModelerButtonAppear;
    engine::Event<> OnModelerButtonPressed;
    engine::Event<> OnModelerExitButtonPressed;

    // Editor data, settable for content made in code.
    void SetModelerController(ModelerController* controller);
    void SetViews(engine::Button* droneButton, engine::Button* closeButton,
                  engine::Image* fadingPanel, engine::Transform* modalContainer);
    void SetSounds(std::vector<engine::Ref<Audio::SoundConfig>> explanations,
                   Audio::SoundConfig* open, Audio::SoundConfig* close);
    void SetOpenModalSpeed(float seconds) { _openModalSpeed = seconds; }

private:
    void OnShowModalClicked();
    void OnButtonShown();
    void OpenModal();
    void SetViewActive(engine::Object* view, bool active) const;
    // Lets go of what an open modal holds (the pause and the interaction hold) without playing
    // anything: the component is going away.
    void ReleaseOpenModal();
    // Lets go of the hold, unless the system is an engine object destroyed already (the level
    // going away before the drone).
    void ReleaseHold();

    std::shared_ptr<ICharacterPartySystem> _characterParty;
    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    engine::Ref<ModelerController> _modelerController;
    float _openModalSpeed = 0.2f;
    std::vector<engine::Ref<Audio::SoundConfig>> _voExplanation;
    engine::Ref<Audio::SoundConfig> _openSFX;
    engine::Ref<Audio::SoundConfig> _closeSFX;
    engine::Ref<engine::Button> _droneButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Image> _fadingPanel;
    engine::Ref<engine::Transform> _modalContainer;
    engine::Ref<Audio::SoundConfig> _explanationPlayedSound;
    engine::Color _initialFadeColor;
    bool _wasShown = false;
    bool _isModalOpen = false;
    bool _holdsInteraction = false;
    engine::Ref<engine::Object> interactionOwner_;
    bool interactionIsObject_ = false;
    float originalTimeScale = 1;
};

// Receives the explanatory animation's end event inside the modal and closes it.
class TikoDroneAnimationEvents : public engine::GameBehaviour {
    ENGINE_OBJECT(TikoDroneAnimationEvents, engine::GameBehaviour)
public:
    void Signal_AnimationFinished();
    void SetView(VorboModelerUIController* view) { _view = view; }

private:
    engine::Ref<VorboModelerUIController> _view;
};

}  // namespace Tamblin::Levels::Drone
