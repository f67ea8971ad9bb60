/*
 * Answers whether a key's content still needs downloading and downloads it, in a callback and a
 * coroutine flavour of each. The callback download is stepped frame by frame on CoroutineService,
 * while the task forms suspend on a task that the operation's completion callback resolves. Both
 * downloads read the status and error text first and release the operation handle afterwards.
 */
#include "app/addressables/addressable_manager.h"

#include <fmt/format.h>

#include "app/addressables/coroutine_service.h"
#include "engine/log/log.h"

namespace AddressableManager {

namespace {

// A task that ends when the operation completes (any outcome).
engine::Task<> Completion(const engine::AsyncOperationHandleBase& handle) {
    engine::TaskCompletionSource<> source;
    // The lambda holds its own copy of the source because the local one is gone when a later
    // completion runs; mutable lets TrySetResult act on that copy.
    handle.AddCompleted(
        [source](engine::AsyncOperationHandleBase) mutable { source.TrySetResult(); });
    return source.Task();
}

// An operation that is still running also gives false here, so callers ask only once it is done.
bool Failed(const engine::AsyncOperationHandleBase& handle) {
    return handle.Status() == engine::AsyncOperationStatus::Failed;
}

}  // namespace

void AddressableManager::LogSuccess() {
    engine::Debug::Log(fmt::format("{0}Operation completed with success", kLogPrefix));
}

void AddressableManager::LogFailure(const std::string& exception) {
    engine::Debug::LogError(
        fmt::format("{0}Operation failed\nException: {1}", kLogPrefix, exception));
}

void AddressableManager::IsCachedOnDevice(const std::string& key,
                                          std::function<void(bool)> resultCallback) {
    engine::Addressables::GetDownloadSizeAsync(key).AddCompleted(
        [resultCallback](engine::DownloadSizeHandle size) {
            // Stays false on the failure branch, so a failed query reads as "not cached".
            bool cached = false;
            if (!Failed(size)) {
                LogSuccess();
                // A remaining size of 0 means cached; a size of 4096 gives false.
                cached = size.Result() == 0;
            } else {
                LogFailure(size.OperationException());
            }
            if (resultCallback) resultCallback(cached);
        });
}

// The key is taken by value so that the coroutine frame owns it across the suspension.
engine::Task<bool> AddressableManager::IsCachedOnDevice(std::string key) {
    auto size = engine::Addressables::GetDownloadSizeAsync(key);
    // Named: the compiler destroys non-trivial temporaries of a co_await operand twice.
    auto completed = Completion(size);
    co_await completed;
    // The awaited task ends the same way for success and failure, so the outcome has to be read
    // from the handle.
    if (Failed(size)) {
        LogFailure(size.OperationException());
        co_return false;
    }
    LogSuccess();
    co_return size.Result() == 0;
}

engine::Routine AddressableManager::DownloadRoutine(std::string key,
                                                    std::function<void(bool)> resultCallback,
                                                    std::function<void(float)> progressCallback) {
    auto operation = engine::Addressables::DownloadDependenciesAsync(key);
    engine::Debug::Log(fmt::format("{0}Downloading asset via coroutine", kLogPrefix));
    // Calling an empty std::function throws, so a no-op stands in and the loop needs no test.
    if (!progressCallback) progressCallback = [](float) {};
    // An operation that is already done skips the loop: progress is then never reported, and no
    // closing report of 1 follows the loop in any case.
    while (!operation.IsDone()) {
        progressCallback(operation.PercentComplete());
        co_await engine::NextFrame{};
    }
    bool succeeded = !Failed(operation);
    if (succeeded)
        LogSuccess();
    else
        LogFailure(operation.OperationException());
    // Comes after the last read of the handle and before the result callback, which therefore runs
    // with the operation already released.
    engine::Addressables::Release(operation);
    if (resultCallback) resultCallback(succeeded);
}

void AddressableManager::Download(const std::string& key, std::function<void(bool)> resultCallback,
                                  std::function<void(float)> progressCallback) {
    CoroutineService::Service()->InitializeCoroutine(
        DownloadRoutine(key, std::move(resultCallback), std::move(progressCallback)));
}

engine::Task<bool> AddressableManager::Download(std::string key) {
    auto operation = engine::Addressables::DownloadDependenciesAsync(key);
    auto completed = Completion(operation);
    co_await completed;
    bool succeeded = !Failed(operation);
    if (succeeded)
        LogSuccess();
    else
        LogFailure(operation.OperationException());
    engine::Addressables::Release(operation);
    co_return succeeded;
}

}  // namespace AddressableManager

// Qualified from the global namespace: inside the namespace the class of the same name hides it.
ENGINE_REGISTER(::AddressableManager::CoroutineService,
                ::AddressableManager::Singleton<::AddressableManager::CoroutineService>,
                "AddressableManager.CoroutineService")
