#pragma once
// The coding game's composition root: every class a single instance made on first use, except
// the flow, the asset references and the audio manager, made when the container is built.
#include "engine/di/installer.h"

namespace Game::Levels::Activities::VorboCoding {

class CoroutineProvider;
namespace Coding {
class AssetReferencesHolder;
class ChallengeViewRoot;
class DirectionalLightAdjuster;
}  // namespace Coding
class CodingCameraController;
namespace Ui {
class UiController;
}
namespace Audio {
class AudioManager;
}

class VorboCodingGameInstaller : public engine::ComponentInstaller {
    ENGINE_OBJECT(VorboCodingGameInstaller, engine::ComponentInstaller)
public:
    void InstallBindings() override;

    // The scene references, set in content; set directly where there is none.
    struct SceneReferences {
        Coding::ChallengeViewRoot* challengeViewRoot = nullptr;
        Coding::AssetReferencesHolder* assetReferencesHolder = nullptr;
        CodingCameraController* cameraController = nullptr;
        CoroutineProvider* coroutineProvider = nullptr;
        Ui::UiController* uiController = nullptr;
        Coding::DirectionalLightAdjuster* lightAdjuster = nullptr;
        Audio::AudioManager* audioManager = nullptr;
    };
    void SetSceneReferences(const SceneReferences& refs);

private:
    engine::Ref<Coding::ChallengeViewRoot> challengeViewRoot;
    engine::Ref<Coding::AssetReferencesHolder> assetReferencesHolder;
    engine::Ref<CodingCameraController> cameraController;
    engine::Ref<CoroutineProvider> coroutineProvider;
    engine::Ref<Ui::UiController> uiController;
    engine::Ref<Coding::DirectionalLightAdjuster> lightAdjuster;
    engine::Ref<Audio::AudioManager> audioManager;
};

}  // namespace Game::Levels::Activities::VorboCoding
