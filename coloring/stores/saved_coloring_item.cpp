/*
 * Converts one saved-picture record between its fields and a ';'-separated line. Parsing splits
 * the whole text first and checks it before any field is assigned.
 */
#include "coloring/stores/saved_coloring_item.h"

#include <stdexcept>
#include <vector>

#include "engine/core/ascii.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

SavedColoringItem::SavedColoringItem(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(';', start);
        // A trailing ';' adds an empty last piece, so "a;b;" has three pieces and "a;b;c;d" four,
        // which is refused. The pieces only view the text until they are copied into the fields.
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (pieces.size() != 3)
        throw std::invalid_argument("Input string is not in the correct format.");
    // The id names the picture's files: anything but its own form could reach outside their folder.
    if (!engine::Ascii::IsUuid(pieces[1]))
        throw std::invalid_argument("The picture id is not a uuid.");
    id = pieces[0];
    uuid = pieces[1];
    category = pieces[2];
}

std::string SavedColoringItem::ToString() const {
    return id + ';' + uuid + ';' + category;
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
