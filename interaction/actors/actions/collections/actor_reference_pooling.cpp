#include "interaction/actors/actions/collections/actor_reference_pooling.h"

namespace Game::Interaction::Actors::Actions::Collections {

void ActorRefencePooling::InitActorReferencePool() {
    actorReferencePool_ = std::make_unique<Pool>([] { return std::make_shared<ActionInfo::ActorReference>(); },
                                                 [](ActionInfo::ActorReference& r) { r.Reset(); }, true,
                                                 kDefaultCapacity, kMaxSize);
}

void ActorRefencePooling::DisposeActorReferencePool() {
    if (actorReferencePool_) actorReferencePool_->Clear();
    actorReferencePool_.reset();
}

}  // namespace Game::Interaction::Actors::Actions::Collections
