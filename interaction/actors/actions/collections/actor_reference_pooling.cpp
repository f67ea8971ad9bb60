/*
 * Keeps the pool in a slot owned by the current world, so each world has its own and all access
 * goes through Current.
 */
#include "interaction/actors/actions/collections/actor_reference_pooling.h"

#include "engine/loop/world.h"

namespace Game::Interaction::Actors::Actions::Collections {

namespace {
// The slot starts with a null pool; only InitActorReferencePool fills it.
struct PoolSlot {
    explicit PoolSlot(engine::World&) {}
    std::unique_ptr<ActorRefencePooling::Pool> actorReferencePool_;
};
}  // namespace

std::unique_ptr<ActorRefencePooling::Pool>& ActorRefencePooling::Current() {
    return engine::World::Current().GetSystem<PoolSlot>().actorReferencePool_;
}

void ActorRefencePooling::InitActorReferencePool() {
    // The true argument makes a second release of a free record throw.
    Current() = std::make_unique<Pool>(
        [] { return std::make_shared<ActionInfo::ActorReference>(); },
        [](ActionInfo::ActorReference& r) { r.Reset(); }, true, kDefaultCapacity, kMaxSize);
}

void ActorRefencePooling::DisposeActorReferencePool() {
    auto& pool = Current();
    if (pool) pool->Clear();
    pool.reset();
}

}  // namespace Game::Interaction::Actors::Actions::Collections
