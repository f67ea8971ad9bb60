#pragma once
// The single load of AddressableUtility as an operation of the asset reference, for the Tamblin
// scene code; it behaves the same.
#include <functional>

#include "core/extensions/addressable_utility.h"

namespace Tamblin {

class AddressableExtensions {
public:
    template <class T>
    static void LoadAsset(engine::AssetReference& reference,
                          std::function<void(T*)> completedCallback,
                          std::function<void()> failureCallback) {
        AddressableUtility::LoadAsset<T>(reference, std::move(completedCallback),
                                         std::move(failureCallback));
    }
};

}  // namespace Tamblin
