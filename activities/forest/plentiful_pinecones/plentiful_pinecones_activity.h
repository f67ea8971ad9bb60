#pragma once
// Sorting falling pinecones into baskets by size. A bird brings the round's baskets and knocks a
// tree (TreeHit), the cones drop and the child sorts them by dragging or through the heroes
// (ConeFilter), and the filled round is cheered and cleared (Cleanup); rounds go on while the
// activity is active. The first activation walks the heroes to their places first
// (Initialization). Rounds take the configuration's entries 0, 1, 2, then 2 again.
//
// Steps paced by plain delays (the bird's pause, the celebration pause, the disposal pause, the
// flights) are not tied to the activation; a step that would enter a state while the activity is
// inactive only marks it, and the next activation enters it, once.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity_config.h"
#include "activities/forest/plentiful_pinecones/sortable_size.h"
#include "core/state_machines/lil_fsm.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"
#include "interaction/actors/animation/animation_config.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace engine
namespace Core::Di {
class DiContextProvider;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Levels::Systems::Anchors::ActorAnchors {
class ActorAnchorsComponent;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class BasketController;
class ISortableBasketObject;

class PlentifulPineconesActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(PlentifulPineconesActivity, Levels::Activities::ActivityBase)
public:
    enum class PineconesState : std::int32_t {
        Initialization = 0,
        TreeHit = 1,
        ConeFilter = 2,
        Cleanup = 3,
    };
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;
    using AnimEventKind = ::Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind;

    // The hold this activity puts on the level's tap router.
    static constexpr const char* kInteractionHold = "PlentifulPineconesActivity";

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // The current round's settings: entry 0, 1, then 2 for the third round and after.
    const PineconeLevelConfig& GetLevelConfig() const;
    void SetPineconeBoundaryState(bool enabled);
    void StopAllSounds();

    // Counts of a split: the first counts take the remainder; std::invalid_argument for n < 1.
    static std::vector<int> ConeFilter_SplitValue(int value, int numberOfSizes);
    // Templates of the round, large first; sets the number of cones to sort.
    std::vector<engine::SceneObject*> ConeFilter_GetLevelCones();
    std::vector<ISortableBasketObject*> ConeFilter_CorrectlySortedObjects() const;
    std::vector<ISortableBasketObject*> ConeFilter_CorrectlySortedObjectsOfSize(
        SortableSize size) const;
    // Fire and forget.
    void ConeFilter_FlySortableObjectOutOfBasket(ISortableBasketObject* cone, float delay);

    // What the heroes' and taps' handlers use (public for the sorting steps and tests).
    void RegisterVorboOverrideTapBehavior();
    void UnregisterVorboOverrideTapBehavior();
    void RegisterCurrentBasketForSignaling();
    void UnregisterCurrentBasketForSignaling();
    void AreaSignalPinecones(SortableSize size);
    void MakeVorboLookAt(engine::Transform* target, bool includeLeader, bool forced);
    void MakeOtherVorboSurprised(CharacterComponent* hero, bool forced);
    void MakeAllVorboSurprised(engine::Transform* target, bool forced);

    void OnVorboTapped(IActor* hero);
    void OnSortableObjectTapped(IActor* cone);
    void OnSortableObjectCaptured(ISortableBasketObject* cone, bool captured);
    void BasketActorTapped(IActor* basket);
    void OnActorDragEnd(IActor* hero);
    void TreePineconeTapped(IActor* decoration);
    void BirdActorTapped(IActor* actor);
    void ConeFilter_BasketGrabbedObject(BasketController* basket, ISortableBasketObject* cone,
                                        CharacterComponent* hero);

    PineconesState CurrentState() const { return _fsm.CurrentStateName(); }
    int Round() const { return _round; }
    const std::vector<ISortableBasketObject*>& AllSortableObjects() const {
        return _allSortableObjects;
    }
    const std::vector<BasketController*>& RoundBaskets() const { return _cacheRoundBaskets; }
    int RewardFlowersShownCount() const { return _rewardFlowersShownCount; }
    const std::vector<engine::Ref<engine::SceneObject>>& RewardFlowers() const {
        return _rewardFlowers;
    }
    bool FirstActivation() const { return _firstActivation; }

    // The scene's parts, for activities built in code (before Start).
    struct Scene {
        engine::SceneObject* smallPine = nullptr;
        engine::SceneObject* mediumPine = nullptr;
        engine::SceneObject* largePine = nullptr;
        std::string birdActorName;
        std::string birdStartAnchor;
        std::vector<std::string> birdHitAnchors;
        std::string smallBasketAnchor, mediumBasketAnchor, largeBasketAnchor, basketRestAnchor;
        Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* birdAnchors = nullptr;
        Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent* vorboStartAnchors = nullptr;
        engine::Transform* surprise = nullptr;
        engine::Transform* pineHolder = nullptr;
        std::vector<BasketController*> baskets;
        engine::Transform* birdPeakCapture = nullptr;
        engine::Transform* basketSmall = nullptr;
        engine::Transform* basketMedium = nullptr;
        engine::Transform* basketLarge = nullptr;
        std::vector<engine::Animator*> treeAnimators;
        float scalingTime = 0.5f;
        float birdSpeedMultiplier = 1;
        std::vector<engine::SceneObject*> pineconesOnTrees;
        std::vector<engine::Collider*> boundaryColliders;
        std::vector<engine::Vector3> basketScales;
        std::array<std::vector<engine::Transform*>, 3> treeSpawnPoints;
        std::vector<engine::SceneObject*> rewardFlowers;
        engine::ParticleSystem* birdVfx = nullptr;
    };
    void SetScene(const Scene& scene);
    void SetInteractionSystem(
        std::shared_ptr<
            ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>
            system) {
        _interactionSystem = std::move(system);
    }

private:
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

    // State machine.
    void EnterWhenActive(PineconesState state);
    void ActivateAll();
    void DeactivateAll();
    void Initialize_Start();
    engine::Task<> Initialize_FirstPositions();

    // TreeHit: the bird's baskets and knock.
    void Knock_Start();
    void Knock_Deactivate();
    void Knock_PopulateBasketsForLevel();
    void Knock_BringBaskets();
    std::vector<BasketController*> Knock_ActiveBaskets() const;
    void Knock_BasketRestLocationReached();
    engine::Task<> Knock_WaitAndGoToDestination();
    void Knock_GoToBasketPlacementPosition();
    void Knock_BasketDropoff();
    void Knock_PlaceBasketDown(AnimEventKind kind);
    void Knock_GoToTree();
    void Knock_TreeDestinationChanged(bool isMoving);
    void Knock_TreeDestinationReached();
    void Knock_ResetBirdLocation();
    void Knock_TreeHitTrigger();
    void Knock_BirdReturnToStart(AnimEventKind kind);
    void Knock_UnsubscribeBird();
    void BirdWalkTo(const std::string& anchorName);
    Levels::Characters::Movement::CharacterMovement* BirdMovement();
    void PlayBirdAnimation(const ::Game::Interaction::Actors::Animation::AnimationConfig* config,
                           void (PlentifulPineconesActivity::*onNullEvent)(),
                           void (PlentifulPineconesActivity::*onEnd)(AnimEventKind));
    int SizeIndexOf(const engine::SceneObject* basketObject) const;

    // ConeFilter and Cleanup: the round.
    void ConeFilter_PopulateCones();
    void ConeFilter_Deactivate();
    engine::Routine SpawnObjects();
    engine::Task<> ConeFilter_Judge(BasketController* basket, ISortableBasketObject* cone,
                                    engine::Ref<CharacterComponent> hero);
    engine::Task<> ConeFilter_Fly(ISortableBasketObject* cone, float delay);
    void ConeFilter_Cleanup();
    engine::Task<> DisposeCones();
    void ConeFilter_End();
    void Cleanup_Start();
    engine::Task<> Cleanup_Celebration();
    void Cleanup_RewardFlowersShow();
    void Cleanup_BasketClearStationary();
    engine::Task<> Cleanup_Unregister();
    void Cleanup_Deactivate();
    void UnsubscribeCone(ISortableBasketObject* cone);

    engine::Transform* MainCameraTransform() const;
    static void Shuffle(std::vector<engine::Ref<engine::SceneObject>>& objects);

    engine::Ref<Core::Di::DiContextProvider> _container;
    std::shared_ptr<
        ::Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem>
        _interactionSystem;
    engine::Ref<engine::SceneObject> _smallPinePrefab, _mediumPinePrefab, _largePinePrefab;
    std::string _birdActorName;
    std::string _birdStartAnchor;
    std::vector<std::string> _birdHitAnchors;
    std::string _smallBasketAnchor, _mediumBasketAnchor, _largeBasketAnchor;
    std::string _basketRestAnchor;
    engine::Ref<Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent> _birdAnchors;
    engine::Ref<Levels::Systems::Anchors::ActorAnchors::ActorAnchorsComponent> _vorboStartAnchors;
    engine::Ref<engine::Transform> _surpriseTransform;
    engine::Ref<engine::Transform> _pineHolder;
    std::vector<engine::Ref<BasketController>> _baskets;
    engine::Ref<engine::Transform> _birdPeakCaptureTransform;
    engine::Ref<engine::Transform> _basketSmallTransform, _basketMediumTransform,
        _basketLargeTransform;
    std::vector<engine::Ref<engine::Animator>> _treeAnimators;
    float _scalingTime = 0.5f;
    float _birdSpeedMultiplier = 1;
    std::vector<engine::Ref<engine::SceneObject>> _pineconesOnTrees;
    std::vector<engine::Ref<engine::Collider>> _pineconeBoundaryColliders;
    std::vector<engine::Vector3> _basketScales;
    std::vector<engine::Ref<engine::Transform>> _treeSpawnPoints_01, _treeSpawnPoints_02,
        _treeSpawnPoints_03;
    std::vector<engine::Ref<engine::SceneObject>> _rewardFlowers;
    engine::Ref<engine::ParticleSystem> _birdVfx;

    QXVCore::Harrowfen::LilFSM::LilFSM<PineconesState> _fsm;
    PlentifulPineconesActivityConfig* _activityConfig = nullptr;
    std::vector<ISortableBasketObject*> _allSortableObjects;
    IActor* _birdActor = nullptr;
    std::shared_ptr<engine::ObjectLife> birdLife_;
    int _round = 0;
    bool _isBirdKnockingTree = false;
    bool _firstActivation = true;
    bool _isActivated = false;
    int _currentRoundObjectsToBeSortedNumber = 0;
    std::vector<BasketController*> _cacheRoundBaskets;
    bool _basketCapturedByBird = false;
    engine::Ref<engine::SceneObject> _birdCaptureRef;
    engine::Vector3 _basketInitialScaleRef = engine::Vector3::one();
    int _rewardFlowersShownCount = 0;
    // A state a timed step reached while the activity was inactive.
    std::optional<PineconesState> pendingState_;
    // Bumped when a round's baskets are cleared, so a late pause of that round does nothing.
    int roundEpoch_ = 0;

    std::vector<engine::Subscription> activationSubscriptions_;
    engine::Subscription birdTapSubscription_;
    engine::Subscription birdMoveChanged_, birdDestinationReached_;
    engine::Subscription birdNullEvent_;
    // The round's taps on cones, by cone.
    std::vector<std::pair<ISortableBasketObject*, engine::Subscription>> coneSubscriptions_;
    // The round's baskets still stand: clearing them runs once per round end.
    bool cleanupPending_ = false;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
