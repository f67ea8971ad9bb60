#pragma once
// The descriptor asset of one play pack, made in the editor: which scene opens it and under which
// addressable label its downloadable content is fetched.
#include <cstdint>
#include <string>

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

    PackId id = PackId::Invalid;
    std::string sceneName;
    engine::AssetLabelReference labelReference;
    bool isRemoteContent = false;
};

}  // namespace Tamblin::Commercial
