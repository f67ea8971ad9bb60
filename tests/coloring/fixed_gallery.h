#pragma once
// A picture store that hands back the pictures it holds, newest first, at most as many as
// asked; it saves nothing and knows no page's newest picture.
#include <string>
#include <vector>

#include "coloring/stores/i_coloring_gallery.h"

namespace ColoringTests {

class FixedGallery : public Tamblin::Activities::VorboCrayonFactory::Data::IColoringGallery {
public:
    using GalleryItem = Tamblin::Activities::VorboCrayonFactory::Data::GalleryItem;
    template <class T>
    using Answer = Tamblin::Activities::VorboCrayonFactory::Data::SingleValueEnumerator<T>;

    std::vector<GalleryItem> items;
    int asked = -1;

    Answer<bool> Save(
        const Tamblin::Activities::VorboCrayonFactory::Data::GallerySaveRequest&) override {
        return Answer<bool>(false);
    }
    Answer<std::vector<GalleryItem>> Get(int max) override {
        asked = max;
        auto answer = items;
        if (static_cast<int>(answer.size()) > max) answer.resize(static_cast<std::size_t>(max));
        return Answer<std::vector<GalleryItem>>(answer);
    }
    Answer<GalleryItem> Latest(const std::string&, const std::string&) override {
        return Answer<GalleryItem>({});
    }
};

}  // namespace ColoringTests
