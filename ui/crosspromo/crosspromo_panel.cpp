/*
 * Fetches a campaign through the shared services and makes one tile per product. Awake hands over
 * the builder before CampaignRoutine reads those services. Start launches the routine, and
 * OnEnable launches it again only if Start has run and the load never finished.
 */
#include "ui/crosspromo/crosspromo_panel.h"

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "ui/crosspromo/crosspromo_product_view.h"
#include "ui/crosspromo/shared_view_services.h"

namespace Quillmoth::CrossPromoUI {

using Services = SharedViewServicesOf<CrossPromoPanel>;

void CrossPromoPanel::Awake() {
    Services::Current().SetFrom(crosspromoBuilder.get(), this, "CrossPromoPanel");
}

void CrossPromoPanel::Start() {
    startRunned = true;
    StartCoroutine(CampaignRoutine());
}

void CrossPromoPanel::OnEnable() {
    if (startRunned && !initializationDone) StartCoroutine(CampaignRoutine());
}

engine::Routine CrossPromoPanel::CampaignRoutine() {
    Services& services = Services::Current();
    Crosspromo::CampaignRequestPtr request;
    if (services.crosspromoService) request = services.crosspromoService->GetCampaign();
    engine::Routine steps = AwaitCampaign(request);
    // The one suspension point: tiles and done flag follow in one go, so a routine stopped while
    // waiting has made no tiles and can be rerun without doubling them.
    co_await steps;
    runningCampaign = request ? request->Campaign() : nullptr;
    if (runningCampaign && productViewTemplate && productHolder) {
        for (const Crosspromo::ProductPtr& product : runningCampaign->Products()) {
            engine::SceneObject* tile =
                engine::Instantiate(productViewTemplate.get(), productHolder.get());
            if (!tile) continue;
            // Switched on before Init, because the view starts its icon load only when active.
            tile->SetActive(true);
            for (engine::Component* component : tile->GetComponents<engine::Component>())
                if (auto* view = dynamic_cast<ICrosspromoProductView*>(component)) {
                    view->Init(product, services.iconDownloadService);
                    break;
                }
        }
    }
    // Set even when no campaign came, so a later enabling does not try again.
    initializationDone = true;
}

}  // namespace Quillmoth::CrossPromoUI

ENGINE_REGISTER(Quillmoth::CrossPromoUI::CrossPromoPanel, engine::GameBehaviour,
                "Quillmoth.CrossPromoUI.CrossPromoPanel",
                using P = Quillmoth::CrossPromoUI::CrossPromoPanel;
                t.Field("crosspromoBuilder", &P::crosspromoBuilder);
                t.Field("productViewTemplate", &P::productViewTemplate);
                t.Field("productHolder", &P::productHolder))
