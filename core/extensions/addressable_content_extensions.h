#pragma once
// The shared way to load an asset reference without loading it twice: a reference whose load is
// done or under way gives that load with one more hold on it; otherwise it starts its load and
// keeps it. Every call adds one hold, released once each; completion handlers run on a later
// frame, also when the asset was loaded already.
#include "engine/addressables/addressables.h"

namespace QXV::Extensions {

class AddressableContentExtensions {
public:
    // The reference must not be empty (callers test it first).
    template <class T>
    static engine::AsyncOperationHandle<T> LoadAssetAsyncOrGetIfLoaded(
        engine::AssetReference& reference) {
        engine::AsyncOperationHandleBase current = reference.OperationHandle();
        if (current.IsValid()) {
            engine::Addressables::Acquire(current);
            return engine::AsyncOperationHandle<T>(current.operation());
        }
        return reference.LoadAssetAsync<T>();
    }
};

}  // namespace QXV::Extensions
