#pragma once
// Applies one kind of endowment to one actor, and takes it away again.
namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Interaction::Endowments {

class ActorEndowmentBase;

class IActorEndowmentApplicator {
public:
    virtual ~IActorEndowmentApplicator() = default;
    virtual void Endow(Actors::IActor* actor, ActorEndowmentBase* config) = 0;
    virtual void Disendow(Actors::IActor* actor, ActorEndowmentBase* config) = 0;
};

}  // namespace Game::Interaction::Endowments
