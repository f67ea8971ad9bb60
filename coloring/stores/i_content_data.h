#pragma once
// A catalogue item of the colouring content: a collection, a pack or a page. For a collection or
// a pack its assets are its pages; for a page, its own assets. The references are handed out
// mutable: a reference keeps the load made through it.
#include <string>
#include <vector>

#include "engine/addressables/addressables.h"

namespace QXV::Data {

class IContentData {
public:
    virtual ~IContentData() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& Category() const = 0;
    // The item's picture in menus (a sprite).
    virtual engine::AssetReferenceSprite& Thumbnail() = 0;
    virtual std::vector<engine::AssetReference>& Assets() = 0;
};

}  // namespace QXV::Data
