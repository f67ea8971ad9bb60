#include "app/packs/pack_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/content/resources.h"
#include "engine/prefs/player_prefs.h"
#include "tests/kit/world_test.h"

namespace {

using Tamblin::Commercial::PackData;
using Tamblin::Commercial::PackId;
using Tamblin::Commercial::UpdatedPackTracker;

class PackDataTest : public testkit::WorldTest {};

// The scene loader reads the content label from the editor-made asset.
TEST_F(PackDataTest, AnAssetReadsItsPackByNameAndItsContentLabel) {
    MountContent("tests/app/fixtures/packs");
    auto* pack = engine::Resources::Load<PackData>("Packs/Counting");
    ASSERT_NE(pack, nullptr) << log.Dump();
    EXPECT_EQ(pack->Id(), PackId::Counting);
    EXPECT_EQ(pack->SceneName(), "SCN_Counting");
    EXPECT_EQ(pack->LabelReference().RuntimeKey(), "pack_counting");
    EXPECT_TRUE(pack->IsRemoteContent());
}

// The scene loader loads a pack's scene by address: a name the catalogue maps leads to its scene,
// any other name is the scene's own; one that leads to no scene is a content error.
TEST_F(PackDataTest, ASceneNameThatLeadsToNoSceneIsAContentError) {
    MountContent("tests/app/fixtures/packs");
    struct Case {
        const char* path;
        const char* error;  // empty: none
    } cases[] = {
        {"Packs/Counting", ""},
        {"Packs/ByAddress", ""},
        {"Packs/Placeholder", ""},
        {"Packs/Lost",
         "Pack asset 'Lost', field 'sceneName': the pack Shapes names no scene 'SCN_Nowhere'"},
        {"Packs/LostAddress",
         "Pack asset 'LostAddress', field 'sceneName': the pack Jigsaws names the address 'gone', "
         "whose scene 'SCN_Gone' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::size_t before = world.contentErrors().size();
        EXPECT_NE(engine::Resources::Load<PackData>(c.path), nullptr);
        const std::vector<std::string> added(world.contentErrors().begin() + before,
                                             world.contentErrors().end());
        if (*c.error)
            EXPECT_EQ(added, std::vector<std::string>{c.error});
        else
            EXPECT_TRUE(added.empty()) << log.Dump();
    }
}

// Paths and terms are named after the pack; a count without a translation reads "1".
TEST_F(PackDataTest, PathsAndTermsFollowThePackName) {
    auto* pack = engine::ConfigAsset::CreateInstance<PackData>();
    pack->id = PackId::VeradaDudov;
    EXPECT_EQ(pack->ImagePath(), "UI/MainMenuIcons/VeradaDudov");
    EXPECT_EQ(pack->DescriptionTemplatePath(), "UI/ActivityDescriptions/VeradaDudov");
    EXPECT_EQ(pack->NumScenesString(), "1");
    EXPECT_EQ(pack->NumPacksString(), "1");
}

// Only a pack updated in this version has a marker: absent on a fresh install, 1 once opened.
TEST_F(PackDataTest, TheTrackerMarksOnlyUpdatedPacks) {
    EXPECT_TRUE(UpdatedPackTracker::HasPlayedUpdatedContent(PackId::VeradaDudov));
    EXPECT_FALSE(UpdatedPackTracker::HasPlayedUpdatedContent(PackId::VorboCrayonFactory));

    UpdatedPackTracker::MarkUpdatedContentPlayed(PackId::VeradaDudov);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VeradaDudov_7.3.0"));

    UpdatedPackTracker::MarkUpdatedContentPlayed(PackId::VorboCrayonFactory);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VorboCrayonFactory_7.3.0", 0), 1);
    EXPECT_TRUE(UpdatedPackTracker::HasPlayedUpdatedContent(PackId::VorboCrayonFactory));
}

}  // namespace
