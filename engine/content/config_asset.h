#pragma once
// Configuration assets: plain objects with serialized fields, loaded from `<path>.asset.json` or
// made in code. They live until the world ends (or UnloadUnusedAssets frees a loaded one that
// nothing refers to).
#include <memory>

#include "engine/core/type_info.h"

namespace engine {

class ConfigAsset : public Object {
    ENGINE_OBJECT(ConfigAsset, Object)
public:
    // A new instance, owned by the asset store; Awake and OnEnable run inside the call.
    template <class T>
    static T* CreateInstance() {
        static_assert(std::is_base_of_v<ConfigAsset, T>);
        return static_cast<T*>(Adopt(std::unique_ptr<ConfigAsset>(new T())));
    }
    // Null (with an error logged) unless `type` is a ConfigAsset type that can be created.
    static ConfigAsset* CreateInstance(const TypeInfo& type);

    // Lifecycle; called by the engine only. Awake and OnEnable when created or loaded (fields
    // are filled first), OnDisable and OnDestroy when freed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class AssetStore;
    static ConfigAsset* Adopt(std::unique_ptr<ConfigAsset> instance);
    bool awakened_ = false;
    bool enabled_ = false;
};

}  // namespace engine
