#pragma once
// The per-page store of the crayon colours the child mixed, registered under
// ICustomCrayonRepository. Crayons belong to the page id alone, whatever the page's category.
#include <string>
#include <vector>

#include "coloring/stores/single_value_enumerator.h"
#include "engine/math/color.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class ICustomCrayonRepository {
public:
    virtual ~ICustomCrayonRepository() = default;

    // Stores the colour in the page's next slot; no when it could not be kept.
    virtual SingleValueEnumerator<bool> Save(const engine::Color& color,
                                             const std::string& pageId) = 0;
    // The page's colours in slot order (slot 0 first), which is not the order they were made in
    // once the ring has wrapped.
    virtual SingleValueEnumerator<std::vector<engine::Color>> Get(const std::string& pageId) = 0;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
