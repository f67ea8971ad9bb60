#include "app/backend/firebase_singleton.h"

#include "engine/app/application.h"

namespace Firebase::Quillmoth {

ENGINE_REGISTER(FirebaseSingleton, engine::GameBehaviour, "Firebase.Quillmoth.FirebaseSingleton")

namespace {

// The quitting flag of one run, subscribed to that run's quitting event when first needed.
struct QuittingState {
    explicit QuittingState(engine::World&) {
        engine::Application::AddQuitting([this] { quitting = true; });
    }
    bool quitting = false;
};

}  // namespace

bool FirebaseSingleton::Quitting() {
    engine::World* world = engine::World::TryCurrent();
    auto* state = world ? world->TryGetSystem<QuittingState>() : nullptr;
    return state && state->quitting;
}

void FirebaseSingleton::ListenForQuitting() {
    if (engine::World* world = engine::World::TryCurrent()) world->GetSystem<QuittingState>();
}

}  // namespace Firebase::Quillmoth
