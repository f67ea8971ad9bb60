/*
 * Keeps one Dispatcher component for the current world and drives its two step lists from endless
 * coroutines, one resumed each frame and one at the end of the frame. Both only wait and call
 * Runner::Run, which runs the steps, drops finished ones and hands exceptions to LogUnhandled, so
 * a throwing step does not end the loop.
 */
#include "engine/rx/dispatcher.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine::rx {

namespace {

World* g_world = nullptr;
Ref<Dispatcher> g_instance;

Routine UpdateLoop(Dispatcher::Runner* runner) {
    for (;;) {
        co_await engine::NextFrame{};
        runner->Run();
    }
}

Routine EndOfFrameLoop(Dispatcher::Runner* runner) {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        runner->Run();
    }
}

}  // namespace

Dispatcher& Dispatcher::Instance() {
    World& world = World::Current();
    // The cached component is reused only while its Ref still holds and the world is the one it
    // was made in.
    if (g_instance && g_world == &world) return *g_instance;
    auto* go = SceneObject::Create("RxDispatcher");
    Object::DontDestroyOnLoad(go);
    auto* d = go->AddComponent<Dispatcher>();
    d->StartCoroutine(UpdateLoop(&d->update_));
    d->StartCoroutine(EndOfFrameLoop(&d->endOfFrame_));
    g_world = &world;
    g_instance = d;
    return *d;
}

void Dispatcher::LogUnhandled(std::exception_ptr error) {
    const Object* context = g_instance.get();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogError("Unknown exception in a reactive stream", context);
    }
}

void Dispatcher::Runner::Run() {
    // Steps added while this pass runs wait for the next one.
    std::size_t n = steps.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Moved out before the call because the step may add steps, and a growing vector would
        // relocate the function while it runs. The emptied slot stays until erase_if, so indices
        // hold during the pass.
        auto step = std::exchange(steps[i], nullptr);
        bool keep = false;
        try {
            keep = step();
        } catch (...) {
            LogUnhandled(std::current_exception());
        }
        if (keep) steps[i] = std::move(step);
    }
    std::erase_if(steps, [](const Step& s) { return !s; });
}

}  // namespace engine::rx

ENGINE_REGISTER(engine::rx::Dispatcher, engine::GameBehaviour, "Engine.Rx.Dispatcher")
