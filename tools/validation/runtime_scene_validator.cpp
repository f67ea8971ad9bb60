#include "tools/validation/runtime_scene_validator.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "tools/validation/validation_utilities.h"

namespace Quillmoth::AssetValidation {

void RuntimeSceneValidator::Awake() {
    if (Instance() || !Config::EnableRuntimeValidationHelpers) {
        engine::Object::Destroy(this);
        return;
    }
    instance() = this;
}

void RuntimeSceneValidator::Start() {
    if (!engine::Application::isEditor()) {
        engine::Debug::LogWarning("RuntimeSceneValidator should not be used outside of the editor");
        engine::Object::Destroy(this);
        return;
    }
    engine::Object::DontDestroyOnLoad(sceneObject());
    ValidateScene(true);
    sceneLoadedSubscription = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene, engine::LoadSceneMode) { ValidateScene(true); });
}

void RuntimeSceneValidator::OnDestroy() {
    sceneLoadedSubscription.Reset();
    if (instance().get() == this) instance() = nullptr;
}

void RuntimeSceneValidator::ValidateScene(bool log) {
    Utilities::IsActiveSceneValid(&invalidComponents, log);
    if (!invalidComponents.empty() && log) {
        engine::Debug::LogError(fmt::format("<color=\"#FF6666\">SCENE CONFIG IS INVALID!</color> "
                                            "{0} error(s), see above logs above for details",
                                            invalidComponents.size()),
                                this);
    }
}

ENGINE_REGISTER(RuntimeSceneValidator, engine::GameBehaviour,
                "Quillmoth.AssetValidation.RuntimeSceneValidator")

}  // namespace Quillmoth::AssetValidation
