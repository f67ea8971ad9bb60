#pragma once
// The information section: a list of buttons, a row of policy links, and two pages opened from
// the buttons (the app overview and the legal information) that stand in for the list until a
// tab is selected again.
#include <string>

#include "engine/scene/scene_object.h"
#include "ui/parent_centre/base_section.h"
#include "ui/parent_centre/menu_button_panel.h"

namespace Tamblin::UI {

class InfoSection : public BaseSection {
    ENGINE_OBJECT(InfoSection, BaseSection)
public:
    static constexpr const char* kLegalTitle = "IMPRESSUM";
    static constexpr const char* kLegalSubject = "Request for Information on German Legal Policy";

    void OnEnable() override;

    void ShowAppOverview();
    void ShowGermanLegalPolicy();
    void SendEmailReGermanPolicy(const std::string& emailAddress);

    engine::Ref<engine::SceneObject> infoButtonPanel;
    engine::Ref<engine::SceneObject> appOverviewPanel;
    engine::Ref<engine::SceneObject> policyLinks;
    engine::Ref<engine::SceneObject> germanLegalese;
    engine::Ref<MenuButtonPanel> menuPanel;
};

}  // namespace Tamblin::UI
