#pragma once
// The on-device picture store.
#include "coloring/stores/i_coloring_gallery.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class LocalColoringGallery : public IColoringGallery {
public:
    LocalColoringGallery() = default;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
