/*
 * Builds a slash-separated path by climbing from a transform to its root, then joining the
 * collected names in reverse.
 */
#include "core/extensions/transform_extensions.h"

#include <vector>

namespace Core::Engine::Extensions {

std::string TransformExtensions::GetHierarchyPath(const engine::Transform* transform) {
    // Holds pointers to avoid copying the names; a null transform leaves the list, and so the
    // path, empty.
    std::vector<const std::string*> names;
    for (const engine::Transform* t = transform; t; t = t->parent())
        names.push_back(&t->sceneObject()->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) path += '/';
        path += **it;
    }
    return path;
}

}  // namespace Core::Engine::Extensions
