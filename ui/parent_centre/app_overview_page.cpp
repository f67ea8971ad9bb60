/*
 * Each time the page is enabled it reports a screen view, then shows the general text and the
 * what's-in-app section and hides the Samsung text, whatever state the scene left them in.
 */
#include "ui/parent_centre/app_overview_page.h"

#include "engine/content/field_codec.h"
#include "ui/parent_centre/screen_view.h"

namespace Tamblin::UI {

namespace {
// A reference left unset is skipped, so a page may lack some of these objects.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AppOverviewPage::OnEnable() {
    ReportScreenView("screen_parent_center_app_info", "AppOverviewPage");
    Show(sectionText, true);
    Show(whatsInAppSection, true);
    Show(samsungSectionText, false);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::AppOverviewPage, engine::GameBehaviour, "Tamblin.UI.AppOverviewPage",
                t.Field("sectionText", &Tamblin::UI::AppOverviewPage::sectionText);
                t.Field("samsungSectionText", &Tamblin::UI::AppOverviewPage::samsungSectionText);
                t.Field("whatsInAppSection", &Tamblin::UI::AppOverviewPage::whatsInAppSection))
