// The colouring stores' records as read from the preferences and the cloud: the bytes are the
// saved-pictures list text, the crayon ring's stored numbers and slots (first line the count,
// second the next position, then one slot text a line; a line that is no integer leaves that
// number missing), and the cloud's gallery metadata and crayon data JSON. Whatever is stored,
// the stores stay within their bounds: at most 20 pictures and 30 crayons, picture numbers
// 0..19, and nothing loops, allocates or indexes by a stored number unchecked.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "coloring/stores/local_coloring_gallery.h"
#include "coloring/stores/local_custom_crayon_repository.h"
#include "coloring/stores/remote_custom_crayon_repository.h"
#include "coloring/stores/remote_gallery_metadata.h"
#include "engine/app/application.h"
#include "engine/core/ascii.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/texture2d.h"
#include "fuzz/fuzz_world.h"

namespace {

using namespace Tamblin::Activities::VorboCrayonFactory::Data;
using engine::PlayerPrefs;

void Check(bool holds) {
    if (!holds) std::abort();
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t nl = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

void SavedPictures(const std::string& text) {
    PlayerPrefs::SetString(LocalColoringGallery::savesKey, text);
    LocalColoringGallery store;
    const auto& items = store.controller().SavedColoringItems();
    Check(items.size() <= LocalColoringGallery::SavedColoringItemsController::MAX_AMOUNT);
    // A listed id names the picture's files: only the uuid form keeps them in their folder.
    for (const auto& item : items) Check(engine::Ascii::IsUuid(item.uuid));
    Check(store.Get(1000).Current().size() == items.size());
    if (!items.empty())
        Check(store.Latest(items[0].id, items[0].category).Current().Id == items[0].id);
    // A save on top: the limits hold with the new picture in front.
    auto image = std::make_shared<engine::Texture2D>(2, 2);
    if (store.Save(GallerySaveRequest("page", "category", image, image, image)).Current()) {
        Check(store.controller().SavedColoringItems().size() <= 20);
        Check(store.controller().SavedColoringItems().front().id == "page");
    }
}

void CrayonRing(std::string_view text) {
    const std::string page = "fuzz";
    const auto lines = Lines(text);
    const std::string countKey = "tamblin.coloring.custom_crayon.page.fuzz.color_count";
    const std::string positionKey = "tamblin.coloring.custom_crayon.page.fuzz.next_color_pos";
    for (const auto& [index, key] : {std::pair{0u, countKey}, std::pair{1u, positionKey}})
        if (index < lines.size())
            if (auto value = engine::Ascii::ParseInt<int>(lines[index]))
                PlayerPrefs::SetInt(key, *value);
    for (std::size_t i = 2; i < lines.size() && i < 40; ++i)
        PlayerPrefs::SetString(
            "tamblin.coloring.custom_crayon.page.fuzz.color." + std::to_string(i - 2),
            std::string(lines[i]));
    LocalCustomCrayonRepository store;
    Check(store.Get(page).Current().size() <= LocalCustomCrayonRepository::MaxCrayons);
    store.Save(engine::Color(1, 0, 0, 1), page);
    const int count = PlayerPrefs::GetInt(countKey);
    const int position = PlayerPrefs::GetInt(positionKey);
    Check(count >= 1 && count <= LocalCustomCrayonRepository::MaxCrayons);
    Check(position >= 0 && position < LocalCustomCrayonRepository::MaxCrayons);
    Check(store.Get(page).Current().size() <= LocalCustomCrayonRepository::MaxCrayons);
}

void CloudRecords(const std::string& text) {
    try {
        RemoteGalleryMetadata metadata = RemoteGalleryMetadata::FromJson(text);
        Check(metadata.entries.size() <= RemoteGalleryMetadata::MaxAmount);
        Check(metadata.nextId >= -1 && metadata.nextId < RemoteGalleryMetadata::MaxAmount);
        const int next = metadata.FollowingId();
        Check(next >= 0 && next < RemoteGalleryMetadata::MaxAmount);
        metadata.Append({"page", "category", "color_0", "ui_0", "composite_0"});
        Check(RemoteGalleryMetadata::FromJson(metadata.ToJson()).entries == metadata.entries);
    } catch (const std::invalid_argument&) {
    } catch (const nlohmann::json::exception&) {
    }
    using CrayonData = RemoteCustomCrayonRepository::CrayonData;
    try {
        CrayonData data = CrayonData::FromJson(text);
        Check(data.colors.size() <= 30 && data.nextSlot >= 0 && data.nextSlot < 30);
        for (int i = 0; i < 31; ++i) data.Add(engine::Color(0, 0, 1, 1));
        Check(data.colors.size() == 30);
    } catch (const std::invalid_argument&) {
    } catch (const nlohmann::json::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World();
    // Every input starts from no pictures and no preferences.
    std::error_code ec;
    std::filesystem::remove_all(fuzz::ScratchFolder() / "Data", ec);
    engine::Application::SetPersistentDataPath(fuzz::ScratchFolder().string());
    PlayerPrefs::DeleteAll();
    const std::string text(reinterpret_cast<const char*>(data), size);
    SavedPictures(text);
    CrayonRing(text);
    CloudRecords(text);
    return 0;
}
