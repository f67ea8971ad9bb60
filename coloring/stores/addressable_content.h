#pragma once
// A set of addressable references made in the editor, with the question whether all of it is on
// the device already.
#include <functional>
#include <vector>

#include "engine/addressables/addressables.h"
#include "engine/content/config_asset.h"
#include "engine/render/sprite.h"

namespace QXV::Data {

class AddressableContent : public engine::ConfigAsset {
    ENGINE_OBJECT(AddressableContent, engine::ConfigAsset)
public:
    // True when nothing behind any reference is left to download, false when something is or a
    // query failed; answered on a later frame, at once for an empty list (which is cached).
    void IsCached(std::function<void(bool)> answer) const;

    int CacheSizeInBytes() const { return cacheSizeInBytes_; }
    void SetCacheSizeInBytes(int value) { cacheSizeInBytes_ = value; }

    std::vector<engine::AssetReference> references;
    engine::Ref<engine::Sprite> thumbnail;

private:
    int cacheSizeInBytes_ = 0;
};

}  // namespace QXV::Data
