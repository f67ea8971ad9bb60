#pragma once
// The app's small wrapper over addressable content: is a key's content on the device, download
// it with progress, release it. Each comes in a callback form (the loading scene) and a task
// form (the colouring studio's content check). Failures never throw to a callback user: they are
// logged and answered with false. Keys are addresses or labels.
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/addressables/addressables.h"
#include "engine/routines/routine.h"
#include "engine/tasks/task.h"

namespace AddressableManager {

class AddressableManager {
public:
    static constexpr std::string_view kLogPrefix = "QM AddressablesManager: ";

    // True when nothing behind the key is left to download; a failed query answers false.
    static engine::Task<bool> IsCachedOnDevice(std::string key);
    static engine::Task<bool> IsCachedOnDevice(const engine::AssetLabelReference& key) {
        return IsCachedOnDevice(key.RuntimeKey());
    }
    static void IsCachedOnDevice(const std::string& key, std::function<void(bool)> resultCallback);
    static void IsCachedOnDevice(const engine::AssetLabelReference& key,
                                 std::function<void(bool)> resultCallback) {
        IsCachedOnDevice(key.RuntimeKey(), std::move(resultCallback));
    }

    // Downloads the key's dependencies as a routine on CoroutineService: progress (0..1) once per
    // frame while the download runs, starting in the frame it starts, then the result.
    static void Download(const std::string& key, std::function<void(bool)> resultCallback,
                         std::function<void(float)> progressCallback);
    static void Download(const engine::AssetLabelReference& key,
                         std::function<void(bool)> resultCallback,
                         std::function<void(float)> progressCallback) {
        Download(key.RuntimeKey(), std::move(resultCallback), std::move(progressCallback));
    }
    // True when the download succeeded.
    static engine::Task<bool> Download(std::string key);

    // Hands the key to the addressable system's release of loaded content (one load of it less).
    static void Release(const std::string& key) { engine::Addressables::Release(key); }
    static void Release(const engine::AssetLabelReference& key) { Release(key.RuntimeKey()); }

    // On completion: onComplete with the result when it succeeded, else onFail with the
    // operation's error. Either may be empty.
    template <class T>
    static void RegisterAsyncCallback(const engine::AsyncOperationHandle<T>& operation,
                                      std::function<void(T*)> onComplete,
                                      std::function<void(const std::exception&)> onFail) {
        operation.AddCompleted([onComplete, onFail](engine::AsyncOperationHandle<T> done) {
            if (done.Status() == engine::AsyncOperationStatus::Succeeded) {
                if (onComplete) onComplete(done.Result());
            } else if (onFail) {
                onFail(std::runtime_error(done.OperationException()));
            }
        });
    }

private:
    static engine::Routine DownloadRoutine(std::string key,
                                           std::function<void(bool)> resultCallback,
                                           std::function<void(float)> progressCallback);
    static void LogSuccess();
    static void LogFailure(const std::string& exception);
};

}  // namespace AddressableManager
