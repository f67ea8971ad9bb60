#pragma once
// Makes views begin hidden however they were left in the editor: every view below an object that
// is neither shown nor marked PreventAutoHide has its object deactivated (its own Hide is not
// called and its state is left alone).
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Core::UI {

class ComponentViewUtils {
public:
    static void PrepareViewsInProject(bool forceEnterSubContexts);
    static void PrepareViewsInScene(engine::Scene scene, bool prepareSubContexts);
    // The root, then its descendants pre-order. Unless prepareSubContexts, the first object that
    // carries an injection context ends the whole walk: it, its subtree and everything after it
    // stay untouched.
    static void HideAllViews(engine::SceneObject* root, bool prepareSubContexts);
};

}  // namespace Core::UI
