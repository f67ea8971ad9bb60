#pragma once
// The trigger inside a basket: it catches a pinecone that enters it (one a hero carries is
// thrown in), parks it at one of its attach places, sounds right or wrong by the basket's size
// and reports the catch.
#include "activities/forest/plentiful_pinecones/sortable_size.h"
#include "core/events/delegate_list.h"
#include "engine/core/object.h"
#include "levels/minigames/sorting_grabber.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class BasketController;
class ISortableBasketObject;

class BasketGrabberComponent : public ::Game::Levels::MiniGames::SortingGrabber {
    ENGINE_OBJECT(BasketGrabberComponent, ::Game::Levels::MiniGames::SortingGrabber)
public:
    // (basket, caught pinecone, throwing hero or null)
    using BasketGrabbedObjectDelegate =
        Quillmoth::Core::Delegate<BasketController*, ISortableBasketObject*, CharacterComponent*>;

    SortableSize Size() const { return _size; }
    void SetSize(SortableSize size) { _size = size; }
    void AddOnGrabbedBasketObject(BasketGrabbedObjectDelegate handler) {
        OnGrabbedBasketObject.Add(std::move(handler));
    }
    void RemoveOnGrabbedBasketObject(const BasketGrabbedObjectDelegate& handler) {
        OnGrabbedBasketObject.Remove(handler);
    }
    void SetBasketThatOwnsGrabber(BasketController* basket);

protected:
    void OnColliderEntered(engine::Collider* other) override;

private:
    SortableSize _size = SortableSize::Small;
    engine::Ref<BasketController> _basket;
    Quillmoth::Core::DelegateList<BasketController*, ISortableBasketObject*, CharacterComponent*>
        OnGrabbedBasketObject;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
