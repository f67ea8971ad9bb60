/*
 * Starts a scene change by leaving a request in the loader's channel and then loading the loading
 * scene in place of the current ones. Once that load completes, the callback finds the SceneLoader
 * and subscribes the unload of its scene to OnComplete. On failure it empties the channel instead.
 */
#include "app/scenes/scene_loading_service.h"

#include <memory>

#include "app/packs/pack_data.h"
#include "app/scenes/scene_load_request.h"
#include "app/scenes/scene_loader.h"
#include "core/messaging/messaging_manager.h"
#include "engine/addressables/addressables.h"
#include "engine/log/log.h"

namespace Tamblin {

void SceneLoadingService::LoadScene(const std::string& sceneName, bool showLoadingAnimation,
                                    bool isRemoteContent,
                                    const Tamblin::Commercial::PackData* pack) {
    auto* messaging = Quillmoth::Messaging::MessagingManager::Instance();
    messaging->CreateChannel(SceneLoader::MessageChannel);
    std::optional<engine::AssetLabelReference> label;
    // Without a pack the label stays empty; the loader looks at it only for remote requests.
    if (pack) label = pack->LabelReference();
    auto request = std::make_shared<SceneLoadRequest>(sceneName, showLoadingAnimation,
                                                      isRemoteContent, std::move(label));
    // Queued before the load begins, because SceneLoader::Start dequeues once and falls back to
    // the main menu when it finds nothing.
    messaging->Queue(SceneLoader::MessageChannel, std::move(request));

    loadingSceneLoad_ = engine::Addressables::LoadSceneAsync(
        SceneLoader::SceneName, engine::LoadSceneMode::Single, true, 100, true);
    loadingSceneLoad_.AddCompleted([](engine::SceneHandle done) {
        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            // The current scene stays. The request must not wait in the channel for a later
            // loading scene, which would serve it instead of its own.
            engine::Debug::LogError(
                "[SceneLoadingService::LoadScene] SCN_LoadingScene failed to load; staying in the "
                "current scene");
            Quillmoth::Messaging::MessagingManager::Instance()->ClearChannel(
                SceneLoader::MessageChannel);
            return;
        }
        // Only root objects are searched, so the SceneLoader must sit on a root of the loading
        // scene. The first one found is used.
        for (auto* root : done.Result().Scene.GetRootSceneObjects()) {
            auto* loader = root->GetComponent<SceneLoader>();
            if (!loader) continue;
            // The lambda copies the handle, so it unloads the right scene even after a later
            // LoadScene call has overwritten loadingSceneLoad_.
            loader->OnComplete().Add([done] { engine::Addressables::UnloadSceneAsync(done); });
            return;
        }
    });
}

}  // namespace Tamblin

ENGINE_REGISTER(Tamblin::SceneLoadingService,
                Quillmoth::Core::Singleton<Tamblin::SceneLoadingService>,
                "Tamblin.SceneLoadingService")
