#pragma once
// The store of the child's saved colouring pictures, registered under IColoringGallery. Its
// operations (save a picture, the newest of a page, the newest pictures) come with the store.
namespace Tamblin::Activities::VorboCrayonFactory::Data {

class IColoringGallery {
public:
    virtual ~IColoringGallery() = default;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
