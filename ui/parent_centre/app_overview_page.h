#pragma once
// The app overview page: its texts for this store, and its screen view when shown.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

class AppOverviewPage : public engine::GameBehaviour {
    ENGINE_OBJECT(AppOverviewPage, engine::GameBehaviour)
public:
    void OnEnable() override;
    // Neither store edition exists in this system.
    static bool IsSamsung() { return false; }
    static bool IsAppleArcade() { return false; }

    engine::Ref<engine::SceneObject> sectionText;
    engine::Ref<engine::SceneObject> samsungSectionText;
    engine::Ref<engine::SceneObject> whatsInAppSection;
};

}  // namespace Tamblin::UI
