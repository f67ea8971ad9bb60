#pragma once
// An actor held by work that outlives a call: Get() is null once the actor's object is
// destroyed. An actor that is no engine object is taken to live as long as its users.
#include <memory>

#include "engine/core/object.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Actors {

class LiveActor {
public:
    explicit LiveActor(IActor* actor) : actor_(actor) {
        if (auto* object = dynamic_cast<engine::Object*>(actor)) life_ = object->life();
    }
    IActor* Get() const { return !life_ || life_->object ? actor_ : nullptr; }

private:
    IActor* actor_;
    std::shared_ptr<engine::ObjectLife> life_;
};

}  // namespace Game::Interaction::Actors
