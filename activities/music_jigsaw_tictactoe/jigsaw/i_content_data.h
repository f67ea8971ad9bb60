#pragma once
// A jigsaw catalogue item: a puzzle or a collection of puzzles (a collection's assets are its
// puzzles). The references are handed out mutable: a reference keeps the load made through it.
#include <string>
#include <vector>

#include "engine/addressables/addressables.h"

namespace Tamblin::Activities::Jigsaw {

class IContentData {
public:
    virtual ~IContentData() = default;

    virtual const std::string& ID() const = 0;
    virtual const std::string& Category() const = 0;
    virtual engine::AssetReferenceSprite& Thumbnail() = 0;
    virtual engine::AssetReferenceSprite& PuzzleImage() = 0;
    virtual std::vector<engine::AssetReference>& Assets() = 0;
    virtual bool NewContent() const = 0;
};

}  // namespace Tamblin::Activities::Jigsaw
