#pragma once
// Finds scene objects by "/"-separated name paths below one root, or anywhere in the loaded
// scenes. A path's first piece names the object the match starts at; each further piece is the
// first direct child (active or not) of exactly that name. Pieces are not trimmed, and an empty
// piece (from "//" or a trailing "/") names a child whose name is empty.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene_object.h"

namespace Core::Util::Hierarchy {

class ISceneObjectResolver {
public:
    virtual ~ISceneObjectResolver() = default;
    virtual engine::SceneObject* GetRoot() const = 0;
    virtual engine::SceneObject* FindSceneObject(std::string_view path) const = 0;
    virtual engine::SceneObject* FindSceneObjectAnywhere(std::string_view path) const = 0;
};

class SceneObjectResolver : public ISceneObjectResolver {
    ENGINE_STRUCT(SceneObjectResolver)
public:
    explicit SceneObjectResolver(engine::SceneObject* root);
    explicit SceneObjectResolver(engine::Transform* root);

    engine::SceneObject* GetRoot() const override;
    // Matched at the root itself; an empty path gives the root, no match null.
    engine::SceneObject* FindSceneObject(std::string_view path) const override;
    // The first object of the root's subtree, pre-order, at which the path matches.
    engine::SceneObject* FindSceneObjectAnywhere(std::string_view path) const override;

    // From every root of every loaded scene, then (with the flag) every persistent root.
    static engine::SceneObject* FindAnywhere(std::string_view path, bool includePersistent);
    // Scenes in index order, each scene's roots in its own order.
    static std::vector<engine::SceneObject*> ListAllScenesRootSceneObjects();
    // The roots that survive scene loads.
    static std::vector<engine::SceneObject*> GetPersistentObjects();

private:
    engine::Ref<engine::Transform> root_;
};

}  // namespace Core::Util::Hierarchy
