/*
 * Keeps each page's custom colours in the player preferences as a ring, with one key for the
 * count, one for the position and one per slot. A save reads count and position, writes the colour
 * at that position, moves both numbers on and then saves the preferences. A read walks the slots
 * from 0 up to the count. Both paths build their key names with the same helpers, so they have to
 * agree on page id and slot number only.
 */
#include "coloring/stores/local_custom_crayon_repository.h"

#include <fmt/format.h>

#include "core/util/player_pref_keys.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

namespace {

std::string CountKey(const std::string& pageId) {
    return fmt::format(fmt::runtime(PlayerPrefKeys::ColoringPageCustomCrayonsColorCount), pageId);
}
std::string PositionKey(const std::string& pageId) {
    return fmt::format(fmt::runtime(PlayerPrefKeys::ColoringPageCustomCrayonsColorNextPos), pageId);
}
std::string SlotKey(const std::string& pageId, int slot) {
    return fmt::format(fmt::runtime(PlayerPrefKeys::ColoringPageCustomCrayons), pageId, slot);
}

// The stored numbers within the ring's own bounds; one outside reads as missing (warned).
int StoredCount(const std::string& pageId) {
    return engine::PlayerPrefs::GetIntWithin(CountKey(pageId), 0,
                                             LocalCustomCrayonRepository::MaxCrayons, 0);
}
int StoredPosition(const std::string& pageId, int count) {
    // MaxCrayons itself is what a full ring without a position reads as: slot 0.
    return engine::PlayerPrefs::GetIntWithin(PositionKey(pageId), 0,
                                             LocalCustomCrayonRepository::MaxCrayons, count);
}

}  // namespace

SingleValueEnumerator<bool> LocalCustomCrayonRepository::Save(const engine::Color& color,
                                                              const std::string& pageId) {
    using engine::PlayerPrefs;
    int count = StoredCount(pageId);
    int position = StoredPosition(pageId, count);
    // A full ring without a stored position has count 30, so position is 30 too; unwrapped, the
    // colour would land in slot 30, which Get does not reach.
    int slot = position >= MaxCrayons ? 0 : position;
    PlayerPrefs::SetString(SlotKey(pageId, slot), engine::ColorUtility::ToHtmlStringRGBA(color));
    // The 30th save finds count 29, fills slot 29 and leaves count 30 and position 0. The 31st
    // overwrites slot 0 and the count stays 30.
    if (count + 1 <= MaxCrayons) PlayerPrefs::SetInt(CountKey(pageId), count + 1);
    PlayerPrefs::SetInt(PositionKey(pageId), slot + 1 >= MaxCrayons ? 0 : slot + 1);
    // The mixer reports a crayon that would be gone after a restart rather than celebrating it.
    return SingleValueEnumerator<bool>(PlayerPrefs::store().Save());
}

SingleValueEnumerator<std::vector<engine::Color>> LocalCustomCrayonRepository::Get(
    const std::string& pageId) {
    using engine::PlayerPrefs;
    int count = StoredCount(pageId);
    std::vector<engine::Color> colors;
    // Colours come back in slot order, which is no longer age order once the ring has wrapped:
    // after 31 saves the newest colour is first.
    for (int slot = 0; slot < count; ++slot) {
        std::string key = SlotKey(pageId, slot);
        if (!PlayerPrefs::HasKey(key)) continue;
        engine::Color color;
        if (engine::ColorUtility::TryParseHtmlString("#" + PlayerPrefs::GetString(key), color))
            colors.push_back(color);
    }
    return SingleValueEnumerator<std::vector<engine::Color>>(std::move(colors));
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data
