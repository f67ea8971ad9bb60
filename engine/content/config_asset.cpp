#include "engine/content/config_asset.h"

#include "engine/content/assets.h"
#include "engine/content/text_asset.h"
#include "engine/log/log.h"

namespace engine {

ConfigAsset* ConfigAsset::CreateInstance(const TypeInfo& type) {
    if (!type.IsSubclassOf(StaticType()) || !type.create) {
        Debug::LogError("CreateInstance: " + type.fullName +
                        " is not a ConfigAsset type that can be created");
        return nullptr;
    }
    auto obj = type.create();
    auto* so = dynamic_cast<ConfigAsset*>(obj.get());
    if (!so) return nullptr;
    obj.release();
    return Adopt(std::unique_ptr<ConfigAsset>(so));
}

ConfigAsset* ConfigAsset::Adopt(std::unique_ptr<ConfigAsset> instance) {
    auto* so = static_cast<ConfigAsset*>(AssetStore::Current().Adopt(std::move(instance)));
    AssetStore::Awaken(*so);
    return so;
}

}  // namespace engine

ENGINE_REGISTER(engine::ConfigAsset, engine::Object, "Engine.ConfigAsset",
                t.Kind(engine::TypeKind::Asset))
ENGINE_REGISTER(engine::TextAsset, engine::Object, "Engine.TextAsset",
                t.Kind(engine::TypeKind::Asset))
