/*
 * Lets slime hold a hero or a vehicle and tells outside code when the party has gathered around
 * it. Both classes are actors that receive trigger contacts, and both keep a gathering flag, a
 * list of actors that have arrived and a handler list, with a delayed routine for the gathering.
 * The hero slime also holds subscriptions to its capture performer and can report single arrivals.
 * The vehicle slime is driven from outside: StuckInSlimeActivity calls CaptureVehicle, then
 * EnableNavMesh, and FreeVehicle once the vehicle is loose.
 */
#pragma once
// A slime blob that holds a captured hero: it pulls the hero in with an elastic move, keeps it
// stuck while the others gather round (each arrival waves, and 2 s later the gathered heroes turn
// to the camera), and reports heroes it was told to await for a fun animation.
#include <functional>
#include <memory>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/animation/animator.h"
#include "engine/events/subscription.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/routines/routine.h"
#include "interaction/actors/actor.h"

namespace Game::Interaction::Performers {
class ICapturer;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StickySlimeCharacterActor : public Game::Interaction::Actors::Actor {
    ENGINE_OBJECT(StickySlimeCharacterActor, Game::Interaction::Actors::Actor)
public:
    using IActor = Game::Interaction::Actors::IActor;
    static constexpr const char* STICK_BOOLEAN_ANIM = "IsSticking";
    static constexpr const char* STICK_TRIGGER_ANIM = "StickTrigger";

    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay(engine::Collider* other) override;

    bool IsSticky() const { return _isSticky; }
    // True lets the blob capture; false locks its capture performer.
    void SetIsSticky(bool sticky);
    engine::Transform* StickingTransform() const { return transform(); }
    const std::function<void(IActor*)>& OnTargetStuck() const { return _onTargetStuck; }
    // Holds one handler only: a second call replaces the first, and an empty function clears it.
    // The two gathering events below use lists instead, so several listeners can share them.
    void SetOnTargetStuck(std::function<void(IActor*)> handler) {
        _onTargetStuck = std::move(handler);
    }
    void AddOnCharactersGatheredAroundNpc(Quillmoth::Core::Delegate<> h) {
        OnCharactersGatheredAroundNpc.Add(std::move(h));
    }
    // Takes a delegate rather than a token, so a caller must pass one that compares equal to the
    // delegate it added.
    void RemoveOnCharactersGatheredAroundNpc(const Quillmoth::Core::Delegate<>& h) {
        OnCharactersGatheredAroundNpc.Remove(h);
    }
    void AddOnCharacterGatheredAroundNpcForFunAnimation(Quillmoth::Core::Delegate<IActor*> h) {
        OnCharacterGatheredAroundNpcForFunAnimation.Add(std::move(h));
    }
    void RemoveOnCharacterGatheredAroundNpcForFunAnimation(
        const Quillmoth::Core::Delegate<IActor*>& h) {
        OnCharacterGatheredAroundNpcForFunAnimation.Remove(h);
    }
    // Pibbo or Bunjo is on its way; other actors change nothing.
    void CharacterGoingToDoFunAnimation(IActor* actor);

    float _elasticityAmplitude = 0.6f;
    float _elasticGrabDuration = 0.2f;

    // For scenes built in code.
    struct Parts {
        // Plain pointers that default to null, so a caller fills in just the parts it has; the
        // struct owns none of them.
        engine::Animator* animator = nullptr;
        engine::Transform* stuckCharacterLookPosition = nullptr;
        engine::Collider* gatherCharactersTrigger = nullptr;
        Game::Interaction::Actors::Actor* pibbo = nullptr;
        Game::Interaction::Actors::Actor* bunjo = nullptr;
    };
    void SetParts(const Parts& parts);
    // A template so that the conversion to the interface pointers is compiled at the call. The
    // interfaces are only forward declared here, so the caller must include the full camera and
    // signaling types.
    template <class Camera, class Signaling>
    void SetSystems(std::shared_ptr<Camera> camera, std::shared_ptr<Signaling> signaling) {
        _cameraSystem = std::move(camera);
        _signalingSystem = std::move(signaling);
    }

private:
    using CharacterComponent = Levels::Characters::CharacterComponent;
    void OnCaptureStarted(const std::string& actionId);
    void OnCaptureFinished(const std::string& actionId);
    void OnPullStarted(engine::Ref<Game::Interaction::Actors::Actor> captured);
    void OnPullCompleted(engine::Ref<Game::Interaction::Actors::Actor> captured);
    void OnSignal(engine::Object* target);
    void GreetArrival(CharacterComponent* hero);
    engine::Routine GatherAfterDelay();
    // The hero is passed by value because a routine outlives the call that starts it; a reference
    // parameter could dangle after the first wait.
    engine::Routine ReportFunArrival(engine::Ref<Game::Interaction::Actors::Actor> hero);

    std::shared_ptr<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>
        _cameraSystem;
    std::shared_ptr<Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem>
        _signalingSystem;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> stuckCharacterLookPosition;
    engine::Ref<engine::Collider> gatherCharactersTrigger;
    engine::Ref<Game::Interaction::Actors::Actor> pibbo;
    engine::Ref<Game::Interaction::Actors::Actor> bunjo;
    std::function<void(IActor*)> _onTargetStuck;
    Quillmoth::Core::DelegateList<> OnCharactersGatheredAroundNpc;
    Quillmoth::Core::DelegateList<IActor*> OnCharacterGatheredAroundNpcForFunAnimation;
    bool _isSticky = false;
    // Not owned: a plain pointer to a performer, null until it is looked up, and of no use once
    // its owner is gone.
    Game::Interaction::Performers::ICapturer* _capturerPerformer = nullptr;
    engine::Ref<CharacterComponent> _stuckCharacter;
    bool _areCharactersGatheringAroundStuckCharacter = false;
    std::vector<engine::Ref<Game::Interaction::Actors::Actor>> _gatheredActors;
    // One flag for each of the two heroes, so both can be on their way at the same time without
    // one arrival cancelling the other.
    bool _isPibboGatheringToDoFunAnimation = false;
    bool _isBunjoGatheringToDoFunAnimation = false;
    std::vector<engine::Subscription> capturerSubscriptions_;
};

// The slime under the stuck vehicle: its stuck and free animations and its obstacle.
class StickySlimeVehicleActor : public Game::Interaction::Actors::Actor {
    ENGINE_OBJECT(StickySlimeVehicleActor, Game::Interaction::Actors::Actor)
public:
    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;

    // StartVehicleRound calls this once the vehicle sits in the puddle, and OnVehicleUnstuck calls
    // FreeVehicle as its counterpart.
    void CaptureVehicle();
    void FreeVehicle();
    void EnableNavMesh();
    // Sets a flag and nothing else, so calling it again changes nothing.
    void EnableCharacterGathering() { _areCharactersGatheringAroundStuckVehicle = true; }
    void AddOnCharactersGatheredAroundVehicle(Quillmoth::Core::Delegate<> h) {
        OnCharactersGatheredAroundVehicle.Add(std::move(h));
    }
    void RemoveOnCharactersGatheredAroundVehicle(const Quillmoth::Core::Delegate<>& h) {
        OnCharactersGatheredAroundVehicle.Remove(h);
    }

    void SetParts(engine::Animator* anim, engine::NavMeshObstacle* obstacle);

private:
    engine::Routine GatherAfterDelay();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
    // False at the start, so gathering has to be switched on through EnableCharacterGathering.
    bool _areCharactersGatheringAroundStuckVehicle = false;
    std::vector<engine::Ref<Game::Interaction::Actors::Actor>> _gatheredActors;
    Quillmoth::Core::DelegateList<> OnCharactersGatheredAroundVehicle;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
