/*
 * Answers each question by looking the handle's id up in the current world, so a handle whose
 * scene is not found gives neutral values: false, empty text, -1, 0 or an empty list.
 */
#include "engine/scene/scene.h"

#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// Null without a current world, for id 0, or for an id the world does not find.
World::SceneData* data(int id) {
    auto* w = World::TryCurrent();
    return w && id ? w->FindScene(id) : nullptr;
}
// A static string, because name() and path() return references that must outlive the call.
const std::string& empty() {
    static const std::string e;
    return e;
}
}  // namespace

bool Scene::IsValid() const {
    return data(id_) != nullptr;
}
bool Scene::isLoaded() const {
    auto* d = data(id_);
    return d && d->loaded;
}
const std::string& Scene::name() const {
    auto* d = data(id_);
    return d ? d->name : empty();
}
const std::string& Scene::path() const {
    auto* d = data(id_);
    return d ? d->path : empty();
}
int Scene::buildIndex() const {
    auto* d = data(id_);
    return d ? d->buildIndex : -1;
}
int Scene::rootCount() const {
    auto* d = data(id_);
    return d ? static_cast<int>(d->Roots().size()) : 0;
}
std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
    auto* d = data(id_);
    return d ? d->Roots() : std::vector<SceneObject*>{};
}

}  // namespace engine
