#pragma once
// Addressable content: assets loaded by address (or through an AssetReference) asynchronously.
// A load always completes on a later frame, at the start of the frame (input phase), never inside
// the call, even when the asset is already in memory; a completion handler added to a handle that
// is done already runs at the start of the next frame, never inside the call that adds it. Every
// load gives its own operation; the loads of one address and type share a reference count, each
// load (and each Acquire of it) is paired with one Release, and a handle is invalid once its last
// hold is released.
//
// The catalogue is `<content>/addressables.json`:
//   {"assets": {"Pictures/Cat": "Resources/Art/Cat", ...}, "labels": {"pictures":
//   ["Pictures/Cat"]}}
// An asset's location is a resource path (see engine/content/resources.h) below "Resources/".
// A missing catalogue is an empty one. State is per world.
//
// Scenes load by address: "scenes" maps an address to a scene name of the world
// ({"scenes": {"Menu": "SCN_MainMenu"}}); an address not listed there is taken as the scene name.
//
// Remote content is grouped by label under "remote":
//   {"remote": {"pack1": {"baseUrl": "file://Remote/pack1",
//                         "bundles": [{"name": "pack1_art.bundle", "size": 1234}, ...]}}}
// "baseUrl" defaults to "file://Remote/<label>". A file:// URL with a relative path is relative
// to the content folder; "file:///abs" is absolute. Other schemes fail until there is an HTTP
// client. A download copies each bundle to `<cache>/<label>/<name>`, where <cache> is
// Application::temporaryCachePath() or else persistentDataPath/"AddressablesCache". A bundle counts
// as cached when that file exists with the listed size. A label that is only in "labels" has
// nothing remote: its download size is 0. A label in neither is an error.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_manager.h"

namespace engine {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

namespace detail {
struct AddressableEntry {
    int referenceCount = 0;  // loads of one address and type not yet released
};
struct AddressableOperation {
    std::string address;
    const TypeInfo* type = nullptr;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    Ref<Object> result;
    std::string error;  // why it failed
    std::shared_ptr<AddressableEntry> entry;
    bool released = false;
    int holds = 1;  // the load and each Acquire of it; released when the last goes
    int startFrame = 0;
    std::vector<std::function<void()>> completed;  // while running
    // Per-frame work from the frame after the start; true once done (status set).
    std::function<bool(AddressableOperation&)> step;
    long long downloadSize = 0;  // a size query's answer
    long long totalBytes = 0;    // a download's bytes to fetch
    long long downloadedBytes = 0;
    Scene scene;
    bool releaseOnUnload = false;
    bool isDone() const { return status != AsyncOperationStatus::None; }
};
using OperationPtr = std::shared_ptr<AddressableOperation>;
}  // namespace detail

// An untyped handle; default-constructed handles are invalid.
class AsyncOperationHandleBase {
public:
    AsyncOperationHandleBase() = default;
    explicit AsyncOperationHandleBase(detail::OperationPtr op) : op_(std::move(op)) {}

    // True from the load until its Release.
    bool IsValid() const { return op_ && !op_->released; }
    bool IsDone() const { return IsValid() && op_->isDone(); }
    AsyncOperationStatus Status() const {
        return IsValid() ? op_->status : AsyncOperationStatus::None;
    }
    // Downloads report their bytes; other operations jump from 0 to 1.
    float PercentComplete() const;
    // A download's bytes (total 0 for other operations).
    struct DownloadStatus {
        long long TotalBytes = 0;
        long long DownloadedBytes = 0;
        float Percent() const {
            return TotalBytes > 0 ? float(double(DownloadedBytes) / double(TotalBytes)) : 1.0f;
        }
    };
    DownloadStatus GetDownloadStatus() const;
    // Empty unless it failed.
    const std::string& OperationException() const;
    // The asset once succeeded, else null.
    Object* ResultObject() const { return IsValid() ? op_->result.get() : nullptr; }
    // Finishes an asset load now, inside the call, with its completion handlers, instead of at
    // a later frame (the synchronous wait of start-up code). Other operations, and loads done
    // or released, are left as they are. True when the operation is done afterwards.
    bool WaitForCompletion() const;
    // The unreleased loads of this address and type, this one included.
    int ReferenceCount() const { return IsValid() ? op_->entry->referenceCount : 0; }
    const detail::OperationPtr& operation() const { return op_; }

    friend bool operator==(const AsyncOperationHandleBase& a, const AsyncOperationHandleBase& b) {
        return a.op_ == b.op_;
    }

    // Runs when the operation completes, in the order added; when it is done already, at the
    // start of the next frame (not when the handle was released meanwhile).
    void AddCompleted(std::function<void(AsyncOperationHandleBase)> handler) const {
        std::weak_ptr<detail::AddressableOperation> self = op_;
        AddCompletedRaw(
            [self, h = std::move(handler)] { h(AsyncOperationHandleBase(self.lock())); });
    }

protected:
    // Runs when the operation completes; when it is done already, at the start of the next frame.
    void AddCompletedRaw(std::function<void()> handler) const;

    detail::OperationPtr op_;
};

template <class T>
class AsyncOperationHandle : public AsyncOperationHandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(detail::OperationPtr op)
        : AsyncOperationHandleBase(std::move(op)) {}
    T* Result() const { return dynamic_cast<T*>(ResultObject()); }
    // WaitForCompletion, then the result (null when it failed).
    T* WaitForCompletionResult() const {
        WaitForCompletion();
        return Result();
    }
    // The Completed event: handlers get the handle.
    void AddCompleted(std::function<void(AsyncOperationHandle<T>)> handler) const {
        // Weak: the operation keeps its handlers, which must not keep it.
        std::weak_ptr<detail::AddressableOperation> self = op_;
        AddCompletedRaw(
            [self, h = std::move(handler)] { h(AsyncOperationHandle<T>(self.lock())); });
    }
};

// A scene loaded by address.
struct SceneInstance {
    engine::Scene Scene;
};

// The answer of a download-size query, in bytes.
class DownloadSizeHandle : public AsyncOperationHandleBase {
public:
    DownloadSizeHandle() = default;
    explicit DownloadSizeHandle(detail::OperationPtr op)
        : AsyncOperationHandleBase(std::move(op)) {}
    long long Result() const { return IsDone() ? op_->downloadSize : 0; }
    void AddCompleted(std::function<void(DownloadSizeHandle)> handler) const {
        std::weak_ptr<detail::AddressableOperation> self = op_;
        AddCompletedRaw([self, h = std::move(handler)] { h(DownloadSizeHandle(self.lock())); });
    }
};

class SceneHandle : public AsyncOperationHandleBase {
public:
    SceneHandle() = default;
    explicit SceneHandle(detail::OperationPtr op) : AsyncOperationHandleBase(std::move(op)) {}
    SceneInstance Result() const { return {IsValid() ? op_->scene : engine::Scene()}; }
    void AddCompleted(std::function<void(SceneHandle)> handler) const {
        std::weak_ptr<detail::AddressableOperation> self = op_;
        AddCompletedRaw([self, h = std::move(handler)] { h(SceneHandle(self.lock())); });
    }
};

// A reference to an addressable asset, set in the editor by its address (the field
// "m_AssetGUID"). It keeps the operation of its own load, so copies share it.
struct AssetReference {
    ENGINE_STRUCT(AssetReference)
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : m_AssetGUID(std::move(address)) {}

    const std::string& AssetGUID() const { return m_AssetGUID; }
    const std::string& RuntimeKey() const { return m_AssetGUID; }
    bool RuntimeKeyIsValid() const { return !m_AssetGUID.empty(); }

    // The current load, or an invalid handle when none was started (or it was released).
    AsyncOperationHandleBase OperationHandle() const { return operation_; }
    // The loaded asset once its load succeeded, else null.
    Object* Asset() const { return operation_.IsDone() ? operation_.ResultObject() : nullptr; }
    bool IsValid() const { return operation_.IsValid(); }
    bool IsDone() const { return operation_.IsDone(); }

    // Starts a load and keeps it as the current operation. While one is valid, that one is
    // returned and nothing new starts.
    template <class T>
    AsyncOperationHandle<T> LoadAssetAsync();
    // Releases the current operation, if any.
    void ReleaseAsset();

    std::string m_AssetGUID;

private:
    AsyncOperationHandleBase operation_;
};

// An asset reference whose asset is of type T: the editor lets it point at T assets only, and its
// load is typed. Content reads it as an AssetReference ("m_AssetGUID").
template <class T>
struct AssetReferenceT : AssetReference {
    using AssetReference::AssetReference;
    AssetReferenceT() = default;

    AsyncOperationHandle<T> LoadAssetAsync() { return AssetReference::LoadAssetAsync<T>(); }
    // The loaded asset once its load succeeded (null too when it is not a T).
    T* Asset() const { return dynamic_cast<T*>(AssetReference::Asset()); }
};

class Sprite;
class Texture;
class Texture2D;
class TextAsset;
using AssetReferenceSprite = AssetReferenceT<Sprite>;
using AssetReferenceTexture = AssetReferenceT<Texture>;
using AssetReferenceTexture2D = AssetReferenceT<Texture2D>;
using AssetReferenceTextAsset = AssetReferenceT<TextAsset>;

// A label set in the editor (the field "m_labelString"); it addresses every asset or remote
// group carrying the label.
struct AssetLabelReference {
    ENGINE_STRUCT(AssetLabelReference)
public:
    AssetLabelReference() = default;
    explicit AssetLabelReference(std::string label) : m_labelString(std::move(label)) {}

    const std::string& labelString() const { return m_labelString; }
    const std::string& RuntimeKey() const { return m_labelString; }
    bool RuntimeKeyIsValid() const { return !m_labelString.empty(); }

    std::string m_labelString;
};

class Addressables {
public:
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view address) {
        return AsyncOperationHandle<T>(Load(address, TypeOf<T>()));
    }
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(const AssetReference& reference) {
        return LoadAssetAsync<T>(reference.RuntimeKey());
    }
    // One reference more on a valid handle (a load done or under way), through the resource
    // manager: the handle stays valid until one more Release. An invalid handle logs an error.
    static void Acquire(const AsyncOperationHandleBase& handle);
    // One reference less; releasing an invalid handle logs an error and does nothing.
    static void Release(const AsyncOperationHandleBase& handle);
    // Releases the loaded content under the key: the oldest unreleased load of that address (of
    // any type), whose handles then read as invalid. Without one, an error is logged and
    // nothing happens.
    static void Release(std::string_view key);

    // Loads the scene behind the address through the world's scene loading; completes on a later
    // frame. With releaseOnUnload, unloading the scene (any way) releases the handle.
    static SceneHandle LoadSceneAsync(std::string_view address,
                                      LoadSceneMode mode = LoadSceneMode::Single,
                                      bool activateOnLoad = true, int priority = 100,
                                      bool releaseOnUnload = true);
    // Unloads a scene loaded by address and releases its handle. Null (with an error) for an
    // invalid or unfinished handle.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const SceneHandle& handle);

    // Bytes of the label's remote bundles not yet in the cache (0 once cached).
    static DownloadSizeHandle GetDownloadSizeAsync(std::string_view label);
    // Copies the label's uncached bundles into the cache, one bundle a frame from the next frame,
    // reporting progress through GetDownloadStatus/PercentComplete. Not released automatically.
    static AsyncOperationHandleBase DownloadDependenciesAsync(std::string_view label);
    // Deletes the label's cached bundles; completes on the next frame.
    static AsyncOperationHandleBase ClearDependencyCacheAsync(std::string_view label);
    // The folder downloads go to (empty when there is no data folder).
    static std::string CacheFolder();

    // The catalogue's view: where an address points (empty when unknown) and a label's addresses.
    static std::string LocationOf(std::string_view address);
    // The scene LoadSceneAsync loads for the address: the listed one, else the address itself.
    static std::string SceneNameOf(std::string_view address);
    static std::vector<std::string> AddressesWithLabel(std::string_view label);

private:
    static detail::OperationPtr Load(std::string_view address, const TypeInfo& type);
};

// Waiting in a routine on a load done or under way: goes on once it is done (at once when it is)
// or released. The handle's operation is kept for the wait.
struct AsyncOperationHandleAwaiter : WaitBase {
    detail::OperationPtr op;
    bool await_ready() const noexcept { return !op || op->released || op->isDone(); }
    void await_suspend(Routine::Handle h) const;
};
inline AsyncOperationHandleAwaiter operator co_await(const AsyncOperationHandleBase& handle) {
    return AsyncOperationHandleAwaiter{{}, handle.operation()};
}

template <class T>
AsyncOperationHandle<T> AssetReference::LoadAssetAsync() {
    if (operation_.IsValid()) return AsyncOperationHandle<T>(operation_.operation());
    auto handle = Addressables::LoadAssetAsync<T>(m_AssetGUID);
    operation_ = handle;
    return handle;
}

}  // namespace engine
