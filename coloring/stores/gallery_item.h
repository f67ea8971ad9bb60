#pragma once
// One saved picture as the store hands it back: the page it belongs to and the file-scheme URIs
// of its three images. An empty Id stands for no picture and has no locations.
#include <string>
#include <string_view>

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

    // The file-scheme URI of a full path, and the path a URI of that form names (the text as it
    // is when it is no file URI).
    static std::string UriOf(const std::string& path) { return "file://" + path; }
    static std::string PathOf(const std::string& uri) {
        constexpr std::string_view scheme = "file://";
        return uri.starts_with(scheme) ? uri.substr(scheme.size()) : uri;
    }
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
