/*
 * Switches the section between its button list and two pages by setting four scene objects on or
 * off. OnEnable restores the list with its policy links, and each page method shows its own page.
 * All three set the title and the state of all four objects, so the result never depends on which
 * view was showing before.
 */
#include "ui/parent_centre/info_section.h"

#include "app/localization/terms/script_localization.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"

namespace Tamblin::UI {

namespace {
// A reference left unassigned is skipped, so the other objects still switch.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void InfoSection::OnEnable() {
    SetTitle(ScriptLocalization::ParentCenter::Information_title());
    Show(infoButtonPanel, true);
    Show(policyLinks, true);
    Show(appOverviewPanel, false);
    Show(germanLegalese, false);
}

void InfoSection::ShowAppOverview() {
    SetTitle(ScriptLocalization::App_Overview_02::app_overview_title());
    // DeselectAll puts back the tab buttons' sprites and leaves the panels alone; DeactivateAll
    // would hide the tab panels too, and with them this page if it sits in one.
    if (menuPanel) menuPanel->DeselectAll();
    Show(infoButtonPanel, false);
    Show(policyLinks, false);
    Show(germanLegalese, false);
    Show(appOverviewPanel, true);
}

void InfoSection::ShowGermanLegalPolicy() {
    // This title is fixed text, while the other two views take theirs from localisation terms.
    SetTitle(kLegalTitle);
    if (menuPanel) menuPanel->DeselectAll();
    Show(infoButtonPanel, false);
    Show(policyLinks, false);
    Show(appOverviewPanel, false);
    Show(germanLegalese, true);
}

void InfoSection::SendEmailReGermanPolicy(const std::string& emailAddress) {
    Tamblin::Utils::SendEmail(emailAddress, kLegalSubject);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::InfoSection, Tamblin::UI::BaseSection, "Tamblin.UI.InfoSection",
                t.Field("infoButtonPanel", &Tamblin::UI::InfoSection::infoButtonPanel);
                t.Field("appOverviewPanel", &Tamblin::UI::InfoSection::appOverviewPanel);
                t.Field("policyLinks", &Tamblin::UI::InfoSection::policyLinks);
                t.Field("germanLegalese", &Tamblin::UI::InfoSection::germanLegalese);
                t.Field("menuPanel", &Tamblin::UI::InfoSection::menuPanel);
                t.Method("ShowAppOverview", &Tamblin::UI::InfoSection::ShowAppOverview);
                t.Method("ShowGermanLegalPolicy", &Tamblin::UI::InfoSection::ShowGermanLegalPolicy);
                t.Method("SendEmailReGermanPolicy",
                         &Tamblin::UI::InfoSection::SendEmailReGermanPolicy))
