#pragma once
// Texts of the cross-promotion views from the app's term list: the titles of the maker's other
// apps by store bundle id, and the three labels.
#include <span>
#include <string>

#include "engine/content/config_asset.h"
#include "ui/crosspromo/i_localization_service.h"

namespace Pondo::CrossPromo {

class StandardLocalizationService : public engine::ConfigAsset,
                                    public Quillmoth::CrossPromoUI::ILocalizationService {
    ENGINE_OBJECT(StandardLocalizationService, engine::ConfigAsset)
public:
    struct TitleRow {
        const char* bundleId;
        std::string (*title)();
    };
    struct LabelRow {
        LocalizationKey key;
        std::string (*text)();
    };

    // The title of a known app in the current language (also when the term list lacks it),
    // else the product's own name. Bundle ids match exactly, letter case included.
    std::string GetLocalizedProductName(const Quillmoth::Crosspromo::IProduct& product) override;
    // The empty text for a key outside the table.
    std::string GetLocalizedText(LocalizationKey key) override;

    static std::span<const TitleRow> TitleTable();
    static std::span<const LabelRow> LabelTable();
};

}  // namespace Pondo::CrossPromo
