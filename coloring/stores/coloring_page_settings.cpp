/*
 * Holds the selected page in a system of the current world and lets go of its loads when the
 * selection is cleared. Selecting another page releases nothing, so clear first if the old page's
 * assets should go.
 */
#include "coloring/stores/coloring_page_settings.h"

#include "engine/loop/world.h"

namespace ColoringPages {

namespace {

struct Selection {
    explicit Selection(engine::World&) {}
    engine::Ref<ColoringPageSettings::PageContentData> page;
};

}  // namespace

ColoringPageSettings::PageContentData* ColoringPageSettings::SelectedColoringPage() {
    auto* world = engine::World::TryCurrent();
    auto* selection = world ? world->TryGetSystem<Selection>() : nullptr;
    return selection ? selection->page.get() : nullptr;
}

void ColoringPageSettings::SelectColoringPage(PageContentData* page) {
    engine::World::Current().GetSystem<Selection>().page = page;
}

void ColoringPageSettings::ClearColoringPageSelection() {
    PageContentData* page = SelectedColoringPage();
    if (!page) return;
    page->ColorTexture().ReleaseAsset();
    page->FillRegions().ReleaseAsset();
    page->LineArt().ReleaseAsset();
    page->Thumbnail().ReleaseAsset();
    // The selection is emptied last, after the releases that need the page; a second clear then
    // returns early.
    engine::World::Current().GetSystem<Selection>().page = nullptr;
}

}  // namespace ColoringPages
