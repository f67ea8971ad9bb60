#pragma once
// The component of the loading scene. It takes the request the scene-loading service queued,
// checks and downloads remote pack content (asking first on mobile data), loads the wanted scene
// beside itself, makes it active, fades its own canvas out, cleans up memory and raises
// OnComplete, whose subscriber unloads the loading scene. Every failure ends in the main menu.
#include <memory>
#include <string>

#include "app/scenes/scene_load_request.h"
#include "engine/camera/camera.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Tamblin {

class SceneLoader : public engine::GameBehaviour {
    ENGINE_OBJECT(SceneLoader, engine::GameBehaviour)
public:
    static constexpr const char* SceneName = "SCN_LoadingScene";
    static constexpr const char* MessageChannel = "ChannelSceneLoading";
    static constexpr const char* MainMenuSceneName = "SCN_MainMenu";

    // Once, after the wanted scene is active and the canvas has faded out.
    engine::Event<>& OnComplete() { return onComplete_; }

    const std::shared_ptr<SceneLoadRequest>& CurrentRequest() const { return currentRequest; }

protected:
    void Start() override;

private:
    void LoadScene(std::shared_ptr<SceneLoadRequest> request);
    void ReturnToMainMenu();
    // Checks the cache for, and downloads, the label of currentRequest (the request being served).
    void LoadRemoteContent();
    void HandleCacheCheck(bool isCached);
    void DownloadDependencies();
    engine::Routine LoadSceneByAddress(std::shared_ptr<SceneLoadRequest> request);
    engine::Routine FadeOutCoroutine();
    void ShowGenericErrorThenExit();
    engine::AssetLabelReference CurrentLabel() const;

    engine::Ref<engine::SceneObject> contentSceneObject;
    engine::Ref<engine::SceneObject> loadBarContainer;
    engine::Ref<engine::Image> loadBarImage;
    engine::Ref<engine::Camera> sceneLoaderCamera;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<SceneLoadRequest> currentRequest;

    // Failed loads of the main menu; the first is retried once, the second ends the attempts
    // (the fallback cannot fall back on itself).
    int mainMenuFailures_ = 0;
    engine::Event<> onComplete_;
};

}  // namespace Tamblin
