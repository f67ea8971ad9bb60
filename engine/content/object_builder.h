#pragma once
// Builds scene objects from content JSON and writes them back. One mechanism serves scenes,
// templates and clones: a clone is its original written out (references inside the subtree as
// relative paths, everything else kept as it is) and built again like a template.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/field_codec.h"
#include "engine/scene/scene.h"

namespace engine {

class SceneObject;
class ConfigAsset;
class Transform;
class World;

// Holds lifecycle callbacks back while it lives (World::BeginConstruction/EndConstruction).
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    World& world_;
};

class ObjectBuilder {
public:
    // A syntax error is a ContentError naming `display` and the line.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& file,
                                       const std::string& display);

    // A scene file's objects, as roots of `scene` or, when `parent` is given, under it. Runs
    // inside the caller's construction scope; references are resolved before it returns.
    static void BuildScene(const nlohmann::json& doc, const std::string& display, Scene scene,
                           Transform* parent);

    // A template file's root object under `holder`. `onBuilt` runs once every object exists,
    // before references are resolved (so a template may refer to itself as an asset).
    static SceneObject* BuildTemplate(const nlohmann::json& doc, const std::string& display,
                                      const std::string& defaultName, Transform* holder,
                                      const std::function<void(SceneObject*)>& onBuilt);

    // A copy of `original` and its subtree, as a new root of `scene` (an invalid scene means the
    // scene being built or the active one). Runs inside the caller's construction scope.
    static SceneObject* Clone(const SceneObject& original, Scene scene);

    // A configuration asset of `type` with `fields`, owned by the asset store; `onCreated` runs
    // before its fields are read. Awake and OnEnable run once it is complete.
    static ConfigAsset* BuildAsset(const TypeInfo& type, const nlohmann::json& fields,
                                   const std::string& display, const std::string& name,
                                   const std::function<void(ConfigAsset*)>& onCreated);
    static ConfigAsset* CloneAsset(const ConfigAsset& original);

    static nlohmann::json Write(const SceneObject& go, WriteContext& ctx);

    // Destroys objects of a failed build without callbacks: deferred while a build is open.
    static void Discard(SceneObject* go);

private:
    static SceneObject* BuildObject(const nlohmann::json& node, Transform* parent, Scene scene,
                                    ReadContext& ctx, bool isRoot, const std::string& parentPath,
                                    const std::string& defaultName);
    static SceneObject* BuildInstance(const nlohmann::json& node, Transform* parent, Scene scene,
                                      ReadContext& ctx, bool isRoot, const std::string& parentPath);
    static void BuildComponent(const nlohmann::json& node, SceneObject* go, ReadContext& ctx);
    static void ReadPlacement(const nlohmann::json& node, SceneObject* go, ReadContext& ctx);
    // "rect": the object's RectTransform (anchors, pivot, size, anchored position).
    static void ReadRect(const nlohmann::json& node, SceneObject* go, ReadContext& ctx);
    static ConfigAsset* MakeAsset(const TypeInfo& type, const nlohmann::json& fields,
                                  const std::string& name, ReadContext& ctx,
                                  const std::function<void(ConfigAsset*)>& onCreated);
    static void BeginScope(ReadContext& ctx, bool fromTemplateRoot);
};

}  // namespace engine
