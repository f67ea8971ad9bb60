#pragma once
// Texts for apps without their own: the campaign's names and three fixed labels.
#include "engine/content/config_asset.h"
#include "ui/crosspromo/i_localization_service.h"

namespace Quillmoth::CrossPromoUI {

class NullLocalizationService : public engine::ConfigAsset, public ILocalizationService {
    ENGINE_OBJECT(NullLocalizationService, engine::ConfigAsset)
public:
    std::string GetLocalizedProductName(const Crosspromo::IProduct& product) override {
        return product.Name();
    }
    // "More From", "SALE!", "PRE-ORDER"; empty for any other key.
    std::string GetLocalizedText(LocalizationKey key) override;
};

}  // namespace Quillmoth::CrossPromoUI
