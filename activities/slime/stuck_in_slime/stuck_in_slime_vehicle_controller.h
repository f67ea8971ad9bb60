/*
 * Gives the level code a vehicle to steer through one round and four events to follow it by.
 * Initialize comes first, because it turns the stuck colliders off and would undo part of a
 * StuckCar made before it. Between StuckCar and UnstuckCar the trigger callback does the work,
 * moving the two assembled flags from false to true. The strain, wave and drive methods leave
 * those flags and the colliders alone, so they can be called at the moments the scene wants.
 */
#pragma once
// The vehicle stuck in the slime: it drives in, sticks, takes the lever pieces brought into its
// trigger (the fulcrum first; a plank a hero brings too early is refused with an event), plays
// its strain and free animations and sounds, and reports when it is free.
#include <vector>

#include "activities/slime/shared/vehicle_controller.h"
#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_fulcrum.h"
#include "core/events/delegate_list.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routines/routine.h"

namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StuckInSlimeLeverPlank;

class StuckInSlimeVehicleController : public Shared::VehicleController {
    ENGINE_OBJECT(StuckInSlimeVehicleController, Shared::VehicleController)
public:
    // OnTriggerEnter compares these with the tags on the entering actor; a piece without its tag
    // is ignored, even if it has the right lever component.
    static constexpr const char* LeverFulcrumTag = "leverFulcrum";
    static constexpr const char* LeverPlankTag = "leverPlank";

    using Handler = Quillmoth::Core::Delegate<>;
    using CharacterHandler = Quillmoth::Core::Delegate<Levels::Characters::CharacterComponent*>;

    // The only way in for lever pieces: PlaceFulcrum and PlacePlank are called from nowhere else.
    void OnTriggerEnter(engine::Collider* other) override;

    // Picks a random body colour when there is a list, seats the driver and forgets pieces taken
    // earlier. It does not switch the navigation meshes back; UnstuckCar does that.
    void Initialize();
    // Later rounds play the getting-stuck sounds; the first round sticks silently.
    void StuckCar(bool firstActivation);
    // Starts no animation; UnstuckCarAnimation is a separate call.
    void UnstuckCar();
    // Returns at once, and the animator is sent back to idle one second later.
    void TryUnstuckAnimation();
    void UnstuckCarAnimation();
    void DriverWave();
    void PlayDriveInSounds();
    void PlayDriveOutSounds();
    // Cone, Stool and Barrier have their own places; any other value is the barrel's.
    engine::Transform* GetLeverFulcrumAssemblePosition(FulcrumType type) const;
    // May be null, in which case the plank is not moved when it is taken.
    engine::Transform* PlankPosition() const { return leverPlankAssemblePosition.get(); }
    engine::SceneObject* Path() const { return carPath.get(); }
    bool IsTruck() const { return isTruck; }
    Game::Interaction::Actors::Actor* Actor() const { return _actor.get(); }
    // True from the moment the piece is accepted, which is shortly before it is in position; wait
    // for the positioned event when the final pose matters.
    bool IsLeverFulcrumAssembled() const { return _isLeverFulcrumAssembled; }
    bool IsLeverPlankAssembled() const { return _isLeverPlankAssembled; }

    // These handlers run inside the physics trigger callback, after the fulcrum has been placed.
    void AddOnLeverFulcrumPositioned(Handler h) { OnLeverFulcrumPositioned.Add(std::move(h)); }
    void RemoveOnLeverFulcrumPositioned(const Handler& h) { OnLeverFulcrumPositioned.Remove(h); }
    // These handlers run from the plank's holding routine, while the pose is still being forced,
    // so starting to pile here is what ends the hold early.
    void AddOnLeverPlankPositioned(Handler h) { OnLeverPlankPositioned.Add(std::move(h)); }
    void RemoveOnLeverPlankPositioned(const Handler& h) { OnLeverPlankPositioned.Remove(h); }
    // The handler receives the hero carrying the plank. A plank that is merely dragged in early
    // raises nothing.
    void AddOnLeverPlankWronglyPositioned(CharacterHandler h) {
        OnLeverPlankWronglyPositioned.Add(std::move(h));
    }
    void RemoveOnLeverPlankWronglyPositioned(const CharacterHandler& h) {
        OnLeverPlankWronglyPositioned.Remove(h);
    }
    void AddOnVehicleUnstuck(Handler h) { OnVehicleUnstuck.Add(std::move(h)); }
    void RemoveOnVehicleUnstuck(const Handler& h) { OnVehicleUnstuck.Remove(h); }

    // For scenes built in code.
    struct Parts {
        // None of the raw pointers is owned. The four places barrel, cone, stool and barrier are
        // the ones GetLeverFulcrumAssemblePosition chooses between.
        bool isTruck = false;
        engine::Animator* driverAnimator = nullptr;
        engine::Animator* vehicleAnimator = nullptr;
        engine::MeshRenderer* meshRenderer = nullptr;
        std::vector<engine::Ref<engine::Material>> colors;
        engine::SceneObject* actorPusher = nullptr;
        engine::SceneObject* navMesh = nullptr;
        engine::SceneObject* stuckNavMesh = nullptr;
        Game::Interaction::Affordances::Affordance* capturedAffordance = nullptr;
        Game::Interaction::Affordances::Affordance* draggedAffordance = nullptr;
        Game::Interaction::Actors::Actor* actor = nullptr;
        engine::SceneObject* carPath = nullptr;
        engine::BoxCollider* normalCollider = nullptr;
        std::vector<engine::Ref<engine::Collider>> overlapColliders;
        engine::Transform* barrel = nullptr;
        engine::Transform* cone = nullptr;
        engine::Transform* stool = nullptr;
        engine::Transform* barrier = nullptr;
        engine::Transform* plank = nullptr;
    };
    void SetParts(const Parts& parts);
    struct Sounds {
        Audio::SoundConfig* driveIn = nullptr;
        Audio::SoundConfig* driveOut = nullptr;
        Audio::SoundConfig* honk = nullptr;
        Audio::SoundConfig* gettingStuck = nullptr;
        Audio::SoundConfig* uhOh = nullptr;
        Audio::SoundConfig* tryUnstuck = nullptr;
        Audio::SoundConfig* driverCelebrate = nullptr;
    };
    void SetSounds(const Sounds& sounds);

private:
    // Acts on the normal and the overlap colliders together; they are on only while the vehicle is
    // stuck.
    void EnableStuckColliders(bool state);
    void PlaceFulcrum(Game::Interaction::Actors::Actor* actor);
    void PlacePlank(Game::Interaction::Actors::Actor* actor);
    void SetPlankPose(Game::Interaction::Actors::Actor* actor);
    // Takes engine::Ref and not raw pointers because the routine runs on for up to a second, and
    // the actor or the plank may be destroyed meanwhile.
    engine::Routine HoldPlank(engine::Ref<Game::Interaction::Actors::Actor> plankActor,
                              engine::Ref<StuckInSlimeLeverPlank> plank);
    // Plays at the vehicle's position, or follows it, after the delay: 0 at once, a negative
    // delay on the next frame.
    void PlayAfter(float seconds, const engine::Ref<Audio::SoundConfig>& sound, bool follow);

    bool isTruck = false;
    engine::Ref<engine::Animator> driverAnimator;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::vector<engine::Ref<engine::Material>> colors;
    engine::Ref<engine::SceneObject> actorPusher;
    // These two are swapped, never both switched on: StuckCar activates the second and UnstuckCar
    // the first.
    engine::Ref<engine::SceneObject> navMesh;
    engine::Ref<engine::SceneObject> stuckNavMesh;
    // Only the ids of these two are used, to switch off capturing and dragging on the lever
    // piece's actor, not on the vehicle's own.
    engine::Ref<Game::Interaction::Affordances::Affordance> capturedAffordance;
    engine::Ref<Game::Interaction::Affordances::Affordance> draggedAffordance;
    engine::Ref<Game::Interaction::Actors::Actor> _actor;
    engine::Ref<engine::SceneObject> carPath;
    engine::Ref<engine::Animator> vehicleAnimator;
    engine::Ref<engine::BoxCollider> normalCollider;
    std::vector<engine::Ref<engine::Collider>> overlapColliders;
    engine::Ref<engine::Transform> leverFulcrumBarrelAssemblePosition;
    engine::Ref<engine::Transform> leverFulcrumConeAssemblePosition;
    engine::Ref<engine::Transform> leverFulcrumStoolAssemblePosition;
    engine::Ref<engine::Transform> leverFulcrumBarrierAssemblePosition;
    engine::Ref<engine::Transform> leverPlankAssemblePosition;
    engine::Ref<Audio::SoundConfig> carDriveInSound;
    engine::Ref<Audio::SoundConfig> carDriveOutSound;
    engine::Ref<Audio::SoundConfig> carHonkSound;
    engine::Ref<Audio::SoundConfig> carGettingStuckSound;
    engine::Ref<Audio::SoundConfig> uhOhSound;
    engine::Ref<Audio::SoundConfig> carTryUnstuckSound;
    engine::Ref<Audio::SoundConfig> driverCelebrateSound;

    // Set by the Place methods before they release the piece and cleared only by Initialize. The
    // plank's flag can become true only after the fulcrum's.
    bool _isLeverFulcrumAssembled = false;
    bool _isLeverPlankAssembled = false;
    // The lists are private, so outside code can add and remove handlers but not raise the events.
    Quillmoth::Core::DelegateList<> OnLeverFulcrumPositioned;
    Quillmoth::Core::DelegateList<> OnLeverPlankPositioned;
    Quillmoth::Core::DelegateList<Levels::Characters::CharacterComponent*>
        OnLeverPlankWronglyPositioned;
    Quillmoth::Core::DelegateList<> OnVehicleUnstuck;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
