/*
 * Turns a pack's id into everything that is named after it, and checks the pack's scene when the
 * asset wakes. One name table feeds PackName, and from there the resource paths, the translated
 * texts, the error reports and the played-content markers, so one spelling reaches them all. The
 * two marker functions share the list of updated packs and the player preferences, and they need
 * no PackData asset.
 */
#include "app/packs/pack_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/l10n/localization_manager.h"
#include "engine/loop/world.h"
#include "engine/prefs/player_prefs.h"

const std::vector<std::pair<Tamblin::Commercial::PackId, const char*>>&
engine::EnumNames<Tamblin::Commercial::PackId>::Get() {
    using Tamblin::Commercial::PackId;
    // These texts end up in stored preference keys and are matched against content, so changing
    // one cuts it off from existing data. A new PackId needs a row here, or PackName reads it as
    // "Invalid".
    static const std::vector<std::pair<PackId, const char*>> names = {
        {PackId::Invalid, "Invalid"},
        {PackId::RevavEzadi, "RevavEzadi"},
        {PackId::VeradaDudov, "VeradaDudov"},
        {PackId::IntoTheWoods, "IntoTheWoods"},
        {PackId::Counting, "Counting"},
        {PackId::Coding, "Coding"},
        {PackId::Shapes, "Shapes"},
        {PackId::VorboCrayonFactory, "VorboCrayonFactory"},
        {PackId::TicTacToe, "TicTacToe"},
        {PackId::MusicMixer, "MusicMixer"},
        {PackId::Jigsaws, "Jigsaws"},
        {PackId::BunjoBouncyQuestWoods, "BunjoBouncyQuestWoods"},
    };
    return names;
}

namespace Tamblin::Commercial {

namespace {
// For PackId::Counting and "num_scenes" the term looked up is "Counting/num_scenes".
std::string Translate(PackId id, const char* term) {
    return engine::LocalizationManager::GetTranslation(PackName(id) + "/" + term, true, 0, true,
                                                       false, nullptr, std::nullopt, true);
}
std::string CountOrOne(PackId id, const char* term) {
    std::string text = Translate(id, term);
    return text.empty() ? "1" : text;
}
// VorboCrayonFactory gives "VorboCrayonFactory_7.3.0". A new APP_VERSION makes new keys, so
// markers set under the previous one no longer count.
std::string MarkerKey(PackId id) {
    return PackName(id) + "_" + UpdatedPackTracker::APP_VERSION;
}
}  // namespace

std::string PackName(PackId id) {
    for (const auto& [value, name] : engine::EnumNames<PackId>::Get())
        if (value == id) return name;
    return "Invalid";
}

void PackData::Awake() {
    if (sceneName.empty()) return;
    // The scene loader loads the pack by address.
    const std::string scene = engine::Addressables::SceneNameOf(sceneName);
    engine::World& world = engine::World::Current();
    if (world.HasScene(scene)) return;
    // Equal names mean that no separate address was involved, so the short message is enough;
    // otherwise the address and the scene it led to are both reported.
    const std::string what =
        scene == sceneName
            ? fmt::format("the pack {} names no scene '{}'", PackName(id), scene)
            : fmt::format("the pack {} names the address '{}', whose scene '{}' does not exist",
                          PackName(id), sceneName, scene);
    world.ReportContentError(fmt::format("Pack asset '{}', field 'sceneName': {}", name(), what));
}

std::string PackData::DescriptionTemplatePath() const {
    return "UI/ActivityDescriptions/" + PackName(id);
}
std::string PackData::ImagePath() const {
    return "UI/MainMenuIcons/" + PackName(id);
}
std::string PackData::Title() const {
    return Translate(id, "activity_title_AllCaps");
}
std::string PackData::PlayTip() const {
    return Translate(id, "activity_playtip");
}
std::string PackData::NumScenesString() const {
    return CountOrOne(id, "num_scenes");
}
std::string PackData::NumPacksString() const {
    return CountOrOne(id, "num_packs");
}
std::string PackData::ShortDescriptionString() const {
    return Translate(id, "activity_1-liner");
}

const std::vector<PackId>& UpdatedPackTracker::UPDATED_PACK_IDS() {
    static const std::vector<PackId> ids = {PackId::VorboCrayonFactory};
    return ids;
}

bool UpdatedPackTracker::HasPlayedUpdatedContent(PackId id) {
    const auto& ids = UPDATED_PACK_IDS();
    // An unlisted pack has nothing new to show, so it counts as played and its preference is not
    // read.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return true;
    return engine::PlayerPrefs::GetInt(MarkerKey(id), 0) == 1;
}

void UpdatedPackTracker::MarkUpdatedContentPlayed(PackId id) {
    const auto& ids = UPDATED_PACK_IDS();
    // The same test as in HasPlayedUpdatedContent, so a marker is written only for a pack whose
    // marker is also read.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return;
    engine::PlayerPrefs::SetInt(MarkerKey(id), 1);
}

ENGINE_REGISTER(PackData, engine::ConfigAsset, "Tamblin.Commercial.PackData",
                t.Field("id", &PackData::id);
                t.Field("sceneName", &PackData::sceneName);
                t.Field("labelReference", &PackData::labelReference);
                t.Field("isRemoteContent", &PackData::isRemoteContent))

}  // namespace Tamblin::Commercial
