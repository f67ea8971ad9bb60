#pragma once
// The custom crayon store in the player preferences: a ring of MaxCrayons slots per page.
#include "coloring/stores/i_custom_crayon_repository.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class LocalCustomCrayonRepository : public ICustomCrayonRepository {
public:
    static constexpr int MaxCrayons = 30;

    LocalCustomCrayonRepository() = default;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
