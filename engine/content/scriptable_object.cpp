/*
 * Creates configuration assets from a type description. CreateInstance refuses unsuitable types
 * with null, and Adopt moves the new object into the current AssetStore before awakening it. The
 * caller gets a plain pointer, since ownership went to the store.
 */
#include "engine/content/scriptable_object.h"

#include "engine/content/assets.h"
#include "engine/content/text_asset.h"
#include "engine/log/log.h"

namespace engine {

ScriptableObject* ScriptableObject::CreateInstance(const TypeInfo& type) {
    if (!type.IsSubclassOf(StaticType()) || !type.create) {
        Debug::LogError("CreateInstance: " + type.fullName +
                        " is not a ScriptableObject type that can be created");
        return nullptr;
    }
    auto obj = type.create();
    auto* so = dynamic_cast<ScriptableObject*>(obj.get());
    if (!so) return nullptr;
    // Given up only after the cast succeeded; on the early return above, obj still frees the
    // object.
    obj.release();
    return Adopt(std::unique_ptr<ScriptableObject>(so));
}

ScriptableObject* ScriptableObject::Adopt(std::unique_ptr<ScriptableObject> instance) {
    auto* so = static_cast<ScriptableObject*>(AssetStore::Current().Adopt(std::move(instance)));
    AssetStore::Awaken(*so);
    return so;
}

}  // namespace engine

ENGINE_REGISTER(engine::ScriptableObject, engine::Object, "Engine.ScriptableObject",
                t.Kind(engine::TypeKind::Asset))
ENGINE_REGISTER(engine::TextAsset, engine::Object, "Engine.TextAsset",
                t.Kind(engine::TypeKind::Asset))
