#pragma once
// Sorting toys into rockets by colour. Each round Quib's truck brings the round's toys and drops
// them one by one, the round's rockets rise in the round's colours, and the child gets the heroes
// to carry every toy into the rocket of its colour (or drags them in). A rocket holding all its
// toys is cheered and closes; when every toy is in, the rockets fly off, the toys go and the next
// round starts after its wait. The last configured round repeats with freshly drawn colours.
//
// A round is a chain of awaited steps started by the first activation; every wait in it is tied
// to the component's life, not to the activation, so leaving the area does not stop a round and
// coming back only re-arms the hints, the handlers and the heroes' tap.
#include <memory>
#include <utility>
#include <vector>

#include "activities/rocket/sort_it_out/sort_it_out_rounds.h"
#include "activities/rocket/sort_it_out/sortable_color.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine
namespace Core::Di {
class DiContextProvider;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::Rocket::SortItOut {

class ISortableObject;
class QuibTruckController;
class RocketController;

class SortItOutActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(SortItOutActivity, Levels::Activities::ActivityBase)
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using CharacterComponent = ::Tamblin::Levels::Characters::CharacterComponent;

    static constexpr int StartingRound = SortItOutRounds::StartingRound;
    static constexpr float kBoundaryCheckSeconds = 1.5f;
    // The first boundary test comes this much later after an activation.
    static constexpr float kBoundaryCheckLeadSeconds = 5;
    static constexpr float kBeforeDriveSeconds = 2;
    static constexpr float kSettleInTrunkSeconds = 0.5f;
    static constexpr float kDropHeight = 0.25f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kFlyOutDistance = 4;
    static constexpr float kFlyOutHeight = 0.33f;
    static constexpr float kFlyOutSeconds = 0.5f;
    static constexpr float kMaxFlyOffDelay = 1.5f;
    static constexpr float kTurnToCameraSeconds = 0.25f;
    static constexpr float kSafetySpeed = 1.1f;
    static constexpr float kSafetyTimeout = 3;
    static constexpr float kGreetingSeconds = 1;
    static constexpr float kRocketHintSeconds = 8;
    // A dragged hero is held at this depth, towards the camera.
    static constexpr float kHeroDepthLimit = 0.4f;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // Hero guidance: the taps on rockets, toys and heroes, the dragged hero's depth, and the
    // rockets' hints while a toy is held.
    void OnRocketTapped(IActor* rocket);
    void OnSortableObjectTapped(IActor* toy);
    void OnVorboTapped(IActor* hero);
    void HandleVorboDragUpdate(IActor* hero);
    void OnSortableObjectCaptured(ISortableObject* toy, bool held);

    // A rocket's grabber caught a toy (thrown in by the hero, or null).
    void RocketGrabbedObject(RocketController* rocket, ISortableObject* toy,
                             CharacterComponent* hero);
    // The truck's drop at waypoint `index`.
    void DropObjectFromQuibTrunk(int index);
    // Started: a wrongly placed toy jumps out.
    void FlySortableObjectOutOfRocket(ISortableObject* toy, float delay);

    bool AreAllRocketsFullySorted() const;
    std::vector<RocketController*> GetCurrentRoundRockets() const;
    std::vector<ISortableObject*> CorrectlySortedObjects() const;
    std::vector<ISortableObject*> CorrectlySortedObjectsOfColor(SortableColor color) const;
    // The toys being carried or dragged.
    std::vector<ISortableObject*> CurrentlyGrabbedObject() const;

    void RegisterVorboOverrideTapBehavior();
    void UnregisterVorboOverrideTapBehavior();
    void RegisterCurrentRocketForSignaling();
    void UnregisterCurrentRocketForSignaling();
    void MakeVorboLookAt(engine::Transform* target, bool includeActive, bool force);
    void MakeOtherVorboSurprised(CharacterComponent* hero, bool force);

    const SortItOutRounds& Rounds() const { return _rounds; }
    const std::vector<ISortableObject*>& AllSortableObjects() const { return _allSortableObjects; }
    const std::vector<RocketController*>& CurrentRoundRockets() const {
        return _cachedCurrentRoundRockets;
    }
    bool WasActivityActivated() const { return _wasActivityActivated; }
    // Rounds begun so far (counting one that could not start).
    int RoundsBegun() const { return roundsBegun_; }

    // The scene's parts, for activities built in code (before OnEnable).
    struct Scene {
        ::Core::Di::DiContextProvider* container = nullptr;
        SortItOutActivityRoundsConfig* rounds = nullptr;
        engine::Vector3 dropOffset{0, 0, 2};
        std::vector<engine::Transform*> safePositions;
        engine::Collider* boundaries = nullptr;
        QuibTruckController* truck = nullptr;
        std::vector<RocketController*> rockets;
        Tamblin::Audio::SoundConfig* dropSound = nullptr;
        std::vector<engine::SceneObject*> toyTemplates;
    };
    void SetScene(const Scene& scene);

private:
    void ActivateActivity();
    engine::Task<> RoundChain(bool afterRound);
    engine::Task<> BeginCurrentRound();
    engine::Task<> FillTruckTrunkWithSortableObjects();
    engine::Task<> DropObject(int index);
    engine::Task<> PlayGreetingAnimations();
    engine::Task<> JudgeCatch(engine::Ref<RocketController> rocket, ISortableObject* toy,
                              engine::Ref<CharacterComponent> hero);
    engine::Task<> GoToSafetyAndCelebrate();
    void TransitionToNextRound();
    engine::Task<> FinishRound();
    void SetUpNextRoundData();
    engine::Task<> PlayCharactersRotateTowardsAnimation(engine::Vector3 point, float seconds,
                                                        bool stopMovement);
    engine::Task<> FlyOut(ISortableObject* toy, float delay);
    void RemoveAllSortedObjects();
    void CheckIfCanceled() const;
    void ActivateActorsInput();
    void DeactivateActorsInput();
    void SubscribeCaptured(ISortableObject* toy);
    void SignalRoundRocketsNow();
    void BoundaryTest();
    engine::Transform* MainCameraTransform() const;

    engine::Ref<::Core::Di::DiContextProvider> _container;
    engine::Ref<SortItOutActivityRoundsConfig> _roundsConfig;
    engine::Vector3 _objectDropOffsetFromTruck{0, 0, 2};
    std::vector<engine::Ref<engine::Transform>> _safePositions;
    engine::Ref<engine::Collider> _boundariesCollider;
    engine::Ref<QuibTruckController> _quibTruck;
    std::vector<engine::Ref<RocketController>> _rockets;
    engine::Ref<Tamblin::Audio::SoundConfig> toolDropSoundConfig;
    std::vector<engine::Ref<engine::SceneObject>> _spawnableObjectPrefabs;

    SortItOutRounds _rounds;
    std::vector<RocketController*> _cachedCurrentRoundRockets;
    std::vector<ISortableObject*> _allSortableObjects;
    std::vector<engine::Vector3> _safePositionVectors;
    bool _wasActivityActivated = false;
    bool _allowUpdate = false;
    float _secondsSinceLastSortableObjectsBoundaryCheck = 0;
    // A fill has happened: the boundary test has toys to look at from then on.
    bool _sortableObjectsFilled = false;
    // The round's end has begun: a second completed rocket does not end it again.
    bool _roundEnding = false;
    int roundsBegun_ = 0;

    std::vector<engine::Subscription> grabberSubscriptions_;
    std::vector<engine::Subscription> rocketTapSubscriptions_;
    std::vector<engine::Subscription> heroDragSubscriptions_;
    // The round's toy taps, by toy.
    std::vector<std::pair<ISortableObject*, engine::Subscription>> toyTapSubscriptions_;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
