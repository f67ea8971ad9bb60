#pragma once
// The load handles of one page's pieces that the page screen and the painting scene need at
// once: its thumbnail, its line art and its asset sprites. Each handle holds its asset until it
// is released.
#include <vector>

#include "engine/addressables/addressables.h"
#include "engine/content/text_asset.h"
#include "engine/render/sprite.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class PageAssetsDownloadHandle {
public:
    engine::AsyncOperationHandle<engine::Sprite> thumbnail;
    // In the order their loads finished (empty for a page without assets).
    std::vector<engine::AsyncOperationHandle<engine::Sprite>> assets;
    engine::AsyncOperationHandle<engine::TextAsset> lineArt;

    // Releases every valid handle once and forgets it, so a second call releases nothing.
    void Release();
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
