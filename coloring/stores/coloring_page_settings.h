#pragma once
// Which colouring page the painting page opens, handed over across scene loads. The choice is
// run state: it belongs to the world, so each run starts with none.
#include "coloring/stores/page_content_data.h"

namespace ColoringPages {

class ColoringPageSettings {
public:
    using PageContentData = Tamblin::Activities::VorboCrayonFactory::Data::PageContentData;

    // Null until a page is selected (or once the selected asset is gone).
    static PageContentData* SelectedColoringPage();
    static void SelectColoringPage(PageContentData* page);
};

}  // namespace ColoringPages
