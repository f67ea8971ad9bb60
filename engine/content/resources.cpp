/*
 * Finds, loads and caches the files under the content root's "Resources" folder, asked for by a
 * path without its suffix and a type. KindsFor turns the type into file kinds, FindFile turns path
 * and kind into a file, LoadFile returns the cached object or builds one and gives it to the
 * AssetStore, and Adapt fits the result to the type. Errors travel as ContentError: Load and
 * LoadAll report them, while LoadResourceOrThrow lets them through so that a builder can add where
 * it was. Asynchronous unloads wait in ResourcesUnloader for a later frame.
 */
#include "engine/content/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/content/assets.h"
#include "engine/content/config_asset.h"
#include "engine/content/content_library.h"
#include "engine/content/object_builder.h"
#include "engine/content/text_asset.h"
#include "engine/core/ascii.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"
#include "engine/log/run_logged.h"
#include "engine/loop/world.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

enum class FileKind { Asset, Template, Text, Image };
constexpr std::string_view kAssetSuffix = ".asset.json";
constexpr std::string_view kTemplateSuffix = ".prefab.json";
// Templates holding instances of templates, and so on (see content_library.h).
constexpr std::size_t kMaxTemplateNesting = 32;
// Each side of a render texture described in content, in pixels.
constexpr long long kMaxRenderTextureSide = 8192;

struct ResourceFile {
    fs::path file;
    std::string display;       // "Resources/Data/Config/X.asset.json", for messages
    std::string resourcePath;  // "Data/Config/X"
    std::string name;          // "X"
    FileKind kind = FileKind::Text;
};

// An empty root must stay empty: joined with "Resources" it would become a relative path and be
// looked up in the working directory. Callers test for it.
fs::path ResourceRoot() {
    const fs::path& root = Content::root();
    return root.empty() ? fs::path() : root / "Resources";
}

// Whole parts are compared, so ".." as a folder is refused anywhere in the path while a name like
// "a..b" passes. An empty path is refused too, which is why FilesBelow tests for it first.
bool IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    for (auto& part : fs::path(std::string(path)))
        if (part == "..") return false;
    return true;
}

// The two long suffixes are tried before the plain extension, since "X.asset.json" would otherwise
// be a text file named "X.asset". For "Data/X.asset.json" cut is 11, and the first 17 - 11 = 6
// characters give the path "Data/X". A file without an extension is no resource.
std::optional<ResourceFile> Describe(const fs::path& file) {
    std::string filename = file.filename().string();
    ResourceFile rf;
    std::size_t cut = 0;
    if (filename.ends_with(kAssetSuffix)) {
        rf.kind = FileKind::Asset;
        cut = kAssetSuffix.size();
    } else if (filename.ends_with(kTemplateSuffix)) {
        rf.kind = FileKind::Template;
        cut = kTemplateSuffix.size();
    } else if (file.has_extension()) {
        std::string extension = Ascii::ToLower(file.extension().string());
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
            rf.kind = FileKind::Image;
        cut = file.extension().string().size();
    } else {
        return std::nullopt;
    }
    std::string rel = file.lexically_relative(ResourceRoot()).generic_string();
    rf.file = file;
    rf.display = "Resources/" + rel;
    rf.resourcePath = rel.substr(0, rel.size() - cut);
    rf.name = filename.substr(0, filename.size() - cut);
    return rf;
}

std::optional<ResourceFile> FindFile(std::string_view path, FileKind kind) {
    if (kind == FileKind::Text) {
        auto& overrides = AssetStore::Current().textOverrides;
        if (auto it = overrides.find(path); it != overrides.end()) {
            // An override is taken before the path is checked or the disk is searched. Its file
            // need not lie under Resources, so messages show the file's own path.
            ResourceFile rf;
            rf.file = it->second;
            rf.display = it->second.string();
            rf.resourcePath = it->first;
            rf.name = fs::path(it->first).filename().string();
            rf.kind = FileKind::Text;
            return rf;
        }
    }
    fs::path root = ResourceRoot();
    if (root.empty() || !IsValidPath(path)) return std::nullopt;
    fs::path rel(std::string{path});
    fs::path dir = root / rel.parent_path();
    std::string stem = rel.filename().string();
    std::error_code ec;
    if (kind == FileKind::Asset || kind == FileKind::Template) {
        fs::path file =
            dir / (stem + std::string(kind == FileKind::Asset ? kAssetSuffix : kTemplateSuffix));
        return fs::is_regular_file(file, ec) ? Describe(file) : std::nullopt;
    }
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // The path does not give the extension, so the folder is searched by stem. Directory order is
    // unspecified; sorting makes the choice repeatable: of "a.md" and "a.txt", "a.md" is taken.
    std::vector<fs::path> matches;
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().stem() == stem)
            matches.push_back(entry.path());
    std::sort(matches.begin(), matches.end());
    // The stem alone can match the wrong kind, as "a.png" does when text "a" is wanted, so the
    // kind from Describe decides.
    for (auto& m : matches)
        if (auto rf = Describe(m); rf && rf->kind == kind) return rf;
    return std::nullopt;
}

// The order of the last list matters: LoadResourceOrThrow tries the kinds from first to last,
// while LoadAll uses them as a filter. A component type asks for templates, as Adapt then looks
// for the component on the root.
std::vector<FileKind> KindsFor(const TypeInfo& type) {
    if (type.IsSubclassOf(SceneObject::StaticType()) || type.kind == TypeKind::Component)
        return {FileKind::Template};
    if (type.IsSubclassOf(TextAsset::StaticType())) return {FileKind::Text};
    if (type.IsSubclassOf(Texture2D::StaticType())) return {FileKind::Image};
    if (type.IsSubclassOf(ConfigAsset::StaticType())) return {FileKind::Asset};
    return {FileKind::Asset, FileKind::Template, FileKind::Text, FileKind::Image};
}

// A template stands for its root's components too.
Object* Adapt(Object* o, const TypeInfo& type) {
    if (!o) return nullptr;
    if (type.kind == TypeKind::Component)
        if (auto* go = dynamic_cast<SceneObject*>(o)) return go->GetComponent(type);
    return o->GetType().IsSubclassOf(type) ? o : nullptr;
}

// A render texture described by its size: {"type": "Engine.RenderTexture", "fields":
// {"width": W, "height": H, "sRGB": true}}; a camera draws into it and its pixels are read back.
Object* LoadRenderTexture(const ResourceFile& rf, const std::string& key,
                          const nlohmann::json& fields) {
    auto fail = [&](const std::string& field, const std::string& what) {
        throw ContentError(rf.display, rf.name, field, what);
    };
    if (!fields.is_object()) fail("fields", "expected an object, got " + detail::Describe(fields));
    RenderTextureDescriptor descriptor;
    for (auto& [k, v] : fields.items()) {
        if (k == "width" || k == "height") {
            // The integer test comes first, so get is not called on a string. 1.5 and "64" fail
            // it, 0 and 8193 fail the range, and what passes fits the int read below.
            if (!v.is_number_integer() || v.get<long long>() < 1 ||
                v.get<long long>() > kMaxRenderTextureSide)
                fail(k, fmt::format("expected a whole number of pixels from 1 to {}, got {}",
                                    kMaxRenderTextureSide, detail::Describe(v)));
            (k == "width" ? descriptor.width : descriptor.height) = v.get<int>();
        } else if (k == "sRGB") {
            if (!v.is_boolean()) fail(k, "expected true or false, got " + detail::Describe(v));
            descriptor.sRGB = v.get<bool>();
        } else {
            fail(k, "unknown field '" + k + "'");
        }
    }
    // Zero was refused above, so a zero here means that the key was not given.
    if (descriptor.width == 0 || descriptor.height == 0)
        fail(descriptor.width == 0 ? "width" : "height", "a render texture needs its size");
    auto texture = std::make_unique<RenderTexture>(descriptor);
    texture->SetName(rf.name);
    AssetStore& store = AssetStore::Current();
    Object* o = store.Adopt(std::move(texture));
    store.Cache(key, o, rf.resourcePath);
    return o;
}

Object* LoadConfigAsset(const ResourceFile& rf, const std::string& key) {
    auto doc = ObjectBuilder::ReadJsonFile(rf.file, rf.display);
    auto fail = [&](const std::string& field, const std::string& what) {
        throw ContentError(rf.display, rf.name, field, what);
    };
    if (!doc.is_object())
        fail("", "expected {\"type\": .., \"fields\": {..}}, got " + detail::Describe(doc));
    for (auto& [k, v] : doc.items())
        if (k != "type" && k != "fields") fail(k, "unknown key '" + k + "'");
    auto typeName = doc.find("type");
    if (typeName == doc.end() || !typeName->is_string()) fail("type", "expected a type name");
    const std::string& name = typeName->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    if (!type) fail("type", "unknown type '" + name + "'");
    if (type == &RenderTexture::StaticType())
        return LoadRenderTexture(rf, key, doc.value("fields", nlohmann::json::object()));
    if (!type->IsSubclassOf(ConfigAsset::StaticType()) || !type->create)
        fail("type", "'" + name + "' is not a ConfigAsset type that can be created");
    auto fields = doc.value("fields", nlohmann::json::object());
    AssetStore& store = AssetStore::Current();
    // LoadFile looks in the cache first, so a load of this file that arrives while its fields are
    // being read gets this same object, still partly filled, and does not start a second build.
    return ObjectBuilder::BuildAsset(*type, fields, rf.display, rf.name, [&](ConfigAsset* so) {
        store.Cache(key, so, rf.resourcePath);  // before the fields: assets may refer to each other
    });
}

SceneObject* LoadTemplate(const ResourceFile& rf, const std::string& key) {
    AssetStore& store = AssetStore::Current();
    // Holds the keys of the templates now being built, outer ones included. With 31 in progress
    // this one gets in as the 32nd; with 32 it is refused.
    auto& loading = store.templatesLoading();
    if (loading.count(key))
        throw ContentError(rf.display, rf.name, "", "the template contains itself");
    // Each nested instance is a nested build on the stack.
    if (loading.size() >= kMaxTemplateNesting)
        throw ContentError(
            rf.display, rf.name, "",
            fmt::format("template instances nest deeper than {} levels", kMaxTemplateNesting));
    auto doc = ObjectBuilder::ReadJsonFile(rf.file, rf.display);
    loading.insert(key);
    // Takes the key out again on return and on throw; left behind, it would make a later load of
    // this template fail as containing itself. The key goes in after the file has been read, so a
    // read error leaves the set as it was.
    struct Done {
        std::set<std::string>& loading;
        const std::string& key;
        ~Done() { loading.erase(key); }
    } done{loading, key};
    try {
        return ObjectBuilder::BuildTemplate(
            doc, rf.display, rf.name, store.TemplateHolder()->transform(),
            [&](SceneObject* root) { store.Cache(key, root, rf.resourcePath); });
    } catch (...) {
        // The root may have been cached before resolving failed, and BuildTemplate has discarded
        // it by now, so the entry must not stay.
        store.Uncache(key);
        throw;
    }
}

Object* LoadFile(const ResourceFile& rf) {
    AssetStore& store = AssetStore::Current();
    // The key is the path of the file, not the resource path, so Load and LoadAll meet at the same
    // cached object for it.
    std::string key = rf.file.string();
    if (Object* cached = store.Cached(key)) return cached;
    switch (rf.kind) {
        case FileKind::Asset:
            return LoadConfigAsset(rf, key);
        case FileKind::Template:
            return LoadTemplate(rf, key);
        case FileKind::Text:
        case FileKind::Image:
            break;
    }
    std::ifstream in(rf.file, std::ios::binary);
    if (!in) throw ContentError(rf.display, "", "", "the file cannot be read");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<Object> asset;
    if (rf.kind == FileKind::Image) {
        try {
            asset = ImageConversion::DecodeImage(
                {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, rf.name);
        } catch (const ImageDecodeError& e) {
            throw ContentError(rf.display, rf.name, "", e.what());
        }
    } else {
        asset = std::make_unique<TextAsset>(std::move(bytes));
    }
    asset->SetName(rf.name);
    Object* o = store.Adopt(std::move(asset));
    store.Cache(key, o, rf.resourcePath);
    return o;
}

// Every resource file below `folder`, in path order.
std::vector<ResourceFile> FilesBelow(std::string_view folder) {
    std::vector<ResourceFile> out;
    fs::path root = ResourceRoot();
    if (root.empty() || (!folder.empty() && !IsValidPath(folder))) return out;
    fs::path dir = folder.empty() ? root : root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files)
        if (auto rf = Describe(f)) out.push_back(std::move(*rf));
    return out;
}

}  // namespace

// A missing resource is a quiet null; a malformed one is reported first and then gives null as
// well.
Object* Resources::Load(std::string_view path, const TypeInfo& type) {
    try {
        return detail::LoadResourceOrThrow(path, type);
    } catch (const ContentError& e) {
        detail::ReportContentError(e.what());
        return nullptr;
    }
}

// Files of other kinds are dropped before they are read. A malformed file is reported and skipped,
// and the rest still load. Text overrides play no part, as FilesBelow walks the folder itself.
std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<Object*> out;
    auto kinds = KindsFor(type);
    for (auto& rf : FilesBelow(folder)) {
        if (std::find(kinds.begin(), kinds.end(), rf.kind) == kinds.end()) continue;
        try {
            if (Object* o = Adapt(LoadFile(rf), type)) out.push_back(o);
        } catch (const ContentError& e) {
            detail::ReportContentError(e.what());
        }
    }
    return out;
}

void Resources::UnloadUnusedAssets() {
    AssetStore::Current().UnloadUnused();
}

// A handler added after completion runs at once, so a late caller does not wait for a call that
// has already happened.
void UnloadAssetsOperation::AddCompleted(std::function<void(UnloadAssetsOperation&)> handler) {
    if (done_)
        handler(*this);
    else
        completed_.push_back(std::move(handler));
}

void UnloadAssetsOperation::Complete() {
    // Set before the handlers run, and the list is moved out: a handler that adds another one gets
    // it called at once, and the list being looped over does not change.
    done_ = true;
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& h : handlers) detail::RunLogged([&] { h(*this); }, "an asset unload's completion");
}

// Finishes the asynchronous unloads of one world at the start of the frame after each request.
class ResourcesUnloader {
public:
    explicit ResourcesUnloader(World& w) {
        hook_ = w.AddPhaseHook(FramePhase::Input, [this] { CompleteDue(); });
    }

    std::shared_ptr<UnloadAssetsOperation> Start() {
        auto op = std::make_shared<UnloadAssetsOperation>();
        op->startFrame_ = World::Current().clock().frameCount;
        pending_.push_back(op);
        return op;
    }

private:
    // A request made in frame 10 is passed over while the count is 10 and is due at 11. Due
    // requests leave pending_ before their handlers run, so a handler may call Start again. One
    // UnloadUnused serves them together.
    void CompleteDue() {
        int frame = World::Current().clock().frameCount;
        std::vector<std::shared_ptr<UnloadAssetsOperation>> due;
        std::erase_if(pending_, [&](const std::shared_ptr<UnloadAssetsOperation>& op) {
            if (op->startFrame_ >= frame) return false;
            due.push_back(op);
            return true;
        });
        if (due.empty()) return;
        AssetStore::Current().UnloadUnused();
        for (auto& op : due) op->Complete();
    }

    // Declared before hook_ and so destroyed after it: the list outlives the hook that uses it.
    std::vector<std::shared_ptr<UnloadAssetsOperation>> pending_;
    Subscription hook_;  // ends with the system
};

std::shared_ptr<UnloadAssetsOperation> Resources::UnloadUnusedAssetsAsync() {
    return World::Current().GetSystem<ResourcesUnloader>().Start();
}

namespace detail {

// The first kind with a matching file decides. If that object does not fit the type, the result is
// null and later kinds are not tried. A missing file is null too; a malformed one throws.
Object* LoadResourceOrThrow(std::string_view path, const TypeInfo& type) {
    for (FileKind kind : KindsFor(type))
        if (auto rf = FindFile(path, kind)) return Adapt(LoadFile(*rf), type);
    return nullptr;
}

const std::string* ResourcePathOf(const Object* asset) {
    return AssetStore::Current().ResourcePathOf(asset);
}

bool IsTemplateLoading(std::string_view path) {
    auto rf = FindFile(path, FileKind::Template);
    // The key must be spelled as LoadFile spells it, the file's path string, or the lookup would
    // miss.
    return rf && AssetStore::Current().templatesLoading().count(rf->file.string()) > 0;
}

// Checks content by loading it, so what loads stays in the store and a file already cached is not
// read again. Text is skipped, as its bytes are taken without parsing.
std::vector<std::string> ValidateResources() {
    std::vector<std::string> errors;
    for (auto& rf : FilesBelow("")) {
        if (rf.kind == FileKind::Text) continue;
        try {
            LoadFile(rf);
        } catch (const ContentError& e) {
            errors.push_back(e.what());
        }
    }
    return errors;
}

void ReportContentError(const std::string& message) {
    // A message can arrive when there is no current world; it then goes to the log.
    if (auto* w = World::TryCurrent())
        w->ReportContentError(message);
    else
        Debug::LogError(message);
}

}  // namespace detail

}  // namespace engine
