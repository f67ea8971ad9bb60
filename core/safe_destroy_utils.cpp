#include "core/safe_destroy_utils.h"

#include "engine/app/application.h"

namespace Core::Engine::Destroy {

void SafeDestroyUtils::Initialize() {
    _isQuitting = false;
    engine::Application::AddQuitting([] { _isQuitting = true; });
}

void SafeDestroyUtils::Destroy(engine::GameObject* go) {
    if (_isQuitting)
        engine::Object::DestroyImmediate(go);
    else
        engine::Object::Destroy(go);
}

}  // namespace Core::Engine::Destroy
