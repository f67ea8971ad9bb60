/*
 * Keeps the state of a pile of heroes on a lever piece: three indexed places, lists for heroes on
 * their way up and heroes free to leave, and event subscriptions filed by hero. The vehicle
 * controller finds this component on the actor entering its trigger, turns its obstacle on and its
 * gravity off, then pins its pose until IsPilingVorbo turns true. SetIsPilingVorbos brings that
 * controller in, so the two objects work on each other from then on. Steps that take time are
 * coroutines, and outside code hears of a filled place through OnPlankPositionFilled.
 */
#pragma once
// The lever's plank. Snapped over the fulcrum and switched to piling, it takes each hero that
// enters its trigger onto the next free place (walkers walk up and jump, carried or flying heroes
// land at once), tilts itself and the stuck vehicle one step per hero, strains the vehicle after
// each of the first two landings and frees it with the third.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "activities/slime/stuck_in_slime/stuck_in_slime_lever_base.h"
#include "core/events/delegate_list.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/routines/routine.h"
#include "engine/scene/transform.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Interaction::Affordances {
class Affordance;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Game::Levels::Internal::Systems::Interactions::Interfaces {
class ILevelInteractionSystem;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StuckInSlimeVehicleController;

class StuckInSlimeLeverPlank : public StuckInSlimeLeverPiece {
    ENGINE_OBJECT(StuckInSlimeLeverPlank, StuckInSlimeLeverPiece)
public:
    using CharacterComponent = Levels::Characters::CharacterComponent;
    // Sizes _piledCharacters only. Parts fixes its colliders and positions with a literal 3, and
    // SetColliders takes one flag for each of three colliders, so a different count has to be
    // carried to those as well.
    static constexpr int kPlaces = 3;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    std::vector<engine::Transform*> PlankPositions() const;
    // The vehicle's HoldPlank reads this every frame and stops forcing the plank's pose as soon as
    // it is true, so tilting has to wait for it.
    bool IsPilingVorbo() const { return _isPilingVorbos; }
    void SetIsPilingVorbos(StuckInSlimeVehicleController* vehicleController);
    void Unstuck();
    void UpdatePlankPivotPoint();
    bool IsCharacterOnPlank(const CharacterComponent* character) const;
    void RemoveCharacter(CharacterComponent* character);
    // The place at (heroes on the plank + offset); callers keep it within the three places.
    engine::Transform* PlankPositionToSignal(int offset) const;
    // The vehicle passes true as it takes the plank, before the carrier lets go and before gravity
    // is turned off.
    void SetObstacleActiveState(bool state);
    int CharactersOnPlank() const;

    // Removal takes a delegate and not a token, so a listener must keep the one it added or be
    // able to build an equal one.
    void AddOnPlankPositionFilled(Quillmoth::Core::Delegate<> h) {
        OnPlankPositionFilled.Add(std::move(h));
    }
    void RemoveOnPlankPositionFilled(const Quillmoth::Core::Delegate<>& h) {
        OnPlankPositionFilled.Remove(h);
    }

    // For scenes built in code.
    struct Parts {
        // The raw pointers here own nothing and default to null, so a scene may fill in just the
        // parts it has.
        engine::Transform* rotatingTransform = nullptr;
        std::array<engine::BoxCollider*, 3> colliders{};
        std::array<engine::Transform*, 3> plankPositions{};
        engine::NavMeshObstacle* navMeshObstacle = nullptr;
        Game::Interaction::Affordances::Affordance* dragAffordance = nullptr;
        Game::Interaction::Affordances::Affordance* tapAffordance = nullptr;
        engine::Collider* pilingVorboCollider = nullptr;
        std::vector<engine::Ref<Audio::SoundConfig>> vorboPlankStand;
        engine::Transform* pivotPointRoot = nullptr;
        engine::Vector3 pivotOffsetWhenGrabbed;
        engine::Vector3 defaultPivot;
    };
    void SetPlankParts(const Parts& parts);
    // A template lets the three interfaces stay forward declared here: the conversion to the
    // interface pointer is compiled at the call, where the concrete types are complete. All three
    // systems are replaced together, so an empty argument clears the one held before.
    template <class Camera, class Party, class Interaction>
    void SetSystems(std::shared_ptr<Camera> camera, std::shared_ptr<Party> party,
                    std::shared_ptr<Interaction> interaction) {
        _cameraSystem = std::move(camera);
        _characterPartySystem = std::move(party);
        _interactionSystem = std::move(interaction);
    }

private:
    using CameraSystem = Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using PartySystem =
        Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using InteractionSystem =
        Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;

    static CharacterComponent* HeroOf(engine::Collider* collider);
    int SlotOf(const CharacterComponent* character) const;
    void ClearPile();
    void SetColliders(bool first, bool second, bool third);
    void SetPilingCollider(bool on);
    void PlayStandSound(int place);
    engine::Vector3 MainCameraPosition() const;
    void OnReachedFrontOfPlank();
    void OnLanded();
    void MovePlank(int charactersOnPlank);
    void SetHeroAffordances(CharacterComponent* hero, bool on);
    engine::Routine StartPilingAfterDelay();
    // Heroes are passed to the routines as engine::Ref because they may be gone by the time a wait
    // ends. The position is passed by value, since a reference to a caller's temporary would
    // dangle after the first suspension.
    engine::Routine JumpOn(engine::Ref<CharacterComponent> hero, engine::Vector3 placePosition);
    engine::Routine Settle(engine::Ref<CharacterComponent> hero);
    engine::Routine TryUnstuckVehicle();
    engine::Routine ReportPlaceFilled();
    engine::Routine RemoveAfterDelay(engine::Ref<CharacterComponent> hero);
    // The actor passed by the event is ignored; UpdatePlankPivotPoint takes no argument and so has
    // to read what it needs from the plank's own state.
    void OnOwnActorChanged(Game::Interaction::Actors::IActor*) { UpdatePlankPivotPoint(); }

    // Systems are held by shared ownership, unlike the scene parts below, which are engine::Ref
    // handles and can be empty.
    std::shared_ptr<CameraSystem> _cameraSystem;
    std::shared_ptr<PartySystem> _characterPartySystem;
    std::shared_ptr<InteractionSystem> _interactionSystem;
    engine::Ref<engine::Transform> _rotatingTransform;
    std::vector<engine::Ref<engine::BoxCollider>> colliders;
    std::vector<engine::Ref<engine::Transform>> _plankPositions;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
    engine::Ref<Game::Interaction::Affordances::Affordance> _dragAffordance;
    engine::Ref<Game::Interaction::Affordances::Affordance> _tapAffordance;
    engine::Ref<engine::Collider> _pilingVorboCollider;
    std::vector<engine::Ref<Audio::SoundConfig>> _vorboPlankStand;
    engine::Ref<engine::Transform> _pivotPointRoot;
    engine::Vector3 _pivotOffsetWhenGrabbed;
    engine::Vector3 _defaultPivot;

    bool _isPilingVorbos = false;
    engine::Ref<StuckInSlimeVehicleController> _vehicleController;
    // A free place is an empty entry, not a shorter array: with one hero up, size() is still 3, so
    // counting heroes means testing the entries.
    std::array<engine::Ref<CharacterComponent>, kPlaces> _piledCharacters;
    // Sets of at most three: heroes on their way up, and heroes settled that may leave.
    std::vector<engine::Ref<CharacterComponent>> _charactersToBePiled;
    std::vector<engine::Ref<CharacterComponent>> _charactersThatCanBeRemoved;
    engine::Coroutine _tryUnstuckVehicleCoroutine;
    Quillmoth::Core::DelegateList<> OnPlankPositionFilled;

    // Each map holds at most one subscription per hero. The key is a bare address and does not
    // tell whether the hero still exists.
    std::map<const CharacterComponent*, engine::Subscription> walkSubscriptions_;
    std::map<const CharacterComponent*, engine::Subscription> landSubscriptions_;
    std::vector<engine::Subscription> ownActorSubscriptions_;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
