/*
 * Both hooks write the same localized title, but only enabling also reports a screen view, so a
 * language change does not count as another visit to the section.
 */
#include "ui/parent_centre/settings_section.h"

#include "app/localization/terms/script_localization.h"
#include "engine/content/field_codec.h"
#include "ui/parent_centre/screen_view.h"

namespace Tamblin::UI {

void SettingsSection::OnEnable() {
    ReportScreenView("screen_parent_center_settings", "SettingsSection");
    SetTitle(ScriptLocalization::ParentCenter::settings_title());
}

void SettingsSection::OnLocalize() {
    SetTitle(ScriptLocalization::ParentCenter::settings_title());
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SettingsSection, Tamblin::UI::BaseSection,
                "Tamblin.UI.SettingsSection")
