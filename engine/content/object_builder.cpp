/*
 * Builds live scene objects and configuration assets from content JSON, and writes them back to
 * JSON so that a clone is a write followed by a build. BuildObject walks the nodes recursively and
 * hands a node with a "template" key to BuildInstance, which loads that template and clones it.
 * One ReadContext goes through a build and carries the object path for messages and the list of
 * roots. References are resolved after the last object exists, since they may point forward. When
 * a template or clone fails, its roots are discarded and the error goes on to the caller.
 */
#include "engine/content/object_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <typeindex>

#include "engine/content/assets.h"
#include "engine/content/config_asset.h"
#include "engine/content/resources.h"
#include "engine/core/json_input.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The world is looked up once and kept, so the destructor ends construction on the same world that
// began it, whatever the current world is by then.
ConstructionScope::ConstructionScope() : world_(World::Current()) {
    world_.BeginConstruction();
}
ConstructionScope::~ConstructionScope() {
    world_.EndConstruction();
}

namespace {

using Json = nlohmann::json;

constexpr std::string_view kPlacementKeys[] = {"name",     "tag",      "layer", "active",
                                               "position", "rotation", "scale"};
constexpr std::string_view kDefaultName = "New Game Object";

// The keys allowed beyond the placement ones are passed as extra. An instance node passes just
// "template", so "children" or "rect" beside it fails as unknown.
template <class... Extra>
void CheckKeys(const Json& node, ReadContext& ctx, Extra... extra) {
    for (auto& [key, value] : node.items()) {
        bool known = std::find(std::begin(kPlacementKeys), std::end(kPlacementKeys), key) !=
                         std::end(kPlacementKeys) ||
                     ((key == extra) || ...);
        if (!known) {
            ReadContext::FieldScope s(ctx, key);
            ctx.Fail("unknown key '" + key + "'");
        }
    }
}

// The value under `key` read with its codec, or `value` when the key is missing.
template <class T>
T ReadKey(const Json& node, std::string_view key, T value, ReadContext& ctx) {
    // The codec writes into value, which starts as the caller's default, so passing the object's
    // present value makes a missing key leave it unchanged.
    auto it = node.find(key);
    if (it == node.end()) return value;
    ReadContext::FieldScope s(ctx, key);
    FieldCodec<T>::Read(*it, value, ctx);
    return value;
}

const Json& ArrayAt(const Json& node, std::string_view key, ReadContext& ctx) {
    static const Json empty = Json::array();
    auto it = node.find(key);
    if (it == node.end()) return empty;
    if (!it->is_array()) {
        ReadContext::FieldScope s(ctx, key);
        ctx.Fail("expected an array, got " + detail::Describe(*it));
    }
    return *it;
}

std::string Child(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

Json ObjectBuilder::ReadJsonFile(const std::filesystem::path& file, const std::string& display) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(display, "", "", "the file cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return ParseJsonInput(text, /*ignoreComments=*/true);
    } catch (const JsonInputError& e) {
        throw ContentError(display, "", "", std::string("bad JSON: ") + e.what());
    }
}

// A build gets a scope of its own. An instance inside a scene is cloned under a separate context
// and scope, so if that clone fails, just the clone's roots are discarded there.
void ObjectBuilder::BeginScope(ReadContext& ctx, bool fromTemplateRoot) {
    ctx.scope_ = std::make_shared<ReadContext::ObjectScope>();
    ctx.scope_->fromTemplateRoot = fromTemplateRoot;
}

void ObjectBuilder::BuildScene(const Json& doc, const std::string& display, Scene scene,
                               Transform* parent) {
    ReadContext ctx(display);
    BeginScope(ctx, false);
    if (!doc.is_object()) ctx.Fail("expected {\"objects\": [..]}, got " + detail::Describe(doc));
    for (auto& [key, value] : doc.items())
        if (key != "objects") {
            ReadContext::FieldScope s(ctx, key);
            ctx.Fail("unknown key '" + key + "'");
        }
    for (auto& node : ArrayAt(doc, "objects", ctx))
        BuildObject(node, parent, scene, ctx, true, "", std::string(kDefaultName));
    ctx.object_.clear();
    ctx.Resolve();
}

SceneObject* ObjectBuilder::BuildTemplate(const Json& doc, const std::string& display,
                                          const std::string& defaultName, Transform* holder,
                                          const std::function<void(SceneObject*)>& onBuilt) {
    ReadContext ctx(display);
    BeginScope(ctx, true);
    // Opened outside the try, so it is still open when the catch block runs and Discard takes its
    // deferred branch. Inside the try it would end first, with the half-built objects not yet
    // discarded.
    ConstructionScope construction;
    try {
        SceneObject* root =
            BuildObject(doc, holder, holder->sceneObject()->scene(), ctx, true, "", defaultName);
        onBuilt(root);
        ctx.Resolve();
        return root;
    } catch (...) {
        for (auto& r : ctx.scope_->roots) Discard(r.get());
        throw;
    }
}

SceneObject* ObjectBuilder::Clone(const SceneObject& original, Scene scene) {
    WriteContext out;
    // The whole subtree is mapped before writing starts, because a component can refer to an
    // object that the walk reaches later.
    out.MapSubtree(original);
    out.KeepExternals();
    Json doc = Write(original, out);
    ReadContext ctx("copy of '" + original.name() + "'");
    BeginScope(ctx, true);
    // References that leave the subtree are not written as paths; the reader needs the writer's
    // externals to turn them back into the same objects.
    ctx.externals_ = out.externals_;
    try {
        SceneObject* root = BuildObject(doc, nullptr, scene, ctx, true, "", original.name());
        ctx.Resolve();
        return root;
    } catch (...) {
        for (auto& r : ctx.scope_->roots) Discard(r.get());
        throw;
    }
}

// Name and keys are checked before an object is created, so a misspelt key leaves nothing behind
// for this node. Then come the object, its parent, its placement, its components and last its
// children, which call this method again with this object's path as parentPath.
SceneObject* ObjectBuilder::BuildObject(const Json& node, Transform* parent, Scene scene,
                                        ReadContext& ctx, bool isRoot,
                                        const std::string& parentPath,
                                        const std::string& defaultName) {
    ctx.object_ = parentPath;
    if (!node.is_object()) ctx.Fail("expected an object, got " + detail::Describe(node));
    if (node.contains("template"))
        return BuildInstance(node, parent, scene, ctx, isRoot, parentPath);

    std::string name = ReadKey<std::string>(node, "name", defaultName, ctx);
    std::string path = Child(parentPath, name);
    ctx.object_ = path;
    CheckKeys(node, ctx, "components", "children", "rect");

    // The kind of transform is chosen at creation, and ReadRect later relies on it: a node with
    // "rect" has a RectTransform.
    SceneObject* go = node.contains("rect") ? SceneObject::CreateWithTransform(
                                                  name, std::make_unique<RectTransform>(), scene)
                                            : World::Current().CreateSceneObject(name, scene);
    if (parent) go->transform()->SetParent(parent, false);
    // Listed before the remaining keys are read, so a failure in a later step finds it. Children
    // are not listed themselves, as they hang below a listed root.
    if (isRoot) ctx.scope_->roots.emplace_back(go);
    ReadPlacement(node, go, ctx);
    ReadRect(node, go, ctx);
    const Json& components = ArrayAt(node, "components", ctx);
    for (std::size_t i = 0; i < components.size(); ++i) {
        ReadContext::FieldScope list(ctx, "components");
        ReadContext::FieldScope item(ctx, i);
        BuildComponent(components[i], go, ctx);
    }
    for (auto& child : ArrayAt(node, "children", ctx))
        BuildObject(child, go->transform(), scene, ctx, false, path, std::string(kDefaultName));
    ctx.object_ = path;
    return go;
}

// Clones the loaded template and then lays the node's own keys over the copy. Clone resolves the
// references inside the copy by itself, before the new name and parent are set, so renaming the
// root does not disturb them.
SceneObject* ObjectBuilder::BuildInstance(const Json& node, Transform* parent, Scene scene,
                                          ReadContext& ctx, bool isRoot,
                                          const std::string& parentPath) {
    // A path without a slash works in the default name below: rfind gives npos and npos + 1 wraps
    // to 0, so "Crate" stays whole, while "Props/Crate" gives "Crate".
    std::string templatePath = ReadKey<std::string>(node, "template", "", ctx);
    // Until the template is loaded, messages name the instance after the template's file.
    ctx.object_ = Child(
        parentPath, ReadKey(node, "name", templatePath.substr(templatePath.rfind('/') + 1), ctx));
    SceneObject* original = nullptr;
    {
        ReadContext::FieldScope s(ctx, "template");
        // Catches cycles through several files as well: with A holding an instance of B and B one
        // of A, the build of B stops here, because A is still in the loading set.
        if (detail::IsTemplateLoading(templatePath))
            ctx.Fail("template '" + templatePath + "' contains itself");
        Object* found = nullptr;
        try {
            found = detail::LoadResourceOrThrow(templatePath, SceneObject::StaticType());
        } catch (const ContentError& e) {
            ctx.Fail("template '" + templatePath + "' is malformed: " + e.what());
        }
        original = dynamic_cast<SceneObject*>(found);
        if (!original) ctx.Fail("no template at '" + templatePath + "'");
    }
    std::string name = ReadKey<std::string>(node, "name", original->name(), ctx);
    ctx.object_ = Child(parentPath, name);
    CheckKeys(node, ctx, "template");

    SceneObject* go = Clone(*original, scene);
    go->SetName(name);
    if (parent) go->transform()->SetParent(parent, false);
    if (isRoot) ctx.scope_->roots.emplace_back(go);
    // The clone already has the template's values and ReadPlacement uses them as defaults, so a
    // node with just "position" keeps the template's tag, layer, rotation and scale.
    ReadPlacement(node, go, ctx);
    return go;
}

void ObjectBuilder::ReadPlacement(const Json& node, SceneObject* go, ReadContext& ctx) {
    go->SetTag(ReadKey(node, "tag", go->tag(), ctx));
    int layer = ReadKey(node, "layer", go->layer(), ctx);
    if (layer < 0 || layer > 31) {
        ReadContext::FieldScope s(ctx, "layer");
        ctx.Fail(fmt::format("layer {} is not one of 0 to 31", layer));
    }
    go->SetLayer(layer);
    go->SetActive(ReadKey(node, "active", go->activeSelf(), ctx));
    Transform* t = go->transform();
    t->SetLocalPosition(ReadKey(node, "position", t->localPosition(), ctx));
    t->SetLocalRotation(ReadKey(node, "rotation", t->localRotation(), ctx));
    t->SetLocalScale(ReadKey(node, "scale", t->localScale(), ctx));
}

// After the placement, so an anchored position given here wins over "position", and after the
// parent is set, since anchors are fractions of the parent's rectangle.
void ObjectBuilder::ReadRect(const Json& node, SceneObject* go, ReadContext& ctx) {
    auto it = node.find("rect");
    if (it == node.end()) return;
    ReadContext::FieldScope s(ctx, "rect");
    if (!it->is_object()) ctx.Fail("expected an object, got " + detail::Describe(*it));
    static constexpr std::string_view kRectKeys[] = {"anchorMin", "anchorMax", "pivot", "sizeDelta",
                                                     "anchoredPosition"};
    for (auto& [key, value] : it->items())
        if (std::find(std::begin(kRectKeys), std::end(kRectKeys), key) == std::end(kRectKeys)) {
            ReadContext::FieldScope k(ctx, key);
            ctx.Fail("unknown key '" + key + "'");
        }
    // The cast holds because BuildObject, the caller, creates a RectTransform when the node has
    // "rect", the same key that was tested above.
    auto* rect = static_cast<RectTransform*>(go->transform());
    // A rectangle's changes keep its anchored position; here "position" is the local position
    // as everywhere else, so it is put back (nothing is below the object yet).
    const Vector3 local = rect->localPosition();
    rect->SetAnchorMin(ReadKey(*it, "anchorMin", rect->anchorMin(), ctx));
    rect->SetAnchorMax(ReadKey(*it, "anchorMax", rect->anchorMax(), ctx));
    rect->SetPivot(ReadKey(*it, "pivot", rect->pivot(), ctx));
    rect->SetSizeDelta(ReadKey(*it, "sizeDelta", rect->sizeDelta(), ctx));
    rect->SetLocalPosition(local);
    // Last, since putting the local position back would undo it. Clones do not take this branch:
    // Write leaves the key out, and their place comes from "position".
    if (it->contains("anchoredPosition"))
        rect->SetAnchoredPosition(ReadKey(*it, "anchoredPosition", Vector2{}, ctx));
}

// The type is checked in full before AddComponent, so a rejected type adds nothing to the object.
// Fail has to end the call, as the lines after a check use the value just tested.
void ObjectBuilder::BuildComponent(const Json& node, SceneObject* go, ReadContext& ctx) {
    if (!node.is_object()) ctx.Fail("expected {\"type\": ..}, got " + detail::Describe(node));
    for (auto& [key, value] : node.items())
        if (key != "type" && key != "enabled" && key != "fields") {
            ReadContext::FieldScope s(ctx, key);
            ctx.Fail("unknown key '" + key + "'");
        }
    auto typeName = ReadKey<std::string>(node, "type", "", ctx);
    if (typeName.empty()) ctx.Fail("a component needs a \"type\"");
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) ctx.Fail("unknown type '" + typeName + "'");
    if (type->kind != TypeKind::Component) ctx.Fail("'" + typeName + "' is not a component type");
    if (type->IsSubclassOf(Transform::StaticType()))
        ctx.Fail("the transform comes from position, rotation and scale");
    if (!type->create) ctx.Fail("'" + typeName + "' cannot be created");
    Component* c = go->AddComponent(*type);
    if (!c) ctx.Fail("'" + typeName + "' could not be added");
    // Missing means enabled. A component without the flag therefore accepts "enabled": true and
    // fails on false, which it could not carry out.
    if (!ReadKey(node, "enabled", true, ctx)) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) ctx.Fail("'" + typeName + "' has no enabled flag");
        b->SetEnabled(false);
    }
    auto fields = node.find("fields");
    if (fields == node.end()) return;
    // Field messages name the component type and the field: "Tamblin.Mover.speed".
    auto saved = std::move(ctx.fieldPath_);
    ctx.fieldPath_.clear();
    try {
        ReadContext::FieldScope s(ctx, typeName);
        ReadFields(
            *fields, *type, [c](const TypeInfo& d) { return d.fromObject(c); }, ctx);
    } catch (...) {
        // Put back on the failing way out as well, because BuildObject's scopes for "components"
        // and the index are still open on the outer path.
        ctx.fieldPath_ = std::move(saved);
        throw;
    }
    ctx.fieldPath_ = std::move(saved);
}

// Produces the keys that BuildObject reads, from local values, so the result can be built under
// another parent. No "template" key is written: an instance inside the subtree comes out as plain
// objects with their present values.
Json ObjectBuilder::Write(const SceneObject& go, WriteContext& ctx) {
    const Transform* t = go.transform();
    Json j = {{"name", go.name()},
              {"tag", go.tag()},
              {"layer", go.layer()},
              {"active", go.activeSelf()},
              {"position", FieldCodec<Vector3>::Write(t->localPosition(), ctx)},
              {"rotation", FieldCodec<Quaternion>::Write(t->localRotation(), ctx)},
              {"scale", FieldCodec<Vector3>::Write(t->localScale(), ctx)}};
    if (const auto* rect = dynamic_cast<const RectTransform*>(t))
        j["rect"] = {{"anchorMin", FieldCodec<Vector2>::Write(rect->anchorMin(), ctx)},
                     {"anchorMax", FieldCodec<Vector2>::Write(rect->anchorMax(), ctx)},
                     {"pivot", FieldCodec<Vector2>::Write(rect->pivot(), ctx)},
                     {"sizeDelta", FieldCodec<Vector2>::Write(rect->sizeDelta(), ctx)}};
    auto components = Json::array();
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
        Component* c = go.GetComponentAtIndex(i);
        // The transform is left out because its values are written above and BuildComponent
        // refuses transform types.
        if (!IsAlive(c) || c == t) continue;
        const TypeInfo& type = c->GetType();
        // When the registered type is not the object's real class, building from it would give an
        // object of another class. The component is logged and left out, and the rest of the
        // object is still copied. CloneAsset throws instead, as it would have nothing left to
        // return.
        if (type.cppType != std::type_index(typeid(*c)) || !type.create) {
            Debug::LogError(fmt::format("{} on '{}' cannot be copied: its type is not registered",
                                        detail::DemangledName(typeid(*c)), go.name()),
                            &go);
            continue;
        }
        Json jc = {{"type", type.fullName}};
        if (auto* b = dynamic_cast<const Behaviour*>(c)) jc["enabled"] = b->enabled();
        jc["fields"] = WriteFields(
            type, [c](const TypeInfo& d) -> const void* { return d.fromObject(c); }, ctx);
        components.push_back(std::move(jc));
    }
    j["components"] = std::move(components);
    auto children = Json::array();
    for (std::size_t i = 0; i < t->childCount(); ++i)
        children.push_back(Write(*t->GetChild(i)->sceneObject(), ctx));
    j["children"] = std::move(children);
    return j;
}

ConfigAsset* ObjectBuilder::BuildAsset(const TypeInfo& type, const Json& fields,
                                       const std::string& display, const std::string& name,
                                       const std::function<void(ConfigAsset*)>& onCreated) {
    ReadContext ctx(display);
    ctx.object_ = name;
    return MakeAsset(type, fields, name, ctx, onCreated);
}

ConfigAsset* ObjectBuilder::CloneAsset(const ConfigAsset& original) {
    const TypeInfo& type = original.GetType();
    if (type.cppType != std::type_index(typeid(original)) || !type.create)
        throw std::invalid_argument(detail::DemangledName(typeid(original)) +
                                    " cannot be copied: its type is not registered");
    auto* self = const_cast<ConfigAsset*>(&original);
    WriteContext out;
    // No subtree is mapped, so references stay externals: the copy shares the objects that the
    // original points to.
    out.KeepExternals();
    Json fields = WriteFields(
        type, [self](const TypeInfo& d) -> const void* { return d.fromObject(self); }, out);
    ReadContext ctx("copy of '" + original.name() + "'");
    ctx.externals_ = out.externals_;
    return MakeAsset(type, fields, original.name() + "(Clone)", ctx, [](ConfigAsset*) {});
}

ConfigAsset* ObjectBuilder::MakeAsset(const TypeInfo& type, const Json& fields,
                                      const std::string& name, ReadContext& ctx,
                                      const std::function<void(ConfigAsset*)>& onCreated) {
    auto obj = type.create();
    auto* so = dynamic_cast<ConfigAsset*>(obj.get());
    if (!so) ctx.Fail("'" + type.fullName + "' is not a ConfigAsset type");
    so->SetName(name);
    AssetStore& store = AssetStore::Current();
    // Ownership moves to the store before the fields are read. Until then obj frees the asset when
    // a step throws; afterwards the catch block has to call Free.
    store.Adopt(std::move(obj));
    try {
        onCreated(so);
        ReadFields(
            fields, type, [so](const TypeInfo& d) { return d.fromObject(so); }, ctx);
        ctx.Resolve();
    } catch (...) {
        store.Free(so);
        throw;
    }
    // Reached when the reads and Resolve have succeeded, so the callbacks find filled fields and a
    // failed asset is freed without being awakened here.
    AssetStore::Awaken(*so);
    return so;
}

// In BuildTemplate, and in a Clone called from InstantiateObject, a construction scope is open, so
// the deferred branch runs. The immediate one serves callers with no build open.
void ObjectBuilder::Discard(SceneObject* go) {
    if (!IsAlive(go)) return;
    if (World::Current().constructing()) {
        // Still listed by the open build: keep it from waking, destroy it at the end of the frame.
        go->SetActive(false);
        Object::Destroy(go);
    } else {
        Object::DestroyImmediate(go);
    }
}

}  // namespace engine
