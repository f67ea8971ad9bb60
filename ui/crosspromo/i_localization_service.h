#pragma once
// The cross-promotion views' source of texts: app titles and three labels.
#include <string>

#include "ui/crosspromo/i_product.h"

namespace Quillmoth::CrossPromoUI {

class ILocalizationService {
public:
    enum class LocalizationKey { MoreFrom = 0, Sale = 1, Preorder = 2 };

    virtual ~ILocalizationService() = default;
    virtual std::string GetLocalizedProductName(const Quillmoth::Crosspromo::IProduct& product) = 0;
    virtual std::string GetLocalizedText(LocalizationKey key) = 0;
};

}  // namespace Quillmoth::CrossPromoUI
