#pragma once
// The game scene's composition root: the frame hub, the event bus, the scene's start component,
// touch input, the scene-object resolvers and the main camera. Every binding is a single made on
// first request.
#include "engine/camera/camera.h"
#include "engine/di/installer.h"
#include "interaction/touch/touch_input_config.h"

namespace Game {

class GameInstaller : public engine::ComponentInstaller {
    ENGINE_OBJECT(GameInstaller, engine::ComponentInstaller)
public:
    void InstallBindings() override;
    // The scene is going: the actor-reference pool goes with it.
    void OnDestroy() override;

private:
    void InstallServices();
    void InstallModule();
    void InstallInput();
    void InstallHierarchy();
    void InstallCamera();

    engine::Ref<Interaction::Touch::TouchInputConfig> _touchInputConfig;
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Game
