#pragma once
// A basket as the activity sorts into it: its actor, where a hero drops into it, its size, and
// whether it is full. Locked by named sources, its grabber catches nothing.
#include "activities/forest/plentiful_pinecones/sortable_size.h"
#include "core/views/lockable.h"
#include "engine/math/vector3.h"
#include "engine/tasks/task.h"

namespace Game::Interaction::Actors {
class IActor;
}

namespace Tamblin::Activities::Forest::PlentifulPinecones {

class IBasketController : public ::Core::Interfaces::ILockableWithSource {
public:
    ~IBasketController() override = default;

    virtual ::Game::Interaction::Actors::IActor* Actor() const = 0;
    virtual engine::Vector3 PickingPoint() const = 0;
    virtual SortableSize GetSortableSize() const = 0;
    virtual void SetSortableSize(SortableSize size) = 0;
    virtual bool IsFullySorted() const = 0;
    virtual void SetIsFullySorted(bool value) = 0;
    // Not full any more, so its grabber catches again; complete at once.
    virtual engine::Task<> ResetBasket() = 0;
};

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones
