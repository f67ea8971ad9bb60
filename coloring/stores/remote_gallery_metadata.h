#pragma once
// The cloud gallery's list of saved pictures, kept as JSON in the record
// "ColoringGalleryMetadata": the entries oldest first, and the picture number handed out last.
#include <string>
#include <vector>

namespace Tamblin::Activities::VorboCrayonFactory::Data {

struct RemoteGalleryMetadataEntry {
    std::string id;
    std::string category;
    std::string colorId;
    std::string uiId;
    std::string compositeId;

    friend bool operator==(const RemoteGalleryMetadataEntry&,
                           const RemoteGalleryMetadataEntry&) = default;
};

struct RemoteGalleryMetadata {
    static constexpr int MaxAmount = 20;

    std::vector<RemoteGalleryMetadataEntry> entries;
    int nextId = -1;

    // The number after nextId, wrapping to 0 at MaxAmount (and from any number outside).
    int FollowingId() const { return nextId < -1 || nextId >= MaxAmount - 1 ? 0 : nextId + 1; }
    // Appends the entry and drops the oldest while more than MaxAmount remain.
    void Append(const RemoteGalleryMetadataEntry& entry);

    // Members in declaration order: {"entries":[{"id":..,"category":..,"colorId":..,"uiId":..,
    // "compositeId":..}],"nextId":..}.
    std::string ToJson() const;
    // An empty text gives new metadata; text that is not metadata throws. Past MaxAmount entries
    // the oldest are dropped, and a nextId outside -1..MaxAmount-1 reads as -1, each with a
    // warning naming the record.
    static RemoteGalleryMetadata FromJson(const std::string& text);
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
