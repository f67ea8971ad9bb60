#pragma once
// Callback-style loads through asset references: one asset (reusing an asset or a load that is
// already there) or a whole array, delivered at once in reference order. The callbacks run when
// the content platform reports completion; either may be empty.
#include <cstddef>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/addressables/addressables.h"

class AddressableUtility {
public:
    // A loaded asset or load result that is not a T throws std::bad_cast (in the caller's frame
    // when already loaded, else in the completion, where the engine logs it).
    template <class T>
    static void LoadAsset(engine::AssetReference& reference,
                          std::function<void(T*)> completedCallback,
                          std::function<void()> failureCallback) {
        if (auto* loaded = reference.Asset()) {
            auto* asset = As<T>(loaded);
            if (completedCallback) completedCallback(asset);
            return;
        }
        auto onCompleted = [completedCallback,
                            failureCallback](engine::AsyncOperationHandle<T> op) {
            if (op.Status() == engine::AsyncOperationStatus::Succeeded) {
                auto* asset = As<T>(op.ResultObject());
                if (completedCallback) completedCallback(asset);
            } else if (failureCallback) {
                failureCallback();
            }
        };
        auto current = reference.OperationHandle();
        if (current.IsValid())
            engine::AsyncOperationHandle<T>(current.operation()).AddCompleted(onCompleted);
        else
            reference.LoadAssetAsync<T>().AddCompleted(onCompleted);
    }

    // completed runs once, after the last asset arrived, with the assets in reference order
    // whatever the order of arrival; each failed reference calls failure once, and then completed
    // never runs. An empty array completes at once with no assets.
    template <class T>
    static void LoadAssets(std::vector<engine::AssetReference>& references,
                           std::function<void(std::vector<T*>)> completedCallback,
                           std::function<void()> failureCallback) {
        if (references.empty()) {
            if (completedCallback) completedCallback({});
            return;
        }
        struct Gathering {
            std::vector<T*> assets;
            std::size_t arrived = 0;
        };
        auto gathering = std::make_shared<Gathering>();
        gathering->assets.resize(references.size());
        for (std::size_t i = 0; i < references.size(); ++i) {
            LoadAsset<T>(
                references[i],
                [gathering, i, completedCallback](T* asset) {
                    gathering->assets[i] = asset;
                    if (++gathering->arrived == gathering->assets.size() && completedCallback)
                        completedCallback(gathering->assets);
                },
                failureCallback);
        }
    }

private:
    template <class T>
    static T* As(engine::Object* object) {
        auto* asset = dynamic_cast<T*>(object);
        if (object && !asset) throw std::bad_cast();
        return asset;
    }
};
