#pragma once
// The colour mixer: the child taps a colour button (or a hero, for a random one), the leader
// presses it and the machine pours it; a second colour within the wait (else the first again)
// is pressed, poured and blended by the recipes, and the result recolours the whole pack. The
// mixed slime leaves, the heroes cheer, and the machine is ready again. The phases survive the
// party leaving and coming back.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "activities/slime/slime_colour/slime_color_activity_config.h"
#include "core/state_machines/lil_fsm.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "levels/activities/activity_base.h"

namespace engine {
class BoxCollider;
}
namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Activities::RevavEzadi::Shared {
class IRevavEzadiProvider;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

class ColorButtonActionPerformer;
class SlimeColorMixerComponent;

class SlimeColorActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(SlimeColorActivity, Levels::Activities::ActivityBase)
public:
    using IActor = Game::Interaction::Actors::IActor;
    using CharacterComponent = Levels::Characters::CharacterComponent;
    using Config =
        QXVMain::Scripts::Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorActivityConfig;
    using LevelInteraction =
        Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    static constexpr float ButtonHintPeriod = 8;
    static constexpr float TooFarDistance = 12;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;
    void NotifyNPCInteractionRequest(Levels::Activities::INPCWayPointManager* npc) override;

    // Read by tests.
    bool HasStateMachine() const { return _fsm != nullptr; }
    SlimeColorState CurrentState() const;
    const std::array<SlimeColor*, 2>& SelectedColors() const { return _selectedColor; }
    bool IsMachineBusy() const { return _isMachineBusy; }
    bool IsFirstRound() const { return _isFirstRound; }
    float WaitingTimer() const { return _waitingTimer; }
    const std::vector<ColorButtonActionPerformer*>& RandomSequence() const {
        return _colorRandomSequence;
    }
    int RandomIndex() const { return _currentRandomColorIndex; }
    // The looking routines' token; the never-cancelled token while there is no source.
    engine::CancellationToken LookingToken() const;

    // For scenes built in code: the designer fields.
    struct Parts {
        SlimeColorMixerComponent* colorMixer = nullptr;
        std::vector<ColorButtonActionPerformer*> colorButtons;
        std::vector<engine::Transform*> outOfTheWayTransforms;
        engine::BoxCollider* frontOfTheMachineBoundingBox = nullptr;
        engine::Transform* bunjoPosition = nullptr;
    };
    void SetParts(const Parts& parts);
    template <class Provider, class Interaction>
    void SetCollaborators(std::shared_ptr<Provider> provider,
                          std::shared_ptr<Interaction> interaction) {
        _revavEzadiProvider = std::move(provider);
        _levelInteraction = std::move(interaction);
    }

    // Public for the tests and the replacement rule: each new source cancels and frees the old
    // one, so no step-aside or look-on routine outlives it.
    void ResetLookingCancellationToken();
    void CancelLookingToken();

private:
    using Fsm = QXVCore::Harrowfen::LilFSM::LilFSM<SlimeColorState>;
    using ColorHandler = void (SlimeColorActivity::*)(ColorButtonActionPerformer*);

    // --- states ---------------------------------------------------------------------------------
    void Initialization_Start();
    void ReadyToMix_Start();
    void ReadyToMix_OnReactivate();
    void WaitingForOtherColor_Start();
    void WaitingForOtherColor_Update();
    void WaitingForOtherColor_End();
    void WaitingForOtherColor_OnReactivate();
    void Mixing_Start();
    void ColorExit_Start();

    // --- colours
    // ----------------------------------------------------------------------------------
    void ReadyToMix_OnColorClicked(ColorButtonActionPerformer* button);
    void WaitingForOtherColor_OnColorClicked(ColorButtonActionPerformer* button);
    engine::Task<> FirstColorAsync(engine::Ref<ColorButtonActionPerformer> button);
    engine::Task<> SecondColorAsync(engine::Ref<ColorButtonActionPerformer> button);
    engine::Routine GoToSecondColorState();
    engine::Task<> PusherStepsAway(engine::Ref<CharacterComponent> pusher,
                                   engine::CancellationToken looking);
    SlimeColor* FindOutput() const;
    void OnMixingDone();
    void OnExitDone();
    engine::Task<> OnExitDoneAsync();
    void OnColorButtonTap(ColorButtonActionPerformer* button);
    void SetButtonEnabledState(bool state, ColorHandler callback);
    void SetButtonSignaling(bool state);
    void ReinitalizeRandomColors();

    // --- heroes
    // -----------------------------------------------------------------------------------
    void RegisterVorbosOnTapBehavior();
    void UnregisterVorboOnTapBehavior();
    void VorboGoTapAButton(IActor* actor);
    engine::Task<> TryMoveOtherVorboInFrontOfTheMachine(engine::Ref<CharacterComponent> leader);
    std::optional<engine::Vector3> GetNextOutOfTheWayPosition();
    std::optional<engine::Vector3> GetClosestOutOfTheWayPosition(const engine::Vector3& position);
    void SignalButtons(engine::Object* target);
    engine::Task<> SignalButtonsAsync();
    void ReleaseInteractionLock();
    CharacterComponent* Leader() const;
    engine::Transform* MainCameraTransform() const;

    // Designer fields.
    engine::Ref<SlimeColorMixerComponent> _colorMixer;
    std::vector<engine::Ref<ColorButtonActionPerformer>> _colorButtons;
    std::vector<engine::Ref<engine::Transform>> _outOfTheWayTransforms;
    engine::Ref<engine::BoxCollider> frontOfTheMachineBoundingBox;
    engine::Ref<engine::Transform> _bunjoPosition;

    // Injected.
    std::shared_ptr<Shared::IRevavEzadiProvider> _revavEzadiProvider;
    std::shared_ptr<LevelInteraction> _levelInteraction;

    // Run-time state.
    std::unique_ptr<Fsm> _fsm;
    engine::Ref<Config> _slimeColorConfig;
    std::array<SlimeColor*, 2> _selectedColor{};
    std::optional<engine::CancellationTokenSource> _lookingCancellationSource;
    ColorHandler _onColorClicked = nullptr;
    std::vector<engine::Transform*> _outOfTheWayPositions;
    bool _firstActivation = true;
    float _waitingTimer = 0;
    bool _isFirstRound = true;
    bool _isMachineBusy = false;
    std::vector<ColorButtonActionPerformer*> _colorRandomSequence;
    int _currentRandomColorIndex = 0;
    // The level interaction lock of the colour exit, held until the cheer ends or the party
    // leaves.
    bool _holdsInteractionLock = false;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor
