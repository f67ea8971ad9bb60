#pragma once
// The descriptor asset of one play pack, made in the editor: which scene opens it and under which
// addressable label its downloadable content is fetched, and the texts and resource paths the
// menus show for it (all named after the pack's member name).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressables/addressables.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Commercial {

// The member names form resource paths, terms and preference keys: keep their spelling.
enum class PackId : std::int32_t {
    Invalid = 0,
    RevavEzadi = 6,
    VeradaDudov = 7,
    IntoTheWoods = 8,
    Counting = 9,
    Coding = 10,
    Shapes = 11,
    VorboCrayonFactory = 12,
    TicTacToe = 13,
    MusicMixer = 14,
    Jigsaws = 15,
    BunjoBouncyQuestWoods = 16,
};

}  // namespace Tamblin::Commercial

// Content names the pack by its member name.
template <>
struct engine::EnumNames<Tamblin::Commercial::PackId> {
    static const std::vector<std::pair<Tamblin::Commercial::PackId, const char*>>& Get();
};

namespace Tamblin::Commercial {

class PackData : public engine::ConfigAsset {
    ENGINE_OBJECT(PackData, engine::ConfigAsset)
public:
    PackId Id() const { return id; }
    const std::string& SceneName() const { return sceneName; }
    const engine::AssetLabelReference& LabelReference() const { return labelReference; }
    bool IsRemoteContent() const { return isRemoteContent; }

    std::string DescriptionTemplatePath() const;  // "UI/ActivityDescriptions/<name>"
    std::string ImagePath() const;                // "UI/MainMenuIcons/<name>"
    // Translations of "<name>/<term>" in the current language, fixed for right-to-left display;
    // the two counts read "1" when their translation is missing or empty.
    std::string Title() const;
    std::string PlayTip() const;
    std::string NumScenesString() const;
    std::string NumPacksString() const;
    std::string ShortDescriptionString() const;

    // Loaded from content, a scene name that leads to no scene is a content error naming the
    // pack and the scene (an empty one names none: the placeholder entries).
    void Awake() override;

    PackId id = PackId::Invalid;
    std::string sceneName;
    engine::AssetLabelReference labelReference;
    bool isRemoteContent = false;
};

// The pack's member name ("Invalid" for a value that is no pack).
std::string PackName(PackId id);

// Whether the child has opened, in this app version, a pack whose content changed in it: a
// player-preference marker "<name>_<version>" set to 1 on the first opening.
class UpdatedPackTracker {
public:
    static constexpr const char* APP_VERSION = "7.3.0";
    static const std::vector<PackId>& UPDATED_PACK_IDS();

    // True for a pack outside the updated list.
    static bool HasPlayedUpdatedContent(PackId id);
    // Writes nothing for a pack outside the updated list.
    static void MarkUpdatedContentPlayed(PackId id);
};

}  // namespace Tamblin::Commercial
