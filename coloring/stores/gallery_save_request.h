#pragma once
// What a caller hands the picture store to save: the page it belongs to and its three images,
// each encoded at the size it comes in.
#include <memory>
#include <string>

#include "engine/render/texture2d.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class GallerySaveRequest {
public:
    GallerySaveRequest(std::string id, std::string category,
                       std::shared_ptr<engine::Texture2D> userComposite,
                       std::shared_ptr<engine::Texture2D> userUI,
                       std::shared_ptr<engine::Texture2D> userColor)
        : Id(std::move(id)),
          Category(std::move(category)),
          UserComposite(std::move(userComposite)),
          UserUI(std::move(userUI)),
          UserColor(std::move(userColor)) {}

    std::string Id;
    std::string Category;
    std::shared_ptr<engine::Texture2D> UserComposite;  // the drawing with the line art over it
    std::shared_ptr<engine::Texture2D> UserUI;         // the composite made small: the thumbnail
    std::shared_ptr<engine::Texture2D> UserColor;      // the drawing alone
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
