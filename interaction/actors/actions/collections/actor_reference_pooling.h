#pragma once
// The process-wide pool of the resolver's actor-reference records. It lives from the game
// scene's installation to the destruction of its installer.
#include <memory>

#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actions/collections/object_pool.h"

namespace Game::Interaction::Actors::Actions::Collections {

class ActorRefencePooling {
public:
    using Pool = ObjectPool<ActionInfo::ActorReference>;

    static constexpr std::size_t kDefaultCapacity = 10;
    static constexpr std::size_t kMaxSize = 20;

    // Null outside a game scene.
    static Pool* ActorReferencePool() { return actorReferencePool_.get(); }

    // A second call replaces the pool with a fresh one.
    static void InitActorReferencePool();
    static void DisposeActorReferencePool();

private:
    static inline std::unique_ptr<Pool> actorReferencePool_;
};

}  // namespace Game::Interaction::Actors::Actions::Collections
