#pragma once
// Resources by path below `<content>/Resources/`, without extension and "/"-separated:
//   <path>.asset.json    a configuration asset: {"type": "Full.Type.Name", "fields": {...}},
//                        or a render texture: {"type": "Engine.RenderTexture", "fields":
//                        {"width": W, "height": H, "sRGB": true}}
//   <path>.prefab.json   a template: one object in the scene form (see content_library.h)
//   <path>.png, .jpg     a Texture2D of the image's size (an image that does not decode is
//                        malformed)
//   <path>.<other>       a TextAsset with the file's contents
// Loading a path twice returns the same object. A missing resource is null, quietly; a
// malformed one is reported as a content error (the player fails the run) and is null too.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/routines/routine.h"

namespace engine {

// The progress of Resources::UnloadUnusedAssetsAsync: the assets are freed, and the operation
// done, at the start of a later frame.
class UnloadAssetsOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // Called once it is done; at once when it already is.
    void AddCompleted(std::function<void(UnloadAssetsOperation&)> handler);

private:
    friend class ResourcesUnloader;
    void Complete();
    bool done_ = false;
    int startFrame_ = 0;
    std::vector<std::function<void(UnloadAssetsOperation&)>> completed_;
};

// In a routine: `co_await op;` waits until it is done.
inline WaitUntil operator co_await(const std::shared_ptr<UnloadAssetsOperation>& op) {
    return WaitUntil([op] { return !op || op->isDone(); });
}

class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, TypeOf<T>()));
    }
    // A template also loads as any component type of its root object.
    static Object* Load(std::string_view path, const TypeInfo& type);

    // Everything of the type in the folder and its subfolders, in path order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAll(folder, TypeOf<T>()))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type);

    // Frees loaded assets that no handle (Ref) refers to; a later Load reads them again.
    static void UnloadUnusedAssets();
    // The same, done on a later frame; a frame's requests share one unload.
    static std::shared_ptr<UnloadAssetsOperation> UnloadUnusedAssetsAsync();
};

namespace detail {
// Load, but a malformed resource throws its ContentError instead of being reported.
Object* LoadResourceOrThrow(std::string_view path, const TypeInfo& type);
// The resource path an asset was loaded from, or null.
const std::string* ResourcePathOf(const Object* asset);
// True while the template at `path` is being built (a template that contains itself).
bool IsTemplateLoading(std::string_view path);
// Loads every configuration asset and template once; the messages of those that fail.
std::vector<std::string> ValidateResources();
// Reports through the world (so the player fails the run), or logs without one.
void ReportContentError(const std::string& message);
}  // namespace detail

}  // namespace engine
