#pragma once
// The trigger inside a rocket: it catches a toy that enters it (one a hero carries is thrown
// in), flies it to the next attach place, sounds right or wrong by the rocket's colour and
// reports the catch.
#include <utility>

#include "activities/rocket/sort_it_out/sortable_color.h"
#include "core/events/delegate_list.h"
#include "engine/core/object.h"
#include "levels/minigames/sorting_grabber.h"

namespace Tamblin::Activities::Rocket::SortItOut {

class RocketController;
class ISortableObject;

class RocketGrabberComponent : public ::Game::Levels::MiniGames::SortingGrabber {
    ENGINE_OBJECT(RocketGrabberComponent, ::Game::Levels::MiniGames::SortingGrabber)
public:
    // (rocket, caught toy, throwing hero or null)
    using RocketGrabbedObjectDelegate =
        Quillmoth::Core::Delegate<RocketController*, ISortableObject*, CharacterComponent*>;

    SortableColor Color = SortableColor::Orange;
    Quillmoth::Core::DelegateList<RocketController*, ISortableObject*, CharacterComponent*>
        OnGrabbedObject;

    void AddOnGrabbedObject(RocketGrabbedObjectDelegate handler) {
        OnGrabbedObject.Add(std::move(handler));
    }
    void RemoveOnGrabbedObject(const RocketGrabbedObjectDelegate& handler) {
        OnGrabbedObject.Remove(handler);
    }
    void SetRocketThatOwnsGrabber(RocketController* rocket) { _rocket = rocket; }
    void PlaySoundCollection(SortableColor toyColor) { PlayPlacedSound(toyColor == Color); }
    engine::Vector3 GetNextPositionToAttach() const { return AttachPlace(); }

protected:
    void OnColliderEntered(engine::Collider* other) override;

private:
    engine::Ref<RocketController> _rocket;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut
