#pragma once
// The services a kind of view shares for the whole run: set by the first view of that kind
// created in the run and kept after its scene is gone. They are the world's, one per run.
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "ui/crosspromo/crosspromo_builder.h"

namespace Quillmoth::CrossPromoUI {

template <class View>
struct SharedViewServicesOf {
    explicit SharedViewServicesOf(engine::World&) {}

    static SharedViewServicesOf& Current() {
        return engine::World::Current().GetSystem<SharedViewServicesOf>();
    }
    // A view's first step when it is created: the asset's Init, then what is not set yet is
    // built from it. Without an asset the view has no services (logged).
    void SetFrom(Crosspromo::CrossPromoBuilder* builder, const engine::Object* view,
                 const std::string& viewName) {
        if (!builder) {
            engine::Debug::LogError("[" + viewName + "] No CrossPromoBuilder set", view);
            return;
        }
        builder->Init();
        if (!crosspromoService) crosspromoService = builder->BuildCrossPromoService();
        if (!iconDownloadService) iconDownloadService = builder->BuildIconDownloadService();
    }

    std::shared_ptr<Crosspromo::ICrosspromoService> crosspromoService;
    std::shared_ptr<Crosspromo::IIconDownloadService> iconDownloadService;
};

// Steps the request once a frame, as long as it has no result and reports another step.
engine::Routine AwaitCampaign(Crosspromo::CampaignRequestPtr request);
engine::Routine AwaitTexture(Crosspromo::TextureRequestPtr request);

// A sprite of the whole texture, pivot at its centre.
engine::Sprite* WholeSprite(engine::Texture2D& texture);

}  // namespace Quillmoth::CrossPromoUI
