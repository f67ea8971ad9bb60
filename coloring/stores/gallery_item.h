#pragma once
// One saved picture as the store hands it back: the page it belongs to and the file-scheme URIs
// of its three images. An empty Id stands for no picture and has no locations.
#include <string>

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class GalleryItem {
public:
    GalleryItem() = default;
    GalleryItem(std::string id, std::string category, std::string userCompositeData,
                std::string userUIData, std::string userColorData)
        : Id(std::move(id)),
          Category(std::move(category)),
          UserCompositeData(std::move(userCompositeData)),
          UserUIData(std::move(userUIData)),
          UserColorData(std::move(userColorData)) {}

    std::string Id;
    std::string Category;
    std::string UserCompositeData;
    std::string UserUIData;
    std::string UserColorData;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
