#pragma once
// The credits section: its rows are built from the credits asset each time it shows and
// destroyed each time it hides.
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/parent_centre/base_section.h"
#include "ui/parent_centre/credits_section.h"

namespace Tamblin::UI {

class CreditsPanel : public BaseSection {
    ENGINE_OBJECT(CreditsPanel, BaseSection)
public:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<engine::Ref<engine::SceneObject>>& CreditItems() const { return creditItems; }

    engine::Ref<Commercial::CreditsData> creditsData;
    engine::Ref<Commercial::CreditsSection> creditsSectionTemplate;
    engine::Ref<engine::Transform> creditsParent;

private:
    std::vector<engine::Ref<engine::SceneObject>> creditItems;
};

}  // namespace Tamblin::UI
