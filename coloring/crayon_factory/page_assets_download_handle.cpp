/*
 * Returns a page's held assets to the engine, leaving empty handles behind.
 */
#include "coloring/crayon_factory/page_assets_download_handle.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

namespace {
template <class H>
void ReleaseIfValid(H& handle) {
    if (handle.IsValid()) engine::Addressables::Release(handle);
    handle = H();
}
}  // namespace

void PageAssetsDownloadHandle::Release() {
    ReleaseIfValid(thumbnail);
    ReleaseIfValid(lineArt);
    // The vector keeps its length; only the handles in it are emptied.
    for (auto& asset : assets) ReleaseIfValid(asset);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
