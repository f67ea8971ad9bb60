/*
 * Chooses between immediate and deferred destruction by a flag kept as a system of the current
 * world. Initialize has to run before the quitting notification, because isQuitting only looks for
 * the flag and answers false when there is none.
 */
#include "core/hierarchy/safe_destroy_utils.h"

#include "engine/app/application.h"
#include "engine/loop/world.h"

namespace Core::Engine::Destroy {

namespace {

// The quitting flag of one run, subscribed to that run's quitting notification when made.
struct QuittingFlag {
    explicit QuittingFlag(engine::World&) {
        // The callback holds this, so the flag must keep its address while subscribed.
        engine::Application::AddQuitting([this] { _isQuitting = true; });
    }
    bool _isQuitting = false;
};

}  // namespace

void SafeDestroyUtils::Initialize() {
    engine::World::Current().GetSystem<QuittingFlag>()._isQuitting = false;
}

bool SafeDestroyUtils::isQuitting() {
    engine::World* world = engine::World::TryCurrent();
    auto* flag = world ? world->TryGetSystem<QuittingFlag>() : nullptr;
    return flag && flag->_isQuitting;
}

void SafeDestroyUtils::Destroy(engine::SceneObject* go) {
    if (isQuitting())
        engine::Object::DestroyImmediate(go);
    else
        engine::Object::Destroy(go);
}

}  // namespace Core::Engine::Destroy
