/*
 * Answers each label key with a fixed English text held in the code, without any lookup or
 * translation.
 */
#include "ui/crosspromo/null_localization_service.h"

namespace Quillmoth::CrossPromoUI {

std::string NullLocalizationService::GetLocalizedText(LocalizationKey key) {
    switch (key) {
        case LocalizationKey::MoreFrom:
            return "More From";
        case LocalizationKey::Sale:
            return "SALE!";
        case LocalizationKey::Preorder:
            return "PRE-ORDER";
    }
    // Reached only by a value cast from outside the enumeration.
    return {};
}

}  // namespace Quillmoth::CrossPromoUI

ENGINE_REGISTER(Quillmoth::CrossPromoUI::NullLocalizationService, engine::ConfigAsset,
                "Quillmoth.CrossPromoUI.NullLocalizationService")
