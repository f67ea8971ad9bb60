/*
 * Converts the cloud gallery's picture list to and from JSON and keeps it within MaxAmount
 * entries. FromJson treats bad input in two ways: a wrong structure throws, while too many entries
 * or an integer nextId out of range is corrected with a warning. Append trims the list the same
 * way, from the oldest end, but leaves nextId to its caller.
 */
#include "coloring/stores/remote_gallery_metadata.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/log.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

namespace {
// A missing or null member reads as an empty string; a member of another type makes get throw.
std::string Text(const nlohmann::json& object, const char* member) {
    auto it = object.find(member);
    return it == object.end() || it->is_null() ? std::string() : it->get<std::string>();
}
}  // namespace

void RemoteGalleryMetadata::Append(const RemoteGalleryMetadataEntry& entry) {
    // Pushing comes before trimming, so the new entry is the one that stays: with 20 stored, the
    // 21st goes in and index 0 is erased.
    entries.push_back(entry);
    while (entries.size() > static_cast<std::size_t>(MaxAmount)) entries.erase(entries.begin());
}

// Uses ordered_json because the plain json type sorts its keys, which would lose the declaration
// order.
std::string RemoteGalleryMetadata::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : entries) {
        nlohmann::ordered_json entry;
        entry["id"] = e.id;
        entry["category"] = e.category;
        entry["colorId"] = e.colorId;
        entry["uiId"] = e.uiId;
        entry["compositeId"] = e.compositeId;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json j;
    j["entries"] = std::move(list);
    j["nextId"] = nextId;
    return j.dump();
}

RemoteGalleryMetadata RemoteGalleryMetadata::FromJson(const std::string& text) {
    RemoteGalleryMetadata metadata;
    if (text.empty()) return metadata;
    nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::invalid_argument("gallery metadata is not a JSON object");
    if (auto it = j.find("entries"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::invalid_argument("the gallery's entries are no array");
        // Oldest first: past MaxAmount only the newest are read.
        const std::size_t excess = it->size() - std::min<std::size_t>(it->size(), MaxAmount);
        // With 23 entries the excess is 3 and reading starts at index 3. With 5, min gives 5, so
        // the excess is 0 and the unsigned subtraction cannot wrap.
        if (excess > 0)
            engine::Debug::LogWarning(fmt::format(
                "RemoteGalleryMetadata: 'ColoringGalleryMetadata' holds {0} entries, more than "
                "{1}; the {2} oldest dropped",
                it->size(), MaxAmount, excess));
        for (std::size_t i = excess; i < it->size(); ++i) {
            const auto& e = (*it)[i];
            if (!e.is_object()) throw std::invalid_argument("a gallery entry is not an object");
            metadata.entries.push_back({Text(e, "id"), Text(e, "category"), Text(e, "colorId"),
                                        Text(e, "uiId"), Text(e, "compositeId")});
        }
    }
    if (auto it = j.find("nextId"); it != j.end() && !it->is_null()) {
        // Even 3.0 throws here, since JSON numbers with a fraction part are stored as floating
        // point.
        if (!it->is_number_integer())
            throw std::invalid_argument("the gallery's nextId is not an integer");
        // Read wide: a picture number drives record keys, and the next one is this plus one.
        const bool within =
            it->is_number_unsigned()
                ? it->get<std::uint64_t>() < static_cast<std::uint64_t>(MaxAmount)
                : it->get<std::int64_t>() >= -1 && it->get<std::int64_t>() < MaxAmount;
        // 19 is accepted, and FollowingId then wraps to 0. For 20 or -2 the default -1 stays, so
        // the next picture number is also 0.
        if (!within)
            engine::Debug::LogWarning(fmt::format(
                "RemoteGalleryMetadata: 'ColoringGalleryMetadata' holds nextId {0}, outside "
                "-1..{1}; ignored",
                it->dump(), MaxAmount - 1));
        else
            metadata.nextId = it->get<int>();
    }
    return metadata;
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
