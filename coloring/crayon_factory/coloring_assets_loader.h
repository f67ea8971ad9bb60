#pragma once
// Loads a colouring pack's page descriptors, and a page's thumbnail, line art and asset
// sprites, through the catalogue's load-or-reuse helper, so every call holds what it loads once.
//
// Completions arrive on a later frame, never inside the call that started the loads. A failed
// load is counted like a finished one and its handle kept (it still holds a reference, released
// like the others); once every load of the call has finished, `completed` runs when all
// succeeded, else `failed` runs once after an error naming the pack or the page is logged.
// A list or record that its owner has dropped releases whatever arrives for it afterwards.
#include <functional>
#include <memory>
#include <vector>

#include "coloring/crayon_factory/page_assets_download_handle.h"
#include "coloring/stores/pack_content_data.h"
#include "coloring/stores/page_content_data.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

using PageDownloadHandles = std::vector<
    engine::AsyncOperationHandle<Tamblin::Activities::VorboCrayonFactory::Data::PageContentData>>;

class ColoringAssetsLoader {
public:
    // The list that receives one descriptor handle per page, in the order the loads finish.
    // A pack without pages logs "Failed to load assets for pack <ID>" and calls `failed` at once.
    static std::shared_ptr<PageDownloadHandles> LoadPages(
        Tamblin::Activities::VorboCrayonFactory::Data::PackContentData& pack,
        std::function<void()> completed, std::function<void()> failed = {});
    // The page's record at once; it fills while the loads finish.
    static std::shared_ptr<PageAssetsDownloadHandle> LoadPageAssets(
        Tamblin::Activities::VorboCrayonFactory::Data::PageContentData& page,
        std::function<void()> completed, std::function<void()> failed = {});
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
