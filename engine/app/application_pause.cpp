#include "engine/app/application_pause.h"

#include <algorithm>
#include <vector>

#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

struct PauseState {
    explicit PauseState(World&) {}
    bool paused = false;
};

}  // namespace

bool ApplicationPause::isPaused() {
    World* world = World::TryCurrent();
    auto* state = world ? world->TryGetSystem<PauseState>() : nullptr;
    return state && state->paused;
}

void ApplicationPause::SetPaused(bool paused) {
    World& world = World::Current();
    auto& state = world.GetSystem<PauseState>();
    if (state.paused == paused) return;
    state.paused = paused;

    std::vector<GameBehaviour*> receivers;
    for (SceneObject* root : world.AllRootObjects())
        for (GameBehaviour* b : root->GetComponentsInChildren<GameBehaviour>())
            receivers.push_back(b);
    std::stable_sort(
        receivers.begin(), receivers.end(), [&world](GameBehaviour* a, GameBehaviour* b) {
            int oa = world.ExecutionOrder(a->GetType()), ob = world.ExecutionOrder(b->GetType());
            return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
        });
    // Handles, since a callback may destroy another receiver at once.
    std::vector<Ref<GameBehaviour>> handles(receivers.begin(), receivers.end());
    for (const auto& handle : handles) {
        GameBehaviour* b = handle.get();
        if (!b) continue;
        detail::RunLogged([&] { b->OnApplicationPause(paused); }, "OnApplicationPause", b);
    }
}

}  // namespace engine
