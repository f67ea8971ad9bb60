#pragma once
// The cross-promotion screen: one tile per product of the campaign, in the campaign's order,
// under the product holder. The tiles are made once and stay for the life of the screen.
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/crosspromo/campaign.h"
#include "ui/crosspromo/crosspromo_builder.h"

namespace Quillmoth::CrossPromoUI {

class CrossPromoPanel : public engine::GameBehaviour {
    ENGINE_OBJECT(CrossPromoPanel, engine::GameBehaviour)
public:
    bool InitializationDone() const { return initializationDone; }
    const Crosspromo::CampaignPtr& RunningCampaign() const { return runningCampaign; }

    engine::Ref<Crosspromo::CrossPromoBuilder> crosspromoBuilder;
    // A tile: a scene object whose components include an ICrosspromoProductView. Kept outside
    // the holder (and inactive) in the scene; each copy is switched on before it is filled.
    engine::Ref<engine::SceneObject> productViewTemplate;
    engine::Ref<engine::RectTransform> productHolder;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    engine::Routine CampaignRoutine();

    bool initializationDone = false;
    bool startRunned = false;
    Crosspromo::CampaignPtr runningCampaign;
};

}  // namespace Quillmoth::CrossPromoUI
