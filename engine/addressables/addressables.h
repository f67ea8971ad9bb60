#pragma once
// Addressable content: assets loaded by address (or through an AssetReference) asynchronously.
// A load always completes on a later frame, at the start of the frame (input phase), never inside
// the call, even when the asset is already in memory. Every load gives its own operation; the
// loads of one address and type share a reference count, each load is paired with one Release,
// and a released handle is invalid.
//
// The catalogue is `<content>/addressables.json`:
//   {"assets": {"Pictures/Cat": "Resources/Art/Cat", ...}, "labels": {"pictures": ["Pictures/Cat"]}}
// An asset's location is a resource path (see engine/content/resources.h) below "Resources/".
// A missing catalogue is an empty one. State is per world.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_info.h"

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
    int startFrame = 0;
    std::vector<std::function<void()>> completed;  // while running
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
    AsyncOperationStatus Status() const { return IsValid() ? op_->status : AsyncOperationStatus::None; }
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    // Empty unless it failed.
    const std::string& OperationException() const;
    // The asset once succeeded, else null.
    Object* ResultObject() const { return IsValid() ? op_->result.get() : nullptr; }
    // The unreleased loads of this address and type, this one included.
    int ReferenceCount() const { return IsValid() ? op_->entry->referenceCount : 0; }
    const detail::OperationPtr& operation() const { return op_; }

    friend bool operator==(const AsyncOperationHandleBase& a, const AsyncOperationHandleBase& b) {
        return a.op_ == b.op_;
    }

protected:
    // Runs at once when done; otherwise when the operation completes, in the order added.
    void AddCompletedRaw(std::function<void()> handler) const;

    detail::OperationPtr op_;
};

template <class T>
class AsyncOperationHandle : public AsyncOperationHandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(detail::OperationPtr op) : AsyncOperationHandleBase(std::move(op)) {}
    T* Result() const { return dynamic_cast<T*>(ResultObject()); }
    // The original's Completed event: handlers get the handle.
    void AddCompleted(std::function<void(AsyncOperationHandle<T>)> handler) const {
        // Weak: the operation keeps its handlers, which must not keep it.
        std::weak_ptr<detail::AddressableOperation> self = op_;
        AddCompletedRaw([self, h = std::move(handler)] { h(AsyncOperationHandle<T>(self.lock())); });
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
    // returned and nothing new starts (the original refuses with an error, too).
    template <class T>
    AsyncOperationHandle<T> LoadAssetAsync();
    // Releases the current operation, if any.
    void ReleaseAsset();

    std::string m_AssetGUID;

private:
    AsyncOperationHandleBase operation_;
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
    // One reference less; releasing an invalid handle logs an error and does nothing.
    static void Release(const AsyncOperationHandleBase& handle);

    // The catalogue's view: where an address points (empty when unknown) and a label's addresses.
    static std::string LocationOf(std::string_view address);
    static std::vector<std::string> AddressesWithLabel(std::string_view label);

private:
    static detail::OperationPtr Load(std::string_view address, const TypeInfo& type);
};

template <class T>
AsyncOperationHandle<T> AssetReference::LoadAssetAsync() {
    if (operation_.IsValid()) return AsyncOperationHandle<T>(operation_.operation());
    auto handle = Addressables::LoadAssetAsync<T>(m_AssetGUID);
    operation_ = handle;
    return handle;
}

}  // namespace engine
