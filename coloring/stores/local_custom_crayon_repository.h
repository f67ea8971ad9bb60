#pragma once
// The custom crayon store in the player preferences: a ring of MaxCrayons slots per page, once
// full each new colour overwriting the oldest slot. It keeps nothing in memory.
//
// Per page {0}: "...page.{0}.color_count" (slots in use), "...page.{0}.next_color_pos" (the slot
// the next save writes; the count when missing) and "...page.{0}.color.{1}" (slot {1}'s colour as
// eight upper-case hexadecimal digits RRGGBBAA). A stored count or position outside 0..MaxCrayons
// is dropped with a warning naming its key and reads as missing.
#include "coloring/stores/i_custom_crayon_repository.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class LocalCustomCrayonRepository : public ICustomCrayonRepository {
public:
    static constexpr int MaxCrayons = 30;

    LocalCustomCrayonRepository() = default;

    // No when the preferences could not be written to storage (the colour then stays in memory
    // for this run only).
    SingleValueEnumerator<bool> Save(const engine::Color& color,
                                     const std::string& pageId) override;
    // A slot that is missing or does not parse as a colour is left out.
    SingleValueEnumerator<std::vector<engine::Color>> Get(const std::string& pageId) override;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
