/*
 * Keeps the paused and focus flags of the current world and tells the scene's behaviours when one
 * of them changes. Each setter compares, stores the new value and then calls Deliver, which
 * gathers the receivers, sorts them and runs the callback on those still alive.
 */
#include "engine/app/application_pause.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

struct AppFocusState {
    explicit AppFocusState(World&) {}
    bool paused = false;
    bool unfocused = false;
};

AppFocusState* TryState() {
    World* world = World::TryCurrent();
    return world ? world->TryGetSystem<AppFocusState>() : nullptr;
}

void Deliver(World& world, const char* what, const std::function<void(GameBehaviour&)>& call) {
    // The receivers are collected before any callback runs, so scene changes made by a callback do
    // not disturb the walk.
    std::vector<GameBehaviour*> receivers;
    for (SceneObject* root : world.AllRootObjects())
        for (GameBehaviour* b : root->GetComponentsInChildren<GameBehaviour>())
            receivers.push_back(b);
    std::stable_sort(
        receivers.begin(), receivers.end(), [&world](GameBehaviour* a, GameBehaviour* b) {
            int oa = world.ExecutionOrder(a->GetType()), ob = world.ExecutionOrder(b->GetType());
            // With orders 0, -10, 0 and creation numbers 3, 7, 5 the calls go to 7, 3, 5.
            return oa != ob ? oa < ob : a->creationSequence() < b->creationSequence();
        });
    // Handles, since a callback may destroy another receiver at once.
    std::vector<Ref<GameBehaviour>> handles(receivers.begin(), receivers.end());
    for (const auto& handle : handles) {
        GameBehaviour* b = handle.get();
        if (!b) continue;
        detail::RunLogged([&] { call(*b); }, what, b);
    }
}

}  // namespace

bool ApplicationPause::isPaused() {
    auto* state = TryState();
    return state && state->paused;
}

void ApplicationPause::SetPaused(bool paused) {
    World& world = World::Current();
    auto& state = world.GetSystem<AppFocusState>();
    if (state.paused == paused) return;
    // Stored before delivery, so a callback that asks isPaused sees the new value and a nested
    // call with the same value returns above.
    state.paused = paused;
    Deliver(world, "OnApplicationPause",
            [paused](GameBehaviour& b) { b.OnApplicationPause(paused); });
}

bool ApplicationFocus::isFocused() {
    auto* state = TryState();
    return !state || !state->unfocused;
}

void ApplicationFocus::SetFocused(bool focused) {
    World& world = World::Current();
    auto& state = world.GetSystem<AppFocusState>();
    // The flag is inverted: in a fresh run SetFocused(true) compares false with false and returns.
    if (state.unfocused == !focused) return;
    state.unfocused = !focused;
    Deliver(world, "OnApplicationFocus",
            [focused](GameBehaviour& b) { b.OnApplicationFocus(focused); });
}

}  // namespace engine
