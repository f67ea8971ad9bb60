/*
 * Checks how the debug service is installed and how the scene validator behaves when validation is
 * off. The service sits in a container shared by the whole world, so a second creation must leave
 * the first instance in place and log a warning. The validator must be gone after a few frames,
 * with no log line.
 */
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "tests/kit/world_test.h"
#include "tools/debug_window/debug_service_factory.h"
#include "tools/validation/runtime_scene_validator.h"

namespace {

using Quillmoth::DebugUtility::DebugServiceFactory;
using Quillmoth::DebugWindow::DebugServiceContainer;

// The debug service is the world's: each test starts without one.
class DebugServiceTest : public testkit::WorldTest {};

TEST_F(DebugServiceTest, TheFactoryInstallsTheNullServiceOnceAndWarnsAfterwards) {
    // Content without the window's template.
    engine::Content::Mount(std::filesystem::path(TAMBLIN_SOURCE_DIR) / "tests/player/sessions");
    // The mount above must come first, since the factory picks the null service when the window's
    // template is absent.
    DebugServiceFactory::Create(200, 100);
    ASSERT_TRUE(DebugServiceContainer::IsInitialized());
    auto* first = DebugServiceContainer::Instance();
    // The null overlay accepts calls without a canvas and logs no warning.
    first->DebugOverlay().SetIconAlignment(Quillmoth::DebugWindow::IconAlignment::LowerCentre);
    EXPECT_EQ(first->DebugOverlay().GetRootDebugCanvas(), nullptr);
    EXPECT_EQ(first->LogHistory().Count(), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);

    DebugServiceFactory::Create(10, 1);
    EXPECT_EQ(DebugServiceContainer::Instance(), first);
    EXPECT_TRUE(log.Has(
        engine::LogType::Warning,
        "Attempted to create an instance of DebugServiceContainer when one already exists!"));
}

// Validation helpers are off in this app: a scene checker goes away at once, silently.
TEST_F(DebugServiceTest, ASceneValidatorRemovesItselfWithoutLogging) {
    // The reference turns false once its object is destroyed, so it can be tested after the frames
    // have run.
    engine::Ref<Quillmoth::AssetValidation::RuntimeSceneValidator> validator(
        Spawn<Quillmoth::AssetValidation::RuntimeSceneValidator>());
    Frames(2);
    EXPECT_FALSE(validator);
    EXPECT_EQ(Quillmoth::AssetValidation::RuntimeSceneValidator::Instance(), nullptr);
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

}  // namespace
