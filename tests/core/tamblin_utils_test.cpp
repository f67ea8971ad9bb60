/*
 * Pins down the results of the Utils helpers: number wrapping, curves, colours, coroutine timers,
 * animator and screen queries, child destruction, links and time stamps. Pure functions are tested
 * directly, while helpers that need scene objects, frames or application state use the engine
 * fixture. Timer tests start a coroutine on a host behaviour and then step frames by hand, so what
 * has run after each step is exact.
 */
#include "core/extensions/tamblin_utils.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/content/config_asset.h"
#include "tests/core/core_test.h"

using Tamblin::Utils;
using namespace engine;

namespace {

TEST(TamblinUtilsNumbers, WrapRemapAndSine) {
    // C++ gives -6 % 5 == -1; Mod moves that into 0..4, hence 4.
    EXPECT_EQ(Utils::Mod(-6, 5), 4);
    EXPECT_EQ(Utils::Mod(-1, 5), 4);
    EXPECT_EQ(Utils::Mod(5, 5), 0);
    EXPECT_EQ(Utils::Mod(7, 5), 2);
    // 2 lies beyond the range 0..1, so the result is clamped to 1, unlike RemapValue below.
    EXPECT_FLOAT_EQ(Utils::Normalize(2, 0, 1), 1);
    EXPECT_FLOAT_EQ(Utils::Normalize(0.25f, 0, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Utils::RemapValue(2, 0, 1, 0, 10), 20);  // not clamped
    struct Case {
        float t, length, expected;
    };
    // Loop(-0.25, 1) wraps up to 0.75 and Loop(7, 3) leaves 1. Exact multiples differ by sign: 1
    // wraps to 0, but -1 gives the full length 1.
    for (auto c : {Case{2.5f, 1, 0.5f}, Case{-0.25f, 1, 0.75f}, Case{-1, 1, 1}, Case{1, 1, 0},
                   Case{7, 3, 1}}) {
        EXPECT_FLOAT_EQ(Utils::Loop(c.t, c.length), c.expected)
            << "Loop(" << c.t << ", " << c.length << ")";
    }
    EXPECT_NEAR(Utils::Sin(0.5f, 1, 2), 2, 1e-6);
    // Radius first, then the angle in radians: (2 cos 90°, 2 sin 90°) is (0, 2). A float cannot
    // hold pi/2 exactly, hence the tolerance.
    Vector2 p = Utils::Polar(2, Mathf::PI / 2);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 2, 1e-6);
}

TEST(TamblinUtilsCurves, JumpCurveIsAHalfSineHumpBuiltOnce) {
    auto curve = Utils::AnimationCurveSin(10, 1, 1);
    // Ten steps need eleven keys, both ends included; key 3 therefore sits at 0.3 of the way.
    ASSERT_EQ(curve.length(), 11);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_NEAR(curve.Evaluate(1), 0, 1e-6);
    EXPECT_NEAR(curve[3].value, std::sin(0.3f * Mathf::PI), 1e-6);
    // Comparing addresses shows that both calls return the same curve object, not equal copies.
    EXPECT_EQ(&Utils::JumpCurve(), &Utils::JumpCurve());
    EXPECT_EQ(Utils::JumpCurve().length(), 11);
}

TEST(TamblinUtilsColours, HexIsSixDigitsRedGreenBlue) {
    Color c = Utils::ColorFromHex("00b040");
    EXPECT_FLOAT_EQ(c.r, 0);
    // "b0" is 11 * 16 + 0 = 176 and "40" is 4 * 16 = 64, each divided by 255. Alpha is not in the
    // text and comes out as 1.
    EXPECT_FLOAT_EQ(c.g, 176.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 64.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_EQ(Utils::ColorFromHex("ffffffAB"), Color::white());  // upper-cased; the rest ignored
    EXPECT_NE(Utils::ColorFromHex("#00b040"), c);                // no '#' skipping
    EXPECT_THROW(Utils::ColorFromHex("fff"), std::out_of_range);
    EXPECT_FLOAT_EQ(Utils::HexToFloat('0'), 0);
    EXPECT_FLOAT_EQ(Utils::HexToFloat('9'), 9);
    EXPECT_FLOAT_EQ(Utils::HexToFloat('F'), 15);
    // A lower-case digit counts as 0 here, which is why ColorFromHex has to upper-case its input
    // first.
    EXPECT_FLOAT_EQ(Utils::HexToFloat('f'), 0);
}

class TamblinUtilsTest : public coretest::CoreTest {
protected:
    // Built with the fixture, and gtest makes a new fixture per test, so no coroutine host is
    // shared between tests.
    GameBehaviour* host = Spawn<GameBehaviour>("Host");
};

TEST_F(TamblinUtilsTest, DoActionForDurationStartsAtZeroAndEndsOnExactlyOne) {
    std::vector<float> calls;
    int completions = 0;
    host->StartCoroutine(Utils::DoActionForDuration(
        0.05f, [&](float t) { calls.push_back(t); },
        [&] {
            ++completions;
            EXPECT_FLOAT_EQ(calls.back(),
                            1.0f);  // the completion follows the last call in its step
        }));
    // The first call happens inside StartCoroutine, before a frame has passed.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0], 0);
    // Two frames more than the action needs: a count still at four shows that the calls stop after
    // 1. The third frame reaches 0.06 / 0.05 = 1.2, which is cut to 1.
    Frames(5, 0.02f);
    ASSERT_EQ(calls.size(), 4u);  // 0, 0.4, 0.8, then 1 once 0.06 s passed
    EXPECT_NEAR(calls[1], 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(calls.back(), 1);
    EXPECT_EQ(completions, 1);

    calls.clear();
    host->StartCoroutine(Utils::DoActionForDuration(0, [&](float t) { calls.push_back(t); }));
    // A zero duration skips the call with 0 and goes straight to 1, still inside StartCoroutine.
    EXPECT_EQ(calls, std::vector<float>{1.0f});  // no completion given: fine
}

TEST_F(TamblinUtilsTest, DoAfterWaitsScaledTimeAndZeroRunsAtOnce) {
    int now = 0, later = 0, next = 0;
    host->StartCoroutine(Utils::DoAfter(0, [&] { ++now; }));
    EXPECT_EQ(now, 1);
    host->StartCoroutine(Utils::DoAfter(0.5f, [&] { ++later; }));
    host->StartCoroutine(Utils::DoNextFrame([&] { ++next; }));
    host->StartCoroutine(Utils::DoAfter(0.1f, nullptr));  // a missing action is skipped
    EXPECT_EQ(next, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(next, 1);
    Time::SetTimeScale(0);
    Seconds(2.0);
    EXPECT_EQ(later, 0);  // paused time does not count
    Time::SetTimeScale(1);
    // Together with the 0.1 s frame before the pause this makes 0.55 s of scaled time, just past
    // the 0.5 s delay.
    Seconds(0.45);
    EXPECT_EQ(later, 1);
}

TEST_F(TamblinUtilsTest, HasParameterMatchesNamesOrTheirHashes) {
    auto* animator = SceneObject::Create("Hero")->AddComponent<Animator>();
    auto* controller = ConfigAsset::CreateInstance<AnimatorController>();
    controller->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
    EXPECT_FALSE(Utils::HasParameter("Jump", animator));  // no controller yet
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(Utils::HasParameter("Jump", animator));
    // Names are case-sensitive.
    EXPECT_FALSE(Utils::HasParameter("jump", animator));
    EXPECT_TRUE(Utils::HasParameter(Animator::StringToHash("Jump"), animator));
    EXPECT_FALSE(Utils::HasParameter(Animator::StringToHash("Run"), animator));
}

TEST_F(TamblinUtilsTest, ScreenEdgesReplaceOneCoordinateAtThePositionsDepth) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->transform()->SetPosition({1, 0, -10});
    // The orthographic size is half the view height, so half the width is 5 * 16 / 9, about 8.89.
    // This relies on the test screen being 1920 x 1080.
    const float halfWidth = 5.0f * 1920.0f / 1080.0f;
    Vector3 p(3, 2, 4);
    // Edges are measured from the camera's x of 1: about -7.89 on the left and 9.89 on the right.
    EXPECT_NEAR(Utils::ScreenLeftPosition(camera, p).x, 1 - halfWidth, 1e-4);
    EXPECT_NEAR(Utils::ScreenRightPosition(camera, p).x, 1 + halfWidth, 1e-4);
    EXPECT_NEAR(Utils::ScreenTopPosition(camera, p).y, 5, 1e-4);
    EXPECT_NEAR(Utils::ScreenBottomPosition(camera, p).y, -5, 1e-4);
    Vector3 left = Utils::ScreenLeftPosition(camera, p);
    EXPECT_FLOAT_EQ(left.y, 2);
    EXPECT_FLOAT_EQ(left.z, 4);
    auto* t = SceneObject::Create("Thing")->transform();
    t->SetPosition(p);
    // The Transform overload must agree with the one taking that transform's position.
    EXPECT_EQ(Utils::ScreenTopPosition(camera, t), Utils::ScreenTopPosition(camera, p));
}

TEST_F(TamblinUtilsTest, WideScreenMeansWiderThanThreeToTwo) {
    // Exactly 1.5, so the comparison is strict; 1920 x 1080 is about 1.78 and passes both checks.
    Screen::SetResolution(1500, 1000, true);
    EXPECT_FALSE(Utils::IsWideScreenDevice());
    Screen::SetResolution(1920, 1080, true);
    EXPECT_TRUE(Utils::IsWideScreenDevice());
    EXPECT_TRUE(Utils::IsDeviceAspectLargerThan(1.7f));
}

TEST_F(TamblinUtilsTest, DestroyAllChildrenDetachesThemFirst) {
    auto* parent = SceneObject::Create("Parent")->transform();
    // Ref tests false once its object is destroyed, so the checks below can tell detached from
    // destroyed.
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    a->transform()->SetParent(parent);
    b->transform()->SetParent(parent);
    Utils::DestroyAllChildren(parent);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_TRUE(a);  // destruction is deferred to the end of the frame
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(TamblinUtilsTest, MailLinksEscapeTheSubject) {
    // The é is escaped as its two UTF-8 bytes, c3 and a9, and the hex digits are lower-case.
    EXPECT_EQ(Utils::URLEscape("Hi there+you&me/é"), "Hi%20there%2byou%26me%2f%c3%a9");
    Utils::SendEmail("help@example.org", "Bug report");
    ASSERT_FALSE(Application::openedUrls().empty());
    // The subject is escaped but the address is not: its '@' stays as it is.
    EXPECT_EQ(Application::openedUrls().back(), "mailto:help@example.org?subject=Bug%20report");
}

TEST_F(TamblinUtilsTest, InternetInTheEditorIsTheStaticAnswer) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(Utils::HasInternetAvailable());
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Utils::HasInternetAvailable());
    // On an editor platform reachability is ignored: the answer stays true although the network is
    // set to unreachable, until SetHasInternetConnection changes it.
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(Utils::HasInternetAvailable());
    Utils::SetHasInternetConnection(false);
    EXPECT_FALSE(Utils::HasInternetAvailable());
}

TEST(TamblinUtilsTime, TimeStampsAreUtcDigits) {
    // regex_match must cover the whole string, so the stamp is exactly 17 digits with no
    // separators.
    EXPECT_TRUE(std::regex_match(Utils::TimeStampString(), std::regex(R"(20\d{15})")));
    auto stamp = Utils::TimeStamp();
    EXPECT_GT(stamp, 1700000000);
    // Ten digits means whole seconds since 1970; milliseconds would have thirteen.
    EXPECT_EQ(std::to_string(stamp).size(), 10u);
}

}  // namespace
