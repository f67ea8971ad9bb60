#include "app/packs/pack_data.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "tests/kit/world_test.h"

namespace {

using Tamblin::Commercial::PackData;
using Tamblin::Commercial::PackId;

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

}  // namespace
