// The player runs the start-up hooks around the first scene: before its components wake, and
// once it has loaded, before the session plays.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/runtime_initialize.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "player/player.h"
#include "player/session.h"  // kExitPassed
#include "startup/game_loader.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> calls;

class AwakeProbe : public GameBehaviour {
    ENGINE_OBJECT(AwakeProbe, GameBehaviour)
public:
    void Awake() override { calls.push_back("Awake"); }
    // One entry per run of consecutive frames.
    void Update() override {
        if (calls.back() != "Update") calls.push_back("Update");
    }
};

// Like the app's start-up: an object kept across loads, made before any scene exists.
void BeforeFirstScene() {
    calls.push_back("before");
    auto* kept = SceneObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
}
void AfterFirstScene() {
    calls.push_back(SceneObject::Find("Kept") && SceneObject::Find("Probe") ? "after, both there"
                                                                            : "after");
}

ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, BeforeFirstScene)
ENGINE_RUNTIME_INITIALIZE(AfterSceneLoad, AfterFirstScene)

}  // namespace

ENGINE_REGISTER(AwakeProbe, GameBehaviour, "PlayerHooksTests.AwakeProbe")

TEST(PlayerStartUpHooksTest, RunBeforeTheFirstSceneWakesAndAfterItHasLoaded) {
    calls.clear();
    player::Options options;
    options.contentDir = std::string(TAMBLIN_SOURCE_DIR) + "/tests/player/hooks_content";
    options.seconds = 0.1;
    ASSERT_EQ(player::Run(options), player::kExitPassed);
    // Boot frames may update the scene before it counts as loaded; the session's come after.
    std::vector<std::string> hooksAndAwake;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(hooksAndAwake),
                 [](const std::string& c) { return c != "Update"; });
    EXPECT_THAT(hooksAndAwake, ElementsAre("before", "Awake", "after, both there"));
    EXPECT_EQ(calls.back(), "Update") << ::testing::PrintToString(calls);
}

// The built-in tour on the shipped content: start-up, the bootstrap scene, the splash chain, the
// main menu, the sample level and back (the tour's own expectations say what must happen); it
// ends when the exit prompt's Yes quits the app, with the app's code 0.
TEST(PlayerTourTest, BootsTheShippedContentIntoTheMainMenu) {
    ::testing::internal::CaptureStdout();
    int code = player::Run(player::Options{});
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, player::kExitPassed) << out;
    // The quit reads as the pass it is, naming the tap that quit.
    EXPECT_THAT(out, ::testing::ContainsRegex("PASSED: <tour> \\([0-9]+ frames; the game quit "
                                              "with code 0 at <tour>:[0-9]+: tap "));
    EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("FAILED")));
    EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("stopped at")));
}

// Deep links on the shipped content: the launch link (--deep-link) reaches the deep-link manager
// during start-up, and the session's `deep-link` raises an activation at its place in the run.
TEST(PlayerDeepLinkTest, LaunchLinkAndSessionLinkReachTheDeepLinkManager) {
    player::Options options;
    options.session = std::string(TAMBLIN_SOURCE_DIR) + "/tests/player/sessions/deep_link.session";
    options.deepLink = "tamblin://showproduct/com.example.launch";
    ::testing::internal::CaptureStdout();
    int code = player::Run(options);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, player::kExitPassed) << out;
    EXPECT_THAT(out, ::testing::HasSubstr("PASSED: "));
}
