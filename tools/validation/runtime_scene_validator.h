#pragma once
// Checks the active scene's validatable components; a developer aid for the editor. Off in this
// app (Config::EnableRuntimeValidationHelpers), so a validator removes itself as it is created.
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::AssetValidation {

struct Config {
    static constexpr bool EnableRuntimeValidationHelpers = false;
    static constexpr bool ShouldShowValidationPassedUI = true;
};

class RuntimeSceneValidator : public engine::GameBehaviour {
    ENGINE_OBJECT(RuntimeSceneValidator, engine::GameBehaviour)
public:
    // The current world's validator, or null.
    static RuntimeSceneValidator* Instance() { return instance().get(); }
    const std::vector<engine::Ref<engine::Component>>& InvalidComponents() const {
        return invalidComponents;
    }

    void ValidateScene(bool log);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Slot {
        explicit Slot(engine::World&) {}
        engine::Ref<RuntimeSceneValidator> current;
    };
    static engine::Ref<RuntimeSceneValidator>& instance() {
        return engine::World::Current().GetSystem<Slot>().current;
    }
    std::vector<engine::Ref<engine::Component>> invalidComponents;
    engine::Subscription sceneLoadedSubscription;
};

}  // namespace Quillmoth::AssetValidation
