#pragma once
// The credits, an asset made in the editor: sections of categories, each a term for the role or
// group and a term whose translation lists the names, separated by ", ".
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Commercial {

class CreditsData : public engine::ConfigAsset {
    ENGINE_OBJECT(CreditsData, engine::ConfigAsset)
public:
    struct CreditsCategory {
        ENGINE_STRUCT(CreditsCategory)
        std::string Category;
        std::string Credits;
    };
    struct CreditsSection {
        ENGINE_STRUCT(CreditsSection)
        std::string Title;
        std::vector<CreditsCategory> Categories;
    };

    std::vector<CreditsSection> Sections;
};

}  // namespace Tamblin::Commercial
