#pragma once
// The store of the child's saved colouring pictures, registered under IColoringGallery.
#include <string>
#include <vector>

#include "coloring/stores/gallery_item.h"
#include "coloring/stores/gallery_save_request.h"
#include "coloring/stores/single_value_enumerator.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class IColoringGallery {
public:
    virtual ~IColoringGallery() = default;

    // Yes when all three images were written.
    virtual SingleValueEnumerator<bool> Save(const GallerySaveRequest& request) = 0;
    // The newest pictures first, at most `max` (none for 0 or less).
    virtual SingleValueEnumerator<std::vector<GalleryItem>> Get(int max) = 0;
    // The newest picture of the page, or the no-picture item.
    virtual SingleValueEnumerator<GalleryItem> Latest(const std::string& id,
                                                      const std::string& category) = 0;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
