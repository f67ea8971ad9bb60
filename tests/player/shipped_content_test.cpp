// The shipped content, validated whole here rather than at every boot of the player: every scene
// builds, every configuration asset and template loads and every checked text reads.
#include <gmock/gmock.h>

#include "engine/content/content_library.h"
#include "tests/kit/world_test.h"

namespace {

class ShippedContentTest : public testkit::WorldTest {};

TEST_F(ShippedContentTest, EverySceneAssetAndCheckedTextIsValid) {
    MountContent("content");
    EXPECT_THAT(engine::Content::Validate(), ::testing::IsEmpty());
}

}  // namespace
