#include "coloring/stores/remote_gallery_metadata.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tamblin::Activities::VorboCrayonFactory::Data {

namespace {
std::string Text(const nlohmann::json& object, const char* member) {
    auto it = object.find(member);
    return it == object.end() || it->is_null() ? std::string() : it->get<std::string>();
}
}  // namespace

void RemoteGalleryMetadata::Append(const RemoteGalleryMetadataEntry& entry) {
    entries.push_back(entry);
    while (entries.size() > static_cast<std::size_t>(MaxAmount)) entries.erase(entries.begin());
}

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
        for (const auto& e : *it) {
            if (!e.is_object()) throw std::invalid_argument("a gallery entry is not an object");
            metadata.entries.push_back({Text(e, "id"), Text(e, "category"), Text(e, "colorId"),
                                        Text(e, "uiId"), Text(e, "compositeId")});
        }
    }
    if (auto it = j.find("nextId"); it != j.end()) metadata.nextId = it->get<int>();
    return metadata;
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
