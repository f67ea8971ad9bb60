/*
 * Holds the state of one maze activity and ties together the scene's parts, the level's systems
 * and the maze view. Activities built in code hand these over through SetScene and SetSystems.
 * Taps, captured distractors, hero arrivals and the view's close request come in through the On...
 * handlers, while the timed stretches are written as routines and phase_ records where the cycle
 * stands. Subscriptions are grouped by how long they last: one activation, the current visitor,
 * the rescued visitors, or the activity's whole life. Outside code follows the progress through
 * const accessors.
 */
#pragma once
// The woodland maze. A visitor of the woods has got lost and calls now and then; a tap on the
// board or on it walks the heroes to the board, and once one stands there the maze view opens
// over the level (Waiting, Gathering, Opening, Open). Closing it (by hand or after the hard
// maze) brings the camera back; after a finished maze the visitor is rescued, the heroes cheer
// and the next visitor gets lost (Closing, then Waiting).
#include <memory>
#include <string>
#include <vector>

#include "activities/forest/woodland_maze/woodland_maze_activity_config.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "interaction/actors/i_actor.h"
#include "levels/activities/ui_activity_base.h"

namespace engine {
// Forward declarations are enough in this header because these types appear only behind pointers,
// references, shared_ptr or engine::Ref. Code that calls into them must include their full headers
// itself.
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterVisibilitySystem;
}
namespace Game::Levels::Internal::UI::Views {
class ILevelView;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Activities::Utils {
class CharacterGathererController;
struct OnCharacterInPositionEventArgs;
}  // namespace Tamblin::Levels::Activities::Utils
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}

namespace Tamblin::Activities::Forest::WoodlandMaze {

class GridManager;
class TileConfig;
class WoodlandMazeActivityView;

class WoodlandMazeActivity : public Levels::Activities::UIActivityBase {
    ENGINE_OBJECT(WoodlandMazeActivity, Levels::Activities::UIActivityBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using Gatherer = ::Tamblin::Levels::Activities::Utils::CharacterGathererController;
    using ILevelInteractionSystem =
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
    using ICharacterVisibilitySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterVisibilitySystem;
    using ILevelView = ::Game::Levels::Internal::UI::Views::ILevelView;
    using ActorAnchors = ::Tamblin::Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent;

    // Inactive lies outside the cycle described at the top: it is the value phase_ starts with,
    // before any activation. The other five are the steps of the cycle, in the order they are
    // passed through.
    enum class Phase { Inactive, Waiting, Gathering, Opening, Open, Closing };

    // The hold this activity puts on the level's tap router.
    static constexpr const char* kInteractionHold = "WoodlandMazeActivity";
    static constexpr float kBoardHintPeriod = 8;
    static constexpr float kOpenTransitionSeconds = 1.5f;
    static constexpr float kRescueSeconds = 1.5f;
    static constexpr float kBackSeconds = 2;
    static constexpr float kLostFirstWait = 5;
    static constexpr float kLostPoseSeconds = 1;
    static constexpr float kLostCallPause = 3;
    static constexpr float kSurpriseDelay = 0.5f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    void OnTapped(IActor* actor);
    void OnNPCTapped(IActor* actor);
    void OnDistractorCaptured(engine::SceneObject* item);

    // These accessors only report state. The actor pointers they give out are not owned by the
    // caller, and CurrentNPC() is null as long as no visitor has been picked.
    Phase CurrentPhase() const { return phase_; }
    IActor* CurrentNPC() const { return _currentNPC; }
    // Can return -1, the starting value, so test it before using it as an index.
    int CurrentPickIndex() const { return _currentRandomPickIdx; }
    int CharactersInPosition() const { return _currentNumberOfCharactersToActivateView; }
    bool CanShowView() const { return _canShowView; }
    // Returns the live list, not a copy: a caller that keeps the reference sees later changes, and
    // iterators into it end when the list is refilled.
    const std::vector<IActor*>& NpcPool() const { return _npcPool; }

    // The scene's parts, for activities built in code (before Start).
    struct Scene {
        // Each single pointer defaults to null and each list to empty, so a part that the builder
        // leaves out arrives as null or empty and not as an indeterminate value.
        WoodlandMazeActivityView* view = nullptr;
        GridManager* grid = nullptr;
        IActor* openViewTapActor = nullptr;
        Gatherer* gatherer = nullptr;
        std::vector<engine::Transform*> anchors;
        ActorAnchors* vorboStartAnchors = nullptr;
        std::vector<engine::Transform*> npcMazeAnchors;
        engine::Transform* npcHideAnchor = nullptr;
        engine::Transform* npcSuccessAnchor = nullptr;
        std::vector<std::string> npcActorNames;
        TileConfig* playerConfig = nullptr;
        TileConfig* finalDistractorConfig = nullptr;
        TileConfig* distractorConfig = nullptr;
        engine::SceneObject* mazeBoard = nullptr;
        engine::ParticleSystem* zinniParticles = nullptr;
        engine::ParticleSystem* bunjoParticles = nullptr;
        engine::ParticleSystem* pibboParticles = nullptr;
    };
    // Takes the parts as raw pointers, while the activity keeps engine::Ref members for them; the
    // Scene struct itself can be a temporary of the caller.
    void SetScene(const Scene& scene);
    // The systems arrive as shared_ptr, so the activity shares their ownership and they live at
    // least as long as it holds them.
    void SetSystems(std::shared_ptr<ILevelView> levelView,
                    std::shared_ptr<ILevelInteractionSystem> interaction,
                    std::shared_ptr<ICharacterVisibilitySystem> visibility);

private:
    // An arrival comes with its gatherer and event data, whereas OnCharacterOutOfPosition takes no
    // arguments and so cannot tell from its call which hero left.
    void OnCharacterInPosition(
        Gatherer* gatherer,
        const ::Tamblin::Levels::Activities::Utils::OnCharacterInPositionEventArgs&);
    void OnCharacterOutOfPosition();
    void OnUIClosedRequested();
    void ActivateRandomNPC();
    void HideAllNPCs();
    void SendHeroesToStart();
    void SurpriseHeroesAt(IActor* npc);
    void SetMazeSprites();
    void SetLocked(bool locked);
    // The declaration of SoundConfig comes in with woodland_maze_activity_config.h; dropping that
    // include would break this signature.
    void PlayGenderedVoice(Tamblin::Audio::SoundConfig* sound, IActor* npc);
    GridManager* Grid() const;
    engine::Transform* MainCameraTransform() const;
    // The three functions returning engine::Routine describe work spread over time. Such a routine
    // is handed to StartCoroutine, which yields the handle needed to stop it early.
    engine::Routine WaitAndShowView();
    engine::Routine WaitAndHideView();
    engine::Routine PlayNPCLostAnimRoutine();

    std::shared_ptr<ILevelView> _levelView;
    std::shared_ptr<ILevelInteractionSystem> _interactionSystem;
    std::shared_ptr<ICharacterVisibilitySystem> _characterVisibilitySystem;
    // Scene parts are kept as engine::Ref, which can be tested before use, so code that resumes
    // after a wait can notice that a part has gone.
    engine::Ref<WoodlandMazeActivityView> view;
    engine::Ref<GridManager> grid_;
    // Stored as a plain engine::Object although Scene supplies an IActor; TapActor() is the way to
    // get it back as an IActor.
    engine::Ref<engine::Object> openViewTapActor;
    engine::Ref<Gatherer> characterGathererController;
    std::vector<engine::Ref<engine::Transform>> anchors;
    engine::Ref<ActorAnchors> vorboStartAnchors;
    std::vector<engine::Ref<engine::Transform>> npcMazeAnchors;
    engine::Ref<engine::Transform> npcHideAnchor;
    engine::Ref<engine::Transform> npcSuccessAnchor;
    std::vector<std::string> npcActorNames;
    engine::Ref<TileConfig> playerConfig, finalDistractorConfig, distractorConfig;
    engine::Ref<engine::SceneObject> mazeBoard;
    engine::Ref<engine::ParticleSystem> ZinniparticleSystem, BunjoparticleSystem,
        PibboParticleSystem;

    IActor* TapActor() const;

    // Raw pointers that own nothing. Unlike the Ref members above, they are not cleared when an
    // actor is destroyed, so the pool must not outlive its actors.
    std::vector<IActor*> _npcPool;
    IActor* _currentNPC = nullptr;
    IActor* _previousNPC = nullptr;
    // No pick yet. A valid index starts at 0, so -1 cannot be mistaken for the first visitor.
    int _currentRandomPickIdx = -1;
    bool _canShowView = false;
    bool _hasTapped = false;
    // Starts at 0 against a total of 1, which matches the rule that a single hero at the board is
    // enough.
    int _currentNumberOfCharactersToActivateView = 0;
    int _totalNumberOfCharactersToActivateView = 1;
    // Handles are members so that a later call can test running() and stop the routine; a default
    // handle stands for none.
    engine::Coroutine _showViewRoutine;
    engine::Coroutine _npcAnimRoutine;
    WoodlandMazeActivityConfig* _woodlandMazeConfig = nullptr;
    bool _canPlayLostAnim = true;
    Phase phase_ = Phase::Inactive;
    bool locked_ = false;

    // Kept apart from gathererSubscriptions_, so that ending an activation can clear this list
    // without losing what is followed for the whole life.
    std::vector<engine::Subscription> activationSubscriptions_;
    // One handle and not a list, since there is one current visitor at a time: assigning the next
    // visitor's subscription replaces the previous one.
    engine::Subscription currentNpcTap_;
    // Lists, because rescued visitors can add up over several mazes while currentNpcTap_ follows
    // only the one still lost.
    std::vector<engine::Subscription> rescuedTaps_;
    std::vector<IActor*> rescued_;
    // Followed for the activity's whole life.
    std::vector<engine::Subscription> gathererSubscriptions_;
};

}  // namespace Tamblin::Activities::Forest::WoodlandMaze
