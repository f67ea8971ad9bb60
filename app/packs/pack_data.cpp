#include "app/packs/pack_data.h"

#include "engine/content/field_codec.h"

const std::vector<std::pair<Tamblin::Commercial::PackId, const char*>>&
engine::EnumNames<Tamblin::Commercial::PackId>::Get() {
    using Tamblin::Commercial::PackId;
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

ENGINE_REGISTER(PackData, engine::ConfigAsset, "Tamblin.Commercial.PackData",
                t.Field("id", &PackData::id);
                t.Field("sceneName", &PackData::sceneName);
                t.Field("labelReference", &PackData::labelReference);
                t.Field("isRemoteContent", &PackData::isRemoteContent))

}  // namespace Tamblin::Commercial
