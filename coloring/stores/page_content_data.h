#pragma once
// One colouring page of the crayon factory: its id and category, the keys under which its saved
// pictures are filed. Ids and categories contain neither ':' nor ';' (the saved-pictures list
// uses them unescaped). The page's pictures and further assets come with the crayon factory.
#include <string>

#include "engine/content/config_asset.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class PageContentData : public engine::ConfigAsset {
    ENGINE_OBJECT(PageContentData, engine::ConfigAsset)
public:
    const std::string& ID() const { return id; }
    void SetID(std::string value) { id = std::move(value); }
    const std::string& Category() const { return category; }
    void SetCategory(std::string value) { category = std::move(value); }

    std::string id;
    std::string category;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
