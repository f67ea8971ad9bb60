#pragma once
// Which colouring page the painting page opens, handed over across scene loads. The choice lasts
// for the run (scene loads keep it) and belongs to the world, so each run starts with none.
#include "coloring/stores/page_content_data.h"

namespace ColoringPages {

class ColoringPageSettings {
public:
    using PageContentData = Tamblin::Activities::VorboCrayonFactory::Data::PageContentData;

    // Null until a page is selected (or once the selected asset is gone).
    static PageContentData* SelectedColoringPage();
    // Replaces the selection; the page selected before keeps its loaded assets.
    static void SelectColoringPage(PageContentData* page);
    // Releases the loads held by the selected page's colour texture, fill regions, line art and
    // thumbnail references, in that order, then clears the selection; nothing without one.
    static void ClearColoringPageSelection();
};

}  // namespace ColoringPages
