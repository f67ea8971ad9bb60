/*
 * Builds one section object per entry of the credits asset on enable and takes them down again on
 * disable. creditItems links the two halves: it holds what the last enable made, and a disable
 * leaves it empty.
 */
#include "ui/parent_centre/credits_panel.h"

#include "app/localization/terms/script_localization.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "ui/parent_centre/screen_view.h"

namespace Tamblin::UI {

void CreditsPanel::OnEnable() {
    ReportScreenView("screen_parent_center_credits", "CreditsPanel");
    SetTitle(ScriptLocalization::ParentCenter::credits_title());
    creditItems.clear();
    // The title is already set by now, so a panel without data or template still shows its
    // heading.
    if (!creditsData || !creditsSectionTemplate) return;
    for (const auto& section : creditsData->Sections) {
        auto* made = engine::Instantiate(creditsSectionTemplate.get(), creditsParent.get());
        made->SetData(section);
        creditItems.emplace_back(made->sceneObject());
    }
}

void CreditsPanel::OnDisable() {
    // Going with the scene: the rows go with it.
    if (sceneObject()->destroyRequested()) {
        creditItems.clear();
        return;
    }
    // Works from the last row to the first; an entry whose object is already gone is just dropped.
    while (!creditItems.empty()) {
        if (engine::SceneObject* item = creditItems.back().get()) {
            // Detached first, so the row leaves the list's parent at once, whenever the destroy
            // itself takes effect.
            item->transform()->SetParent(nullptr);
            engine::Object::Destroy(item);
        }
        creditItems.pop_back();
    }
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::CreditsPanel, Tamblin::UI::BaseSection, "Tamblin.UI.CreditsPanel",
                t.Field("creditsData", &Tamblin::UI::CreditsPanel::creditsData);
                t.Field("creditsSectionTemplate",
                        &Tamblin::UI::CreditsPanel::creditsSectionTemplate);
                t.Field("creditsParent", &Tamblin::UI::CreditsPanel::creditsParent))
