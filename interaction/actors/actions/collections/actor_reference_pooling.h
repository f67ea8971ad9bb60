#pragma once
// The pool of the resolver's actor-reference records, one per world. It lives from the game
// scene's installation to the destruction of its installer (or the end of the world).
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
    static Pool* ActorReferencePool() { return Current().get(); }

    // A second call replaces the pool with a fresh one.
    static void InitActorReferencePool();
    static void DisposeActorReferencePool();

private:
    static std::unique_ptr<Pool>& Current();
};

}  // namespace Game::Interaction::Actors::Actions::Collections
