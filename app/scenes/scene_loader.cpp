/*
 * Serves one queued scene request from the loading scene, step by step through callbacks and
 * coroutines. Start dequeues the request; LoadScene sends remote content through the cache check
 * and, if needed, the download, and both routes meet in LoadSceneByAddress. Success leads to the
 * fade, the memory cleanup and OnComplete, while failures pass through an error dialog into
 * ReturnToMainMenu, which starts again with a local request. The remote steps read currentRequest
 * instead of taking a parameter, so it must be set before LoadScene runs.
 */
#include "app/scenes/scene_loader.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/addressables/addressable_manager.h"
#include "app/dialogs/i_dialog_service.h"
#include "app/localization/terms/script_localization.h"
#include "app/quality/quality_control.h"
#include "core/extensions/tamblin_utils.h"
#include "core/messaging/messaging_manager.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/service_container.h"
#include "engine/addressables/addressables.h"
#include "engine/app/application.h"
#include "engine/app/gc.h"
#include "engine/content/field_codec.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace Tamblin {

namespace {

using Quillmoth::Core::ServiceContainer;
using Quillmoth::Messaging::MessagingManager;
using Quillmoth::UI::DialogButtonOptions;
using Quillmoth::UI::DialogResult;
using Quillmoth::UI::IDialogService;

// Asks the user and hands the answer to the loader, if it still exists. Without a dialog service
// nobody can answer, which counts as No.
void Ask(SceneLoader* loader, const std::string& content, DialogButtonOptions buttons,
         std::function<void(SceneLoader&, DialogResult)> onClosed) {
    auto* dialogs = ServiceContainer::GetService<IDialogService>();
    if (!dialogs) {
        onClosed(*loader, DialogResult::No);
        return;
    }
    // The dialog can outlast the loading scene, so the callback holds a Ref that tests false once
    // the loader is destroyed, instead of the raw pointer.
    engine::Ref<SceneLoader> self(loader);
    dialogs->ShowUserDialog(content, buttons, [self, onClosed](DialogResult result) {
        if (self) onClosed(*self, result);
    });
}

}  // namespace

void SceneLoader::Start() {
    auto* messaging = MessagingManager::Instance();
    auto request = messaging->Dequeue<std::shared_ptr<SceneLoadRequest>>(MessageChannel);
    // Drops whatever else is still queued, so that the next loading scene does not serve a stale
    // request.
    messaging->ClearChannel(MessageChannel);

    // Two checks: that something was queued, and that the queued pointer is not null.
    if (request && *request) {
        // Copied before the move below, because CurrentLabel and HandleCacheCheck read the member
        // and not the argument.
        currentRequest = *request;
        LoadScene(std::move(*request));
        return;
    }
    engine::Debug::LogError("[SceneLoader] No SceneLoadRequest found in messaging queue!");
    ReturnToMainMenu();
}

void SceneLoader::LoadScene(std::shared_ptr<SceneLoadRequest> request) {
    if (contentSceneObject) contentSceneObject->SetActive(request->ShowLoadingAnimation());
    // The bar stays hidden until DownloadDependencies shows it, so cached and local scenes load
    // without one.
    if (loadBarContainer) loadBarContainer->SetActive(false);
    if (request->IsRemoteContent())
        LoadRemoteContent();
    else
        StartCoroutine(LoadSceneByAddress(std::move(request)));
}

// The common way out when there is no request, the user declines or a load fails. The replacement
// request is neither remote nor labelled, so it skips the cache check and the download and goes
// straight to LoadSceneByAddress.
void SceneLoader::ReturnToMainMenu() {
    if (auto* navigation = ServiceContainer::GetService<Tamblin::UI::INavigationService>())
        navigation->PushNavigationCommand(
            std::make_shared<Tamblin::UI::TerminatingNavigationCommand>());
    currentRequest =
        std::make_shared<SceneLoadRequest>(MainMenuSceneName, false, false, std::nullopt);
    LoadScene(currentRequest);
}

engine::AssetLabelReference SceneLoader::CurrentLabel() const {
    // A remote request without a label asks for the empty key, which the content system reports
    // as unknown: the download then fails into the generic error.
    return currentRequest && currentRequest->LabelReference() ? *currentRequest->LabelReference()
                                                              : engine::AssetLabelReference();
}

void SceneLoader::LoadRemoteContent() {
    engine::Ref<SceneLoader> self(this);
    ::AddressableManager::AddressableManager::IsCachedOnDevice(
        CurrentLabel(), [self](bool isCached) {
            if (self) self->HandleCacheCheck(isCached);
        });
}

// Cached content loads at once. Otherwise only a carrier data connection brings up the question;
// any other state goes straight to the download, whose failure ends in the generic error.
void SceneLoader::HandleCacheCheck(bool isCached) {
    if (isCached) {
        StartCoroutine(LoadSceneByAddress(currentRequest));
        return;
    }
    if (engine::Application::internetReachability() !=
        engine::NetworkReachability::ReachableViaCarrierDataNetwork) {
        DownloadDependencies();
        return;
    }
    Ask(this, ScriptLocalization::Messages::ms_error_wifi_warning(), DialogButtonOptions::NoYes,
        [](SceneLoader& loader, DialogResult result) {
            // Yes is the only answer that downloads. A missing dialog service reports No, so
            // mobile data is not used without consent.
            if (result == DialogResult::Yes)
                loader.DownloadDependencies();
            else
                loader.ReturnToMainMenu();
        });
}

void SceneLoader::DownloadDependencies() {
    // Emptied before the container is shown, so the bar does not appear with an old fill.
    if (loadBarImage) loadBarImage->SetFillAmount(0.0f);
    if (loadBarContainer) loadBarContainer->SetActive(true);
    // Both callbacks may arrive after the loader is gone, so each tests self before touching it.
    engine::Ref<SceneLoader> self(this);
    ::AddressableManager::AddressableManager::Download(
        CurrentLabel(),
        [self](bool succeeded) {
            if (!self) return;
            if (succeeded)
                self->StartCoroutine(self->LoadSceneByAddress(self->currentRequest));
            else
                self->ShowGenericErrorThenExit();
        },
        [self](float progress) {
            if (self && self->loadBarImage) self->loadBarImage->SetFillAmount(progress);
        });
}

// Loads the scene beside the loading scene, which must survive to run the fade and raise
// OnComplete. Takes the request by shared_ptr value, so it stays alive across the wait even if
// currentRequest is replaced meanwhile.
engine::Routine SceneLoader::LoadSceneByAddress(std::shared_ptr<SceneLoadRequest> request) {
    auto load = engine::Addressables::LoadSceneAsync(
        request->SceneName(), engine::LoadSceneMode::Additive, true, 100, true);
    engine::WaitUntil loaded([load] { return !load.IsValid() || load.IsDone(); });
    co_await loaded;

    if (load.Status() == engine::AsyncOperationStatus::Succeeded) {
        // An additive load does not make the new scene the active one, so this is done explicitly.
        engine::SceneManager::SetActiveScene(load.Result().Scene);
        // The loading scene stays loaded during the fade; its camera is switched off so that it
        // does not go on rendering beside the new scene.
        if (sceneLoaderCamera) sceneLoaderCamera->SetEnabled(false);
        StartCoroutine(FadeOutCoroutine());
        co_return;
    }
    // A failed load still holds its operation, so the handle is released here; the success path
    // keeps it for the running scene.
    if (load.IsValid()) engine::Addressables::Release(load);
    // Counts main menu failures only. The first raises the counter to 1, which is not above 1, so
    // the dialog appears and the menu is tried again; the second raises it to 2 and stops here,
    // which prevents an endless loop. For other scenes the counter is not touched.
    if (request->SceneName() == MainMenuSceneName && ++mainMenuFailures_ > 1) {
        engine::Debug::LogError("[SceneLoader] SCN_MainMenu failed to load again, giving up");
        co_return;
    }
    ShowGenericErrorThenExit();
}

engine::Routine SceneLoader::FadeOutCoroutine() {
    // Awaited through named locals: the compiler destroys non-trivial temporaries of a co_await
    // operand twice.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    // Elapsed 0.25 gives alpha 0.75. The clamp keeps a last step past 1, such as 1.02, from
    // producing a negative alpha. The group is tested on each call because it may be destroyed
    // during the fade.
    std::function<void(float)> setAlpha = [group](float elapsed) {
        if (group) group->SetAlpha(1.0f - std::clamp(elapsed, 0.0f, 1.0f));
    };
    auto fade = Tamblin::Utils::DoActionForDuration(1.0f, setAlpha);
    co_await fade;
    // Memory is cleaned up only after the fade, so a stall from the collection does not interrupt
    // the animation.
    engine::GC::Collect();
    Quillmoth::Core::QualityControl::ForceGarbageCollection("unloaded unref memory");
    auto unload = engine::Resources::UnloadUnusedAssetsAsync();
    co_await unload;
    // Must stay last: the subscriber unloads the loading scene and this component with it.
    onComplete_.Invoke();
}

// The answer is ignored because Ok is the only button. Without a dialog service Ask calls back at
// once, so the return to the menu still happens.
void SceneLoader::ShowGenericErrorThenExit() {
    Ask(this, ScriptLocalization::UI::ms_error_generic_download(), DialogButtonOptions::Ok,
        [](SceneLoader& loader, DialogResult) { loader.ReturnToMainMenu(); });
}

}  // namespace Tamblin

ENGINE_REGISTER(Tamblin::SceneLoader, engine::GameBehaviour, "Tamblin.SceneLoader",
                t.Field("contentSceneObject", &Tamblin::SceneLoader::contentSceneObject);
                t.Field("loadBarContainer", &Tamblin::SceneLoader::loadBarContainer);
                t.Field("loadBarImage", &Tamblin::SceneLoader::loadBarImage);
                t.Field("sceneLoaderCamera", &Tamblin::SceneLoader::sceneLoaderCamera);
                t.Field("canvasGroup", &Tamblin::SceneLoader::canvasGroup))
