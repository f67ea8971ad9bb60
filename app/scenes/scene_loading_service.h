#pragma once
// The app-wide entry to scene changes: queues the request for the loading scene and replaces
// every scene with it; the loading scene is unloaded again once it reports completion.
#include "app/scenes/i_scene_loading_service.h"
#include "core/services/singleton.h"
#include "engine/addressables/addressables.h"

namespace Tamblin {

class SceneLoadingService : public Quillmoth::Core::Singleton<SceneLoadingService>,
                            public ISceneLoadingService {
    ENGINE_OBJECT(SceneLoadingService, Quillmoth::Core::Singleton<SceneLoadingService>)
public:
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool isRemoteContent,
                   const Tamblin::Commercial::PackData* pack) override;

private:
    // Held until the load completes: the content system keeps no operation alive by itself.
    engine::SceneHandle loadingSceneLoad_;
};

}  // namespace Tamblin
